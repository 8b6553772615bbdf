#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nimbo {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds timeout{60};
};

struct HttpResponse {
    int code = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;
};

/// From any thread; several may be in flight. `done` runs on the main thread, unless the engine ends first.
void httpPost(HttpRequest request, std::function<void(const HttpResponse&)> done);

/// Carries out `httpPost` for as long as it lives; the engine owns it. Its end abandons what is still in flight.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    class Worker;

private:
    std::unique_ptr<Worker> worker_;
};

}  // namespace nimbo
