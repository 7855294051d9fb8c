#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace kyn::test {

/// Certificates made once per test run with the openssl tool: a test authority, a server
/// certificate it signed for the given host name, and a self-signed one for the same name that
/// nothing trusts.
struct TestCertificates {
    std::filesystem::path authority;
    std::filesystem::path serverCert;
    std::filesystem::path serverKey;
    std::filesystem::path strangerCert;
    std::filesystem::path strangerKey;
    bool made = false;
};
const TestCertificates& testCertificates();

/// The host name the test certificates are made for: the maker's web site.
inline constexpr const char* kMakerHost = "www.brevond.example";

/// An HTTPS server on the loopback address for tests, on a port of its own. It answers every
/// request the way it was last told to; it stops when destroyed.
class TestHttpsServer {
public:
    enum class Mode { Reply, Slow, Huge };

    /// trusted: present the certificate the test authority signed (else the self-signed one).
    explicit TestHttpsServer(bool trusted = true);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    [[nodiscard]] bool running() const noexcept { return listener >= 0; }
    [[nodiscard]] int port() const noexcept { return boundPort; }
    /// The client setting that sends requests for host:443 here.
    [[nodiscard]] std::string connectTo(const std::string& host = kMakerHost) const;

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
