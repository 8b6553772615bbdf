#include "social/SocialWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "social/chat/GameChat.h"
#include "social/chat/GamePrivateChat.h"
#include "social/friends/GameSocial.h"
#include "social/mail/GameMail.h"
#include "social/ranking/GameRanking.h"
#include "widgets/popup/GameGc.h"
#include "windows/FeatureSeams.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

void askForFriends(const WindowArguments&) {
    GameApp::send_Social_Friends(0);
    GameGc::show(msg::friendList);
}

void askForMailBox(const WindowArguments&) {
    GameApp::send_Mail_Box();
    GameGc::show(msg::mailBox);
}

/// The leaderboards open on the level list.
void askForLevelRanking(const WindowArguments&) {
    GameGc::show(msg::rankList);
    GameApp::send_Rank_List(0);
}

}  // namespace

void registerSocialWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::chat, .make = makeWindow<GameChat>, .setUp = SetUpOrder::initPlaceAdd});
    windows.add({.id = WindowId::social, .make = makeWindow<GameSocial>, .request = askForFriends});
    windows.add({.id = WindowId::mail, .make = makeWindow<GameMail>, .request = askForMailBox});
    windows.add({.id = WindowId::ranking, .make = makeWindow<GameRanking>, .request = askForLevelRanking});
    featureSeams().openWhisper = [](Node& opener, int32_t playerId, std::string_view name, int priority) {
        openPrivateChat(opener, playerId, name, priority);
    };
}

}  // namespace nimbo
