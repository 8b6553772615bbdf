#pragma once

#include <array>
#include <cstdint>

namespace nimbo {

/// The kinds of bubble: four suits, a penalty, one that bursts every bubble and one that doubles the scores.
enum class BubbleType : int8_t { plain = 0, suit1, suit2, suit3, suit4, penalty, burstAll, doubleScore };

/// What each kind is: its nominal share, the seconds it takes to rise a tile, what a tap scores, and its picture.
struct GiftBubbleInfo {
    BubbleType type = BubbleType::plain;
    int8_t rate = 0;  ///< Kept as given; the draw does not follow it.
    float riseTime = 0;
    int16_t score = 0;
    int16_t posX = 0;  ///< Where it starts, in points.
    int16_t posY = 0;
    int16_t effectId = 0;

    static GiftBubbleInfo of(BubbleType type);
};

/// The kind of a draw in [0, 1): 21, 20, 20, 20, 12, 2 and 4 chances in 99.
BubbleType bubbleTypeFor(double draw);
/// A bubble of that kind, starting two tiles up at a place that `draw` in [0, 1) picks across the band from the
/// screen's left edge that is `across` wide, a tile kept clear at either end.
GiftBubbleInfo giftBubbleInfo(BubbleType type, int tile, float across, double draw);

/// The score of a run of the bubble game, which knows no nodes.
class BubbleGame {
public:
    static constexpr int suits = 4;
    static constexpr int32_t suitBonus = 50;

    enum class Hit { scored, burstAll, doubleScore, penalty };

    struct Outcome {
        Hit hit = Hit::scored;
        int16_t shown = 0;       ///< The floating number; 0 for none.
        bool penalty = false;    ///< It is drawn as a loss.
        bool suitShown = false;  ///< The suit's icon appears.
        bool bonus = false;      ///< Four suits have paid, and their icons go.
    };

    /// A tap on a bubble of that kind, or on one that has no record.
    Outcome hit(const GiftBubbleInfo* bubble);

    void setDoubleTime(bool on) { doubleTime_ = on; }
    bool doubleTime() const { return doubleTime_; }
    int32_t score() const { return score_; }
    const std::array<bool, suits>& bonusVtr() const { return bonus_; }

private:
    int32_t score_ = 0;
    bool doubleTime_ = false;
    std::array<bool, suits> bonus_{};
};

}  // namespace nimbo
