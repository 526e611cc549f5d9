// The HTTPS client of the game's server calls: one form POST read whole, over libcurl, on a
// worker thread, with its reply taken on a later frame (WorkerJob). Whatever the request
// says, the client only speaks https, checks the server's certificate and host name, sets a
// time-out (a stalled server ends the call) and sends no "Expect: 100-continue".
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/net/WorkerJob.h"

namespace engine::net {

struct HttpsRequest {
    std::string url;
    std::string contentType = "application/x-www-form-urlencoded";
    std::string body;
    // The whole call's limit; zero or less takes kDefaultTimeout (there is always one).
    std::chrono::milliseconds timeout{0};
    // A PEM file of the certificates to trust in place of the system's (tests); empty: the
    // system's store.
    std::string caFile;
};

struct HttpsReply {
    bool transferred = false;  // a whole response was read (any status)
    long status = 0;           // the HTTP status when transferred
    std::string body;
    std::string error;         // why the transfer failed: the library's text, never the body
};

class HttpsClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};
    static constexpr std::chrono::milliseconds kConnectTimeout{10000};
    // A reply larger than this ends the transfer as failed.
    static constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

    // One whole POST, blocking for at most the time-out; for the worker thread (and tests).
    static HttpsReply Post(const HttpsRequest& request, const std::atomic<bool>& cancelled);

    // Starts a POST on a worker thread (one still running is dropped).
    void Start(HttpsRequest request);
    bool busy() const { return m_Job.running(); }
    // The reply, on a frame after Start, once the transfer has ended.
    std::optional<HttpsReply> Take() { return m_Job.Take(); }
    void Cancel() { m_Job.Cancel(); }

private:
    WorkerJob<HttpsReply> m_Job;
};

}  // namespace engine::net
