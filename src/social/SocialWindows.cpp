#include "social/SocialWindows.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "social/chat/GameChat.h"
#include "social/chat/GamePrivateChat.h"
#include "social/flower/GameSendFlower.h"
#include "social/friends/GameSocial.h"
#include "social/guild/GameConsortia.h"
#include "social/guildtask/GameConsortiaTask.h"
#include "social/mail/GameMail.h"
#include "social/ranking/GameRanking.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/FeatureSeams.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

void askForFriends(const WindowArguments&) {
    askAndWait(msg::friendList, &GameApp::send_Social_Friends, 0);
}

void askForMailBox(const WindowArguments&) {
    askAndWait(msg::mailBox, &GameApp::send_Mail_Box);
}

/// The leaderboards open on the level list.
void askForLevelRanking(const WindowArguments&) {
    askAndWait(msg::rankList, &GameApp::send_Rank_List, 0);
}

/// A player without a guild sees the first page of guilds, which the list asks for; a member's tabs ask for what they
/// show.
void askForGuilds(WorldWindow& window, const WindowArguments&) {
    if (auto* guilds = dynamic_cast<GameConsortia*>(&window)) guilds->askForGuilds();
}

}  // namespace

void registerSocialWindows() {
    WindowRegistry& windows = WindowRegistry::getInstance();
    windows.add({.id = WindowId::chat, .make = makeWindow<GameChat>, .setUp = SetUpOrder::initPlaceAdd});
    windows.add({.id = WindowId::social, .make = makeWindow<GameSocial>, .request = askForFriends});
    windows.add({.id = WindowId::mail, .make = makeWindow<GameMail>, .request = askForMailBox});
    windows.add({.id = WindowId::ranking, .make = makeWindow<GameRanking>, .request = askForLevelRanking});
    windows.add({.id = WindowId::consortia,
                 .make = makeWindow<GameConsortia>,
                 .setUp = SetUpOrder::addInit,
                 .request = askForGuilds});
    windows.add({.id = WindowId::consortiaTask, .make = makeWindow<GameConsortiaTask>});
    // The server opens the flower window about its receiver, and sends what it shows.
    windows.add({.id = WindowId::sendFlower, .make = makeWindow<GameSendFlower>});
    featureSeams().openWhisper = [](Window& opener, int32_t playerId, std::string_view name, int priority) {
        openPrivateChat(opener, playerId, name, priority);
    };
}

}  // namespace nimbo
