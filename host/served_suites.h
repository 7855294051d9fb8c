#pragma once

#include "host/action_manager.h"
#include "host/paint_suites.h"
#include "host/sdk/art_style_parser_suite.h"
#include "host/sdk/art_style_suite.h"
#include "host/sdk/art_suite.h"
#include "host/sdk/beautiful_strokes_suite.h"
#include "host/sdk/color_suite.h"
#include "host/sdk/gradient_suite.h"
#include "host/sdk/mask_suite.h"
#include "host/sdk/path_style_suite.h"
#include "host/sdk/plugin_group_suite.h"
#include "host/sdk/preference_suite.h"
#include "host/sdk/swatch_group_suite.h"
#include "host/sdk/swatch_list_suite.h"
#include "host/sdk/tag_suite.h"
#include "host/sdk/transform_again_suite.h"
#include "host/sdk/undo_suite.h"
#include "host/sdk/unicode_string_suite.h"
#include "host/undo.h"
#include "host/user_suite.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class SuiteRegistry;

/// One undo step's texts as the plug-in labelled it.
struct UndoTexts {
    std::string undo;
    std::string redo;
    bool operator==(const UndoTexts&) const = default;
};

/// Records the texts of every labelled step; the last call within a step wins. Texts and the
/// silent kind (1) also go to the undo history of the document in front, when there is one.
class UndoSuiteImpl final : public sdk::UndoSuite {
public:
    void setUndoText(std::string_view undoText, std::string_view redoText) override;
    void setUndoContextKind(int kind) override;

    std::vector<UndoTexts> texts;
    int contextKind = 0;
    /// The history of the document in front, or null.
    std::function<UndoRecorder*()> history;
};

/// Records which plug-in claimed the next Transform Again.
class TransformAgainSuiteImpl final : public sdk::TransformAgainSuite {
public:
    void setTransformAgain(sdk::PluginRef plugin) override { claimedBy = plugin; }

    sdk::PluginRef claimedBy = 0;
};

/// A suite the plug-in only holds.
template <class S>
class HeldSuite final : public S {};

/// Every suite the host serves, owned together by the application.
struct ServedSuites {
    TransformAgainSuiteImpl transformAgain;
    UndoSuiteImpl undo;
    UserSuiteImpl user;
    HeldSuite<sdk::UnicodeStringSuite> unicodeString;
    GradientSuiteImpl gradient;
    SwatchListSuiteImpl swatchList;
    SwatchGroupSuiteImpl swatchGroup;
    ColorSuiteImpl color;
    HeldSuite<sdk::PathStyleSuite> pathStyle;
    HeldSuite<sdk::ArtStyleSuite> artStyle;
    HeldSuite<sdk::ArtStyleParserSuite> artStyleParser;
    ActionManagerSuiteImpl actionManager;
    BeautifulStrokesSuiteImpl beautifulStrokes;
    HeldSuite<sdk::ArtSuite> art;
    HeldSuite<sdk::PluginGroupSuite> pluginGroup;
    HeldSuite<sdk::PreferenceSuite> preference;
    HeldSuite<sdk::TagSuite> tag;
    HeldSuite<sdk::MaskSuite> mask;

    /// Serves each suite above under its name and version.
    void registerWith(SuiteRegistry& registry);
};

} // namespace host
