/*
 * Runs a small HTTPS server on its own thread and handles one request per connection. Start
 * prepares two TLS contexts and a listening socket, then launches Serve, which accepts a client
 * and passes the socket to Handle. Handle does the handshake, parses with ReadRequest and
 * ParseForm, records the request and sends the reply that the current fault calls for. The mutex
 * guards the request list and the responder, while the stop flag, fault and connection count are
 * atomic. Stop joins the thread before it releases what the thread uses.
 */
#include "net/TlsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "net/ServerSeal.h"
#include "net/TestCertificate.h"

namespace nettest {

namespace {

constexpr std::size_t kMaxHeader = 64 * 1024;
constexpr std::size_t kMaxBody = 32u << 20;

// Returns null for an empty certificate or a failed load, and Start then fails. The context takes
// its own references to the certificate and key, so the local ones are freed on success too.
SSL_CTX* MakeContext(const TestCertificate& made) {
    if (made.certificatePem.empty()) return nullptr;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context == nullptr) return nullptr;
    BIO* certBio = BIO_new_mem_buf(made.certificatePem.data(), static_cast<int>(made.certificatePem.size()));
    BIO* keyBio = BIO_new_mem_buf(made.privateKeyPem.data(), static_cast<int>(made.privateKeyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    bool ok = cert != nullptr && key != nullptr && SSL_CTX_use_certificate(context, cert) == 1 &&
              SSL_CTX_use_PrivateKey(context, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    if (!ok) {
        SSL_CTX_free(context);
        return nullptr;
    }
    return context;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Blank text gives an empty string. For " 12\r", first is 1 and last is 2, so the two characters
// "12" are kept.
std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool WriteAll(SSL* ssl, const std::string& data) {
    std::size_t at = 0;
    while (at < data.size()) {
        int wrote = SSL_write(ssl, data.data() + at, static_cast<int>(data.size() - at));
        if (wrote <= 0) return false;
        at += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string Response(int status, const char* reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Reads the request line, headers and body; false when the client stops early.
bool ReadRequest(SSL* ssl, ReceivedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    // The whole buffer is searched again after each read, so a terminator split between two reads
    // is still found. The size is checked before reading, so data can pass kMaxHeader by up to one
    // buffer.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHeader) return false;
        int got = SSL_read(ssl, buffer, sizeof(buffer));
        if (got <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    std::size_t space = requestLine.find(' ');
    request.method = requestLine.substr(0, space);
    // In "POST /api HTTP/1.1" the spaces are at 4 and 9, so the path starts at 5 and has 9 - 4 - 1
    // = 4 characters.
    request.path = requestLine.substr(space + 1, requestLine.find(' ', space + 1) - space - 1);
    std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        std::size_t end = head.find("\r\n", at);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(at, end - at);
        std::size_t colon = line.find(':');
        if (colon != std::string::npos) request.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        at = end + 2;
    }
    std::size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
        // A missing or non-numeric length counts as 0, which leaves the body empty after the
        // resize below.
        length = static_cast<std::size_t>(std::strtoull(it->second.c_str(), nullptr, 10));
    }
    if (length > kMaxBody) return false;
    // A read does not stop where the headers end, so the start of the body may already be in data.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
        int got = SSL_read(ssl, buffer, sizeof(buffer));
        if (got <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(got));
    }
    request.body.resize(length);
    return true;
}

// Splits "a=1&data=x=y" into a with "1" and data with "x=y". A piece without '=' is dropped, and a
// repeated name keeps its last value.
void ParseForm(ReceivedRequest& request) {
    std::size_t at = 0;
    while (at <= request.body.size()) {
        std::size_t end = request.body.find('&', at);
        if (end == std::string::npos) end = request.body.size();
        std::string pair = request.body.substr(at, end - at);
        std::size_t equals = pair.find('=');
        if (equals != std::string::npos) request.form[pair.substr(0, equals)] = pair.substr(equals + 1);
        at = end + 1;
    }
}

}  // namespace

TlsTestServer::TlsTestServer(std::string passPhrase) : m_PassPhrase(std::move(passPhrase)) {
    m_Responder = [](const ReceivedRequest& request) {
        return request.opened ? request.json : std::string(R"({"error":"unreadable request"})");
    };
}

TlsTestServer::~TlsTestServer() { Stop(); }

std::string TlsTestServer::url() const { return "https://127.0.0.1:" + std::to_string(m_Port) + "/api"; }

void TlsTestServer::SetResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Responder = std::move(responder);
}

std::vector<ReceivedRequest> TlsTestServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

std::size_t TlsTestServer::RequestCount() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests.size();
}

// Returns true at once if the thread is already running. After a failure, what was made stays in
// the members until Stop or the destructor releases it.
bool TlsTestServer::Start() {
    if (m_Thread.joinable()) return true;
    TestCertificate trusted = TestCertificate::Make("sweet-match test server");
    TestCertificate untrusted = TestCertificate::Make("someone else");
    m_Trusted = MakeContext(trusted);
    m_Untrusted = MakeContext(untrusted);
    if (m_Trusted == nullptr || m_Untrusted == nullptr) return false;

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tls-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return false;
    m_Folder = pattern;
    m_CaFile = m_Folder + "/trusted.pem";
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the server starts.
    std::ofstream(m_CaFile, std::ios::binary) << trusted.certificatePem;

    m_Listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_Listen < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back for url().
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_Listen, 16) != 0 ||
        getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return false;
    }
    m_Port = ntohs(address.sin_port);
    m_Stop = false;
    m_Thread = std::thread([this] { Serve(); });
    return true;
}

// Can be called again, as the destructor does after an explicit Stop, because the handles are
// reset and freeing a null context does nothing. It must not be called from a responder: that runs
// on the server thread, which cannot join itself. Recorded requests are kept.
void TlsTestServer::Stop() {
    m_Stop = true;
    if (m_Thread.joinable()) m_Thread.join();
    if (m_Listen >= 0) close(m_Listen);
    m_Listen = -1;
    SSL_CTX_free(static_cast<SSL_CTX*>(m_Trusted));
    SSL_CTX_free(static_cast<SSL_CTX*>(m_Untrusted));
    m_Trusted = m_Untrusted = nullptr;
    if (!m_Folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
        m_Folder.clear();
    }
}

void TlsTestServer::Serve() {
    while (!m_Stop) {
        pollfd wait{m_Listen, POLLIN, 0};
        // The 50 ms limit lets the loop notice m_Stop even when no client connects.
        if (poll(&wait, 1, 50) <= 0) continue;
        int fd = accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++m_Connections;
        // Applies to each wait on the socket, not to the whole request, so a silent client makes a
        // read fail after 3 seconds instead of blocking the thread.
        timeval limit{3, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
        Handle(fd);
        close(fd);
    }
}

void TlsTestServer::Handle(int fd) {
    // Read once, so a SetFault during this request takes effect from the next connection.
    Fault fault = m_Fault;
    SSL_CTX* context = static_cast<SSL_CTX*>(fault == Fault::Untrusted ? m_Untrusted : m_Trusted);
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    ReceivedRequest request;
    if (SSL_accept(ssl) != 1 || !ReadRequest(ssl, request)) {
        SSL_free(ssl);
        // OpenSSL's error queue belongs to the thread, which goes on to serve other clients, so
        // leftovers must not reach their calls.
        ERR_clear_error();
        return;
    }
    ParseForm(request);
    if (auto it = request.form.find("data"); it != request.form.end()) {
        if (auto opened = ServerSeal::Open(it->second, m_PassPhrase)) {
            request.opened = true;
            request.json = *opened;
        }
    }
    Responder responder;
    {
        // Recorded before any reply is sent, so a client that has its answer will find the request
        // in Requests(). The responder is copied here and called after unlocking, so it may itself
        // call Requests() or SetResponder() without a deadlock.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Requests.push_back(request);
        responder = m_Responder;
    }

    std::string reply;
    // The responder runs only for BadTag, None and Untrusted; the other cases do not call it.
    switch (fault) {
        case Fault::Status500:
            reply = Response(500, "Internal Server Error", "server error");
            break;
        case Fault::EmptyBody:
            reply = Response(200, "OK", "");
            break;
        case Fault::NotBase64:
            reply = Response(200, "OK", "this is not a sealed payload!");
            break;
        case Fault::BadTag: {
            std::string sealed = ServerSeal::Seal(responder(request), m_PassPhrase);
            char& c = sealed[sealed.size() - 8];
            // Either choice differs from the old character, and the length stays the same.
            c = (c == 'A') ? 'B' : 'A';
            reply = Response(200, "OK", sealed);
            break;
        }
        case Fault::Stall: {
            // Hold the connection without answering until the client gives up or the server stops.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            char scratch[256];
            while (!m_Stop && std::chrono::steady_clock::now() < until) {
                pollfd wait{fd, POLLIN, 0};
                // Bytes the client still sends are discarded. A read result of 0 or less means the
                // connection closed or failed, which ends the wait.
                if (poll(&wait, 1, 50) > 0 && SSL_read(ssl, scratch, sizeof(scratch)) <= 0) break;
            }
            SSL_free(ssl);
            ERR_clear_error();
            return;
        }
        case Fault::None:
        case Fault::Untrusted:
            reply = Response(200, "OK", ServerSeal::Seal(responder(request), m_PassPhrase));
            break;
    }
    // SSL_shutdown tells the client that the data ended on purpose, and it must not follow a fatal
    // write error. SSL_free leaves fd open for Serve to close.
    if (WriteAll(ssl, reply)) SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
}

}  // namespace nettest
