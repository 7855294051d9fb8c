/*
 * Holds the plug-in's pointers to host suites and fills or clears them through the host's basic
 * suite, which it reaches through the kit's plugin instance. suitePointers ties all eighteen
 * pointers into one tuple of references. std::apply with a comma fold then runs acquire or release
 * over them from left to right, so both passes walk the same fixed order. Acquiring skips any
 * pointer already set, so a repeated call only asks again for suites the host refused.
 */
#include "shell/host_suites.h"

#include "host/sdk/action_manager_suite.h"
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
#include "host/sdk/user_suite.h"
#include "kit/plugin.h"

#include <tuple>

namespace kyn {

host::sdk::TransformAgainSuite* sTransformAgain = nullptr;
host::sdk::UndoSuite* sUndo = nullptr;
host::sdk::UserSuite* sUser = nullptr;
host::sdk::UnicodeStringSuite* sUnicodeString = nullptr;
host::sdk::GradientSuite* sGradient = nullptr;
host::sdk::SwatchListSuite* sSwatchList = nullptr;
host::sdk::SwatchGroupSuite* sSwatchGroup = nullptr;
host::sdk::ColorSuite* sColor = nullptr;
host::sdk::PathStyleSuite* sPathStyle = nullptr;
host::sdk::ArtStyleSuite* sArtStyle = nullptr;
host::sdk::ArtStyleParserSuite* sArtStyleParser = nullptr;
host::sdk::ActionManagerSuite* sActionManager = nullptr;
host::sdk::BeautifulStrokesSuite* sBeautifulStrokes = nullptr;
host::sdk::ArtSuite* sArt = nullptr;
host::sdk::PluginGroupSuite* sPluginGroup = nullptr;
host::sdk::PreferenceSuite* sPreference = nullptr;
host::sdk::TagSuite* sTag = nullptr;
host::sdk::MaskSuite* sMask = nullptr;

namespace {

// The suites in the order they are acquired; release uses the same order.
auto suitePointers() {
    // std::tie yields references, so the helpers below write into the globals themselves rather
    // than into copies.
    return std::tie(sTransformAgain, sUndo, sUser, sUnicodeString, sGradient, sSwatchList,
                    sSwatchGroup, sColor, sPathStyle, sArtStyle, sArtStyleParser, sActionManager,
                    sBeautifulStrokes, sArt, sPluginGroup, sPreference, sTag, sMask);
}

host::sdk::BasicSuite* basicSuite() {
    hdi::core::Plugin* plugin = hdi::core::Plugin::instance();
    // Without a kit instance there is no basic suite; both callers handle the null.
    return plugin != nullptr ? plugin->basicSuite() : nullptr;
}

template <class S>
void acquire(host::sdk::BasicSuite& basic, S*& suite) {
    // A set pointer is left alone, so a suite is never acquired twice.
    if (suite == nullptr) {
        suite = static_cast<S*>(basic.acquireSuite(S::kName, S::kVersion));
    }
}

// Without a host there is nothing to release to, but the pointers must not outlive it.
template <class S>
void release(host::sdk::BasicSuite* basic, S*& suite) {
    if (suite != nullptr) {
        if (basic != nullptr) {
            basic->releaseSuite(S::kName, S::kVersion);
        }
        suite = nullptr;
    }
}

} // namespace

void acquireHostSuites() {
    host::sdk::BasicSuite* basic = basicSuite();
    if (basic == nullptr) {
        // Without a basic suite, every pointer stays as it was.
        return;
    }
    std::apply([&](auto*&... suite) { (acquire(*basic, suite), ...); }, suitePointers());
}

void releaseHostSuites() {
    host::sdk::BasicSuite* basic = basicSuite();
    // This runs even with a null basic suite, so every pointer is still cleared.
    std::apply([&](auto*&... suite) { (release(basic, suite), ...); }, suitePointers());
}

} // namespace kyn
