#include "world/SystemReplies.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/Countdowns.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"
#include "world/SystemRecords.h"
#include "world/TextNotices.h"
#include "world/WorldEntry.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

constexpr int questionPriority = -139;

/// The answers of a question: "S:1<command>&<number>&<argument>", or without the number.
std::string answer(int16_t command, int number, std::string_view argument) {
    return fmt::format("S:1{}&{}&{}", command, number, argument);
}
std::string answer(int16_t command, std::string_view argument) {
    return fmt::format("S:1{}&{}", command, argument);
}

/// Lessons are numbered as the server starts them, but for the twentieth, which it starts as 100.
std::optional<int> chainOf(int16_t guideId) {
    if (guideId == 100) return 20;
    if (guideId >= 1 && guideId <= 26 && guideId != 20) return guideId;
    return std::nullopt;
}

}  // namespace

GameDialogueData GameDialogueData::read(BuffPacket& packet) {
    GameDialogueData talk;
    talk.npcId = packet.ReadInt16();
    talk.name = packet.ReadString();
    talk.kind = packet.ReadInt8();
    talk.body = packet.ReadString();
    const int8_t count = packet.ReadInt8();
    for (int i = 0; i < count && !packet.overran(); ++i) {
        Option option;
        option.text = packet.ReadString();
        option.command = packet.ReadString();
        option.value = packet.ReadInt16();
        option.kind = packet.ReadInt8();
        talk.options.push_back(std::move(option));
    }
    return talk;
}

SystemReplies::SystemReplies(GameWorld& world) : WorldConcern(world) {
    const auto on = [&](int16_t id, void (SystemReplies::*handler)(BuffPacket&)) {
        listenForReply(world, id, [this, handler](BuffPacket& packet) { (this->*handler)(packet); });
    };
    on(msg::requestError, &SystemReplies::onGetErrorCallBack);
    on(msg::notice, &SystemReplies::onCueFireCallBack);
    on(msg::question, &SystemReplies::onAskFireCallBack);
    on(msg::kickOut, &SystemReplies::onKickOutUserCallBack);
    on(msg::npcTalk, &SystemReplies::onGetRequestNpcCallBack);
    on(msg::guide, &SystemReplies::onGuideCallBack);
}

void SystemReplies::onGetErrorCallBack(BuffPacket& packet) {
    const int16_t failed = packet.ReadInt16();
    const std::string text = packet.ReadString();
    GameGc::disappear();
    // A refused switch must not leave every exit dead, nor let the player try the line again at once.
    if (failed == msg::mapSwitch) {
        world().maps().switchRefused();
        world().countdowns().startLineCooldown();
    }
    world().notices().queue(text, TextNotices::text);
}

void SystemReplies::onCueFireCallBack(BuffPacket& packet) {
    const std::string text = packet.ReadString();
    GameGc::disappear();
    world().notices().queue(text, TextNotices::text);
}

void SystemReplies::onAskFireCallBack(BuffPacket& packet) {
    packet.ReadInt8();
    const int16_t command = packet.ReadInt16();
    const std::string argument = packet.ReadString();
    const int8_t mode = packet.ReadInt8();
    const std::string message = packet.ReadString();

    GamePopUpData question{.type = CueType::question, .message = message, .waitId = command};
    switch (mode) {
        case 0: question.commandL = question.commandM = question.commandR = ""; break;
        case 1:
            question.commandL = answer(command, 1, argument);
            question.commandM = "";
            question.commandR = answer(command, 2, argument);
            break;
        case 2:
            question.commandL = answer(command, argument);
            question.commandM = question.commandR = "";
            break;
        case 3:
            // Outside the team dungeon's window the server takes the third answer without asking.
            if (windowContainer() && !isWindowOpen(WindowId::multiDuplicate)) {
                GameApp::send_PopUp(answer(command, 3, argument));
                return;
            }
            question.commandL = answer(command, 1, argument);
            question.commandM = "";
            question.commandR = answer(command, 2, argument);
            question.showWait = false;
            break;
        default: break;
    }
    GamePopUp& popUps = GamePopUp::getInstance();
    popUps.setKSkMenuHandlerPriorityAsButton(questionPriority);
    popUps.addGameCueDate(std::move(question));
    GameGc::disappear();
}

void SystemReplies::onKickOutUserCallBack(BuffPacket& packet) {
    const std::string text = packet.ReadString();
    GamePopUp::getInstance().disappear();
    WorldEntry::backToMenu(false);
    GamePopUp::add({.type = CueType::notice, .message = text, .commandL = "", .commandM = "", .commandR = ""});
}

void SystemReplies::onGetRequestNpcCallBack(BuffPacket& packet) {
    GameGc::disappear(msg::npcTalk);
    const GameDialogueData talk = GameDialogueData::read(packet);
    if (windowContainer()) otherGuiClear();
    const auto& makeDialogue = worldPlugins().makeNpcDialogue;
    if (!makeDialogue) return;
    removeFromWorld(WorldChild::npcDialogue);
    addToWorld(makeDialogue(talk), WorldChild::npcDialogue);
}

void SystemReplies::onGuideCallBack(BuffPacket& packet) {
    const int16_t guideId = packet.ReadInt16();
    packet.ReadString();
    packet.ReadString();
    const int16_t echo = packet.ReadInt16();
    world().stop_FindPoint();
    const std::optional<int> chain = chainOf(guideId);
    const auto& tutorial = worldPlugins().tutorial;
    WorldTutorial* manager = tutorial ? tutorial() : nullptr;
    if (chain && manager) manager->startChain(*chain, echo);
}

}  // namespace nimbo
