#include "engine/services/Http.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "engine/services/MainThread.h"

namespace nimbo {
namespace {

using Completion = std::function<void(const HttpResponse&)>;

/// One request, from its set-up to its answer.
class Transfer {
public:
    Transfer(const HttpRequest& request, Completion done) : done_(std::move(done)) {
        for (const auto& line : request.headers) addHeader(line.c_str());
        addHeader("Expect:");  // a long body goes out without asking leave

        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
        set(CURLOPT_TIMEOUT, static_cast<long>(request.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_WRITEDATA, &response_.body);
        set(CURLOPT_WRITEFUNCTION, &append);
    }

    CURL* handle() const { return handle_.get(); }

    /// An answer that broke off counts as none, whatever its status line said.
    void complete(CURLcode result) {
        if (result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
            response_.code = static_cast<int>(code);
        } else {
            response_ = {.error = curl_easy_strerror(result)};
        }
        if (done_) postToMainThread([done = std::move(done_), response = std::move(response_)] { done(response); });
    }

private:
    static size_t append(char* data, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }

    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }

    void addHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response_;
    Completion done_;
};

/// Guards `client`, and the making of its worker.
std::mutex clientMutex;
std::unique_ptr<HttpClient::Worker>* client = nullptr;

}  // namespace

/// One thread that drives every transfer. It starts with the first request.
class HttpClient::Worker {
public:
    Worker() : thread_([this](std::stop_token stop) { run(stop); }) {}

    void add(std::unique_ptr<Transfer> transfer) {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        constexpr int longestSleepMs = 1000;
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            completeFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMs, nullptr);
        }
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void startWaiting() {
        std::lock_guard lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_.get(), handle);
            running_.emplace(handle, std::move(transfer));
        }
    }

    void completeFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            const CURLcode result = message->data.result;
            const auto finished = running_.extract(message->easy_handle);
            curl_multi_remove_handle(multi_.get(), finished.key());
            finished.mapped()->complete(result);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::jthread thread_;
};

HttpClient::HttpClient() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::lock_guard lock(clientMutex);
    client = &worker_;
}

HttpClient::~HttpClient() {
    std::lock_guard lock(clientMutex);
    client = nullptr;
}

void httpPost(HttpRequest request, Completion done) {
    std::lock_guard lock(clientMutex);
    if (!client) return;
    auto& worker = *client;
    if (!worker) worker = std::make_unique<HttpClient::Worker>();
    worker->add(std::make_unique<Transfer>(request, std::move(done)));
}

}  // namespace nimbo
