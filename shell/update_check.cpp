/*
 * Checks the maker's server for a newer plugin version and offers the download through a modal
 * dialog. checkForUpdate starts a single web request at a time. The request's reply or failure
 * callback clears pendingRequest and passes control to updateCheckReply or updateCheckFailed,
 * which parse the reply number and either show the dialog or queue a message. manualCheck is
 * shared state: it is set when a check starts, widened if a manual start arrives while one is
 * pending, and cleared at the end of every outcome, so automatic checks stay quiet in most cases.
 * buildUpdateDialog must run before showUpdateDialog or any dialog callback, because those reuse
 * the label, checkbox and field it stores.
 */
#include "projection/numeric_entry.h"
#include "shell/prefs.h"

#include "kit/callback.h"
#include "kit/date.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace qv {

namespace {

using hdi::core::Point;
using Cb = hdi::core::__Callback<qvBasePrefs>;

// The site named in the failure message when a manual check gets an empty reply.
constexpr std::string_view kMakerSite = "www.brevond.example";
// The maker's update and download endpoints.
constexpr std::string_view kUpdateHost = "www.brevond.example";
// The support contact given in the messages for an empty reply and for an unlisted plugin.
constexpr std::string_view kSupportMail = "support@brevond.example";
// readFrequencyField queues this warning when more than 30 days is entered; autoCheckClicked
// queues the same sentence inline inside a longer message.
constexpr std::string_view kThirtyDays =
    "Update checks to this version of Kynetra are recommended at least every 30 days.";
// A reply is shown up to this many characters of its number.
constexpr std::size_t kShownReplyLength = 32;

// The cast to unsigned char comes first because std::isdigit is undefined for negative values
// other than EOF, and a signed char holding a byte above 127 would be negative.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The number at the start of reply as it was written, for the message.
std::string replyNumberText(std::string_view reply) {
    // Only spaces and tabs are skipped. Any other leading character ends the scan at once and
    // yields an empty string.
    std::size_t start = 0;
    while (start < reply.size() && (reply[start] == ' ' || reply[start] == '\t')) {
        ++start;
    }
    std::size_t end = start;
    // The scan allows one optional sign, then digits with at most one decimal point; a second
    // point stops it. For example, " -1.25.3x" gives start 1 and end 6, so the text is "-1.25".
    if (end < reply.size() && (reply[end] == '-' || reply[end] == '+')) {
        ++end;
    }
    bool point = false;
    while (end < reply.size() && (isDigit(reply[end]) || (reply[end] == '.' && !point))) {
        point = point || reply[end] == '.';
        ++end;
    }
    // The text is cut to kShownReplyLength characters. A reply with no number gives an empty or
    // sign-only string.
    return std::string(reply.substr(start, std::min(end - start, kShownReplyLength)));
}

} // namespace

// Only the scanned number text is parsed, so anything after it is ignored. The result is 0.0 when
// strtod reads nothing or the value is not finite, which means an unreadable reply looks the same
// as a reply of 0 to updateCheckReply.
double parseUpdateReply(std::string_view reply) {
    const std::string number = replyNumberText(reply);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    return end != number.c_str() && std::isfinite(value) ? value : 0.0;
}

// The address is built from the host's major version. The beta flag adds the same suffix both to
// the directory and to the file name, so version 27 without beta ends in "27x64.zip".
std::string updateDownloadAddress(bool beta, int hostMajorVersion) {
    const std::string suffix = beta ? "_beta" : "";
    return "https://" + std::string(kUpdateHost) + "/software/plugins/win" + suffix +
           "/Kynetra23-" + std::to_string(hostMajorVersion) + "x64" + suffix + ".zip";
}

