/*
 * Splits received bytes into requests and command strings, and packs replies into bytes.
 * `RequestFrame::read` tells a frame that is still arriving from a broken one, so that a socket's
 * reader can keep its bytes and try again. Nothing here keeps state between calls.
 */
#include "sandbox/server/Frames.h"

#include <charconv>
#include <ranges>

#include <zlib.h>

#include "sandbox/server/Fields.h"

namespace sandbox {
namespace {

constexpr std::string_view socketTag = "SOCK", dataTag = "SDAT";

// Stops at the first character past the number; text without one, or with one too large for an
// int, gives 0.
int numberIn(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

uint32_t checksum(std::string_view body) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

std::string Command::text(size_t index) const {
    return index < arguments.size() ? arguments[index] : "";
}

int Command::number(size_t index) const {
    return numberIn(text(index));
}

std::optional<Command> Command::parse(std::string_view line) {
    constexpr std::string_view prefix = "S:1";
    if (!line.starts_with(prefix)) return std::nullopt;
    line.remove_prefix(prefix.size());

    // "S:11378&4&name" is "1378&4&name" by now: the id is 1378, and with that first word dropped
    // the arguments are "4" and "name".
    Command command{.id = numberIn(line)};
    for (const auto word : std::views::split(line, '&') | std::views::drop(1)) {
        command.arguments.emplace_back(word.begin(), word.end());
    }
    return command;
}

RequestFrame RequestFrame::read(std::string_view bytes, Carrier carrier) {
    FieldReader in(bytes);
    bool tagged = true;
    if (carrier == Carrier::socket) {
        in.raw(2);  // the prefix and header bytes
        tagged = in.raw(socketTag.size()) == socketTag;
    }
    // The read stands before `tagged` so that it happens even after a wrong first tag; `overran`
    // then tells a short input, which may still grow, from a bad one.
    tagged = in.raw(dataTag.size()) == dataTag && tagged;
    if (!tagged && !in.overran()) return {.status = Status::garbled};

    const auto announcedChecksum = static_cast<uint32_t>(in.i32());
    const size_t bodyLength = in.u16();
    RequestFrame frame{.status = Status::whole, .sessionId = in.str()};
    const std::string_view bodyBytes = in.raw(bodyLength);
    if (in.overran()) return {.status = Status::incomplete};
    frame.length = bytes.size() - in.remaining();

    FieldReader body(bodyBytes);
    // The overrun check keeps a large count over a short body from adding thousands of empty
    // requests.
    for (int count = body.u16(); count > 0 && !body.overran(); --count) {
        const size_t payloadLength = body.u16();
        frame.requests.push_back({.id = body.u16(), .payload = std::string(body.raw(payloadLength))});
    }
    if (body.overran() || checksum(bodyBytes) != announcedChecksum) return {.status = Status::garbled};
    return frame;
}

// No replies still make a frame, of 11 bytes: the tag (4), a zero (1), the section's length (4)
// and a count of 0 (2).
std::string replyFrame(const std::vector<Reply>& replies) {
    Fields section;
    section.i16(std::ssize(replies));
    for (const Reply& reply : replies) {
        section.i16(reply.id).i8(reply.failed);
        if (!reply.failed) section.str(reply.payload);
    }
    return Fields().raw(dataTag).i8(0).i32(std::ssize(section.bytes())).add(section).bytes();
}

}  // namespace sandbox
