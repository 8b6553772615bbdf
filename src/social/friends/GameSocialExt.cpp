#include "social/friends/GameSocialExt.h"

#include "social/friends/GameSocial.h"

namespace nimbo {

// A friend is not offered to be befriended again. The nearby players' menu sends the friend request without waiting;
// the team's holds the screen until it is answered.

GameSocialExt* GameSocialExt::makeOptionForm(GameSocial& window, MenuPlayer player, Point at) {
    std::vector<PlayerMenuRow> rows{playerRow(PlayerAction::sheet)};
    if (!window.isFriend(player.id)) rows.push_back(playerRow(PlayerAction::befriend));
    rows.push_back(playerRow(PlayerAction::whisper));
    rows.push_back(playerRow(PlayerAction::invite));
    return window.putOver(make<GameSocialExt>(window, std::move(player), rows, at));
}

GameSocialExt* GameSocialExt::makeTeamOptionForm(GameSocial& window, MenuPlayer player, Point at) {
    std::vector<PlayerMenuRow> rows{playerRow(PlayerAction::sheet)};
    if (!window.isFriend(player.id)) rows.push_back(playerRow(PlayerAction::befriend, {.waits = true}));
    return window.putOver(make<GameSocialExt>(window, std::move(player), rows, at));
}

GameSocialExt::GameSocialExt(GameSocial& window, MenuPlayer player, const std::vector<PlayerMenuRow>& rows, Point at)
    : PlayerMenu({window}, std::move(player), rows, at) {}

}  // namespace nimbo
