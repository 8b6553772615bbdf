#include "social/ranking/GameRankingExt.h"

#include "social/ranking/GameRanking.h"

namespace nimbo {

GameRankingExt::GameRankingExt(GameRanking& window, MenuPlayer player, Point at)
    : PlayerMenu({window}, std::move(player),
                 // A pet's row shows the pet rather than its owner's sheet.
                 {playerRow(PlayerAction::sheet,
                            {.instead = [&window](const MenuPlayer&) { window.onViewOtherRolePortraitCallBack(); }}),
                  playerRow(PlayerAction::befriend, {.waits = true}), playerRow(PlayerAction::whisper)},
                 at) {}

}  // namespace nimbo
