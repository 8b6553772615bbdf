/*
 * Reads the quiz's two messages field by field, each into a fresh record; the order of the reads
 * is the layout of the packet, so it must not change.
 */
#include "dungeons/quiz/QuizRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

Question_View_Message Question_View_Message::read(BuffPacket& packet) {
    Question_View_Message view;
    view.index = packet.ReadUInt8();
    view.question = packet.ReadString();
    for (std::string& answer : view.answers) answer = packet.ReadString();
    view.right = packet.ReadInt8();
    return view;
}

Question_Answer_Message Question_Answer_Message::read(BuffPacket& packet) {
    Question_Answer_Message answer;
    for (int8_t& value : answer.values) value = packet.ReadInt8();
    return answer;
}

}  // namespace nimbo
