/*
 * Turns the server's system messages into something the player sees or into a change of the
 * world's state. The constructor ties each message id to a handler; those that take a raw packet
 * read it whole themselves and leave early when that yields nothing, while the others receive a
 * finished record. Errors and notices end as floating texts, questions as a pop-up whose buttons
 * carry command strings, and NPC talk and lessons go to plugins that may be absent.
 */
#include "world/SystemReplies.h"

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/requests/UiCommand.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/ServerNotices.h"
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
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr int questionPriority = -139;

/// Lessons are numbered as the server starts them, but for the twentieth, which it starts as 100.
std::optional<int> chainOf(int16_t guideId) {
    // An id of 7 gives chain 7 and 100 gives 20, while 20 itself, 0 and 27 give none, so the
    // caller starts nothing for them.
    if (guideId == 100) return 20;
    if (guideId >= 1 && guideId <= 26 && guideId != 20) return guideId;
    return std::nullopt;
}

}  // namespace

GameDialogueData::Option GameDialogueData::Option::read(BuffPacket& packet) {
    Option option;
    option.text = packet.ReadString();
    option.command = packet.ReadString();
    option.value = packet.ReadInt16();
    option.kind = packet.ReadInt8();
    return option;
}

GameDialogueData GameDialogueData::read(BuffPacket& packet) {
    GameDialogueData talk;
    talk.npcId = packet.ReadInt16();
    talk.name = packet.ReadString();
    talk.kind = packet.ReadInt8();
    talk.body = packet.ReadString();
    talk.options = readList(packet, packet.ReadInt8(), Option::read);
    return talk;
}

GuideStart GuideStart::read(BuffPacket& packet) {
    GuideStart start;
    start.guideId = packet.ReadInt16();
    // Two unused strings lie between the number and the echo; both must be read to reach the echo.
    packet.ReadString();
    packet.ReadString();
    start.echo = packet.ReadInt16();
    return start;
}

SystemReplies::SystemReplies(GameWorld& world) : WorldConcern(world) {
    onReply(msg::requestError, &SystemReplies::onGetErrorCallBack);
    onReply(msg::notice, &SystemReplies::onCueFireCallBack, &SystemReplies::releaseWait);
    onReply(msg::question, &SystemReplies::onAskFireCallBack);
    onReply(msg::kickOut, &SystemReplies::onKickOutUserCallBack);
    onReply(msg::npcTalk, &SystemReplies::onGetRequestNpcCallBack);
    onReply(msg::guide, &SystemReplies::onGuideCallBack);
}

void SystemReplies::onGetErrorCallBack(BuffPacket& packet) {
    // Comes before the read, so that an error that cannot be read whole still ends the wait.
    GameGc::disappear();
    const auto error = readWhole<RequestError>(packet);
    if (!error) return;
    // A refused switch must not leave every exit dead, nor let the player try the line again at once.
    if (error->failed == msg::mapSwitch) {
        world().maps().switchRefused();
        world().countdowns().startLineCooldown();
    }
    world().notices().queue(error->text, TextNotices::text);
}

void SystemReplies::releaseWait() {
    GameGc::disappear();
}

void SystemReplies::onCueFireCallBack(const ServerNotice& notice) {
    GameGc::disappear();
    world().notices().queue(notice.text, TextNotices::text);
}

void SystemReplies::onAskFireCallBack(BuffPacket& packet) {
    const auto asked = readWhole<ServerQuestion>(packet);
    if (!asked) return GameGc::disappear();
    const int16_t command = asked->command;
    const std::string& argument = asked->argument;
    GamePopUpData question{.type = CueType::question, .message = asked->message, .waitId = command};
    // The mode decides which answers the buttons carry. Mode 1 puts the command with answer 1 on
    // the left and with answer 2 on the right, and mode 2 puts the command with just its argument
    // on the left. A mode without a case keeps the commands that GamePopUpData starts with.
    switch (asked->mode) {
        case 0: question.commandL = question.commandM = question.commandR = ""; break;
        case 1:
            question.commandL = uiCommand(command, 1, argument);
            question.commandM = "";
            question.commandR = uiCommand(command, 2, argument);
            break;
        case 2:
            question.commandL = uiCommand(command, argument);
            question.commandM = question.commandR = "";
            break;
        case 3:
            // Outside the team dungeon's window the server takes the third answer without asking.
            if (windowContainer() && !isWindowOpen(WindowId::multiDuplicate)) {
                GameApp::send_PopUp(uiCommand(command, 3, argument));
                return;
            }
            question.commandL = uiCommand(command, 1, argument);
            question.commandM = "";
            question.commandR = uiCommand(command, 2, argument);
            // Set in this mode alone; the others keep the default of GamePopUpData.
            question.showWait = false;
            break;
        default: break;
    }
    GamePopUp& popUps = GamePopUp::getInstance();
    popUps.setKSkMenuHandlerPriorityAsButton(questionPriority);
    popUps.addGameCueDate(std::move(question));
    GameGc::disappear();
}

void SystemReplies::onKickOutUserCallBack(const ServerNotice& reason) {
    // The reason travels with the departure instead of joining the notice queue, whose layer is a
    // child of the world being left.
    WorldEntry::leaveWorld(reason.text);
}

void SystemReplies::onGetRequestNpcCallBack(BuffPacket& packet) {
    GameGc::disappear(msg::npcTalk);
    const auto talk = readWhole<GameDialogueData>(packet);
    if (!talk) return;
    if (windowContainer()) otherGuiClear();
    // The walk to the NPC ends in his dialogue; his ring and frame, or another NPC's, would outstay it.
    auto* sprites = worldChildAs<GameSpriteManage>(WorldChild::sprites);
    if (sprites && GameData::getInstance().select == SelectKind::npc) sprites->dropTarget();
    const auto& makeDialogue = worldPlugins().makeNpcDialogue;
    // Without the plugin no dialogue opens and an earlier one stays, though by now the windows
    // have been cleared and an NPC target dropped.
    if (!makeDialogue) return;
    // The old dialogue goes first, so that a second talk replaces it rather than stacking another
    // under the same child id.
    removeFromWorld(WorldChild::npcDialogue);
    addToWorld(makeDialogue(*talk), WorldChild::npcDialogue);
}

void SystemReplies::onGuideCallBack(BuffPacket& packet) {
    const auto start = readWhole<GuideStart>(packet);
    if (!start) return;
    // Runs before the chain is looked up, so a lesson without a chain, or a world without a
    // tutorial, still stops the path finding.
    world().stop_FindPoint();
    const std::optional<int> chain = chainOf(start->guideId);
    const auto& tutorial = worldPlugins().tutorial;
    // Both the plugin function and the manager it returns may be null; either way the lesson is
    // dropped quietly.
    WorldTutorial* manager = tutorial ? tutorial() : nullptr;
    if (chain && manager) manager->startChain(*chain, start->echo);
}

}  // namespace nimbo
