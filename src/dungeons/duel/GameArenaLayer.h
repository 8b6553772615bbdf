#pragma once

#include <cstdint>
#include <vector>

#include "dungeons/duel/DuelRecords.h"
#include "engine/scene/Layer.h"
#include "world/WorldLayers.h"

namespace nimbo {

/// The duel map's panel: it waits for the duel's outcome, then closes every window and shows it.
class GameArenaLayer : public Layer {
public:
    static constexpr int resultTag = instanceEndTag;

    GameArenaLayer();

    bool touchBegan(const Touch&) override { return onStage(); }

private:
    void onGetInstanceArenaScoreCallBack(const ArenaScore& score);
};

/// The outcome over the whole screen, with what it brought; a tap anywhere takes the player off the duel map.
class GameArenaLayerExt : public Layer {
public:
    explicit GameArenaLayerExt(ArenaScore score);

    const std::vector<CommonGoodsInfo>& getAwardVtr() const { return score_.awards; }

    bool touchBegan(const Touch&) override { return onStage(); }
    void touchEnded(const Touch&) override { onExitInstanceCallback(); }

private:
    void makeEndDesPanel(int8_t result);
    void makeAwardsPanel(float top);
    void onExitInstanceCallback();

    ArenaScore score_;
    Node* grey_ = nullptr;
    Node* awards_ = nullptr;
};

}  // namespace nimbo
