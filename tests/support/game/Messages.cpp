/*
 * Converts between written bytes and request payloads, so that a test states a request in the same
 * notation in which a mismatch prints. Written bytes go through the hex parser into the field
 * writer, a command becomes one counted string, and printing rebuilds that command to choose
 * between the two forms.
 */
#include "support/game/Messages.h"

#include <charconv>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "sandbox/server/Frames.h"

namespace nimbo {

Fields hex(std::string_view written) {
    Fields fields;
    for (std::string_view rest = written; !rest.empty();) {
        uint8_t byte = 0;
        if (rest.front() == ' ' || rest.front() == '\n') {
            rest.remove_prefix(1);
        } else if (const size_t end = rest.find('\'', 1); rest.front() == '\'' && end != rest.npos) {
            fields.str(rest.substr(1, end - 1));
            rest.remove_prefix(end + 1);
        } else if (rest.size() >= 2 && std::from_chars(rest.data(), rest.data() + 2, byte, 16).ptr == rest.data() + 2) {
            // Both characters must be digits: "1 " ends the parse after one and falls through to
            // the throw.
            fields.i8(byte);
            rest.remove_prefix(2);
        } else {
            throw std::invalid_argument(fmt::format("cannot read \"{}\" in \"{}\"", rest, written));
        }
    }
    return fields;
}

std::string Sent::commandLine() const {
    return id == sandbox::Command::messageId ? fields().str() : "";
}

Sent request(int id, std::string_view written) {
    return request(id, hex(written));
}

Sent request(int id, const Fields& fields) {
    return {id, fields.bytes()};
}

Sent command(std::string_view line) {
    return request(sandbox::Command::messageId, Fields().str(line));
}

std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    // Comparing with a rebuilt command sends a payload with bytes after its string to the hex
    // form, which shows them.
    if (const std::string line = sent.commandLine(); sent == command(line)) return out << "command(\"" << line << "\")";
    const std::vector<uint8_t> bytes(sent.payload.begin(), sent.payload.end());
    return out << fmt::format("request({}, \"{:02X}\")", sent.id, fmt::join(bytes, " "));
}

std::vector<std::string> cutsOf(const Fields& whole, bool onlyLastByte) {
    const std::string& bytes = whole.bytes();
    std::vector<std::string> cuts;
    // Four bytes give cuts of 1, 2 and 3, or of 3 alone with onlyLastByte.
    for (size_t length = onlyLastByte ? bytes.size() - 1 : 1; length < bytes.size(); ++length) {
        cuts.push_back(bytes.substr(0, length));
    }
    return cuts;
}

}  // namespace nimbo
