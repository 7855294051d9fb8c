/*
 * Keeps the Kynetra menu items enabled and checked to match the open documents, the selection and
 * which panels are visible, and toggles panels from their items. updateMenus sorts each item by
 * its text through ruleOf, so renaming an item can change when it is enabled. The Lighting panel
 * is shown or toggled only while showLightOptions is set.
 */
#include "shell/about.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

#include <string>
#include <string_view>

namespace kyn {

namespace {

// When a menu item can be chosen.
enum class MenuRule { Always, Document, DocumentAndSelection };

// Rules are tested in order: the two selection items first, then any title starting with "Kynetra
// ", which takes in the panel items. Everything else needs a document.
MenuRule ruleOf(std::string_view text) {
    if (text == "Extrude Path" || text == "Axonometric Move...") {
        return MenuRule::DocumentAndSelection;
    }
    if (text == "Show all Kynetra panels" || text == "Kynetra Documentation..." ||
        text.starts_with("Kynetra ")) {
        return MenuRule::Always;
    }
    return MenuRule::Document;
}

void togglePanel(hdi::core::Panel& panel) {
    if (panel.isVisible()) {
        panel.hide();
    } else {
        panel.show();
    }
}

} // namespace

void Plugin::updateMenus() {
    const bool documentOpen = hdi::core::app->documentCount() > 0;
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // A selection counts only when a document is open, a current document exists and its selected
    // art list is not empty.
    const bool selection = documentOpen && doc != nullptr && !doc->selectedArt().empty();
    // The panel items' check marks, by title; "Kynetra Lighting" never shows one.
    const std::pair<std::string_view, PanelIndex> checks[] = {
        {"Kynetra Projection", kProjPanel},          {"Kynetra Draw Settings", kDrawPanel},
        {"Kynetra Extrude", kExtrudePanel},          {"Kynetra Transformations", kXformPanel},
        {"Kynetra Auxiliary Projection", kAuxPanel}, {"Kynetra Information", kInfoPanel},
    };
    for (hdi::core::MenuItem& item : menuItems) {
        const std::string text = item.text();
        // Items without text are skipped, neither enabled nor checked.
        if (text.empty()) {
            continue;
        }
        switch (ruleOf(text)) {
        case MenuRule::Always:
            item.setEnabled(true);
            break;
        case MenuRule::Document:
            item.setEnabled(documentOpen);
            break;
        case MenuRule::DocumentAndSelection:
            item.setEnabled(selection);
            break;
        }
        // An item's check mark follows its panel's visibility at the moment of the update.
        for (const auto& [title, panel] : checks) {
            if (text == title) {
                item.setChecked(panels[panel].isVisible());
            }
        }
    }
}

void Plugin::menuShowAllPanels() {
    // Lighting is shown only when its option is on; the other six panels always are.
    if (gGlobals.showLightOptions) {
        panels[kLightPanel].show();
    }
    for (const PanelIndex panel :
         {kInfoPanel, kAuxPanel, kXformPanel, kExtrudePanel, kDrawPanel, kProjPanel}) {
        panels[panel].show();
    }
}

void Plugin::menuToggleProjectionPanel() {
    togglePanel(panels[kProjPanel]);
}

void Plugin::menuToggleDrawSettingsPanel() {
    togglePanel(panels[kDrawPanel]);
}

void Plugin::menuToggleExtrudePanel() {
    togglePanel(panels[kExtrudePanel]);
}

void Plugin::menuToggleTransformationsPanel() {
    togglePanel(panels[kXformPanel]);
}

void Plugin::menuToggleAuxProjectionPanel() {
    togglePanel(panels[kAuxPanel]);
}

void Plugin::menuToggleLightingPanel() {
    // With the option off, this menu choice does nothing.
    if (gGlobals.showLightOptions) {
        togglePanel(panels[kLightPanel]);
    }
}

void Plugin::menuToggleInformationPanel() {
    togglePanel(panels[kInfoPanel]);
}

void Plugin::menuDocumentation() {
    if (about) {
        about->showHelpPage(qv::About::kDocumentationAddress);
    }
}

} // namespace kyn
