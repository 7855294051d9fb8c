#pragma once

// Helpers shared by kynetra's command files.

#include "app/script_line.h"
#include "app/session.h"

#include "host/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// A word as messages show it: in double quotes.
inline std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

/// Items joined for a message: "a, b and c".
inline std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    }
    return out;
}

/// The document in front, or null after refusing the line: no document is open.
inline host::Document* requireDocument(Session& session, WordReader& words) {
    host::Document* doc = session.app().currentDocument();
    if (doc == nullptr) {
        words.fail("no document is open");
    }
    return doc;
}

} // namespace app
