/*
 * Hands PlayerMenu its three rows in the order that Option numbers them, then calls keepOnScreen
 * once the base is built at the point.
 */
#include "dungeons/challenge/GameChallengeExt.h"

#include "dungeons/challenge/GameChallenge.h"

namespace nimbo {

GameChallengeExt::GameChallengeExt(GameChallenge& ladder, const ChallengeRoleInfo& player, Point at)
    : PlayerMenu({ladder}, {player.playerId, player.name},
                 {playerRow(PlayerAction::sheet), playerRow(PlayerAction::befriend, {.waits = true}),
                  playerRow(PlayerAction::whisper)},
                 at) {
    keepOnScreen();
}

}  // namespace nimbo
