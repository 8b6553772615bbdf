/*
 * Keeps one look for each distinct frame and mirroring in a table, and hands out counted holds on
 * it. The table owns the looks; when the last hold goes, `released` rebuilds the key from the
 * look's own fields and erases the entry. A look works out its window and placement once, when
 * made, but finds its piece of a page on demand, and again after pages move.
 */
#include "engine/draw/SpriteLook.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/draw/Renderer.h"

namespace nimbo {
namespace {

/// What tells one look from another. The sizes are compared by their bits, so that a key always equals itself.
struct Key {
    // A bare address is enough: the look's frame keeps the texture alive while the entry stands,
    // so no other texture can take that address.
    const Texture* texture = nullptr;
    const void* name = nullptr;
    std::array<uint32_t, 8> geometry{};
    uint8_t flags = 0;

    Key(const SpriteFrame& frame, bool flippedX, bool flippedY)
        : texture(frame.texture.get()),
          name(frame.name.view().data()),
          flags(static_cast<uint8_t>(frame.rotated | flippedX << 1 | flippedY << 2)) {
        const std::array floats{frame.area.origin.x, frame.area.origin.y, frame.area.size.width, frame.area.size.height,
                                frame.offset.x,      frame.offset.y,      frame.fullSize.width,  frame.fullSize.height};
        for (size_t i = 0; i < floats.size(); ++i) geometry[i] = std::bit_cast<uint32_t>(floats[i]);
    }

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        size_t hash = std::hash<const void*>{}(key.texture);
        const auto mix = [&](size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
        mix(std::hash<const void*>{}(key.name));
        for (const uint32_t word : key.geometry) mix(word);
        mix(key.flags);
        return hash;
    }
};

/// Never freed, so that a sprite destroyed at exit can still let go of its look.
auto& looks() {
    static auto& all = *new std::unordered_map<Key, std::unique_ptr<SpriteLook>, KeyHash>;
    return all;
}

}  // namespace

SpriteLook::Hold SpriteLook::of(SpriteFrame frame, bool flippedX, bool flippedY) {
    auto [place, made] = looks().try_emplace(Key(frame, flippedX, flippedY));
    if (made) place->second = std::make_unique<SpriteLook>(std::move(frame), flippedX, flippedY);
    return Hold(place->second.get());
}

// The frame is moved from last, after the window, the placement and the texture have been read
// from it; the order in which the members are declared sees to that.
SpriteLook::SpriteLook(SpriteFrame frame, bool flippedX, bool flippedY)
    : window_(frame.window()),
      placed_(frame.placedArea()),
      texture_(frame.texture.get()),
      flippedX_(flippedX),
      flippedY_(flippedY),
      frame_(std::move(frame)) {
    if (flippedX_) {
        window_ = window_.part({1, 0, -1, 1});
        // A trimmed picture is mirrored within the full frame: one from 10 to 40 in a width of 100
        // moves to 60 to 90.
        placed_.origin.x = frame_.fullSize.width - placed_.right();
    }
    if (flippedY_) {
        window_ = window_.part({0, 1, 1, -1});
        placed_.origin.y = frame_.fullSize.height - placed_.top();
    }
}

void SpriteLook::findPiece() const {
    piece_ = texture_ ? Renderer::pieceFor({.texture = texture_}, frame_.stored()) : nullptr;
    if (piece_) onPage_ = Renderer::onPage(*piece_, window_);
    // Set for a null result too, so that a picture without a piece is not looked up at every draw.
    pieceKnown_ = true;
    movesSeen_ = Pages::moves();
}

void SpriteLook::released(SpriteLook& look) {
    // This destroys `look` itself, so nothing may touch it afterwards.
    looks().erase(Key(look.frame_, look.flippedX_, look.flippedY_));
}

size_t SpriteLook::liveCount() {
    return looks().size();
}

}  // namespace nimbo
