#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class AlertKind : int { Message, Warning, OkCancel, YesNoCancel, Beep };

/// Answers of the modal alerts, as the kit reports them.
inline constexpr int kAlertOk = 3;
inline constexpr int kAlertCancel = 2;
inline constexpr int kAlertYes = 3;
inline constexpr int kAlertNo = 2;
inline constexpr int kAlertYesNoCancel = 1;

struct AlertRecord {
    AlertKind kind = AlertKind::Message;
    std::string text;
    int answer = 0;
};

/// Every alert the plug-in shows, with the answer it got. Answers come from a queue that tests
/// and scripts fill; with the queue empty an alert takes its default button (OK, Yes). A
/// message or warning has only OK: it takes a queued OK (the same code as Yes) and leaves any
/// other answer for the question it was meant for. A beep is no alert to answer.
class AlertLog {
public:
    /// Records the alert and returns its answer (0 for message, warning and beep).
    int show(AlertKind kind, std::string_view text);
    void queueAnswer(int answer) { answers.push_back(answer); }
    /// Queued answers no alert has taken yet.
    [[nodiscard]] std::size_t pendingAnswers() const noexcept { return answers.size(); }

    [[nodiscard]] const std::vector<AlertRecord>& records() const noexcept { return shown; }
    void clear() noexcept { shown.clear(); }

    /// Told, once recorded, of each alert that took its default button as no answer was queued.
    std::function<void(const AlertRecord&)> shownUnanswered;

private:
    std::deque<int> answers;
    std::vector<AlertRecord> shown;
};

} // namespace host
