#include "world/LinkWatch.h"

#include "core/data/GameData.h"
#include "core/login/LoginRecords.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/requests/UiCommand.h"
#include "platform/Log.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"

namespace nimbo {
namespace {

constexpr std::string_view silenceTimer = "link watch";

}  // namespace

LinkWatch::LinkWatch(GameWorld& world) : WorldConcern(world) {}

void LinkWatch::socketRestarted(bool reopened) {
    if (world().maps().isReconnecting()) return;
    // A socket lost again while the server is being asked after is a server that will not have the session.
    if (!reopened || asking()) return sessionLost();
    askWhoWeAre();
}

void LinkWatch::askWhoWeAre() {
    // The first command of a game connection: a server that still holds the session names the same role again.
    answer_ = GameNetEngine::getInstance().subscribe(
        msg::playerQuery,
        wholeReply<PlayerQuery>([this](const PlayerQuery& query) { answered(query); }, [this] { sessionLost(); }));
    if (!answer_) {
        logLine("link", "another screen awaits the player query; the session is taken as lost");
        return sessionLost();
    }
    world().after(
        longestSilence, [this] { sessionLost(); }, silenceTimer);
    GameApp::send_ComUI_Login(uiCommand(msg::playerQuery, GameData::getInstance().loginToken));
}

void LinkWatch::answered(const PlayerQuery& query) {
    const GameData& data = GameData::getInstance();
    const bool same = query.hasRole && query.userId == data.userID && query.playerId == data.playerID;
    answer_ = {};
    world().stopTimer(silenceTimer);
    if (!same) sessionLost();
}

void LinkWatch::sessionLost() {
    answer_ = {};
    world().stopTimer(silenceTimer);
    MapLoader& maps = world().maps();
    maps.setReconnecting();
    lostWhileLoading_ = !maps.isReconnecting();
}

void LinkWatch::mapShown() {
    if (std::exchange(lostWhileLoading_, false)) sessionLost();
}

void LinkWatch::worldLeft() {
    answer_ = {};
    lostWhileLoading_ = false;
}

}  // namespace nimbo
