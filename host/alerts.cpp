#include "host/alerts.h"

namespace host {

int AlertLog::show(AlertKind kind, std::string_view text) {
    int answer = 0;
    bool answered = false;
    switch (kind) {
    case AlertKind::OkCancel:
    case AlertKind::YesNoCancel:
        answer = kAlertOk;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
            answered = true;
        }
        break;
    case AlertKind::Message:
    case AlertKind::Warning:
        if (!answers.empty() && answers.front() == kAlertOk) {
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
