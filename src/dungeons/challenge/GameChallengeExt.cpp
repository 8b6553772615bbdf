#include "dungeons/challenge/GameChallengeExt.h"

#include "dungeons/challenge/GameChallenge.h"

namespace nimbo {

GameChallengeExt::GameChallengeExt(GameChallenge& ladder, const ChallengeRoleInfo& player, Point at)
    : PlayerMenu({ladder}, {player.playerId, player.name},
                 {{.action = PlayerAction::sheet, .caption = 1153, .pressedCaption = 1154},
                  {.action = PlayerAction::befriend, .caption = 1277, .waits = true},
                  {.action = PlayerAction::whisper, .caption = 1279}},
                 at) {
    keepOnScreen();
}

}  // namespace nimbo
