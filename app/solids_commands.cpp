/*
 * Adds script commands for extruded solids and checks on the document in front. The draw-setting,
 * fill-mode and light commands write keys into the document's data dictionary through
 * writeSettings, which then fires the "Document Changed" notifier so the plug-in reads them again.
 * The compound command joins named paths into a compound path. The expect commands compare fills,
 * named art counts, gradient counts and swatch groups with what a script line states. Each command
 * reads its words and calls finish before it looks up the document, so a badly formed line fails
 * before the document is touched.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/document.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

using host::ArtHandle;
using host::Document;

// Absolute tolerance for each fill channel in expect fill: an expected 0.5 matches 0.5000004 but
// not 0.500002.
constexpr double kChannelTolerance = 1e-6;

// By the number the document key extrudeFillMode holds.
constexpr std::array<std::string_view, 4> kFillModes{"none", "white", "color", "shaded"};
// Boolean keys: draw-setting writes each of them as yes or no.
constexpr std::array<std::string_view, 4> kDrawFlags{"extrudeBackFaces", "extrudeSeparateSegments",
                                                     "extrudeApplyWt", "useVariedWidth"};
// Real keys: draw-setting writes each of them as a width from 0 to 1000 points.
constexpr std::array<std::string_view, 2> kDrawWidths{"extrudeOutlineWt", "extrudeDetailWt"};

// Writes keys into the document's settings and has the plug-in read them. The plug-in keeps its
// draw and light settings in the document; bringing the document to the front again ("Document
// Changed") makes it read them, as opening the document would.
bool writeSettings(Session& session, WordReader& words,
                   const std::function<void(host::Dictionary&)>& write) {
    // A null document ends the command here, and none of the writes run.
    Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    // The whole root dictionary is read, the data sub-dictionary is changed, and both are stored
    // back in that order. Without the last two steps the changes would only reach the local
    // copies. When the data key is absent, an empty dictionary is filled and stored under it.
    host::Dictionary root = doc->dictionary();
    host::Dictionary data = root.getDictionary(kDocumentDataKey).value_or(host::Dictionary());
    write(data);
    root.setDictionary(kDocumentDataKey, std::move(data));
    doc->setDictionary(std::move(root));
    // The result of the notifier decides the command: when it reports false, the line fails with
    // the message below.
    return session.app().fireNotifier(host::kNotifierDocumentChanged) ||
           words.fail("the plug-in did not take the settings");
}

// Stores the position of the word in kFillModes as an integer: "color" writes 2 and "none" writes
// 0. finish runs before the word is matched, so extra words are reported ahead of an unknown mode.
bool fillModeCommand(Session& session, WordReader& words) {
    const auto mode = words.text("none, white, color or shaded");
    if (!mode || !words.finish()) {
        return false;
    }
    for (std::size_t i = 0; i < kFillModes.size(); ++i) {
        if (*mode == kFillModes[i]) {
            return writeSettings(session, words, [i](host::Dictionary& d) {
                d.setInteger("extrudeFillMode", static_cast<std::int64_t>(i));
            });
        }
    }
    return words.fail("expected none, white, color or shaded, got " + inQuotes(*mode));
}

// The key decides how the next word is read: a flag takes yes or no and a width takes a number
// from 0 to 1000. The lambdas capture locals by reference, which works because writeSettings calls
// them before returning.
bool drawSettingCommand(Session& session, WordReader& words) {
    const auto key = words.text("a draw setting");
    if (!key) {
        return false;
    }
    for (std::string_view flag : kDrawFlags) {
        if (*key == flag) {
            const auto value = words.text("yes or no");
            if (!value || !words.finish()) {
                return false;
            }
            if (*value != "yes" && *value != "no") {
                return words.fail("expected yes or no, got " + inQuotes(*value));
            }
            const bool on = *value == "yes";
            return writeSettings(session, words,
                                 [&](host::Dictionary& d) { d.setBool(std::string(flag), on); });
        }
    }
    for (std::string_view width : kDrawWidths) {
        if (*key == width) {
            const auto value = words.numberWithin("a width in points", 0.0, 1000.0);
            if (!value || !words.finish()) {
                return false;
            }
            return writeSettings(session, words, [&](host::Dictionary& d) {
                d.setReal(std::string(width), *value);
            });
        }
    }
    // Only a key that is neither a flag nor a width reaches this failure.
    return words.fail("expected extrudeBackFaces, extrudeSeparateSegments, extrudeApplyWt, "
                      "useVariedWidth, extrudeOutlineWt or extrudeDetailWt, got " +
                      inQuotes(*key));
}

// Each number is read only when the one before it parsed, so the first bad or missing word stops
// the line there. All five values are written in one writeSettings call, so the document keeps its
// old light settings unless the whole line parses.
bool lightCommand(Session& session, WordReader& words) {
    const auto tilt = words.numberWithin("a light tilt in degrees", -90.0, 90.0);
    const auto turn =
        tilt ? words.numberWithin("a light turn in degrees", -90.0, 90.0) : std::nullopt;
    const auto intensity = turn ? words.numberWithin("a light intensity", 0.0, 1.0) : std::nullopt;
    const auto ambient =
        intensity ? words.numberWithin("an ambient intensity", 0.0, 1.0) : std::nullopt;
    const auto back =
        ambient ? words.numberWithin("a backlight intensity", 0.0, 1.0) : std::nullopt;
    if (!back || !words.finish()) {
        return false;
    }
    return writeSettings(session, words, [&](host::Dictionary& d) {
        d.setReal("lightTilt", *tilt);
        d.setReal("lightTurn", *turn);
        d.setReal("lightIntensity", *intensity);
        d.setReal("ambientIntensity", *ambient);
        d.setReal("backLightIntensity", *back);
    });
}

// Its text appears in failure messages and is also matched as a prefix by expectFillCommand. A
// gray fill of 0.5 gives "gray 0.5", while cmyk gives the kind alone with no channels.
std::string describe(const host::Color& c) {
    switch (c.kind) {
    case host::ColorKind::None:
        return "none";
    case host::ColorKind::Gradient:
        return "gradient";
    case host::ColorKind::Gray:
        return "gray " + formatScriptNumber(c.channels[0]);
    case host::ColorKind::Rgb:
        return "rgb " + formatScriptNumber(c.channels[0]) + " " +
               formatScriptNumber(c.channels[1]) + " " + formatScriptNumber(c.channels[2]);
    case host::ColorKind::Cmyk:
        return "cmyk";
    }
    // Reached only for a kind value that none of the cases cover.
    return "none";
}

// The document is looked up only once the compound name has been read.
bool compoundCommand(Session& session, WordReader& words) {
    const auto name = words.text("a compound path name");
    Document* doc = name ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    std::vector<ArtHandle> members;
    // Every remaining word names one member, and the order of the words is kept. Each member must
    // exist and be a path, and the first that fails ends the command before anything is made.
    while (!words.atEnd()) {
        const auto member = words.text("a path name");
        const ArtHandle art = requireArt(*doc, *member, words);
        if (art.isNull()) {
            return false;
        }
        if (doc->kind(art) != host::ArtKind::Path) {
            return words.fail("the art " + inQuotes(*member) + " is not a path");
        }
        members.push_back(art);
    }
    if (members.empty()) {
        return words.fail("expected the names of the paths, got the end of the line");
    }
    const ArtHandle compound = doc->makeCompoundPath(members);
    if (compound.isNull()) {
        // The failure names the first member because the compound is placed where that path was.
        return words.fail("the paths cannot be made a compound path where " +
                          inQuotes(doc->name(members[0])) + " is");
    }
    // The name is set only after makeCompoundPath returned a handle that is not null.
    doc->setName(compound, *name);
    return true;
}

// The whole line is parsed before the document is looked up, so syntax errors fail even when no
// document is open.
bool expectFillCommand(Session& session, WordReader& words) {
    const auto name = words.text("an art name");
    const auto kind = name ? words.text("none, gradient, gray or rgb") : std::nullopt;
    if (!kind) {
        return false;
    }
    std::vector<double> channels;
    // gray takes one channel, rgb takes three, and none or gradient take none.
    const std::size_t wanted = *kind == "gray" ? 1 : (*kind == "rgb" ? 3 : 0);
    if (wanted == 0 && *kind != "none" && *kind != "gradient") {
        return words.fail("expected none, gradient, gray or rgb, got " + inQuotes(*kind));
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        const auto v = words.number("a channel");
        if (!v) {
            return false;
        }
        channels.push_back(*v);
    }
    if (!words.finish()) {
        return false;
    }
    Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    const ArtHandle art = requireArt(*doc, *name, words);
    if (art.isNull()) {
        return false;
    }
    const auto style = doc->style(art);
    if (!style) {
        return words.fail("the art " + inQuotes(*name) + " is not a path");
    }
    // A fill that is not painted is compared as none, whatever colour it holds.
    const host::Color fill = style->fill.painted ? style->fill.color : host::Color::none();
    // Prefix match on describe: "rgb" matches "rgb 1 0 0". The loop then checks each given channel
    // within kChannelTolerance, and it stops at the first mismatch.
    bool same = describe(fill).rfind(*kind, 0) == 0;
    for (std::size_t i = 0; same && i < channels.size(); ++i) {
        same = std::fabs(fill.channels[i] - channels[i]) <= kChannelTolerance;
    }
    return same || words.fail("the art " + inQuotes(*name) + ": expected fill " + *kind + ", got " +
                              describe(fill));
}

// Counts every art object with the name, not only the first one.
bool expectNamedCommand(Session& session, WordReader& words) {
    const auto name = words.text("an art name");
    const auto count = name ? words.integer("a count") : std::nullopt;
    if (!count || !words.finish()) {
        return false;
    }
    Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    // The size is cast to long long so it can be compared with the signed count. A negative count
    // never matches.
    const std::size_t n = namedArt(*doc, *name).size();
    return static_cast<long long>(n) == *count ||
           words.fail("expected " + std::to_string(*count) + " art named " + inQuotes(*name) +
                      ", got " + std::to_string(n));
}

bool expectGradientsCommand(Session& session, WordReader& words) {
    const auto count = words.integer("a gradient count");
    if (!count || !words.finish()) {
        return false;
    }
    Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    const auto n = static_cast<long long>(doc->gradientCount());
    return n == *count || words.fail("expected " + std::to_string(*count) + " gradients, got " +
                                     std::to_string(n));
}

// The second word is compared as text with the swatch count or with "absent". A group of 3
// swatches matches "3" but not "03", because the count is written by std::to_string.
bool expectSwatchGroupCommand(Session& session, WordReader& words) {
    const auto name = words.text("a swatch group name");
    const auto what = name ? words.text("a swatch count or absent") : std::nullopt;
    if (!what || !words.finish()) {
        return false;
    }
    Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    std::optional<std::size_t> found;
    // Stops at the first group with the name, so later groups with the same name are never
    // counted.
    for (std::size_t i = 0; i < doc->swatchGroupCount() && !found; ++i) {
        if (doc->swatchGroup(i)->name == *name) {
            found = doc->swatchGroup(i)->swatches.size();
        }
    }
    const std::string actual = found ? std::to_string(*found) : "absent";
    return actual == *what || words.fail("the swatch group " + inQuotes(*name) + ": expected " +
                                         *what + ", got " + actual);
}

} // namespace

// Each key is the command word, or two words for the expect checks. The key is mapped to a help
// line and its handler.
void addSolidsCommands(CommandTable& table) {
    table.add("fill-mode", {"fill-mode none|white|color|shaded  how extruded faces are filled",
                            fillModeCommand});
    table.add("draw-setting",
              {"draw-setting KEY yes|no|WIDTH  extrudeBackFaces, extrudeSeparateSegments, "
               "extrudeApplyWt, useVariedWidth, extrudeOutlineWt or extrudeDetailWt",
               drawSettingCommand});
    table.add("light", {"light TILT TURN INTENSITY AMBIENT BACKLIGHT  the light settings "
                        "(degrees, fractions 0 to 1)",
                        lightCommand});
    table.add("compound", {"compound NAME PATH ...      make a compound path of the paths, in that "
                           "order, where the first one was; nested paths become holes",
                           compoundCommand});
    table.add("expect fill", {"expect fill NAME none|gradient|gray G|rgb R G B  the fill of the "
                              "first art named NAME",
                              expectFillCommand});
    table.add("expect named",
              {"expect named NAME N       the document holds N art objects named NAME",
               expectNamedCommand});
    table.add("expect gradients",
              {"expect gradients N        the document holds N gradients", expectGradientsCommand});
    table.add("expect swatch-group", {"expect swatch-group NAME N|absent  the swatch group holds "
                                      "N swatches, or does not exist",
                                      expectSwatchGroupCommand});
}

} // namespace app
