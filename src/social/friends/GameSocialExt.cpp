#include "social/friends/GameSocialExt.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "social/friends/GameSocial.h"
#include "widgets/popup/AskAndWait.h"

namespace nimbo {
namespace {

constexpr int viewCaption = 1153, addFriendCaption = 1277, whisperCaption = 1279, inviteCaption = 1707;

void askToBeFriends(int32_t playerId) {
    GameApp::send_Social_RelationOperate(0, 0, playerId);
}

}  // namespace

GameSocialExt* GameSocialExt::makeOptionForm(GameSocial& window, Player player, Point at) {
    const int32_t id = player.id;
    const std::string name = player.name;
    auto* panel = make<GameSocialExt>(
        std::move(player),
        std::vector<ColumnOption>{
            {viewCaption, viewCaption + 1, [&window, id] { window.viewPlayer(id); }},
            {addFriendCaption, addFriendCaption, [id] { askToBeFriends(id); }},
            {whisperCaption, whisperCaption, [&window, id, name] { window.whisperTo(id, name); }},
            {inviteCaption, inviteCaption + 1, [id] { GameApp::sendCommand(msg::teamInvitePlayer, 0, id); }}},
        at);
    window.openOver(panel);
    return panel;
}

GameSocialExt* GameSocialExt::makeTeamOptionForm(GameSocial& window, Player player, Point at) {
    const int32_t id = player.id;
    auto* panel = make<GameSocialExt>(
        std::move(player),
        std::vector<ColumnOption>{
            {viewCaption, viewCaption + 1, [&window, id] { window.viewPlayer(id); }},
            {addFriendCaption, addFriendCaption,
             [id] { askAndWait(msg::relationOperate, &GameApp::send_Social_RelationOperate, 0, 0, id); }}},
        at);
    window.openOver(panel);
    return panel;
}

GameSocialExt::GameSocialExt(Player player, std::vector<ColumnOption> options, Point at)
    : OptionMenu(std::move(options), at), player_(std::move(player)) {}

}  // namespace nimbo
