#include "widgets/popup/ServerNotices.h"

#include "core/net/GameNetEngine.h"
#include "core/requests/UiCommand.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"

namespace nimbo {
namespace {

constexpr float pollSeconds = 0.5f;

enum AskKind : int8_t { yesOrNo = 1, confirm = 2 };
enum Answer { yes = 1, no = 2 };

}  // namespace

void onCueFireCallBack(BuffPacket& packet) {
    GamePopUp::getInstance().setKSkMenuHandlerPriorityAsButton(priority::scene);
    GamePopUp::notice(packet.ReadString());
}

void onGetErrorCallBack(BuffPacket& packet) {
    GameGc::disappear(packet.ReadInt16());
    onCueFireCallBack(packet);
}

void onAskFireCallBack(BuffPacket& packet) {
    packet.ReadInt8();  // The server sends a byte that means nothing here.
    const int16_t id = packet.ReadInt16();
    const std::string argument = packet.ReadString();
    const int8_t kind = packet.ReadInt8();

    GamePopUpData record{.type = CueType::notice, .message = packet.ReadString(), .waitId = id};
    if (kind == yesOrNo) {
        record.type = CueType::question;
        record.commandL = uiCommand(id, yes, argument);
        record.commandR = uiCommand(id, no, argument);
    } else if (kind == confirm) {
        record.commandM = uiCommand(id, argument);
    }
    GamePopUp::getInstance().setKSkMenuHandlerPriorityAsButton(priority::question);
    GamePopUp::add(std::move(record));
}

void showServerNotices(Node& screen) {
    listenForReply(screen, msg::notice, onCueFireCallBack);
    listenForReply(screen, msg::requestError, onGetErrorCallBack);
    listenForReply(screen, msg::question, onAskFireCallBack);
    GamePopUp::pollFrom(screen, pollSeconds);
}

}  // namespace nimbo
