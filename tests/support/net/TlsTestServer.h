// A stand-in for the game's server on loopback: HTTPS (OpenSSL, a certificate made at start
// and written to a PEM file the client is told to trust) on an ephemeral port of 127.0.0.1.
// It reads each form POST, opens its sealed "data" with the pass phrase, records it and
// answers with a sealed reply, or with a fault set by the test.
//
//   nettest::TlsTestServer server("pass phrase");
//   ASSERT_TRUE(server.Start());
//   server.SetResponder([](const nettest::ReceivedRequest& r) { return std::string(R"({"success":true})"); });
//   engine::Settings::Set("server.url", server.url());
//   engine::Settings::Set("server.ca_file", server.caFile());
//   ... server.Requests() ...
//
// Connections are served one at a time; every wait is bounded, and the destructor stops the
// server (a stalled reply ends then too).
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

enum class Fault {
    None,
    Status500,  // "500 Internal Server Error"
    EmptyBody,  // 200 with no body
    NotBase64,  // 200 with a body that is not Base64
    BadTag,     // a sealed reply with one byte of its tag changed
    Stall,      // reads the request and never answers
    Untrusted,  // presents a certificate the client was not told to trust
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::map<std::string, std::string> form;     // the body split at '&' and the first '=', not decoded
    bool opened = false;                         // "data" opened with the pass phrase
    std::string json;                            // the opened text, zero padding cut off
};

class TlsTestServer {
public:
    explicit TlsTestServer(std::string passPhrase);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    // Makes the certificates, writes the trusted one to a temporary folder and listens.
    bool Start();
    void Stop();

    int port() const { return m_Port; }
    std::string url() const;     // "https://127.0.0.1:<port>/api"
    std::string caFile() const { return m_CaFile; }

    void SetFault(Fault fault) { m_Fault = fault; }
    // The plain JSON of the reply to a request (sealed by the server); by default the
    // opened request is echoed.
    using Responder = std::function<std::string(const ReceivedRequest&)>;
    void SetResponder(Responder responder);

    std::vector<ReceivedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Connections accepted (refused handshakes included).
    int connections() const { return m_Connections; }

private:
    void Serve();
    void Handle(int fd);

    std::string m_PassPhrase;
    std::string m_Folder;
    std::string m_CaFile;
    void* m_Trusted = nullptr;    // SSL_CTX
    void* m_Untrusted = nullptr;  // SSL_CTX
    int m_Listen = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<Fault> m_Fault{Fault::None};
    std::atomic<int> m_Connections{0};
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    Responder m_Responder;
    std::vector<ReceivedRequest> m_Requests;
};

}  // namespace nettest
