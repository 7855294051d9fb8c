#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {

/// How the host's HTTP client reaches the network. The defaults suit a user's machine; tests
/// point the maker's host at a loopback server and trust a test authority.
struct HttpSettings {
    /// Entries "HOST:PORT:CONNECT-HOST:CONNECT-PORT": a request for HOST:PORT connects to the
    /// other address instead, while the name checked in the certificate stays HOST.
    std::vector<std::string> connectTo;
    /// A file of authority certificates trusted in place of the system's; empty for the system's.
    std::filesystem::path authorityFile;
    /// The longest a request may take in all, in seconds.
    double timeoutSeconds = 30.0;
    /// The largest reply body accepted, in bytes.
    std::size_t maxReplyBytes = 1U << 20U;
    /// No network: every request fails at once as on a machine without one, and nothing is
    /// sent.
    bool offline = false;
};

/// Work the host runs off the user-interface thread (the HTTP client's requests). Each job runs
/// on a thread of its own and hands back a completion, which runs later on the user-interface
/// thread when the host delivers. stop() ends every job (each polls its stop flag), waits for
/// them and drops what was not delivered, so nothing runs once the plug-in has gone.
class BackgroundWork {
public:
    /// A job: runs in the background and returns what is to run on the user-interface thread.
    using Job = std::function<std::function<void()>(const std::atomic<bool>& stop)>;

    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    [[nodiscard]] HttpSettings& http() noexcept { return settings; }
    [[nodiscard]] const HttpSettings& http() const noexcept { return settings; }

    void run(Job job);
    /// Runs the completions queued so far on the calling thread, oldest first; how many ran.
    std::size_t deliver();
    /// Waits, at most maxSeconds of real time, until no job is running. True when none is.
    bool waitIdle(double maxSeconds);
    /// Ends every job, waits for their threads and drops the completions not yet delivered.
    void stop();

private:
    void reapFinished();

    HttpSettings settings;
    mutable std::mutex lock;
    std::condition_variable idle;
    std::atomic<bool> stopping{false};
    std::size_t running = 0;
    std::vector<std::thread> threads;
    std::vector<std::function<void()>> completions;
};

} // namespace host
