#pragma once

#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "support/engine/EngineTest.h"

namespace nimbo {

/// The bytes that hexadecimal digits spell; spaces are for the eye.
inline std::string fromHex(std::string digits) {
    std::erase(digits, ' ');
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), {}, 16));
    return bytes;
}

inline std::string replyFrame(const std::string& section) {
    return "SDAT" + fromHex(fmt::format("7F {:08X}", section.size())) + section;
}

/// Writes down, in order, what the link tells the overlay, the pop-up queue and the handlers.
class WireTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        link().listener = {.showWait = [this](MessageId id) { events.push_back(fmt::format("wait {}", id)); },
                           .hideWait = [this] { events.push_back("hide"); },
                           .showNotice = [this](const std::string& text) { events.push_back("notice " + text); }};
        GameNetEngine::getInstance();
    }

    static PublicMsgHandler& link() { return PublicMsgHandler::getInstance(); }

    /// A handler that notes its name and the payload, as text.
    ReplyHandler noteAs(std::string name) {
        return
            [this, name](BuffPacket& packet) { events.push_back(name + " " + std::string(textOf(packet.readable()))); };
    }

    std::vector<std::string> events;
};

}  // namespace nimbo
