#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "dungeons/events/EventPanels.h"
#include "engine/scene/Layer.h"

namespace nimbo {

struct Tilt;

enum class TreasureType : int8_t { plainChest = 0, specialChest = 1, harmful = 2, beneficial = 3 };

/// The kind that a roll of 0 to 98 falls on: mostly plain chests, now and then a special one, a few of the others.
TreasureType treasureTypeOf(int roll);

/// One falling treasure: where it starts, how fast it falls and what it does to the role that catches it.
struct DropTreasureInfo {
    TreasureType type = TreasureType::plainChest;
    int8_t chance = 0;      ///< Carried; the draw goes by `treasureTypeOf`.
    float fallTime = 0.5f;  ///< Seconds to fall one tile.
    int16_t posX = 0;
    int16_t posY = 0;
    int8_t effectValue = 0;    ///< A stun on, or the speed factor.
    int8_t effectSeconds = 0;  ///< How long the effect lasts.

    /// `across` from 0 to 1 picks the start along the top of the screen, a tile in from either side.
    static DropTreasureInfo getDropTreasureInfoWithType(TreasureType type, float tile, Size screen, float across);
    /// Points that it falls each second.
    float fallPerSecond(float tile) const { return tile / fallTime; }
};

/// The falling-treasure game of its event map: the rules and a start button, then two minutes of treasures falling
/// from the top of the screen, three a second, that the role catches by walking into them as the device is tilted.
/// Chests score, a special chest asks the server for a prize, a harmful treasure stuns and a helpful one doubles the
/// speed. At the end the score goes to the server, whose rewards are shown with the way out.
class GameEventDuplicate_DropTreasure : public Layer {
public:
    static constexpr int16_t gameSeconds = 120;
    static constexpr int perSecond = 3;
    enum Child { treasuresTag = 0, scoreTag = 1, holderTag = 2 };

    GameEventDuplicate_DropTreasure();

    bool touchBegan(const Touch&) override { return onStage(); }

    int16_t getCutDownTime() const { return cutDownTime_; }
    int16_t getTreasureNum() const { return treasureNum_; }
    int32_t getAllScore() const { return allScore_; }
    const std::map<int16_t, DropTreasureInfo>& treasures() const { return treasures_; }
    bool running() const { return running_; }

    /// The falling pictures, tagged by their treasure's key.
    Node& fallingTreasures() const { return *falling_; }
    EventScoreBox& scoreBox() const { return *scoreBox_; }
    /// The rules before the game, or null.
    EventRulesPanel* rulesPanel() const;
    /// The rewards after it, or null.
    EventRewardPanel* rewardPanel() const;

    void startPlayGameCallBack();

private:
    void makeGameStartDesPanel();
    void createDropTreasure();
    void runDropAction(Node& picture, const DropTreasureInfo& treasure, float tile);
    void collisionDetectionBetweenRoleAndTreasure();
    void catchTreasure(const DropTreasureInfo& treasure);
    void steer(const Tilt& tilt);
    void resetRoleVertigo();
    void resetRoleSpeed();
    void endGame();
    void updateScorePanel();
    void onGetGiftBubbleInfoCallBack(const EventRewards& rewards);

    int16_t cutDownTime_ = gameSeconds;
    int16_t treasureNum_ = -1;
    int32_t allScore_ = 0;
    bool running_ = false;
    std::map<int16_t, DropTreasureInfo> treasures_;
    std::vector<CommonGoodsInfo> goods_;

    Node* falling_ = nullptr;
    EventScoreBox* scoreBox_ = nullptr;
    Node* holder_ = nullptr;
};

}  // namespace nimbo
