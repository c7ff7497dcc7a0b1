/*
 * Runs HTTP transfers on one libcurl thread and returns their results through the scheduler. A
 * fetch makes a Reply for the caller's side and a configured Transfer that shares it, then queues
 * the Transfer for the Engine. The Engine's thread picks it up, drives it and posts the response
 * back. Cancellation travels the other way, as an atomic flag that the progress callback reads.
 */
#include "platform/net/CurlHttpClient.h"

#include "base/Pending.h"

#include <atomic>
#include <thread>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr std::size_t MAX_BODY_BYTES = 256 << 20;
constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_HOST_CONNECTIONS = 6;
constexpr int IDLE_WAIT_MILLIS = 60'000;
constexpr const char* PROTOCOLS = "http,https";

/// The event thread's end of a transfer; the other thread reads `abandoned` only.
class Reply final : public base::Pending<HttpResponse> {
public:
    Reply(Callback onDone, std::function<void(double)> onProgress)
        : Pending(std::move(onDone)), onProgress_(std::move(onProgress)) {}

    void report(double fraction) {
        run([&] { onProgress_(fraction); });
    }

    std::atomic<bool> abandoned = false;

private:
    void release() override {
        // The transfer's thread sees this at its next progress callback and aborts.
        abandoned = true;
        onProgress_ = nullptr;
        Pending::release();
    }

    std::function<void(double)> onProgress_;
};

// Must stay at one address once configured, because libcurl holds pointers to it. Members are
// destroyed in reverse order, so the handle goes before the header list it refers to.
struct Transfer {
    base::Scheduler& scheduler;
    base::Ref<Reply> reply;
    bool reportsProgress;
    curl_off_t reportedBytes = 0;
    std::string body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
    std::string& body = static_cast<Transfer*>(context)->body;
    // Returning fewer bytes than were offered makes libcurl fail the transfer with a write error,
    // which caps the body at 268,435,456 bytes.
    if (body.size() + size > MAX_BODY_BYTES)
        return 0;
    body.append(data, size);
    return size;
}

int progress(void* context, curl_off_t total, curl_off_t loaded, curl_off_t, curl_off_t) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // libcurl also calls this when nothing has moved, so a report is posted only if the byte count
    // changed. The total is 0 while the length is unknown; 50 of 200 bytes gives 0.25.
    if (transfer.reportsProgress && total > 0 && std::exchange(transfer.reportedBytes, loaded) != loaded)
        transfer.scheduler.post(
            [reply = transfer.reply, fraction = double(loaded) / total] { reply->report(fraction); });
    return transfer.reply->abandoned ? 1 : 0;
}

void configure(Transfer& transfer, const HttpRequest& request) {
    CURL* handle = transfer.handle.get();
    // Whole seconds, rounded down, but at least one: 2500 ms gives 2 and 400 ms gives 1. A 0 would
    // switch the stall check off and bring back libcurl's default connect timeout.
    const long stallSeconds = std::max(1L, static_cast<long>(base::toMillis(request.stallTimeout) / 1000));
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, stallSeconds);
    // Together with the next option this ends a transfer that stays below one byte per second for
    // the stall time. A slow but moving download has no overall limit.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Without this libcurl would not call the progress function, and cancelling would have no
    // effect on a running transfer.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    // A proxy named by the environment cannot reach this machine's own server.
    for (const char* local : {"http://127.0.0.1:", "http://localhost:"})
        if (request.url.starts_with(local))
            curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (request.body) {
        transfer.headers.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
        // The size has to be set before the copy, which otherwise would stop at the first zero
        // byte. The body is copied because the request is gone once fetch returns.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
}

void finish(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    // An HTTP status such as 404 also lands here, since the exchange itself succeeded; the error
    // text is for transfers that broke off.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response = {.status = static_cast<int>(status), .body = std::move(transfer.body)};
    } else {
        response.error = curl_easy_strerror(result);
    }
    // The reply moves out, so that it is destroyed on the event thread.
    transfer.scheduler.post([reply = std::move(transfer.reply), response = std::move(response)]() mutable {
        reply->resolve(std::move(response));
    });
}

} // namespace

// The multi handle and the running map belong to the thread while it runs. Other threads reach it
// through the locked queue, the stop flag and the wakeup call, which libcurl allows from any
// thread.
class CurlHttpClient::Engine {
public:
    explicit Engine(base::Scheduler& scheduler) : scheduler(scheduler) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_HOST_CONNECTIONS);
        thread_ = std::thread([this] { run(); });
    }

    ~Engine() {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        // After the join nothing else uses the multi handle. The easy handles must leave it before
        // they are cleaned up; their transfers end without a response.
        thread_.join();
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

    base::Scheduler& scheduler;

private:
    void run() {
        while (!stopping_) {
            startIncoming();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // The extracted node keeps the transfer alive until its handle has been removed.
                // The message is read first, because removal invalidates it.
                const auto done = running_.extract(message->easy_handle);
                finish(*done.mapped(), message->data.result);
                curl_multi_remove_handle(multi_, done.key());
            }
            // A wakeup sent before the wait begins is remembered and ends it at once, so a
            // transfer queued in between is not left waiting.
            curl_multi_poll(multi_, nullptr, 0, IDLE_WAIT_MILLIS, nullptr);
        }
    }

    void startIncoming() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : std::exchange(incoming_, {})) {
            CURL* handle = transfer->handle.get();
            curl_multi_add_handle(multi_, handle);
            running_.emplace(handle, std::move(transfer));
        }
    }

    CURLM* multi_ = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

CurlHttpClient::CurlHttpClient(base::Scheduler& scheduler) {
    // The static makes this run once per process, before the first Engine uses libcurl.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    engine_ = std::make_unique<Engine>(scheduler);
}

CurlHttpClient::~CurlHttpClient() = default;

base::Handle CurlHttpClient::fetch(base::Object& owner, HttpRequest request, Callback onDone) {
    const auto reply = std::make_shared<Reply>(std::move(onDone), request.onProgress);
    owner.own(reply);
    auto transfer = std::make_unique<Transfer>(Transfer{engine_->scheduler, reply, request.onProgress != nullptr});
    configure(*transfer, request);
    engine_->add(std::move(transfer));
    return base::Handle(reply);
}

} // namespace platform
