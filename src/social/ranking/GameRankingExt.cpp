#include "social/ranking/GameRankingExt.h"

#include "social/ranking/GameRanking.h"

namespace nimbo {

GameRankingExt::GameRankingExt(GameRanking& window, MenuPlayer player, Point at)
    : PlayerMenu({window}, std::move(player),
                 // A pet's row shows the pet rather than its owner's sheet.
                 {{.action = PlayerAction::sheet,
                   .caption = 1153,
                   .pressedCaption = 1154,
                   .instead = [&window](const MenuPlayer&) { window.onViewOtherRolePortraitCallBack(); }},
                  {.action = PlayerAction::befriend, .caption = 1277, .waits = true},
                  {.action = PlayerAction::whisper, .caption = 1279}},
                 at) {}

}  // namespace nimbo
