#pragma once

namespace hdi::core {

/// A tool of the plug-in in the host's toolbox. Empty until created; destroying an empty or
/// destroyed tool is harmless.
class Tool {
public:
    [[nodiscard]] bool isEmpty() const noexcept { return true; }
    void destroy() noexcept {}
};

} // namespace hdi::core
