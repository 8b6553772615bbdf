#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "dungeons/events/EventPanels.h"
#include "dungeons/giftbubble/BubbleGame.h"
#include "engine/scene/Layer.h"

namespace nimbo {

class Sprite;

/// The gift-bubble map's panel: two minutes of tapping the bubbles that rise, for a score that the server turns into
/// rewards at the end.
class GameEventDuplicate_GiftBubble : public Layer {
public:
    static constexpr int bubbleTag = 0, scoreTag = 1, numberTag = 2, overlayTag = 3;
    static constexpr int16_t gameSeconds = 120;
    static constexpr int bubblesATick = 3;
    static constexpr int burstingTag = 1000;
    static constexpr float doubleSeconds = 10;

    GameEventDuplicate_GiftBubble();

    /// Where each random draw in [0, 1) comes from.
    void useDraws(std::function<double()> draw) { draw_ = std::move(draw); }

    bool touchBegan(const Touch& touch) override;

    const BubbleGame& game() const { return game_; }
    int16_t cutDownTime() const { return cutDownTime_; }
    Node& bubbles() const { return *child(bubbleTag); }
    EventScoreBox& scoreBox() const { return *scoreBox_; }
    /// The suit icons of the score box, by suit from 1.
    Node* suitIcon(int suit) const;
    /// Null once the game has started, or before the rewards.
    EventRulesPanel* rules() const;
    EventRewardPanel* rewards() const;

private:
    void makeScorePanel();
    void makeGameStartDesPanel();
    void startPlayGameCallBack();
    void createBubbles();
    BubbleType getRandomBubbleType();
    /// `halfWidth` is half the bubble's drawn width, which keeps it clear of the HUD's buttons as it rises.
    GiftBubbleInfo getGiftBullbleInfoWithType(BubbleType type, float halfWidth = 0);
    void clearAllSprite();
    void changeCardState(BubbleType suit, bool shown);
    void resetCardState();
    void runUpAction(Sprite& bubble, const GiftBubbleInfo& info);
    BubbleGame::Outcome touchActionCallBack(Node& bubble);
    void floatNumber(Node& bubble, const BubbleGame::Outcome& outcome);
    void updateScorePanel();
    void resetDoubleTimeStatus();
    void onGetGiftBubbleInfoCallBack(const EventRewards& rewards);

    std::function<double()> draw_;
    BubbleGame game_;
    int16_t bubbleNum_ = -1;
    int16_t cutDownTime_ = gameSeconds;
    bool everHadBubbles_ = false;
    std::map<int16_t, GiftBubbleInfo> bubbleMap_;
    EventScoreBox* scoreBox_ = nullptr;
    std::array<Node*, BubbleGame::suits> suitIcons_{};
};

}  // namespace nimbo
