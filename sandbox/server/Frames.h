#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

struct Request {
    int id = 0;
    std::string payload;
};

struct Reply {
    int id = 0;
    std::string payload;
    bool failed = false;  ///< Sent as the error flag, without the payload.
};

/// A UI command string, such as "S:11378&4&name".
struct Command {
    static constexpr int messageId = 1101;

    int id = 0;
    std::vector<std::string> arguments;

    /// An argument that is not there reads as "" or 0.
    std::string text(size_t index) const;
    int number(size_t index) const;

    static std::optional<Command> parse(std::string_view line);
};

enum class Carrier { http, socket };

struct RequestFrame {
    enum class Status { whole, incomplete, garbled };

    Status status = Status::garbled;
    size_t length = 0;  ///< The bytes that a whole frame took.
    std::string sessionId;
    std::vector<Request> requests;

    /// Reads the frame that `bytes` begins with.
    static RequestFrame read(std::string_view bytes, Carrier carrier);
};

std::string replyFrame(const std::vector<Reply>& replies);

}  // namespace sandbox
