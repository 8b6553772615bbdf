#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nimbo {

class BuffPacket;

/// One question of the quiz (1690), with the right answer, which is marked as soon as the player answers.
struct Question_View_Message {
    static constexpr uint8_t answered = 255;

    uint8_t index = answered;  ///< From 0; `answered` once answered or timed out.
    std::string question;
    std::array<std::string, 3> answers;
    int8_t right = 0;

    /// The row of the right answer; a value that names none counts as the first row.
    int rightRow() const { return right >= 0 && right <= 2 ? right : 0; }

    static Question_View_Message read(BuffPacket& packet);
};

/// The server's word on an answer (1691), kept as sent.
struct Question_Answer_Message {
    std::array<int8_t, 3> values{};

    static Question_Answer_Message read(BuffPacket& packet);
};

}  // namespace nimbo
