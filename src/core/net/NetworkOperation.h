#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace nimbo {

/// A worker thread that performs one HTTP request for each URL that it is given. Its owner polls the status; after a
/// failure the worker ends, until it is started again.
class NetworkOperation {
public:
    enum class Status { requested = 1, done = 2, stopping = 3, failed = 4 };
    using Parameters = std::map<std::string, std::string>;

    /// Any method but "POST" and "DELETE" is a GET.
    explicit NetworkOperation(std::string method = {}, Parameters parameters = {});
    ~NetworkOperation();

    void start();
    /// Aborts the transfer and waits for the thread.
    void stop();
    /// Asks for that URL next.
    void reconnect(std::string url);

    Status getStatus() const { return status_; }
    std::string getResponse() const;
    long responseCode() const;

    /// In key order, each pair followed by "&".
    std::string parameterString() const;
    static std::string urlEncode(std::string_view text);

private:
    struct Outcome {
        bool succeeded = false;
        long code = 0;
        std::string body;
    };

    void execute();
    Outcome perform(std::string url);

    const std::string method_;
    const Parameters parameters_;
    std::atomic<Status> status_ = Status::done;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string url_;
    Outcome outcome_;
    std::thread thread_;
};

}  // namespace nimbo
