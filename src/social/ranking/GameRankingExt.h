#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

class GameRanking;
class OptionColumn;

/// The options of a tapped row, over the rankings: view, add friend and whisper. Any touch elsewhere closes them.
class GameRankingExt : public Node {
public:
    GameRankingExt(GameRanking& window, Point at);

    bool touchBegan(const Touch&) override;
    OptionColumn& column() const { return *column_; }

private:
    OptionColumn* column_ = nullptr;
};

}  // namespace nimbo
