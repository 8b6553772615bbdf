/*
 * Performs HTTP requests through libcurl on a worker thread. `reconnect` leaves a URL under the
 * mutex and wakes `execute`, which transfers with the mutex released and publishes the outcome
 * only if neither a stop nor a newer URL has come meanwhile. The status is atomic, so that the
 * progress callback can read it in mid-transfer without the lock.
 */
#include "core/net/NetworkOperation.h"

#include <fmt/format.h>

#include "core/net/CurlHandle.h"

namespace nimbo {

namespace {

using Status = NetworkOperation::Status;

// libcurl aborts the transfer when the count returned is not the count it handed over.
size_t writeProxy(const char* block, size_t size, size_t count, void* response) {
    static_cast<std::string*>(response)->append(block, size * count);
    return size * count;
}

// A nonzero result makes libcurl abort, so `stop` need not wait for the transfer's time limit.
int progressProxy(void* operation, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const NetworkOperation*>(operation)->getStatus() == Status::stopping;
}

bool needsNoEscape(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("!'()*~").find(c) != std::string_view::npos;
}

}  // namespace

NetworkOperation::NetworkOperation(std::string method, Parameters parameters)
    : method_(std::move(method)), parameters_(std::move(parameters)) {}

NetworkOperation::~NetworkOperation() {
    stop();
}

void NetworkOperation::start() {
    // Assigning to a `std::thread` that is still joinable would end the program, so the earlier
    // worker is joined first. A URL not yet taken survives this and is served by the new one.
    stop();
    status_ = Status::requested;
    thread_ = std::thread([this] { execute(); });
}

void NetworkOperation::stop() {
    {
        // Without the lock, the change could fall between the worker's test and its sleep, and the
        // notification would be missed.
        const std::lock_guard lock(mutex_);
        status_ = Status::stopping;
    }
    changed_.notify_one();
    if (thread_.joinable()) thread_.join();
}

// Only the newest URL counts: one not yet taken is replaced, and a transfer already running
// finishes but its result is discarded.
void NetworkOperation::reconnect(std::string url) {
    const std::lock_guard lock(mutex_);
    status_ = Status::requested;
    outcome_ = {};
    url_ = std::move(url);
    changed_.notify_one();
}

std::string NetworkOperation::getResponse() const {
    const std::lock_guard lock(mutex_);
    return outcome_.body;
}

long NetworkOperation::responseCode() const {
    const std::lock_guard lock(mutex_);
    return outcome_.code;
}

std::string NetworkOperation::parameterString() const {
    std::string text;
    for (const auto& [key, value] : parameters_) text += key + "=" + urlEncode(value) + "&";
    return text;
}

std::string NetworkOperation::urlEncode(std::string_view text) {
    std::string coded;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being formatted as negative numbers. A space
        // becomes "%20", the byte 0xe9 "%e9".
        coded += needsNoEscape(c) ? std::string{c} : fmt::format("%{:02x}", static_cast<uint8_t>(c));
    }
    return coded;
}

void NetworkOperation::execute() {
    std::unique_lock lock(mutex_);
    while (status_ != Status::failed) {
        changed_.wait(lock, [this] { return status_ == Status::stopping || !url_.empty(); });
        if (status_ == Status::stopping) return;
        // Emptying `url_` here is what lets a nonempty one after the transfer mean a newer
        // request.
        std::string url = std::exchange(url_, {});

        lock.unlock();
        Outcome outcome = perform(std::move(url));
        lock.lock();

        const bool superseded = status_ == Status::stopping || !url_.empty();
        // The wait's condition already holds, so the next pass goes straight to the new URL or
        // returns.
        if (superseded) continue;
        status_ = outcome.succeeded ? Status::done : Status::failed;
        outcome_ = std::move(outcome);
    }
}

NetworkOperation::Outcome NetworkOperation::perform(std::string url) {
    const bool posts = method_ == "POST", deletes = method_ == "DELETE";
    const std::string parameters = parameterString();
    // With a=1 and b=2 the URL gains "?a=1&b=2&".
    if (!posts && !deletes && !parameters.empty()) url += "?" + parameters;

    Outcome outcome;
    const CurlHandle handle = makeTransfer(url);
    // libcurl keeps only the pointer, so `parameters` must live until the transfer is over.
    if (posts) curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, parameters.c_str());
    if (deletes) curl_easy_setopt(handle.get(), CURLOPT_CUSTOMREQUEST, "DELETE");
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, writeProxy);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &outcome.body);
    // libcurl leaves the progress callback uncalled unless this is set to 0.
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, progressProxy);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, this);
    // Success means that the transfer completed: a 404 page counts too, and shows only in `code`.
    outcome.succeeded = curl_easy_perform(handle.get()) == CURLE_OK;
    outcome.code = responseCodeOf(handle);
    return outcome;
}

}  // namespace nimbo
