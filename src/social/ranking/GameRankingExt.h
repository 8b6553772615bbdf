#pragma once

#include "windows/PlayerMenu.h"

namespace nimbo {

class GameRanking;

/// The options of a tapped row, over the rankings: view, add friend and whisper. Any touch elsewhere closes them.
class GameRankingExt : public PlayerMenu {
public:
    GameRankingExt(GameRanking& window, MenuPlayer player, Point at);
};

}  // namespace nimbo