// The label, checkbox and field are kept as members so later calls can refresh them. The "days"
// label and both buttons are only added to the dialog and are not kept.
void qvBasePrefs::buildUpdateDialog() {
    updateDialog = hdi::core::ModalDialog("Update Kynetra", hdi::core::Size{320.0, 200.0});
    updateMessageLabel =
        hdi::core::Label(Point{20.0, 20.0}, "An update to Kynetra plugin is available.", 270.0);
    updateMessageLabel.setHeight(96.0);
    updateMessageLabel.setBold(false);
    updateMessageLabel.setName("updateMessage");
    updateDialog.addWidget(updateMessageLabel);

    autoCheckBox = hdi::core::Checkbox(Point{20.0, 132.0}, "Check for updates every", 165.0, 0);
    autoCheckBox.setChecked(autoVCheck);
    autoCheckBox.setClickCallback(Cb(this, &qvBasePrefs::autoCheckClicked));
    autoCheckBox.setName("autoVCheck");
    updateDialog.addWidget(autoCheckBox);

    // The field starts with the stored frequency and is enabled only while automatic checks are
    // on. freqText records this text as the last accepted entry, which frequencyEdited restores
    // after a rejected keystroke.
    freqField = hdi::core::TextField(Point{184.0, 130.0}, std::to_string(vCheckFreq), 40.0);
    freqField.setJustification(hdi::core::kJustifyCenter);
    freqField.setEnabled(autoVCheck);
    freqField.setValueChangingCallback(Cb(this, &qvBasePrefs::frequencyEdited));
    freqField.setValueChangedCallback(Cb(this, &qvBasePrefs::frequencyCommitted));
    freqField.setName("vCheckFreq");
    updateDialog.addWidget(freqField);
    freqText = freqField.text();

    hdi::core::Label days(Point{228.0, 132.0}, "days", 36.0);
    days.setName("updateDays");
    updateDialog.addWidget(days);

    hdi::core::Button notNow(Point{20.0, 164.0}, "Not Now", 135.0);
    notNow.setJustification(hdi::core::kJustifyLeft);
    notNow.setClickCallback(Cb(this, &qvBasePrefs::notNowClicked));
    notNow.setName("updateNotNow");
    updateDialog.addWidget(notNow);
    hdi::core::Button get(Point{165.0, 164.0}, "Get Update", 135.0);
    get.setJustification(hdi::core::kJustifyCenter);
    get.setClickCallback(Cb(this, &qvBasePrefs::getUpdateClicked));
    get.setName("updateGet");
    updateDialog.addWidget(get);
}

// One check at a time: the request in flight owns its callbacks, and a second start while it
// is pending would race for the same reply, so it is not started. A manual start makes the
// pending check manual, so that its outcome is reported.
void qvBasePrefs::checkForUpdate(bool manual) {
    if (pendingRequest) {
        manualCheck = manualCheck || manual;
        return;
    }
    manualCheck = manual;
    // Both callbacks reset pendingRequest before acting, and that reset is what allows the next
    // check to start.
    pendingRequest = hdi::core::InternetGET::create(
        "https://" + std::string(kUpdateHost) + "/check/currentversion.php?p=KYNT23",
        Cb(this, &qvBasePrefs::checkRequestReplied), Cb(this, &qvBasePrefs::checkRequestFailed));
    // A request that fails to be created or started is reported at once through updateCheckFailed,
    // so a manual check still says why.
    if (!pendingRequest || !pendingRequest->start()) {
        pendingRequest.reset();
        updateCheckFailed("The update request could not be started.");
    }
}

void qvBasePrefs::checkRequestReplied() {
    // The body is read before the reset, because after the reset pendingRequest no longer holds
    // the request.
    const std::string reply = pendingRequest ? pendingRequest->responseBody() : std::string();
    pendingRequest.reset();
    updateCheckReply(reply);
}

void qvBasePrefs::checkRequestFailed() {
    const std::string why = pendingRequest ? pendingRequest->errorText() : std::string();
    pendingRequest.reset();
    updateCheckFailed(why);
}

void qvBasePrefs::updateCheckReply(const std::string& reply) {
    // An empty body counts as a failed check, and only a manual check reports it.
    if (reply.empty()) {
        if (manualCheck) {
            queueMessage("Software update check for Kynetra plugin failed. Please check " +
                         std::string(kMakerSite) + " web site for a product update, then contact " +
                         std::string(kSupportMail) + " if this problem persists.");
        }
        manualCheck = false;
        return;
    }
    const double version = parseUpdateReply(reply);
    // A newer number opens the dialog whether or not the check was manual. The message quotes the
    // reply's own number text, so "2.10" is shown as written and not as the parsed double.
    if (version > kOwnVersionNumber) {
        showUpdateDialog("Kynetra update available: " + replyNumberText(reply));
    } else if (manualCheck) {
        showUpdateDialog("Your Kynetra plugin is up to date.");
    } else if (version == -1.0) {
        queueMessage("This version of Kynetra is not currently supported.");
    } else if (version == 0.0) {
        queueMessage("The plugin Kynetra is not currently listed. Please contact " +
                     std::string(kSupportMail) + ".");
    }
    manualCheck = false;
}

// A failed manual check always says why; automatic checks stay silent.
void qvBasePrefs::updateCheckFailed(const std::string& errorText) {
    if (manualCheck) {
        queueMessage(
            "Unable to establish internet connection to check for Kynetra plugin update: " +
            errorText);
    }
    manualCheck = false;
}

// The field and checkbox are reset to the stored state before showing, which discards edits left
// over from an earlier showing. afterUpdateDialog then reschedules the next check.
void qvBasePrefs::showUpdateDialog(const std::string& message) {
    updateMessageLabel.setText(message);
    freqField.setText(freqText);
    autoCheckBox.setChecked(autoVCheck);
    if (autoVCheck) {
        freqField.setFocus();
    } else {
        freqField.giveUpFocus();
    }
    updateDialog.show();
    afterUpdateDialog();
    manualCheck = false;
}

