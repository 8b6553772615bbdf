/*
 * Hangs effect sprites on a parent node under a tag, built from numbered frame sheets or from
 * single pictures. For a numbered effect, framesOf collects the frames, addEffect puts up a sprite
 * with the first one, and an action flips through them all. No list of running effects is kept:
 * the parent's children are the only record, so isCartoonPlaying goes by the tag alone.
 */
#include "widgets/GameEffectCache.h"

#include <fmt/format.h>

#include "engine/draw/Caches.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr int playAction = 0;

Sprite* addEffect(Node* parent, const std::vector<SpriteFrame>& frames, const EffectOptions& options) {
    if (!parent || frames.empty()) return nullptr;
    auto* sprite = make<Sprite>(frames.front());
    sprite->setFlippedX(options.flip);
    return parent->add(sprite, {.at = options.at.value_or(parent->size().center()),
                                .anchor = options.anchor,
                                .z = options.tag,
                                .tag = options.tag,
                                .scale = options.scale});
}

}  // namespace

std::vector<SpriteFrame> GameEffectCache::framesOf(int effect) {
    std::vector<SpriteFrame> frames;
    if (effect < 1) return frames;
    loadSheet(fmt::format("effect/effect_{}", effect));
    // Frames count from 00 without a gap: effect 7 asks for effect_7_00.png, effect_7_01.png and
    // so on, and the first name not found ends the list.
    while (const SpriteFrame* frame = frameCache().find(fmt::format("effect_{}_{:02}.png", effect, frames.size()))) {
        frames.push_back(*frame);
    }
    return frames;
}

Sprite* GameEffectCache::playCartoon_UnRecycle(Node* parent, int effect, const EffectOptions& options) {
    std::vector<SpriteFrame> frames = framesOf(effect);
    Sprite* sprite = addEffect(parent, frames, options);
    // The frames may be moved only here, after addEffect has read the first.
    if (sprite) sprite->run(act::forEver(act::flipBook(std::move(frames), options.frameDelay)));
    return sprite;
}

Sprite* GameEffectCache::playCartoon_Recycle(Node* parent, int effect, const EffectOptions& options,
                                             std::function<void()> onEnd) {
    std::vector<SpriteFrame> frames = framesOf(effect);
    Sprite* sprite = addEffect(parent, frames, options);
    if (!sprite) return nullptr;
    // The sprite goes before onEnd is called, so onEnd can start another effect with the same tag
    // without meeting this one.
    const auto finish = [sprite, onEnd = std::move(onEnd)] {
        sprite->detach();
        if (onEnd) onEnd();
    };
    sprite->run(act::sequence({act::flipBook(std::move(frames), options.frameDelay), act::call(finish)}), playAction);
    return sprite;
}

void GameEffectCache::onCartoonRecycle(Node* sprite) {
    if (sprite) sprite->detach();
}

bool GameEffectCache::isCartoonPlaying(Node* parent, int tag, bool remove) {
    Node* sprite = parent ? parent->child(tag) : nullptr;
    if (remove) onCartoonRecycle(sprite);
    // After a removal the pointer is only compared, not followed, as the node may be gone.
    return sprite != nullptr;
}

Sprite* GameEffectCache::playCartoon_Coin_Recycle(Node* parent, int tag, std::string_view name, Point move,
                                                  float seconds) {
    Sprite* coin = parent ? getSprite(name) : nullptr;
    if (!coin) return nullptr;
    parent->add(coin, {.at = {parent->width() / 2, coin->height() / 2}, .z = tag, .tag = tag});
    // Four timed steps share the time: 2 seconds give 0.5 each for out, rest, back and rest.
    const float beat = seconds / 4;
    coin->run(act::sequence(
                  {act::moveBy(beat, move), act::wait(beat), act::moveBy(beat, -move), act::wait(beat), act::detach()}),
              playAction);
    return coin;
}

Sprite* GameEffectCache::playCartoon_Flower_Recycle(Node* parent, int tag, std::string_view name, float seconds) {
    Sprite* flower = parent ? getSprite(name) : nullptr;
    if (!flower) return nullptr;
    parent->add(flower, {.at = parent->size().center(), .z = tag, .tag = tag});
    flower->setOpacity(0);
    // Three steps of a quarter each: with 2 seconds the flower is gone after 1.5.
    const float beat = seconds / 4;
    flower->run(act::sequence({act::fadeIn(beat), act::wait(beat), act::fadeOut(beat), act::detach()}), playAction);
    return flower;
}

void GameEffectCache::purgeInstance() {
    frameCache().dropUnused();
}

}  // namespace nimbo
