#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class AlertKind : int { Message, Warning, OkCancel, YesNoCancel, Beep };

/// Answers of the modal alerts, as the kit reports them. OK and Yes share a code, as do Cancel
/// and No; a question of yes, no or cancel has a code of its own for Cancel.
inline constexpr int kAlertOk = 3;
inline constexpr int kAlertCancel = 2;
inline constexpr int kAlertYes = 3;
inline constexpr int kAlertNo = 2;
inline constexpr int kAlertYesNoCancelCancel = 1;

/// The button a queued answer presses, as a test or script names it.
enum class AlertAnswer : int { Ok, Cancel, Yes, No };

struct AlertRecord {
    AlertKind kind = AlertKind::Message;
    std::string text;
    int answer = 0;
};

/// Every alert the plug-in shows, with the answer it got. Answers come from a queue that tests
/// and scripts fill; with the queue empty an alert takes its default button (OK, Yes). A
/// question takes the answer queued next, whichever it is: ok or yes presses OK or Yes, no
/// presses Cancel or No, and cancel presses Cancel. A message or warning has only OK: it takes
/// a queued ok and leaves any other answer (a yes too) for the question it was meant for. A
/// beep is no alert to answer.
class AlertLog {
public:
    /// Records the alert and returns its answer's code (0 for message, warning and beep).
    int show(AlertKind kind, std::string_view text);
    void queueAnswer(AlertAnswer answer) { answers.push_back(answer); }
    /// Queued answers no alert has taken yet.
    [[nodiscard]] std::size_t pendingAnswers() const noexcept { return answers.size(); }

    [[nodiscard]] const std::vector<AlertRecord>& records() const noexcept { return shown; }
    void clear() noexcept { shown.clear(); }

    /// Told, once recorded, of each alert that took its default button as no answer it takes
    /// was next: none was queued, or a message or warning left another answer in front, which
    /// pendingAnswers() still counts.
    std::function<void(const AlertRecord&)> shownUnanswered;

private:
    std::deque<AlertAnswer> answers;
    std::vector<AlertRecord> shown;
};

} // namespace host
