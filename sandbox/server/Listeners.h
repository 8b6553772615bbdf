#pragma once

#include <memory>
#include <mutex>

namespace sandbox {

class Server;

/// Puts a server on loopback: HTTP for logging in and downloads, TCP for the game. Requests are answered on threads of
/// its own; time passes only through `advance`.
class Listeners {
public:
    /// Listens on the ports of `server.address`, and writes the chosen ones there in place of 0.
    /// Throws `std::runtime_error` when a port cannot be had.
    explicit Listeners(Server& server);
    ~Listeners();

    /// Moves the connected players' time on, and sends what has piled up for them.
    void advance(float seconds);
    /// Hangs up on every game connection.
    void dropConnections();

    /// To be held while touching the server.
    [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

private:
    class LoginPort;
    class GamePort;

    std::mutex mutex_;
    std::unique_ptr<GamePort> game_;
    std::unique_ptr<LoginPort> login_;
};

}  // namespace sandbox
