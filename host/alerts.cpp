#include "host/alerts.h"

namespace host {

namespace {

// The code a question reports for a queued answer: ok and yes press the button that goes on,
// no the one that does not, and cancel the one that cancels.
int questionCode(AlertKind kind, AlertAnswer answer) {
    const bool yesNo = kind == AlertKind::YesNoCancel;
    switch (answer) {
    case AlertAnswer::Ok:
    case AlertAnswer::Yes:
        return yesNo ? kAlertYes : kAlertOk;
    case AlertAnswer::No:
        return yesNo ? kAlertNo : kAlertCancel;
    case AlertAnswer::Cancel:
        break;
    }
    return yesNo ? kAlertYesNoCancelCancel : kAlertCancel;
}

} // namespace

int AlertLog::show(AlertKind kind, std::string_view text) {
    int answer = 0;
    bool answered = false;
    switch (kind) {
    case AlertKind::OkCancel:
    case AlertKind::YesNoCancel:
        answer = kAlertOk;
        if (!answers.empty()) {
            answer = questionCode(kind, answers.front());
            answers.pop_front();
            answered = true;
        }
        break;
    case AlertKind::Message:
    case AlertKind::Warning:
        if (!answers.empty() && answers.front() == AlertAnswer::Ok) {
            answers.pop_front();
            answered = true;
        }
        break;
    case AlertKind::Beep:
        answered = true;
        break;
    }
    shown.push_back({kind, std::string(text), answer});
    if (!answered && shownUnanswered) {
        shownUnanswered(shown.back());
    }
    return answer;
}

} // namespace host
