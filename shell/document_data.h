#pragma once

#include <string_view>

namespace kyn {

/// The plug-in's dictionary in the document's dictionary, and its array of view zones.
inline constexpr std::string_view kDocumentDataKey = "qvKynDataDict";
inline constexpr std::string_view kViewZonesKey = "qvKynViews";

/// Brings the current document's settings into gGlobals: the projection (reset to isometric
/// first), auxiliary offsets, common points, view zones, preset texts, scale and, while the
/// document keeps them, the draw and light settings. Every key the document lacks (or holds
/// with another type, or as a number that is not finite) is written from the current value, so
/// that afterwards the document holds a complete set. A document without the plug-in's
/// dictionary gets none. Nothing happens without a document.
void readDocumentData();

/// Writes gGlobals into the current document's settings, creating the dictionary when needed.
void writeDocumentData();

/// Removes the five light keys from the current document's settings.
void clearDocumentLightSettings();
/// Removes the eight draw keys from the current document's settings.
void clearDocumentDrawSettings();

} // namespace kyn
