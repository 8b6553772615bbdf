#include "social/friends/GameSocialExt.h"

#include "social/friends/GameSocial.h"

namespace nimbo {
namespace {

const PlayerMenuRow viewRow{.action = PlayerAction::sheet, .caption = 1153, .pressedCaption = 1154};

}  // namespace

GameSocialExt* GameSocialExt::makeOptionForm(GameSocial& window, MenuPlayer player, Point at) {
    return window.putOver(
        make<GameSocialExt>(window, std::move(player),
                            std::vector<PlayerMenuRow>{
                                viewRow,
                                {.action = PlayerAction::befriend, .caption = 1277},
                                {.action = PlayerAction::whisper, .caption = 1279},
                                {.action = PlayerAction::invite, .caption = 1707, .pressedCaption = 1708},
                            },
                            at));
}

GameSocialExt* GameSocialExt::makeTeamOptionForm(GameSocial& window, MenuPlayer player, Point at) {
    return window.putOver(make<GameSocialExt>(
        window, std::move(player),
        std::vector<PlayerMenuRow>{viewRow, {.action = PlayerAction::befriend, .caption = 1277, .waits = true}}, at));
}

GameSocialExt::GameSocialExt(GameSocial& window, MenuPlayer player, const std::vector<PlayerMenuRow>& rows, Point at)
    : PlayerMenu({window}, std::move(player), rows, at) {}

}  // namespace nimbo
