#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace nimbo {

class SkButton;

/// The attack and jump buttons in the lower right corner. What a press does is the sprite manager's business; the pad
/// only tells it. In skill mode the skill column stands just right of the pad, at `columnTag`.
class GameShortcut : public Node {
public:
    static constexpr float padWidth = 115, padHeight = 120;
    static constexpr int buttonsTag = 1, attackTag = 0, jumpTag = 1, columnTag = 1000;

    GameShortcut();

    SkButton* attackButton() const { return attack_; }
    SkButton* jumpButton() const { return jump_; }
    /// While a finger holds the jump button down.
    bool isEnterJumpBtn() const;

    std::function<void()> onAttack;
    std::function<void()> onJump;

    /// Greys the button out and sweeps its cooldown over it; it comes back when the sweep ends.
    static void progressRadial(SkButton& button, float seconds);
    /// Whether a sweep runs over the button.
    static bool isCd(const SkButton& button);

private:
    SkButton* attack_;
    SkButton* jump_;
};

}  // namespace nimbo
