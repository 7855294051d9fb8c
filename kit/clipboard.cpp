/*
 * Holds clipboard text and hands it to the host application on request; without a running host the
 * copy reports false.
 */
#include "kit/clipboard.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

ClipboardData::ClipboardData(std::string_view text)
    : content(text) {}

bool ClipboardData::copyToSystemClipboard() const {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return false;
    }
    app->setClipboardText(content);
    return true;
}

} // namespace hdi::core
