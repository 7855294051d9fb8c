/*
 * Forwards each alert kind to the host application's alert service through one helper. When no
 * host is running, the helper returns a preset answer instead. Message, warning and beep drop the
 * answer. okCancel and yesNoCancel return it, so without a host they report their cancelling
 * value.
 */
#include "kit/alerts.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core::alerts {

namespace {

// Without a host the alert goes nowhere and takes its cancelling answer.
int show(host::AlertKind kind, std::string_view text, int unanswered) {
    host::Application* app = internal::hostApp();
    return app != nullptr ? app->alerts().show(kind, text) : unanswered;
}

} // namespace

void message(std::string_view text) {
    show(host::AlertKind::Message, text, 0);
}

void warning(std::string_view text) {
    show(host::AlertKind::Warning, text, 0);
}

int okCancel(std::string_view text) {
    // With no host this answers kCancel, which has the same number as kNo.
    return show(host::AlertKind::OkCancel, text, kCancel);
}

int yesNoCancel(std::string_view text) {
    return show(host::AlertKind::YesNoCancel, text, kYesNoCancelCancel);
}

void beep() {
    show(host::AlertKind::Beep, {}, 0);
}

} // namespace hdi::core::alerts
