#include "world/GameReconnect.h"

#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/login/LoginLink.h"
#include "core/login/LoginRecords.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/storage/Settings.h"
#include "core/texts/LoginTexts.h"
#include "engine/draw/Caches.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextLabel.h"
#include "widgets/GameEffectCache.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/PopUpDialog.h"
#include "world/GameLoading.h"

namespace nimbo {
namespace {

/// Whether the account has a role. An account without one is not the reconnect's to handle, and its answer carries no
/// proposal for a new role here.
PlayerQuery readRole(BuffPacket& packet) {
    PlayerQuery query{.hasRole = packet.ReadInt8() != 0};
    query.userId = packet.ReadInt32();
    if (query.hasRole) query.playerId = packet.ReadInt32();
    return query;
}

}  // namespace

GameReconnect::GameReconnect() {
    const Size window = windowSize();
    auto* dim = add(make<ColorLayer>(Rgba{0, 0, 0, 100}), {.tag = 0});
    // The prompt stands in the notices' panel, where "网络连接失败" is told too: one over the other, they are one box.
    dim->add(makeNoticeFrame(), {.at = window.center(), .anchor = anchor::center, .tag = 0});
    label_ = dim->add(make<TextLabel>(text::tapToReconnect, TextStyle{.size = 16, .color = color::black}),
                      {.at = window.center(), .tag = 1});

    listenForTouches({.priority = priority::reconnect});
    listenForReply(*this, msg::login, &GameReconnect::onLoginCallBack, [] { GameGc::disappear(msg::login); });
    listenForReply(*this, msg::playerQuery, &readRole, &GameReconnect::onPlayerQueryCallBack,
                   [] { GameGc::disappear(msg::playerQuery); });
}

bool GameReconnect::touchBegan(const Touch&) {
    reConnectNetWork();
    return true;
}

void GameReconnect::reConnectNetWork() {
    restartAtLoginServer();
    label_->setText(text::reconnecting);
    // A log-in server that cannot be reached stops the link, and the notice says so: the prompt asks for a tap again.
    every("attempt", 0.5F, [this] {
        if (PublicMsgHandler::getInstance().state() == LinkState::running) return;
        attemptFailed();
    });
    const Service record = GameDataBase::getInstance().getService();
    if (!SDKCenter_Android::NimboSdk_IsLogin()) return SDKCenter_Android::NimboSdk_Login();
    GameApp::send_Login(SDKCenter_Android::NimboSdk_GetSid(), Settings::getInstance().loginPassword, record.serverName,
                        1, 1, GameData::getInstance().getSessionID());
}

void GameReconnect::onLoginCallBack(const LoginReply& reply) {
    GameGc::disappear(msg::login);
    if (reply.status == LoginReply::queued) {
        GamePopUp::add({.type = CueType::notice, .message = std::string(text::cannotLogIn)});
        return attemptFailed();
    }
    if (!reply.admitted()) return attemptFailed();
    GameData::getInstance().setSessionID(reply.sessionId);
    if (!reachGameServer(reply)) return attemptFailed();
    GameData::getInstance().loginToken = reply.token;
    GameApp::send_ComUI_Login(uiCommand(msg::playerQuery, reply.token));
}

void GameReconnect::attemptFailed() {
    stopTimer("attempt");
    label_->setText(text::tapToReconnect);
}

void GameReconnect::onPlayerQueryCallBack(const PlayerQuery& query) {
    auto& data = GameData::getInstance();
    data.userID = query.userId;
    if (query.hasRole) {
        data.playerID = query.playerId;
        auto& scenes = GameManage::getInstance();
        Scene* world = scenes.newOneScene(SceneType::world);
        if (world) GameLoading::putUp(world->child(GameData::screenLayerTag));
        scenes.replaceScene(world, SceneType::world);
    }
    GameGc::disappear(msg::playerQuery);
}

}  // namespace nimbo
