#pragma once

#include "host/application.h"

#include <string>
#include <vector>

namespace kyn::test {

/// The texts of the alerts shown so far, oldest first; the log is cleared.
inline std::vector<std::string> takeAlertTexts(host::Application& app) {
    std::vector<std::string> texts;
    for (const host::AlertRecord& record : app.alerts().records()) {
        texts.push_back(record.text);
    }
    app.alerts().clear();
    return texts;
}

} // namespace kyn::test
