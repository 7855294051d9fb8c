/*
 * Runs an HTTP GET with libcurl as a job on the host's background runner and hands the result back
 * on the user-interface thread. create checks the address and clones both callbacks into a State
 * that the request shares with the background job, so the job can finish after the request is
 * gone. start copies the host's HTTP settings and queues fetch, whose Outcome is turned into a
 * closure that stores the body or error in State and runs one callback. The destructor's withdrawn
 * flag stops a transfer in progress through the progress hook and silences a reply already queued.
 */
#include "kit/internet_get.h"

#include "host/application.h"
#include "kit/kit_p.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <utility>

namespace hdi::core {

// Held by a shared_ptr in both the request and the background job's closures, so it outlives
// whichever side finishes first; body and error are written only on the user-interface thread,
// just before the callback runs.
struct InternetGET::State {
    std::string address;
    std::shared_ptr<const Callback> success;
    std::shared_ptr<const Callback> failure;
    std::string body;
    std::string error;
    bool started = false;
    /// Set on the user-interface thread when the request goes; the background job reads it.
    std::atomic<bool> withdrawn{false};
};

namespace {

// Per-transfer data handed to both libcurl hooks: the growing body, the byte limit from the
// settings, and the two flags that end the transfer early.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stop = nullptr;
    const std::atomic<bool>* withdrawn = nullptr;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A reply that would pass the limit is cut off here even when the server announced no size:
    // with limit 1000, a body of 900 and a chunk of 200, 1100 > 1000 aborts; returning a count
    // other than bytes makes libcurl fail with CURLE_WRITE_ERROR.
    if (transfer->body.size() + bytes > transfer->limit) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    // A non-zero return makes libcurl abort the transfer, so a stopped runner or a deleted request
    // ends the download between chunks.
    return (*transfer->stop || *transfer->withdrawn) ? 1 : 0;
}

bool isHttpAddress(std::string_view address) {
    std::string lower(address.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool http = lower.rfind("http://", 0) == 0 && address.size() > 7;
    const bool https = lower.rfind("https://", 0) == 0 && address.size() > 8;
    return http || https;
}

std::string describe(CURLcode code, long status, const Transfer& transfer, const char* detail) {
    // libcurl's error buffer is preferred because it is more specific; an empty buffer falls back
    // to the generic text for the code.
    const std::string why = detail[0] != '\0' ? detail : curl_easy_strerror(code);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return "Internet appears to be offline. (" + why + ")";
    case CURLE_OPERATION_TIMEDOUT:
        return "The server did not answer in time. (" + why + ")";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "The server's certificate could not be verified. (" + why + ")";
    // A write error not caused by the size limit falls through to the plain libcurl text.
    case CURLE_WRITE_ERROR:
        if (transfer.tooLarge) {
            return "The reply is larger than " + std::to_string(transfer.limit) + " bytes.";
        }
        break;
    case CURLE_HTTP_RETURNED_ERROR:
        return "The server answered with status " + std::to_string(status) + ".";
    default:
        break;
    }
    return why;
}

struct Outcome {
    bool ok = false;
    std::string body;
    std::string error;
};

Outcome fetch(const std::string& address, const host::HttpSettings& settings,
              const std::atomic<bool>& stop, const std::atomic<bool>& withdrawn) {
    // libcurl's global set-up runs once per process, on the first fetch, whichever thread reaches
    // it first.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Outcome outcome;
    if (settings.offline) {
        // What the client says when no name can be looked up; nothing is sent.
        outcome.error = describe(CURLE_COULDNT_RESOLVE_HOST, 0, Transfer{}, "");
        return outcome;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        outcome.error = "The HTTP client could not be set up.";
        return outcome;
    }
    Transfer transfer;
    transfer.limit = settings.maxReplyBytes;
    transfer.stop = &stop;
    transfer.withdrawn = &withdrawn;
    char detail[CURL_ERROR_SIZE] = {};
    curl_slist* connectTo = nullptr;
    // Each entry goes to libcurl's connect-to list, which redirects a host and port to another
    // before connecting.
    for (const std::string& entry : settings.connectTo) {
        connectTo = curl_slist_append(connectTo, entry.c_str());
    }
    const std::string authority = settings.authorityFile.string();
    // The timeout is kept between 1 ms and one hour: 2.5 seconds gives 2500 ms, and 0 gives 1 ms
    // rather than no limit.
    const long timeoutMs =
        static_cast<long>(std::clamp(settings.timeoutSeconds, 0.001, 3600.0) * 1000.0);

    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first request may use http or https, but any redirect must go to https, and at most
    // three are followed.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A configured authority file replaces the default certificate store, and the folder store is
    // turned off so only that file is trusted.
    if (!authority.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (connectTo != nullptr) {
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
    }
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for its timeouts, as required when it runs off the main
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // With this set, a status of 400 or more ends the transfer as CURLE_HTTP_RETURNED_ERROR, so
    // only lower statuses reach the 2xx check below.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Refuses up front a reply whose announced size passes the limit (CURLE_FILESIZE_EXCEEDED);
    // collect covers replies without an announced size.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(settings.maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Only a 2xx answer carries the reply: any other final status (a redirection without a
    // place to go, say) is a failure.
    if (code == CURLE_OK && (status < 200 || status > 299)) {
        outcome.error = describe(CURLE_HTTP_RETURNED_ERROR, status, transfer, detail);
    } else if (code == CURLE_OK) {
        outcome.ok = true;
        outcome.body = std::move(transfer.body);
    } else if (code == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "The reply is larger than " + std::to_string(transfer.limit) + " bytes.";
    } else {
        outcome.error = describe(code, status, transfer, detail);
    }
    curl_slist_free_all(connectTo);
    curl_easy_cleanup(curl);
    return outcome;
}

} // namespace

InternetGET::InternetGET(std::shared_ptr<State> shared) noexcept
    : state(std::move(shared)) {}

// Only sets the flag: the shared State lives on while the background job still holds it, and the
// job then ends quietly.
InternetGET::~InternetGET() {
    state->withdrawn = true;
}

std::unique_ptr<InternetGET> InternetGET::create(std::string_view address, const Callback& success,
                                                 const Callback& failure) {
    if (internal::hostApp() == nullptr || !isHttpAddress(address)) {
        return nullptr;
    }
    auto shared = std::make_shared<State>();
    shared->address = std::string(address);
    // Cloned into shared_ptrs so the reply closure can keep the chosen callback alive while it
    // runs.
    shared->success = success.clone();
    shared->failure = failure.clone();
    return std::unique_ptr<InternetGET>(new InternetGET(std::move(shared)));
}

bool InternetGET::start() {
    host::Application* app = internal::hostApp();
    if (state->started || app == nullptr) {
        return false;
    }
    state->started = true;
    // Settings are copied on this thread and captured by value, so the job never reads the host's
    // settings while they may change.
    const host::HttpSettings settings = app->background().http();
    app->background().run([shared = state, settings](const std::atomic<bool>& stop) {
        Outcome outcome = fetch(shared->address, settings, stop, shared->withdrawn);
        // Runs on the user-interface thread: a request deleted meanwhile hears nothing.
        return std::function<void()>([shared, result = std::move(outcome)]() mutable {
            if (shared->withdrawn) {
                return;
            }
            // Held in a local shared_ptr so that a callback which deletes the request keeps itself
            // and State alive until it returns.
            std::shared_ptr<const Callback> callback;
            if (result.ok) {
                shared->body = std::move(result.body);
                callback = shared->success;
            } else {
                shared->error = std::move(result.error);
                callback = shared->failure;
            }
            internal::runCallback(*callback, "web request reply");
        });
    });
    return true;
}

const std::string& InternetGET::responseBody() const noexcept {
    return state->body;
}

const std::string& InternetGET::errorText() const noexcept {
    return state->error;
}

} // namespace hdi::core
