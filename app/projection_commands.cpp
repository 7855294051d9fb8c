#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include <cmath>
#include <string>

namespace app {

namespace {

// The plug-in keeps its projection in the document's settings; bringing the document to the
// front again ("Document Changed") makes the plug-in read them, as opening it would.
bool projectionCommand(Session& session, WordReader& words) {
    const auto tilt = words.numberWithin("a tilt in degrees", -90.0, 90.0);
    const auto turn = tilt ? words.numberWithin("a turn in degrees", -90.0, 90.0) : std::nullopt;
    if (!tilt || !turn || !words.finish()) {
        return false;
    }
    host::Document* doc = requireDocument(session, words);
    if (doc == nullptr) {
        return false;
    }
    // Setting the projection is no change the user undoes: what it and the plug-in's reading
    // of it write joins the history silently.
    doc->undo().beginStep();
    doc->undo().setSilent();
    host::Dictionary root = doc->dictionary();
    host::Dictionary data = root.getDictionary(kDocumentDataKey).value_or(host::Dictionary());
    data.setReal("tilt", *tilt);
    data.setReal("turn", *turn);
    root.setDictionary(kDocumentDataKey, std::move(data));
    doc->setDictionary(std::move(root));
    const bool taken = session.app().fireNotifier(host::kNotifierDocumentChanged);
    doc->undo().endStep();
    return taken || words.fail("the plug-in did not take the projection");
}

} // namespace

void addProjectionCommands(CommandTable& table) {
    table.add("projection", {"projection TILT TURN       make the projection of tilt and turn "
                             "(degrees) the current one",
                             projectionCommand});
}

} // namespace app
