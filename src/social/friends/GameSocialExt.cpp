#include "social/friends/GameSocialExt.h"

#include "social/friends/GameSocial.h"

namespace nimbo {
namespace {

const PlayerMenuRow viewRow{.action = PlayerAction::sheet, .caption = 1153, .pressedCaption = 1154};

}  // namespace

// A friend is not offered to be befriended again.

GameSocialExt* GameSocialExt::makeOptionForm(GameSocial& window, MenuPlayer player, Point at) {
    std::vector<PlayerMenuRow> rows{viewRow};
    if (!window.isFriend(player.id)) rows.push_back({.action = PlayerAction::befriend, .caption = 1277});
    rows.push_back({.action = PlayerAction::whisper, .caption = 1279});
    rows.push_back({.action = PlayerAction::invite, .caption = 1707, .pressedCaption = 1708});
    return window.putOver(make<GameSocialExt>(window, std::move(player), rows, at));
}

GameSocialExt* GameSocialExt::makeTeamOptionForm(GameSocial& window, MenuPlayer player, Point at) {
    std::vector<PlayerMenuRow> rows{viewRow};
    if (!window.isFriend(player.id)) rows.push_back({.action = PlayerAction::befriend, .caption = 1277, .waits = true});
    return window.putOver(make<GameSocialExt>(window, std::move(player), rows, at));
}

GameSocialExt::GameSocialExt(GameSocial& window, MenuPlayer player, const std::vector<PlayerMenuRow>& rows, Point at)
    : PlayerMenu({window}, std::move(player), rows, at) {}

}  // namespace nimbo
