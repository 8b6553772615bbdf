#pragma once

#include <string>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nimbo {

/// A real server on a free port, played step by step on the test's own thread, to one client at a time.
class Loopback {
public:
    Loopback() {
        allowRebinding();
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 8);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Loopback() {
        hangUp();
        if (listener_ >= 0) close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    /// The port stays taken, so that nothing else can answer there.
    void refuseConnections() { shutdown(listener_, SHUT_RDWR); }
    /// As a server's process ends: the client is hung up on and the port is free.
    void goAway() {
        hangUp();
        close(std::exchange(listener_, -1));
    }
    /// As the server started again: listening on the same port.
    void comeBack() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        allowRebinding();
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener_, 8);
    }

    bool accept(int waitMs = patienceMs) {
        if (!readable(listener_, waitMs)) return false;
        hangUp();
        client_ = ::accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }
    /// Fewer when the client closes or falls silent.
    std::string read(size_t count) {
        std::string bytes(count, '\0');
        size_t got = 0;
        while (got < count && readable(client_, patienceMs)) {
            const ssize_t more = recv(client_, bytes.data() + got, count - got, 0);
            if (more <= 0) break;
            got += more;
        }
        return bytes.substr(0, got);
    }
    bool clientClosed() {
        char byte = 0;
        return readable(client_, patienceMs) && recv(client_, &byte, 1, 0) == 0;
    }
    void write(std::string_view bytes) { send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() {
        if (client_ >= 0) close(std::exchange(client_, -1));
    }
    void reset() {
        const linger abruptly{.l_onoff = 1, .l_linger = 0};
        setsockopt(client_, SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
        hangUp();
    }

    /// The next HTTP request, head and body.
    std::string takeRequest() {
        std::string request;
        if (!accept()) return request;
        while (!request.ends_with("\r\n\r\n")) {
            const std::string byte = read(1);
            if (byte.empty()) return request;
            request += byte;
        }
        const std::string_view lengthKey = "Content-Length: ";
        const size_t at = request.find(lengthKey);
        return at == std::string::npos ? request : request + read(std::stoul(request.substr(at + lengthKey.size())));
    }
    void respond(int code, std::string_view body, std::string_view headers = {}) {
        write(fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", code, headers,
                          body.size(), body));
        hangUp();
    }
    std::string serve(int code, std::string_view body, std::string_view headers = {}) {
        const std::string request = takeRequest();
        respond(code, body, headers);
        return request;
    }

    uint16_t port = 0;

private:
    static constexpr int patienceMs = 15000;

    /// The port of a server gone can be taken again while its last connections linger.
    void allowRebinding() const {
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    static bool readable(int descriptor, int waitMs) {
        pollfd watched{.fd = descriptor, .events = POLLIN};
        return descriptor >= 0 && poll(&watched, 1, waitMs) > 0;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
};

}  // namespace nimbo
