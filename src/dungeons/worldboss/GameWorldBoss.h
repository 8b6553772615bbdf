#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeons/worldboss/WorldBossRecords.h"
#include "engine/scene/Layer.h"
#include "world/WorldLayers.h"

namespace nimbo {

class CellGrid;
class SkButton;
class SkLabelExtHTML;

/// The world boss map's panel: the damage ranking at the top right, and the result over everything when the boss
/// falls.
class GameWorldBoss : public Layer {
public:
    static constexpr int rankingTag = 1, resultTag = instanceEndTag;
    static constexpr int ownLine = 0, ranks = 3;

    GameWorldBoss();

    bool touchBegan(const Touch&) override { return onStage(); }

    /// The own line, then the lines of ranks 1 to 3.
    SkLabelExtHTML& line(int tag) const { return *lines_.at(static_cast<size_t>(tag)); }

private:
    void gameInit();
    void setRankText(int8_t rank, std::string_view name, int16_t damage);
    void onGetRankUpdateCallback(const BossRankEntry& entry);
    void onGetBossScoreCallback(const BossResult& result);

    std::array<SkLabelExtHTML*, ranks + 1> lines_{};
};

/// The boss's fall, over everything: the three figures, up to four awards and the cross that leaves the map.
class GameWorldBossExt : public Layer {
public:
    static constexpr int awardCells = 4;

    explicit GameWorldBossExt(BossResult result);

    bool touchBegan(const Touch&) override { return onStage(); }

    const std::vector<Award>& getAwardVtr() const { return result_.awards; }
    CellGrid* awards() const { return awards_; }
    SkButton* leaveButton() const { return leave_; }

private:
    void makeEndDesPanel();
    /// An award's cell, or an empty one for none.
    static Node* makeAwardForm(const Award* award);
    void onExitInstanceCallback();

    BossResult result_;
    Node* holder_ = nullptr;
    CellGrid* awards_ = nullptr;
    SkButton* leave_ = nullptr;
};

}  // namespace nimbo
