#pragma once

#include "windows/OptionColumn.h"

namespace nimbo {

class GameRanking;

/// The options of a tapped row, over the rankings: view, add friend and whisper. Any touch elsewhere closes them.
class GameRankingExt : public OptionMenu {
public:
    GameRankingExt(GameRanking& window, Point at);
};

}  // namespace nimbo
