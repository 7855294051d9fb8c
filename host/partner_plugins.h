#pragma once

#include "host/plugin_loader.h"
#include "host/sdk/partner_message.h"
#include "host/sdk/plugin_message.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The other plug-ins loaded beside the plug-in, by the name each gives, and the message
/// blocks plug-ins allocate to talk to them. A block is known by its address: only blocks
/// allocated here and set up with the header can be sent.
class PartnerPlugins {
public:
    /// Loads a module and asks its name; false with the reason in error.
    bool load(const std::filesystem::path& file, std::string& error);
    void clear() noexcept;

    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] bool has(std::string_view name) const;

    [[nodiscard]] std::uint8_t* allocateBlock(std::size_t size);
    /// Blocks allocated and not freed yet.
    [[nodiscard]] std::size_t blockCount() const noexcept { return blocks.size(); }
    /// Frees a block allocated here; false for any other address.
    bool freeBlock(const void* block);
    /// Writes the header of a block allocated here (keeping the sender's reference); false for
    /// any other block or one too small for the header.
    bool setupMessageData(void* block, sdk::PluginRef sender);
    /// Clears a block's header; false when it was not set up.
    bool emptyMessageData(void* block);
    /// Sends a message to the partner called name: the send error (0 = delivered) with the
    /// receiver's own result in result.
    int send(std::string_view name, const char* caller, const char* selector, void* block,
             std::int32_t& result);

private:
    struct Partner {
        std::string name;
        sdk::PluginMainFn entry = nullptr;
        std::shared_ptr<PluginModule> module;
    };
    struct Block {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size = 0;
        bool setUp = false;
    };
    bool describe(sdk::PluginMainFn entry, std::shared_ptr<PluginModule> module,
                  std::string& error);
    Block* findBlock(const void* block);

    std::vector<Partner> partners;
    std::map<const void*, Block> blocks;
};

} // namespace host
