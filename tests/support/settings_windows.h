#pragma once

#include "tests/support/alert_texts.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/window_svg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kyn::test {

/// A started plug-in whose preference, update and help windows are worked by window and
/// widget name, with modal answers queued before a dialog opens.
class SettingsWindowsTest : public ToolHostTest {
protected:
    host::WidgetRecord* widget(const std::string& window, const std::string& name) {
        host::WindowRecord* found = app->windows().findWindow(window);
        return found != nullptr ? app->windows().findWidget(*found, name) : nullptr;
    }
    void step(const char* dialog, host::ModalStep::Action action, std::string name = "",
              std::string text = "") {
        app->windows().modalSteps.push_back(host::ModalStep{dialog, action, name, text, ""});
    }
    std::vector<std::string> alerts() { return takeAlertTexts(*app); }
    // The window drawn where a person can look at it.
    void drawWindow(const std::string& title, const std::string& file) {
        host::WindowRecord* window = app->windows().findWindow(title);
        ASSERT_NE(window, nullptr) << title;
        std::ofstream(dir.path() / file) << host::windowSvg(app->windows(), *window);
    }
};

} // namespace kyn::test
