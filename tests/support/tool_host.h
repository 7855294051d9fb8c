#pragma once

#include "shell/plugin.h"
#include "tests/support/plugin_host.h"

#include "host/document.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kyn::test {

/// A started plug-in with one new document in front (zoom 1), for driving the tools through
/// the host's gestures.
class ToolHostTest : public PluginHostTest {
protected:
    void SetUp() override;

    [[nodiscard]] host::Document& document();
    [[nodiscard]] kyn::Plugin& plugin() { return *kyn::gPlugin; }
    /// Selects one of the plug-in's tools in the host's toolbox.
    bool selectTool(kyn::Plugin::ToolIndex tool);
    /// An open path of straight segments on the current layer, named.
    host::ArtHandle addPolyline(const std::string& name, std::initializer_list<host::Vec2> points);
    /// A closed square from (100, 100) to (140, 140), named "square" and selected alone.
    host::ArtHandle addSelectedSquare();
    /// Press at from, drag through steps, release at the last step (at from without steps).
    bool drag(host::Vec2 from, std::initializer_list<host::Vec2> steps, int modifiers = 0);
    /// Press and release at one point.
    bool click(host::Vec2 at, int modifiers = 0);
    /// The anchors of a path.
    [[nodiscard]] std::vector<host::Vec2> anchors(host::ArtHandle path) const;
    /// Clicks a widget (by name or text) of one of the plug-in's panels with the modifier keys
    /// held, showing the panel first from the Window menu when it is hidden.
    bool clickPanelWidget(const std::string& panel, const std::string& widget, int modifiers = 0);
};

} // namespace kyn::test
