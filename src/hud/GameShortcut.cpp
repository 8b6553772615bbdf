/*
 * Builds the attack and jump buttons and runs the cooldown sweep that can be laid over a button.
 * Presses are passed to onAttack and onJump, which are looked up at each press and so may be set
 * or changed after construction. The sweep node is itself the record of a cooldown: progressRadial
 * adds it, isCd looks for it, and the attack button stays silent while it is there.
 */
#include "hud/GameShortcut.h"

#include <algorithm>

#include "engine/draw/Caches.h"
#include "engine/draw/ProgressSprite.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

constexpr int sweepTag = 1;

SkButton* padButton(std::string_view normal, std::string_view pressed, std::function<void()> click) {
    return getButtonFromSpriteFrameCache({.normal = HD_PNG(normal),
                                          .pressed = HD_PNG(pressed),
                                          .priority = priority::window,
                                          .onClick = std::move(click)});
}

}  // namespace

GameShortcut::GameShortcut() {
    setSize({padWidth, padHeight});
    auto* buttons = add(make<Node>(), {.z = buttonsTag, .tag = buttonsTag});
    buttons->setSize(size());
    attack_ = padButton("attack", "attack_1", [this] {
        if (onAttack && !isCd(*attack_)) onAttack();
    });
    jump_ = padButton("jump", "jump_1", [this] {
        if (onJump) onJump();
    });
    // Both buttons keep to the pad's right edge, attack in the lower corner and jump in the upper
    // one, whatever the size of their pictures.
    buttons->add(attack_, {.at = {padWidth - attack_->width() / 2, attack_->height() / 2}, .tag = attackTag});
    buttons->add(
        jump_, {.at = {padWidth - jump_->width() / 2, padHeight - jump_->height() / 2}, .z = jumpTag, .tag = jumpTag});
}

bool GameShortcut::isEnterJumpBtn() const {
    return jump_->getState() == ButtonState::pressed;
}

void GameShortcut::progressRadial(SkButton& button, float seconds) {
    button.setDisable(true);
    // A new cooldown replaces a running sweep instead of lying over it.
    button.removeTagged(sweepTag);
    const SpriteFrame* frame = frameCache().find(HD_PNG("progressRadial"));
    // Called for its effect on the frame cache, not for the sprite it returns; the lookup is then
    // repeated.
    if (!frame) getSpriteWithFileNameFromCache(HD_PNG("progressRadial"));
    frame = frameCache().find(HD_PNG("progressRadial"));
    auto* sweep = frame ? make<ProgressSprite>(*frame, Fill::counterClockwise) : nullptr;
    // The button may be gone before the cooldown ends, so the callbacks hold it weakly and check
    // it first.
    Weak<SkButton> owner(&button);
    if (sweep) {
        sweep->setPercent(100);
        button.add(sweep, {.z = sweepTag, .tag = sweepTag});
        // Runs from a full disc at 100 down to 0. A negative time counts as 0.
        sweep->run(act::sequence({act::progress(std::max(seconds, 0.f), 100, 0), act::call([owner] {
                                      if (!owner) return;
                                      owner->removeTagged(sweepTag);
                                      owner->setDisable(false);
                                  })}));
        return;
    }
    // With no picture to sweep, a plain timer gives the button back. isCd stays false meanwhile,
    // and only the disabled state holds presses off.
    button.after(seconds, [owner] {
        if (owner) owner->setDisable(false);
    });
}

bool GameShortcut::isCd(const SkButton& button) {
    return button.child(sweepTag) != nullptr;
}

}  // namespace nimbo
