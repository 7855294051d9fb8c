#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/document.h"

#include <optional>
#include <string>

namespace app {

namespace {

// The style new art of the document in front gets, as the host's style controls set it:
// current-style stroke R G B WIDTH or current-style fill R G B, each colour channel 0 to 1.
bool currentStyleCommand(Session& session, WordReader& words) {
    const bool fill = words.accept("fill");
    if (!fill && !words.accept("stroke")) {
        return words.fail("expected stroke or fill, got \"" + std::string(words.peek()) + "\"");
    }
    double rgb[3] = {};
    for (double& channel : rgb) {
        const std::optional<double> v = words.numberWithin("a colour channel", 0.0, 1.0);
        if (!v) {
            return false;
        }
        channel = *v;
    }
    const std::optional<double> width =
        fill ? std::optional<double>(0.0) : words.number("a stroke width");
    if (!width || !words.finish()) {
        return false;
    }
    if (*width < 0.0) {
        return words.fail("expected a stroke width of 0 or more, got a negative number");
    }
    host::Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    host::PathStyle style = doc->currentStyle();
    if (fill) {
        style.fill.painted = true;
        style.fill.color = host::Color::rgb(rgb[0], rgb[1], rgb[2]);
    } else {
        style.stroke.painted = true;
        style.stroke.color = host::Color::rgb(rgb[0], rgb[1], rgb[2]);
        style.stroke.width = *width;
    }
    doc->setCurrentStyle(style);
    return true;
}

} // namespace

void addStyleCommands(CommandTable& table) {
    table.add("current-style",
              {"current-style stroke R G B WIDTH|fill R G B  the stroke or fill new art of the "
               "document gets",
               currentStyleCommand});
}

} // namespace app
