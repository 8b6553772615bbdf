/*
 * Carries the server's traffic over two loopback ports, each with its own thread. The game port
 * polls its connections, cuts their bytes into frames, and sends back what the session answers;
 * the log-in port does the same for one HTTP body at a time and also serves downloads. Both
 * threads and the callers of `advance` share one mutex, which guards the server and the list of
 * connections. A connection is ended by shutting its socket down, and the game port's thread then
 * removes it.
 */
#include "sandbox/server/Listeners.h"

#include <array>
#include <list>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The client takes 30 s of silence for a dead line.
constexpr float keepAliveSeconds = 10;

std::runtime_error portTaken(int port) {
    return std::runtime_error(fmt::format("cannot listen on {}:{}", Address::host, port));
}

// Owns the descriptor and closes it once, which is why it cannot be copied.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { ::close(descriptor_); }

    operator int() const { return descriptor_; }

private:
    int descriptor_;
};

template <class T>
void setOption(int socket, int level, int option, T value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

class Connection {
public:
    Connection(Server& server, int descriptor) : server_(server), socket_(descriptor) {
        setOption(socket_, IPPROTO_TCP, TCP_NODELAY, 1);
        // Sends block while the mutex is held, so a client that stops reading could otherwise hold
        // up everyone; after 2 s the send gives up.
        setOption(socket_, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = 2});
    }

    int descriptor() const { return socket_; }
    /// The next `receive` finds the line closed.
    void hangUp() { ::shutdown(socket_, SHUT_RDWR); }

    /// Answers what has come. False once the connection is over.
    bool receive() {
        std::array<char, 16384> chunk;
        const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
        // A count of 0 means that the other side has closed. EAGAIN only means that nothing has
        // come, which is usual, as `serve` calls this for every connection after each wake-up.
        if (count <= 0) return count < 0 && (errno == EAGAIN || errno == EINTR);
        inbox_.append(chunk.data(), static_cast<size_t>(count));

        // One chunk may hold several frames or part of one. An empty inbox reads as incomplete,
        // which ends the loop.
        while (true) {
            const auto frame = RequestFrame::read(inbox_, Carrier::socket);
            if (frame.status == RequestFrame::Status::incomplete) return true;
            if (frame.status == RequestFrame::Status::garbled) {
                server_.log("garbled frame on the game port");
                return false;
            }
            inbox_.erase(0, frame.length);
            // The pointer stays good because the server's map does not move its sessions. Each
            // frame names its session, so a connection changes over when the id does, as after a
            // log-in.
            session_ = &server_.session(frame.sessionId);
            // Sends what was already waiting for this player ahead of the answers; zero seconds
            // run no ticks.
            advance(0);
            sendAny(session_->answer(frame.requests));
        }
    }

    void advance(float seconds) {
        silence_ += seconds;
        if (session_) sendAny(session_->advance(seconds));
        // Any frame sent resets the silence. With nothing to send, three steps of 4 s reach 12 on
        // the third, and a frame without replies goes out.
        if (silence_ >= keepAliveSeconds) send({});
    }

private:
    void sendAny(const std::vector<Reply>& replies) {
        if (!replies.empty()) send(replies);
    }

    void send(const std::vector<Reply>& replies) {
        silence_ = 0;
        const std::string frame = replyFrame(replies);
        // After a partial send the client could not find the next frame's start, so the line is
        // given up. It is only shut down here, since the caller may be walking the list of
        // connections. MSG_NOSIGNAL turns a closed line into an error instead of a signal that
        // ends the process.
        if (::send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL) != std::ssize(frame)) hangUp();
    }

    Server& server_;
    Socket socket_;
    Session* session_ = nullptr;
    std::string inbox_;
    float silence_ = 0;
};

}  // namespace

class Listeners::GamePort {
public:
    GamePort(Server& server, std::mutex& mutex) : server_(server), mutex_(mutex) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(server.address.gamePort)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* name = reinterpret_cast<sockaddr*>(&address);
        socklen_t length = sizeof address;
        setOption(listener_, SOL_SOCKET, SO_REUSEADDR, 1);
        // `getsockname` writes the bound port into `address`, which matters when port 0 let the
        // system choose.
        if (::bind(listener_, name, length) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
            ::getsockname(listener_, name, &length) != 0) {
            throw portTaken(server.address.gamePort);
        }
        server.address.gamePort = ntohs(address.sin_port);
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }

    /// Under the mutex. Only the port's own thread adds and removes.
    std::list<Connection>& connections() { return connections_; }

