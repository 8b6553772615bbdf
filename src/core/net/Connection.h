#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <poll.h>

#include "core/wire/Frames.h"

namespace nimbo {

/// The host's first IPv4 address, dotted.
std::optional<std::string> resolveHost(const std::string& host);

/// An open socket to the game server, with what is half sent and half received on it. Once it is open only `shutDown`
/// is for any thread but the sender.
class Connection {
public:
    /// `closed`: the server hung up on a socket that had brought nothing since it was opened, as one does that no
    /// longer knows the session; opening it again would only be hung up on again.
    enum class Health { good, needsRestart, timedOut, closed };

    struct Received {
        std::vector<ByteArray> sections;
        bool garbled = false;
        Health health = Health::good;
    };

    /// Blocks until it is connected; null when it cannot be, or as soon as `stillWanted` says no.
    static std::shared_ptr<Connection> open(const std::string& address, int port,
                                            const std::function<bool()>& stillWanted);

    explicit Connection(int descriptor);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Sends as much as the socket takes and keeps the rest for the next call. False when the link has failed.
    bool send(std::span<const std::vector<uint8_t>> frames);
    /// Takes what has arrived, without waiting.
    Received receive();
    /// What to sleep on until either has work.
    pollfd interest() const;
    /// The server sees the end now; the descriptor stays valid for a thread that is still using it.
    void shutDown();

private:
    Health judgeSilence() const;

    const int descriptor_;
    std::vector<uint8_t> unsent_;
    FrameCutter cutter_;
    std::chrono::seconds lastActivity_{};
    bool peerClosed_ = false;
    bool heard_ = false;  ///< Whether anything has arrived since it was opened.
};

/// Lets the sender thread sleep until its socket or another thread needs it.
class WakeUp {
public:
    WakeUp();
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;
    ~WakeUp();

    void ring();
    /// True when it was rung. With a connection it also returns every second, so that silence is noticed.
    bool wait(const Connection* connection);

private:
    const int descriptor_;
};

}  // namespace nimbo
