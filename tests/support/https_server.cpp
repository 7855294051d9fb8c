/*
 * Runs a local HTTPS server on the loopback address so tests can drive network code against chosen
 * answers. The constructor makes a key and certificate with the openssl command line in a
 * temporary folder, loads them into an OpenSSL context, binds a listener to a kernel-chosen port
 * and only then starts a worker thread. The worker accepts one connection at a time, reads the
 * request head, records the count and the request line under the lock, and answers according to
 * the current mode: a status with a body, a held connection, or a stream of a set size. Mode
 * setters and readers share that lock with the worker. Destruction stops the worker and then frees
 * the listener, the context and the certificates.
 */
#include "tests/support/https_server.h"

#include "tests/support/temp_folder.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kyn::test {

namespace {

// The text as one word of a shell command line.
std::string shellWord(const std::string& text) {
    // Wraps the text in single quotes and turns each quote inside it into `'\''`; for example,
    // `it's` becomes `'it'\''s'`.
    std::string word = "'";
    for (const char ch : text) {
        word += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return word + "'";
}

// Runs the openssl command in the folder, quietly; true when it succeeds.
bool runIn(const std::string& folder, const std::string& command) {
    // Runs in the folder so the files land there; all output is discarded, and only a zero exit
    // status counts as success.
    return std::system(("cd " + shellWord(folder) + " && openssl " + command + " >/dev/null 2>&1")
                           .c_str()) == 0;
}

// Makes the server's key and certificate for the maker's host in the folder, as server.key and
// server.pem: signed by a test authority made beside them (authority.pem) when trusted, else
// self-signed.
bool makeCertificates(const std::string& folder, bool trusted) {
    // The maker's host goes into both the subject's common name and the subjectAltName, so name
    // checks match it.
    const std::string host = kMakerHost;
    // Makes a P-256 elliptic-curve key; `-nodes` leaves the key file unencrypted.
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    if (!trusted) {
        // A self-signed certificate valid for two days.
        return runIn(folder, "req -x509" + ec +
                                 " -keyout server.key -out server.pem -days 2 -subj /CN=" + host +
                                 " -addext subjectAltName=DNS:" + host);
    }
    // Extensions for the signing step: the server's name, not a certificate authority, for server
    // authentication only.
    std::ofstream(folder + "/server.ext")
        << "subjectAltName=DNS:" << host
        << "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
    // Three steps, each run only if the previous one succeeded: a self-signed authority, a server
    // key with its request, and the request signed by the authority into server.pem.
    return runIn(folder, "req -x509" + ec +
                             " -keyout authority.key -out authority.pem -days 2"
                             " -subj '/CN=Kynetra Test Authority'"
                             " -addext basicConstraints=critical,CA:TRUE"
                             " -addext keyUsage=critical,keyCertSign,cRLSign") &&
           runIn(folder, "req" + ec + " -keyout server.key -out server.csr -subj /CN=" + host) &&
           runIn(folder, "x509 -req -in server.csr -CA authority.pem -CAkey authority.key"
                         " -CAcreateserial -out server.pem -days 2 -extfile server.ext");
}

// Reads until the blank line ending the head, or until at least 16384 bytes have arrived, in which
// case it returns true without that line; any body is left unread.
bool readRequest(SSL* ssl, std::string& head) {
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// Loops until every byte is written; any non-positive return from `SSL_write` counts as failure.
bool writeAll(SSL* ssl, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const int wrote = SSL_write(ssl, data.data() + sent, static_cast<int>(data.size() - sent));
        if (wrote <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

// Binds to port 0 so the kernel picks a free port, reads that port back and closes the socket,
// leaving nothing listening on it.
int closedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TestHttpsServer::TestHttpsServer(bool trusted)
    : certificates(std::make_unique<TempFolder>())
    , signedByAuthority(trusted) {
    // A server that fails to start takes its certificates away at once.
    const std::string& folder = certificates->path();
    // An empty path means the temporary folder could not be made.
    if (folder.empty() || !makeCertificates(folder, trusted)) {
        certificates.reset();
        return;
    }
    // Ignored for the whole process, so writing to a client that has gone returns an error instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    const std::string cert = folder + "/server.pem";
    const std::string key = folder + "/server.key";
    // `SSL_CTX_free` does nothing on null, so this path also covers a failed `SSL_CTX_new`.
    if (ctx == nullptr || SSL_CTX_use_certificate_file(ctx, cert.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, key.c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(ctx);
        certificates.reset();
        return;
    }
    context = ctx;
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the kernel choose; `getsockname` reads back the chosen port, and the listener
    // allows a backlog of 8.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        listener = -1;
        certificates.reset();
        return;
    }
    boundPort = ntohs(address.sin_port);
    // Started last, because `serve` uses the listener and the context that are set above.
    worker = std::thread([this] { serve(); });
}

TestHttpsServer::~TestHttpsServer() {
    // The worker checks this flag every 20 ms between connections and every 10 ms in slow mode, so
    // the join waits at most for the answer in progress.
    stopping = true;
    if (worker.joinable()) {
        worker.join();
    }
    if (listener >= 0) {
        ::close(listener);
    }
    // The context is null when starting failed, and freeing null does nothing.
    SSL_CTX_free(static_cast<SSL_CTX*>(context));
    certificates.reset();
}

std::string TestHttpsServer::connectTo(const std::string& host) const {
    return host + ":443:127.0.0.1:" + std::to_string(boundPort);
}

std::filesystem::path TestHttpsServer::authority() const {
    // Empty when the server is not running or its certificate is self-signed.
    if (!running() || !signedByAuthority) {
        return {};
    }
    return std::filesystem::path(certificates->path()) / "authority.pem";
}

void TestHttpsServer::reply(std::string text) {
    status(200, std::move(text));
}

// Affects only later connections, since `answer` copies the settings under the lock when a request
// arrives.
void TestHttpsServer::status(int code, std::string text) {
    std::lock_guard<std::mutex> guard(lock);
    mode = Mode::Reply;
    statusCode = code;
    body = std::move(text);
}

void TestHttpsServer::slow() {
    std::lock_guard<std::mutex> guard(lock);
    mode = Mode::Slow;
}

void TestHttpsServer::huge(std::size_t bytes) {
    std::lock_guard<std::mutex> guard(lock);
    mode = Mode::Huge;
    hugeBytes = bytes;
}

TestHttpsServer::Mode TestHttpsServer::currentMode() const {
    std::lock_guard<std::mutex> guard(lock);
    return mode;
}

int TestHttpsServer::requestCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return requests;
}

std::string TestHttpsServer::lastRequestLine() const {
    std::lock_guard<std::mutex> guard(lock);
    return requestLine;
}

void TestHttpsServer::serve() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // The 20 ms poll timeout lets the loop notice `stopping` without a connection arriving.
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        answer(client);
        ::close(client);
    }
}

void TestHttpsServer::answer(int client) {
    // Five-second receive and send timeouts keep a silent client from blocking the worker for
    // long.
    timeval limit{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(static_cast<SSL_CTX*>(context)),
                                                  &SSL_free);
    SSL_set_fd(ssl.get(), client);
    std::string head;
    // A failed handshake or head drops the client; clearing the OpenSSL error queue keeps the
    // error from showing up in later calls on this thread.
    if (SSL_accept(ssl.get()) != 1 || !readRequest(ssl.get(), head)) {
        ERR_clear_error();
        return;
    }
    Mode now;
    std::string text;
    int code;
    std::size_t bytes;
    {
        std::lock_guard<std::mutex> guard(lock);
        ++requests;
        // The first line of the head without its CRLF, for example `GET /path HTTP/1.1`.
        requestLine = head.substr(0, head.find("\r\n"));
        now = mode;
        text = body;
        code = statusCode;
        bytes = hugeBytes;
    }
    if (now == Mode::Slow) {
        // Held until the server stops or is told to answer otherwise.
        while (!stopping && currentMode() == Mode::Slow) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return;
    }
    if (now == Mode::Huge) {
        // No length is announced, so the client finds the size only by reading.
        writeAll(ssl.get(), "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        // Sends whole 16384-byte chunks, so the total rounds up: `huge(20000)` sends 32768 bytes.
        const std::string chunk(16384, '9');
        for (std::size_t sent = 0; sent < bytes && !stopping; sent += chunk.size()) {
            if (!writeAll(ssl.get(), chunk)) {
                break;
            }
        }
    } else {
        // Gives the status line the fixed reason "Answer" and announces the exact body length.
        writeAll(ssl.get(), "HTTP/1.1 " + std::to_string(code) +
                                " Answer\r\nContent-Length: " + std::to_string(text.size()) +
                                "\r\nConnection: close\r\n\r\n" + text);
    }
    // Sends the TLS close notification before `serve` closes the socket.
    SSL_shutdown(ssl.get());
    ERR_clear_error();
}

} // namespace kyn::test