private:
    void serve(const std::stop_token& stop) {
        // The poll below has no timeout, so without this shutdown a stop would go unnoticed until
        // some client sent something, and the join would wait for it.
        const std::stop_callback wake(stop, [this] { ::shutdown(listener_, SHUT_RDWR); });
        while (!stop.stop_requested()) {
            std::vector<pollfd> watched{{.fd = listener_, .events = POLLIN}};
            // Needs no lock, as other threads never change the list's structure.
            for (const auto& connection : connections_) watched.push_back({connection.descriptor(), POLLIN});
            ::poll(watched.data(), watched.size(), -1);

            std::lock_guard lock(mutex_);
            // The listener does not block, so this returns -1 when only a connection woke the
            // poll.
            const int newcomer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (newcomer >= 0) connections_.emplace_back(server_, newcomer);
            connections_.remove_if([](Connection& connection) { return !connection.receive(); });
        }
    }

    Server& server_;
    std::mutex& mutex_;
    Socket listener_{::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    std::list<Connection> connections_;
    // Declared last to be destroyed first: its destructor stops and joins the thread while the
    // sockets and the list still exist.
    std::jthread thread_;
};

class Listeners::LoginPort {
public:
    LoginPort(Server& server, std::mutex& mutex) : server_(server), mutex_(mutex) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(1); };  // answers take turns anyway
        // One request per connection, so that an idle client cannot keep the only worker.
        http_.set_keep_alive_max_count(1);
        http_.set_socket_options([](int socket) { setOption(socket, SOL_SOCKET, SO_REUSEADDR, 1); });
        http_.Post("/", [this](const auto& request, auto& response) { answer(request, response); });
        http_.Get(".*", [this](const auto& request, auto& response) { download(request, response); });

        const std::string host(Address::host);
        int port = server.address.loginPort;
        const bool bound = port == 0 ? (port = http_.bind_to_any_port(host)) > 0 : http_.bind_to_port(host, port);
        if (!bound) throw portTaken(server.address.loginPort);
        server.address.loginPort = port;

        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();  // a stop before this would be missed
    }

    // Makes `listen_after_bind` return, so that the join in the destructor of `thread_` can
    // finish.
    ~LoginPort() { http_.stop(); }

private:
    static constexpr int badRequest = 400, notFound = 404;
    static constexpr const char* binary = "application/octet-stream";

    void answer(const httplib::Request& request, httplib::Response& response) {
        // Parsing touches only the request and needs no lock. An incomplete frame is refused too,
        // since no more of the body will follow.
        const auto frame = RequestFrame::read(request.body, Carrier::http);
        std::lock_guard lock(mutex_);
        if (frame.status == RequestFrame::Status::whole) {
            response.set_content(replyFrame(server_.session(frame.sessionId).answer(frame.requests)), binary);
        } else {
            server_.log("garbled frame on the log-in port");
            response.status = badRequest;
        }
    }

    void download(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        if (const auto file = server_.downloads.find(request.path); file != server_.downloads.end()) {
            response.set_content(file->second, binary);
        } else {
            response.status = notFound;
        }
    }

    Server& server_;
    std::mutex& mutex_;
    httplib::Server http_;
    std::jthread thread_;
};

Listeners::Listeners(Server& server)
    : game_(std::make_unique<GamePort>(server, mutex_)), login_(std::make_unique<LoginPort>(server, mutex_)) {}

// Defined here, where the two port classes are complete. The threads may need the mutex to finish,
// so it must not be held now.
Listeners::~Listeners() = default;

// Takes the mutex itself, so a caller that holds `lock()` must release it first.
void Listeners::advance(float seconds) {
    std::lock_guard lock(mutex_);
    for (auto& connection : game_->connections()) connection.advance(seconds);
}

void Listeners::dropConnections() {
    std::lock_guard lock(mutex_);
    for (auto& connection : game_->connections()) connection.hangUp();
}

}  // namespace sandbox
