/*
 * Runs a non-blocking IPv4 socket for a network thread. `open` connects, `send` and `receive` move
 * bytes without waiting, and `WakeUp::wait` sleeps until the socket is ready, another thread
 * rings, or a second has passed. Bytes the kernel will not take yet stay in `unsent_`, which
 * `interest` turns into a wish to be woken for writing. `receive` also judges the health of the
 * link.
 */
#include "core/net/Connection.h"

#include <array>
#include <cerrno>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/time/Clock.h"

namespace nimbo {

namespace {

constexpr size_t chunkSize = 16384;
constexpr int connectCheckMs = 50;
constexpr int silenceCheckMs = 1000;
/// A silence first noticed later than this, as after a spell in the background, restarts nothing.
constexpr std::chrono::seconds longestQuiet{30}, staleSilence{60};

std::chrono::seconds now() {
    return std::chrono::floor<std::chrono::seconds>(gameClock().timeOfDay());
}

bool turnOn(int descriptor, int level, int option) {
    const int on = 1;
    return setsockopt(descriptor, level, option, &on, sizeof on) == 0;
}

// Polls in slices of 50 ms so that `stillWanted` can end the attempt; there is no time limit of
// its own.
bool awaitConnection(int descriptor, const std::function<bool()>& stillWanted) {
    pollfd writable{.fd = descriptor, .events = POLLOUT};
    while (poll(&writable, 1, connectCheckMs) <= 0) {
        if (!stillWanted()) return false;
    }
    // A failed attempt also ends the poll, so only `SO_ERROR` tells success from refusal.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

// Blocks while the name is looked up, and gives the first IPv4 address in dotted form, as `open`
// expects it.
std::optional<std::string> resolveHost(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;

    std::array<char, INET_ADDRSTRLEN> dotted{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted.data(), dotted.size());
    // The address has been written out as text by now, so the list can be freed.
    freeaddrinfo(found);
    return dotted.data();
}

std::shared_ptr<Connection> Connection::open(const std::string& address, int port,
                                             const std::function<bool()>& stillWanted) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return nullptr;
    // Takes ownership of the descriptor at once, so every early return below closes it through the
    // destructor.
    auto connection = std::make_shared<Connection>(descriptor);
    if (!turnOn(descriptor, SOL_SOCKET, SO_KEEPALIVE)) return nullptr;
    // Requests are already gathered into frames; the kernel need not hold them back again.
    turnOn(descriptor, IPPROTO_TCP, TCP_NODELAY);

    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &server.sin_addr);
    // A non-blocking connect normally reports `EINPROGRESS`, which means under way, not failed.
    const bool begun =
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 || errno == EINPROGRESS;
    if (!begun || !awaitConnection(descriptor, stillWanted)) return nullptr;

    // Silence is counted from the moment of connecting until the first bytes come.
    connection->lastActivity_ = now();
    return connection;
}

Connection::Connection(int descriptor) : descriptor_(descriptor) {}

Connection::~Connection() {
    close(descriptor_);
}

bool Connection::send(std::span<const std::vector<uint8_t>> frames) {
    // New frames go behind what is left from earlier calls, so bytes keep their order. A call
    // without frames just flushes the rest.
    for (const auto& frame : frames) unsent_.insert(unsent_.end(), frame.begin(), frame.end());

    while (!unsent_.empty()) {
        // `MSG_NOSIGNAL` makes a closed peer an error here instead of a `SIGPIPE` that would end
        // the process.
        const ssize_t sent = ::send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        // A full kernel buffer is no failure. If 60 of 100 bytes were taken, 40 wait for the next
        // call and the answer is true.
        if (sent <= 0) return sent < 0 && errno == EAGAIN;
        unsent_.erase(unsent_.begin(), unsent_.begin() + sent);
    }
    return true;
}

Connection::Received Connection::receive() {
    Received received;
    std::array<uint8_t, chunkSize> chunk;
    // Takes one chunk at most; anything beyond it keeps the socket readable for the next call.
    const ssize_t count = recv(descriptor_, chunk.data(), chunk.size(), 0);
    if (count > 0) {
        lastActivity_ = now();
        heard_ = true;
        received.garbled = !cutter_.feed(ByteView(chunk).first(count), received.sections);
    } else if (count == 0) {
        // A server that hangs up has gone or let the session go: waiting out a silence would only hide it.
        peerClosed_ = true;
        cutter_ = {};
        // A hang-up after data has come asks for a restart; one before any data does not.
        received.health = heard_ ? Health::needsRestart : Health::closed;
    } else if (errno == EAGAIN) {
        // Nothing to read is the normal case when `wait` ended for another reason, and the moment
        // to check for silence.
        received.health = judgeSilence();
    } else if (errno == ECONNRESET || errno == ENETDOWN || errno == EINTR) {
        received.health = Health::needsRestart;
    } else if (errno == ETIMEDOUT) {
        received.health = Health::timedOut;
    }
    return received;
}

Connection::Health Connection::judgeSilence() const {
    const auto silence = now() - lastActivity_;
    // In whole seconds, 30 is still good, 31 to 60 ask for a restart, and 61 is good again.
    return silence > longestQuiet && silence <= staleSilence ? Health::needsRestart : Health::good;
}

pollfd Connection::interest() const {
    // A socket that the peer has closed is always readable, and would never let the thread sleep.
    const auto events = static_cast<short>((peerClosed_ ? 0 : POLLIN) | (unsent_.empty() ? 0 : POLLOUT));
    // With no events left the descriptor becomes -1, which `poll` skips; otherwise it would still
    // report the hang-up.
    return {.fd = events != 0 ? descriptor_ : -1, .events = events};
}

void Connection::shutDown() {
    // Wakes a thread polling this socket but leaves the descriptor open, so its number cannot be
    // reused before the destructor closes it.
    shutdown(descriptor_, SHUT_RDWR);
}

WakeUp::WakeUp() : descriptor_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeUp::~WakeUp() {
    close(descriptor_);
}

void WakeUp::ring() {
    // Adds to a counter, so a ring that comes before `wait` is not lost.
    eventfd_write(descriptor_, 1);
}

bool WakeUp::wait(const Connection* connection) {
    std::array watched{pollfd{.fd = descriptor_, .events = POLLIN},
                       connection ? connection->interest() : pollfd{.fd = -1}};
    // With a connection it wakes at least once a second, so that silence can be judged; without
    // one it sleeps until a ring.
    poll(watched.data(), watched.size(), connection ? silenceCheckMs : -1);

    eventfd_t rings = 0;
    // Reading resets the counter, so three rings give a single true. False means that the socket
    // or the timeout ended the sleep.
    return eventfd_read(descriptor_, &rings) == 0;
}

}  // namespace nimbo
