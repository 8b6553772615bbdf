#pragma once

#include <cstdint>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "engine/scene/Layer.h"

namespace nimbo {

class BuffPacket;

/// The duel's outcome (1787). The awards are the server's to give; the panel shows the outcome only.
struct ArenaScore {
    static constexpr int8_t lost = 0, won = 1, drawn = 2;

    int8_t result = lost;
    std::vector<CommonGoodsInfo> awards;

    static ArenaScore read(BuffPacket& packet);
};

/// The duel map's panel: it waits for the duel's outcome, then closes every window and shows it.
class GameArenaLayer : public Layer {
public:
    static constexpr int resultTag = 2;

    GameArenaLayer();

    bool touchBegan(const Touch&) override { return onStage(); }

private:
    void onGetInstanceArenaScoreCallBack(const ArenaScore& score);
};

/// The outcome over the whole screen; a tap anywhere takes the player off the duel map.
class GameArenaLayerExt : public Layer {
public:
    explicit GameArenaLayerExt(ArenaScore score);

    const std::vector<CommonGoodsInfo>& getAwardVtr() const { return score_.awards; }

    bool touchBegan(const Touch&) override { return onStage(); }
    void touchEnded(const Touch&) override { onExitInstanceCallback(); }

private:
    void makeEndDesPanel(int8_t result);
    void onExitInstanceCallback();

    ArenaScore score_;
    Node* grey_ = nullptr;
};

}  // namespace nimbo
