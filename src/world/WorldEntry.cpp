/*
 * Takes the player from the check-in request to the request for the first map, and back out to the
 * log-in menu. A whole check-in reply stores the session, fills the own player's record if there
 * is none, loads the skill tables, and then sends the screen size and the map switch. A reply cut
 * short leads to one retry and then to `leaveWorld`. The own player's record in `GameData` ties
 * the steps together: the zone report needs it, and `clearMemory` drops it.
 */
#include "world/WorldEntry.h"

#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/LoginTexts.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"
#include "widgets/popup/GamePopUp.h"
#include "world/GameWorld.h"
#include "world/WorldPlugins.h"
#include "world/actors/ActorTypes.h"

namespace nimbo {

// The fields are read in the order of the payload, so moving, adding or dropping a read shifts all
// that follow it.
struct WorldEntry::CheckIn {
    std::string sessionId;
    MemberOfPlayer player;

    static CheckIn read(BuffPacket& packet) {
        CheckIn reply;
        reply.sessionId = packet.ReadString();
        MemberOfPlayer& player = reply.player;
        player.playerId = packet.ReadInt32();
        player.nickname = packet.ReadString();
        player.job = packet.ReadInt8();
        player.sex = packet.ReadInt8();
        player.checkInByte = packet.ReadUInt8();
        player.mapId = packet.ReadInt32();
        player.x = packet.ReadInt16();
        player.y = packet.ReadInt16();
        // Needs both coordinates, so it comes after their reads. Facing left, an odd x is rounded
        // down by one more and an odd y up: x 101 becomes 49 and y 51 becomes 26, while even
        // values are just halved.
        correctPosition(Direction::left, player.x, player.y);
        for (int8_t* part : {&player.weapon, &player.body, &player.wings, &player.hair, &player.face, &player.tiara,
                             &player.mask, &player.equipEffect}) {
            *part = packet.ReadInt8();
        }
        player.label = packet.ReadInt16();
        return reply;
    }
};

struct WorldEntry::ServerData {
    int32_t zoneId = 0;

    static ServerData read(BuffPacket& packet) { return {.zoneId = packet.ReadInt32()}; }
};

WorldEntry::WorldEntry(GameWorld& world) : WorldConcern(world) {
    // The second handler runs when the payload ends too early; `onGetPlayerCheckinCallBack` is
    // then not called, so no half-read record reaches `GameData`.
    onReply(msg::checkIn, &WorldEntry::onGetPlayerCheckinCallBack, &WorldEntry::checkInCutShort);
    onReply(msg::serverData, &WorldEntry::onGetServerDataCallBack);
}

void WorldEntry::checkIn() {
    const GameData& data = GameData::getInstance();
    GameApp::send_CheckIn(data.getSessionID(), data.playerID, static_cast<int8_t>(data.pipeID));
}

void WorldEntry::checkInCutShort() {
    // Without its answer the world never leaves its loading screen: it is asked for once more, and when that answer
    // comes cut short too the player goes back to the log-in menu and may log in again. Once one has come whole, the
    // world waits for none.
    if (checkedIn_) return;
    if (checkInAskedAgain_) return leaveWorld(std::string(text::connectionFailed));
    checkInAskedAgain_ = true;
    checkIn();
}

void WorldEntry::onGetPlayerCheckinCallBack(const CheckIn& reply) {
    // From here on a further check-in reply that is cut short is ignored, and cannot throw the
    // player out of a running world.
    checkedIn_ = true;
    GameData& data = GameData::getInstance();
    // Stored on every whole reply, even when the player's record is kept, because `checkIn` sends
    // the session id held in `GameData`.
    data.setSessionID(reply.sessionId);

    // Entering again without a new log-in keeps the record that the world has been keeping up to date.
    if (!data.ownPlayer) {
        data.ownPlayer = reply.player;
        const Service service = GameDataBase::getInstance().getService();
        const std::string playerId = fmt::format("{}", reply.player.playerId);
        SDKCenter_Android::NimboSdk_NotifyZone(service.serverName, playerId, reply.player.nickname);
        logLine("world", " areaName {} nickName {} playerID {} ", service.serverName, reply.player.nickname, playerId);
    }
    data.loadSkillTables(reply.player.job);

    // The window size times the content scale, with fractions dropped: a width of 480.5 at scale 2
    // is sent as 961.
    const Size screen = windowSize() * stage().contentScale();
    GameApp::send_Player_Option(static_cast<int16_t>(static_cast<uint32_t>(screen.width)),
                                static_cast<int16_t>(static_cast<uint32_t>(screen.height)));
    // Takes the map from the kept record and not from the reply. On entering again the two may
    // differ, and the record is the one kept up to date.
    GameApp::send_Request_Switch(data.ownPlayer->mapId, -1);
}

void WorldEntry::onGetServerDataCallBack(const ServerData& reply) {
    const int32_t zoneId = reply.zoneId;
    const auto& player = GameData::getInstance().ownPlayer;
    // The record exists only after a whole check-in reply; zone data that comes before it is
    // dropped, not kept for later.
    if (!player) return;
    SDKCenter_Android::NimboSdk_SubmitExtendData(fmt::format("{}", player->playerId), player->nickname,
                                                 fmt::format("{}", player->level), zoneId,
                                                 GameDataBase::getInstance().getService().serverName);
}

void WorldEntry::backToMenu(bool loggedOut) {
    GameManage& scenes = GameManage::getInstance();
    if (scenes.getcurScene() == SceneType::menu) return;
    const auto& makeMenu = worldPlugins().makeMenuScene;
    Scene* menu = makeMenu ? makeMenu(loggedOut) : scenes.newOneScene(SceneType::menu);
    scenes.replaceScene(menu, SceneType::menu);
}

void WorldEntry::leaveWorld(std::string why) {
    // The call on the existing pop-up comes first and the notice is added last, once the menu has
    // been asked for, so that neither earlier step can act on the new notice.
    GamePopUp::getInstance().disappear();
    backToMenu(false);
    GamePopUp::add(
        {.type = CueType::notice, .message = std::move(why), .commandL = "", .commandM = "", .commandR = ""});
}

void WorldEntry::clearMemory() {
    GameData& data = GameData::getInstance();
    // The check-in reply fills this record only when it is empty, so without the reset the next
    // log-in would go on with the previous role.
    data.ownPlayer.reset();
    data.clearPetManager();
    data.instancePanel.reset();
    data.isLogin = false;
}

}  // namespace nimbo