void qvBasePrefs::afterUpdateDialog() {
    setNextCheckDate();
    vCheckIsDue = false;
}

// The frequency is clamped before use, so an out-of-range stored value is corrected. The due date
// is today plus that many days, written as "Y-m-d" text, and writePrefs stores both the date and
// the clamped frequency.
void qvBasePrefs::setNextCheckDate() {
    vCheckFreq = std::clamp(vCheckFreq, kMinCheckFrequency, kMaxCheckFrequency);
    vCheckDue =
        (hdi::core::Date::current() + hdi::core::Duration::fromDays(vCheckFreq)).format("Y-m-d");
    vCheckIsDue = false;
    writePrefs();
}

// Unchecking only warns. Nothing is rescheduled or saved until a dialog button is pressed.
void qvBasePrefs::autoCheckClicked() {
    autoVCheck = autoCheckBox.isChecked();
    freqField.setEnabled(autoVCheck);
    if (autoVCheck) {
        freqField.setFocus();
    } else {
        freqField.giveUpFocus();
        queueMessage("Are you sure you want to disable this? Update checks to this version of "
                     "Kynetra are recommended at least every 30 days.");
    }
}

// The number is held to 1 to 180 before it is cut to a whole number, so that a huge or
// non-finite entry cannot overflow the conversion.
void qvBasePrefs::readFrequencyField() {
    double days = 0.0;
    // Text that does not parse, or parses to NaN, falls back to kDefaultCheckFrequency without any
    // warning. A value over 30 warns but is still kept: 45.7 warns and stores 45, while 0.5 is
    // raised to kMinCheckFrequency.
    if (kyn::parseNumber(freqField.text(), days) && !std::isnan(days)) {
        if (days > 30.0) {
            queueMessage(std::string(kThirtyDays));
        }
        days = std::clamp(days, static_cast<double>(kMinCheckFrequency),
                          static_cast<double>(kMaxCheckFrequency));
        vCheckFreq = static_cast<std::int32_t>(days);
    } else {
        vCheckFreq = kDefaultCheckFrequency;
    }
    setNextCheckDate();
    // autoVCheck is read from the checkbox after setNextCheckDate has already written prefs. Its
    // new value therefore reaches storage only through the caller's later writePrefs or savePrefs.
    autoVCheck = autoCheckBox.isChecked();
}

void qvBasePrefs::notNowClicked() {
    readFrequencyField();
    writePrefs();
    updateDialog.close();
}

void qvBasePrefs::getUpdateClicked() {
    // Holding Alt when Get Update is clicked selects the beta archive. The modifier keys are read
    // before the frequency is handled and the dialog closes.
    const bool beta = (hdi::core::currentModifierKeys() & hdi::core::kAltModifier) != 0U;
    readFrequencyField();
    updateDialog.close();
    savePrefs();
    // downloadFileName carries no beta suffix and no extension, even when the beta archive is
    // fetched.
    downloadFileName = "Kynetra23-" + std::to_string(hdi::core::app->majorVersion()) + "x64";
    downloadURL = updateDownloadAddress(beta, hdi::core::app->majorVersion());
    downloadUpdate();
}

// The browser downloads the file; nothing fetched here is run.
void qvBasePrefs::downloadUpdate() {
    // All four outcomes end in openURL with the same address: failure to create the request,
    // failure to start it, a reply, or an error. The reply body is never read.
    downloadRequest = hdi::core::InternetGET::create(
        downloadURL, Cb(this, &qvBasePrefs::downloadReply), Cb(this, &qvBasePrefs::downloadFailed));
    if (!downloadRequest || !downloadRequest->start()) {
        downloadRequest.reset();
        hdi::core::app->openURL(downloadURL);
    }
}

void qvBasePrefs::downloadReply() {
    downloadRequest.reset();
    hdi::core::app->openURL(downloadURL);
}

void qvBasePrefs::downloadFailed() {
    downloadRequest.reset();
    hdi::core::app->openURL(downloadURL);
}

// An edit is accepted when the last input is empty, a digit, or one of two other byte values, and
// the new text is then recorded. Any other input restores the last accepted text.
void qvBasePrefs::frequencyEdited() {
    const std::string input = freqField.lastInput();
    const unsigned char first = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    if (input.empty() || isDigit(static_cast<char>(first)) || first == 127 || first == 0xEF) {
        freqText = freqField.text();
    } else {
        freqField.setText(freqText);
    }
}

// Committing only drops focus. The value is read later, when a dialog button is pressed.
void qvBasePrefs::frequencyCommitted() {
    freqField.giveUpFocus();
}

} // namespace qv
