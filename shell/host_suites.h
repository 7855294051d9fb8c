#pragma once

namespace host::sdk {
class ActionManagerSuite;
class ArtStyleParserSuite;
class ArtStyleSuite;
class ArtSuite;
class BeautifulStrokesSuite;
class ColorSuite;
class GradientSuite;
class MaskSuite;
class PathStyleSuite;
class PluginGroupSuite;
class PreferenceSuite;
class SwatchGroupSuite;
class SwatchListSuite;
class TagSuite;
class TransformAgainSuite;
class UndoSuite;
class UnicodeStringSuite;
class UserSuite;
} // namespace host::sdk

namespace kyn {

// The host suites the plug-in's own code calls directly. Filled by acquireHostSuites at
// start-up and cleared by releaseHostSuites; a suite the host refused stays null.
extern host::sdk::TransformAgainSuite* sTransformAgain;
extern host::sdk::UndoSuite* sUndo;
extern host::sdk::UserSuite* sUser;
extern host::sdk::UnicodeStringSuite* sUnicodeString;
extern host::sdk::GradientSuite* sGradient;
extern host::sdk::SwatchListSuite* sSwatchList;
extern host::sdk::SwatchGroupSuite* sSwatchGroup;
extern host::sdk::ColorSuite* sColor;
extern host::sdk::PathStyleSuite* sPathStyle;
extern host::sdk::ArtStyleSuite* sArtStyle;
extern host::sdk::ArtStyleParserSuite* sArtStyleParser;
extern host::sdk::ActionManagerSuite* sActionManager;
extern host::sdk::BeautifulStrokesSuite* sBeautifulStrokes;
extern host::sdk::ArtSuite* sArt;
extern host::sdk::PluginGroupSuite* sPluginGroup;
extern host::sdk::PreferenceSuite* sPreference;
extern host::sdk::TagSuite* sTag;
extern host::sdk::MaskSuite* sMask;

/// Asks the host's basic suite, in a fixed order, for every suite whose pointer is still null.
void acquireHostSuites();
/// Releases every suite whose pointer is set and clears the pointer.
void releaseHostSuites();

} // namespace kyn
