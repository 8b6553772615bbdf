/*
 * Finds the wait overlay by walking the running scene's children each time instead of keeping a
 * pointer, so an overlay that timed out or went away with its scene is simply not found.
 */
#include "widgets/popup/GameGc.h"

#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/TouchPriority.h"

namespace nimbo {
namespace {

constexpr int spinnerEffect = 1050;
constexpr float patienceSeconds = 10;

}  // namespace

GameGc::GameGc(int messageId) : ColorLayer(withAlpha(color::black, 128)), anID(messageId) {
    GameEffectCache::playCartoon_UnRecycle(this, spinnerEffect, {.frameDelay = 0.05f, .scale = 2});
    listenForTouches({.priority = priority::waitOverlay});
    after(patienceSeconds, [this] { detach(); });
}

GameGc* GameGc::current() {
    if (const Scene* scene = stage().scene()) {
        // Not by tag: a pop-up may share the slot.
        for (Node* node : scene->children()) {
            if (auto* overlay = dynamic_cast<GameGc*>(node)) return overlay;
        }
    }
    return nullptr;
}

// Removing the old overlay first gives the new id its full ten seconds and leaves `current` one
// overlay to find.
void GameGc::show(int messageId) {
    disappear();
    if (Scene* scene = stage().scene()) scene->add(make<GameGc>(messageId), {.z = topSlot, .tag = topSlot});
}

// A reply to an earlier request leaves a newer wait alone: with the overlay up for 7,
// `disappear(5)` does nothing.
void GameGc::disappear(int messageId) {
    if (GameGc* overlay = current(); overlay && overlay->anID == messageId) overlay->detach();
}

void GameGc::disappear() {
    if (GameGc* overlay = current()) overlay->detach();
}

}  // namespace nimbo
