/*
 * Sends one POST through libcurl and gathers the reply in memory. Start hands the request to the
 * worker job, whose thread runs Post; Post blocks there while libcurl calls OnData with each piece
 * of the body and OnProgress to ask whether to stop. Both callbacks work on the one Transfer on
 * Post's stack, on the thread that runs the transfer, so it needs no lock. A failure comes back as
 * text in the reply's error, with transferred left false.
 */
#include "platform/net/HttpsClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine::net {

namespace {

// Start and Post may ask from different threads at once: call_once runs the set-up a single time
// and makes the others wait until it is done.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    const std::atomic<bool>* cancelled = nullptr;
    std::string body;
    bool tooLarge = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Tested before the append, so the body never grows past the limit: exactly 16777216 bytes
    // still pass, one more ends the transfer.
    if (transfer->body.size() + bytes > HttpsClient::kMaxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A result other than 0 makes libcurl abort the transfer, which is how a raised cancel flag ends a
// call in progress.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

// Frees the handle and the header list on every way out.
struct Handle {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    ~Handle() {
        if (headers != nullptr) curl_slist_free_all(headers);
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
};

}  // namespace

HttpsReply HttpsClient::Post(const HttpsRequest& request, const std::atomic<bool>& cancelled) {
    EnsureCurl();
    HttpsReply reply;
    Handle handle;
    if (handle.curl == nullptr) {
        reply.error = "no transfer handle";
        return reply;
    }
    CURL* curl = handle.curl;
    Transfer transfer;
    transfer.cancelled = &cancelled;
    char errorText[CURL_ERROR_SIZE] = {};

    std::string contentType = "Content-Type: " + request.contentType;
    handle.headers = curl_slist_append(handle.headers, contentType.c_str());
    // A header name with nothing after the colon makes libcurl leave out the one it would add
    // itself.
    handle.headers = curl_slist_append(handle.headers, "Expect:");
    auto timeout = request.timeout.count() > 0 ? request.timeout : kDefaultTimeout;

    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    // Keeps libcurl from using signals for its time-outs, which would be unsafe with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Connecting never gets more than the whole call: 15000 ms gives 10000 here, 3000 gives 3000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(timeout, kConnectTimeout).count()));
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The size is given because the body may hold zero bytes; libcurl does not copy the body, so
    // request must stay alive until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handle.headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl never calls OnProgress, and a cancel would go unseen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // Asked first, since libcurl itself would only report a failed write.
        if (transfer.tooLarge) {
            reply.error = "reply larger than the limit";
        } else {
            reply.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        }
        return reply;
    }
    reply.transferred = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(transfer.body);
    return reply;
}

void HttpsClient::Start(HttpsRequest request) {
    EnsureCurl();
    // The closure owns the request, so the caller's strings may go away while the worker runs.
    m_Job.Start([request = std::move(request)](const std::atomic<bool>& cancelled) { return Post(request, cancelled); });
}

}  // namespace engine::net
