#include "host/alerts.h"

namespace host {

int AlertLog::show(AlertKind kind, std::string_view text) {
    int answer = 0;
    if (kind == AlertKind::OkCancel || kind == AlertKind::YesNoCancel) {
        answer = kAlertOk;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
    }
    shown.push_back({kind, std::string(text), answer});
    return answer;
}

} // namespace host
