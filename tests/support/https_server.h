#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kyn::test {

class TempFolder;

/// The host name the test servers' certificates are made for: the maker's web site.
inline constexpr const char* kMakerHost = "www.brevond.example";

/// An HTTPS server on the loopback address for tests, on a port of its own. It answers every
/// request the way it was last told to; it stops when destroyed.
///
/// Its certificate for kMakerHost is made with the openssl tool as it starts, signed by a test
/// authority of its own or self-signed, in a folder under the system's temporary folder that only
/// the owner can open. The folder goes, keys and all, when the server stops, and as soon as it
/// fails to start.
class TestHttpsServer {
public:
    enum class Mode { Reply, Slow, Huge };

    /// trusted: present a certificate the server's test authority signed (else a self-signed one
    /// that nothing trusts).
    explicit TestHttpsServer(bool trusted = true);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    [[nodiscard]] bool running() const noexcept { return listener >= 0; }
    [[nodiscard]] int port() const noexcept { return boundPort; }
    /// The client setting that sends requests for host:443 here.
    [[nodiscard]] std::string connectTo(const std::string& host = kMakerHost) const;
    /// The test authority's certificate, for a client to trust; empty for a server that presents
    /// a self-signed certificate, or that is not running.
    [[nodiscard]] std::filesystem::path authority() const;

    /// Answers with status 200 and the body text.
    void reply(std::string body);
    /// Answers with the status code and the body text, and no Location header.
    void status(int code, std::string text = "");
    /// Holds every connection open without answering until the server stops.
    void slow();
    /// Answers with a body of bytes digits.
    void huge(std::size_t bytes);

    [[nodiscard]] int requestCount() const;
    [[nodiscard]] std::string lastRequestLine() const;

private:
    void serve();
    void answer(int client);
    [[nodiscard]] Mode currentMode() const;

    /// Holds the certificates while the server runs.
    std::unique_ptr<TempFolder> certificates;
    bool signedByAuthority = false;
    void* context = nullptr;
    int listener = -1;
    int boundPort = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex lock;
    Mode mode = Mode::Reply;
    std::string body;
    int statusCode = 200;
    std::size_t hugeBytes = 0;
    int requests = 0;
    std::string requestLine;
    std::thread worker;
};

/// A loopback port on which nothing listens.
int closedLoopbackPort();

} // namespace kyn::test
