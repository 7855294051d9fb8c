/*
 * Keeps the loaded partner plug-ins and the message blocks used to talk to them. load opens a
 * module and passes its entry point to describe, which asks for a name and keeps the partner only
 * when that name is new and not empty. Each partner holds a shared owner of its module, so the
 * module stays open while the partner is listed. Blocks are keyed by their start address:
 * allocateBlock makes one, setupMessageData writes its header, send passes it to a partner's entry
 * point, and emptyMessageData and freeBlock undo those steps.
 */
#include "host/partner_plugins.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

// Header bytes: the block's size, a mark, the sender's reference (kept), then nothing.
constexpr char kHeaderMark[8] = {'K', 'Y', 'N', 'M', 'S', 'G', '1', '\0'};

} // namespace

bool PartnerPlugins::load(const std::filesystem::path& file, std::string& error) {
    std::optional<PluginModule> opened = PluginModule::open(file, error);
    if (!opened) {
        return false;
    }
    // The entry point is read before the module moves into describe; when describe fails, the last
    // owner goes and the module closes.
    auto module = std::make_shared<PluginModule>(std::move(*opened));
    const sdk::PluginMainFn entry = module->entry();
    if (!describe(entry, std::move(module), error)) {
        // open already names the file in its error, so only describe's reasons get the path added
        // here.
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool PartnerPlugins::describe(sdk::PluginMainFn entry, std::shared_ptr<PluginModule> module,
                              std::string& error) {
    sdk::PartnerDescription description;
    if (entry(sdk::kCallerPluginRegistry, sdk::kSelectorDescribe, &description) != sdk::kNoError ||
        description.name == nullptr || description.name[0] == '\0') {
        error = "the plug-in gives no name";
        return false;
    }
    // Names must be unique, because send picks the first partner whose name matches.
    if (has(description.name)) {
        error = std::string("a plug-in called \"") + description.name + "\" is loaded already";
        return false;
    }
    partners.push_back(Partner{description.name, entry, std::move(module)});
    return true;
}

void PartnerPlugins::clear() noexcept {
    partners.clear();
    blocks.clear();
}

std::vector<std::string> PartnerPlugins::names() const {
    std::vector<std::string> all;
    for (const Partner& partner : partners) {
        all.push_back(partner.name);
    }
    return all;
}

bool PartnerPlugins::has(std::string_view name) const {
    return std::any_of(partners.begin(), partners.end(),
                       [name](const Partner& partner) { return partner.name == name; });
}

std::uint8_t* PartnerPlugins::allocateBlock(std::size_t size) {
    if (size == 0) {
        return nullptr;
    }
    // make_unique value-initialises the array, so a new block starts all zero. The key is the
    // start address, so an address inside a block is never found.
    Block block{std::make_unique<std::uint8_t[]>(size), size, false};
    std::uint8_t* bytes = block.bytes.get();
    blocks.emplace(bytes, std::move(block));
    return bytes;
}

bool PartnerPlugins::freeBlock(const void* block) {
    return blocks.erase(block) != 0;
}

PartnerPlugins::Block* PartnerPlugins::findBlock(const void* block) {
    auto found = blocks.find(block);
    return found != blocks.end() ? &found->second : nullptr;
}

bool PartnerPlugins::setupMessageData(void* block, sdk::PluginRef sender) {
    Block* found = findBlock(block);
    if (found == nullptr || found->size < sdk::kMessageHeaderSize) {
        return false;
    }
    std::uint8_t* bytes = found->bytes.get();
    const std::uint64_t size = found->size;
    // The block's size goes into bytes 0 to 7, lowest byte first: a 40-byte block gets 40 in byte
    // 0 and zero in the rest. The sender's reference is written the same way into bytes 24 to 31.
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(size >> (8U * i));
    }
    std::memcpy(bytes + 8, kHeaderMark, sizeof kHeaderMark);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[24 + i] = static_cast<std::uint8_t>(sender >> (8U * i));
    }
    std::fill(bytes + 32, bytes + sdk::kMessageHeaderSize, std::uint8_t{0});
    found->setUp = true;
    return true;
}

bool PartnerPlugins::emptyMessageData(void* block) {
    Block* found = findBlock(block);
    if (found == nullptr || !found->setUp) {
        return false;
    }
    std::uint8_t* bytes = found->bytes.get();
    std::fill(bytes, bytes + sdk::kSenderReferenceOffset, std::uint8_t{0});
    std::fill(bytes + 24, bytes + sdk::kMessageHeaderSize, std::uint8_t{0});
    found->setUp = false;
    return true;
}

int PartnerPlugins::send(std::string_view name, const char* caller, const char* selector,
                         void* block, std::int32_t& result) {
    // result is zeroed first so it reads 0 whenever the message is not delivered.
    result = 0;
    auto partner = std::find_if(partners.begin(), partners.end(),
                                [name](const Partner& p) { return p.name == name; });
    if (partner == partners.end()) {
        return sdk::kNoSuchPlugin;
    }
    Block* found = findBlock(block);
    if (found == nullptr || !found->setUp) {
        return sdk::kBadMessageBlock;
    }
    sdk::InterPluginMessage message{found->bytes.get(), found->size, 0};
    // The send error is the partner's own return value; whatever it leaves in message.result is
    // copied back.
    const int error = partner->entry(caller, selector, &message);
    result = message.result;
    return error;
}

} // namespace host
