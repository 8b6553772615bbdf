#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "core/requests/GameApp.h"
#include "engine/Engine.h"

namespace nimbo {
namespace {

using namespace std::chrono_literals;

/// One request for the server's time, as the socket carries it: the socket's header, then the frame.
constexpr size_t timeRequestBytes = 24;

/// A server on a free loopback port that reads what the one client sends.
class LoopbackServer {
public:
    LoopbackServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0) throw std::runtime_error("no port");
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        if (client_ >= 0) close(client_);
        close(listener_);
    }

    int port() const { return port_; }
    void accept() {
        client_ = ::accept(listener_, nullptr, nullptr);
        if (client_ < 0) throw std::runtime_error("no client");
    }
    /// Blocks until that many bytes have come; false when the client falls silent for a second.
    bool read(size_t count) {
        std::string bytes(count, '\0');
        for (size_t got = 0; got < count;) {
            pollfd waiting{.fd = client_, .events = POLLIN};
            if (poll(&waiting, 1, 1000) <= 0) return false;
            const ssize_t more = recv(client_, bytes.data() + got, count - got, 0);
            if (more <= 0) return false;
            got += more;
        }
        return true;
    }

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
    int port_ = 0;
};

/// The engine without a window and the link on a socket to the loopback server.
class LoopbackLink {
public:
    LoopbackLink() {
        GameNetEngine::getInstance();
        if (!PublicMsgHandler::getInstance().initThread("127.0.0.1", server.port(), 7, NetworkType::socket)) {
            throw std::runtime_error("no connection");
        }
        server.accept();
    }

    LoopbackServer server;

private:
    Engine engine_{{.writableDirectory = std::filesystem::temp_directory_path(), .sound = false}};
};

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// From queuing a request on the main thread to its last byte's arrival at the server.
void requestOnLoopback(benchmark::State& state) {
    LoopbackLink link;
    auto fastest = std::chrono::steady_clock::duration::max();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameApp::send_SystemTime();
        if (!link.server.read(timeRequestBytes)) {
            state.SkipWithError("the request did not arrive");
            return;
        }
        fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    state.counters["fastest_us"] = std::chrono::duration<double, std::micro>(fastest).count();
}

/// The share of one core that the process takes while the link is connected and nothing is sent: the main thread
/// sleeps, so what is counted is the link's own thread.
void idleLink(benchmark::State& state) {
    LoopbackLink link;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpuBefore = processSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(2s);
        cpu += processSeconds() - cpuBefore;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["cpu_percent"] = 100 * cpu / wall;
}

BENCHMARK(requestOnLoopback)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(idleLink)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbo
