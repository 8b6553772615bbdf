/*
 * Holds the rules of the bubble game apart from its drawing: which kind a random draw gives, where
 * a bubble starts, and what a tap does to the score. The caller passes in the draws, so the same
 * draws give the same bubbles. Each hit changes the score and the collected suits, and returns an
 * outcome that tells the caller what to show.
 */
#include "dungeons/giftbubble/BubbleGame.h"

#include <algorithm>

namespace nimbo {

GiftBubbleInfo GiftBubbleInfo::of(BubbleType type) {
    // The two zeros before the picture are the starting place, which giftBubbleInfo fills in.
    switch (type) {
        case BubbleType::suit1: return {type, 20, 0.5f, 5, 0, 0, 1064};
        case BubbleType::suit2: return {type, 20, 0.5f, 5, 0, 0, 1065};
        case BubbleType::suit3: return {type, 20, 0.5f, 5, 0, 0, 1066};
        case BubbleType::suit4: return {type, 20, 0.5f, 5, 0, 0, 1063};
        case BubbleType::penalty: return {type, 12, 0.3f, 30, 0, 0, 1067};
        case BubbleType::burstAll: return {type, 2, 0.2f, 0, 0, 0, 1068};
        case BubbleType::doubleScore: return {type, 6, 0.4f, 0, 0, 0, 1081};
        default: return {BubbleType::plain, 0, 0, 0, 0, 0, 1060};
    }
}

BubbleType bubbleTypeFor(double draw) {
    // Cuts down to a whole number from 0 to 98: a draw of 0.5 gives 49 and the third suit, 0.96
    // gives 95 and doubleScore.
    const int r = static_cast<int>(draw * 99.0);
    if (r < 0) return BubbleType::plain;
    if (r <= 20) return BubbleType::suit1;
    if (r <= 40) return BubbleType::suit2;
    if (r <= 60) return BubbleType::suit3;
    if (r <= 80) return BubbleType::suit4;
    if (r <= 92) return BubbleType::penalty;
    if (r <= 94) return BubbleType::burstAll;
    if (r <= 100) return BubbleType::doubleScore;
    return BubbleType::plain;
}

GiftBubbleInfo giftBubbleInfo(BubbleType type, int tile, float across, double draw) {
    GiftBubbleInfo bubble = GiftBubbleInfo::of(type);
    // With tiles of 32 and a band of 480, a draw of 0.5 starts the bubble at 32 + 0.5 * 416 = 240.
    bubble.posX = static_cast<int16_t>(tile + draw * (across - 2 * tile));
    bubble.posY = static_cast<int16_t>(2 * tile);
    return bubble;
}

BubbleGame::Outcome BubbleGame::hit(const GiftBubbleInfo* bubble) {
    Outcome outcome;
    if (bubble) {
        // Doubling applies to losses as well: a penalty then costs 60.
        const int16_t points = static_cast<int16_t>(doubleTime_ ? bubble->score * 2 : bubble->score);
        switch (bubble->type) {
            case BubbleType::penalty:
                outcome = {.hit = Hit::penalty, .shown = points, .penalty = true};
                score_ -= points;
                break;
            case BubbleType::doubleScore: outcome.hit = Hit::doubleScore; break;
            case BubbleType::burstAll: outcome.hit = Hit::burstAll; break;
            case BubbleType::suit1:
            case BubbleType::suit2:
            case BubbleType::suit3:
            case BubbleType::suit4:
                // The suits are numbered from 1, the array from 0. A suit already held scores
                // again but brings the bonus no nearer.
                bonus_[static_cast<size_t>(bubble->type) - 1] = true;
                outcome.shown = points;
                outcome.suitShown = true;
                score_ += points;
                break;
            default: break;
        }
    }
    // Four different suits pay once, never doubled, and start again.
    if (std::ranges::all_of(bonus_, [](bool each) { return each; })) {
        // Four different suits without doubling bring 4 * 5 + 50 = 70.
        score_ += suitBonus;
        bonus_ = {};
        outcome.bonus = true;
    }
    // A penalty of 30 at a score of 10 leaves 0, while the outcome still shows 30.
    score_ = std::max(score_, 0);
    return outcome;
}

}  // namespace nimbo
