#pragma once

#include <string>
#include <string_view>

namespace hdi::core {

/// Data for the system clipboard. Only text is offered.
class ClipboardData {
public:
    explicit ClipboardData(std::string_view text);

    /// Puts the text on the system clipboard; false when there is no host to take it.
    bool copyToSystemClipboard() const;

private:
    std::string content;
};

} // namespace hdi::core
