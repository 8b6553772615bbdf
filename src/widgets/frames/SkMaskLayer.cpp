/*
 * Makes a cover with holes out of plain rectangles: the window starts as one piece, and each hole
 * cuts the pieces left so far into smaller ones. scratchOff() records a hole, and for a sprite
 * also adds the tinted copy at once; the colour layers come only in end(), which reads the
 * recorded holes. Later changes of colour or opacity go to the layers and copies already there,
 * without cutting again.
 */
#include "widgets/frames/SkMaskLayer.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace nimbo {
namespace {

/// Up to four pieces: full-height strips left and right of the cut, and strips below and above it as wide as both.
void split(const Rect& piece, const Rect& cut, std::vector<Rect>& out) {
    // A cut that only touches the piece, or misses it, leaves it whole.
    if (!strictIntersect(cut, piece)) return out.push_back(piece);
    if (const float left = cut.left() - piece.left(); left > 0)
        out.push_back({piece.origin, {left, piece.size.height}});
    if (const float right = piece.right() - cut.right(); right > 0) {
        out.push_back({cut.right(), piece.bottom(), right, piece.size.height});
    }
    // The strips below and above span only the cut's own width inside the piece, so they do not
    // overlap the side strips. A piece of 480 x 320 at the origin with a cut of 200 x 100 at (100,
    // 50) gives 100 x 320 on the left, 180 x 320 on the right, 200 x 50 below and 200 x 170 above.
    const float x = std::max(piece.left(), cut.left());
    const float width = std::min(piece.right(), cut.right()) - x;
    if (width < 0) return;
    if (const float below = cut.bottom() - piece.bottom(); below > 0) out.push_back({x, piece.bottom(), width, below});
    if (const float above = piece.top() - cut.top(); above > 0) out.push_back({x, cut.top(), width, above});
}

uint8_t share(uint8_t value, uint8_t of) {
    // Multiplies as fractions of 255 and drops the remainder: 200 of 255 stays 200, and 200 of 128
    // gives 100.
    return static_cast<uint8_t>(static_cast<double>(value) * (static_cast<double>(of) / 255));
}

}  // namespace

bool strictIntersect(const Rect& a, const Rect& b) {
    return !(a.right() <= b.left() || b.right() <= a.left() || a.top() <= b.bottom() || b.top() <= a.bottom());
}

bool SkRectCMP(const Rect& a, const Rect& b) {
    return a.bottom() != b.bottom() ? a.bottom() < b.bottom() : a.left() < b.left();
}

std::vector<Rect> split(const Rect& whole, const std::vector<Rect>& cuts) {
    std::vector<Rect> pieces{whole};
    for (const Rect& cut : cuts) {
        std::vector<Rect> next;
        // Each cut is applied to what the earlier ones left, so cuts may overlap or repeat.
        for (const Rect& piece : pieces) split(piece, cut, next);
        pieces = std::move(next);
    }
    merge(pieces);
    return pieces;
}

void merge(std::vector<Rect>& pieces) {
    // Sorting puts a piece directly before its right-hand neighbour on the same row, which is why
    // the loop need compare only adjacent entries.
    std::sort(pieces.begin(), pieces.end(), SkRectCMP);
    for (size_t i = 0; i + 1 < pieces.size();) {
        Rect& piece = pieces[i];
        const Rect& next = pieces[i + 1];
        if (piece.right() == next.left() && piece.bottom() == next.bottom() && piece.top() == next.top()) {
            // `next` refers into the vector, so its width is taken before the erase. The index
            // stays put after a join, so that a run of three or more becomes one piece.
            piece.size.width += next.size.width;
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

SkMaskLayer::SkMaskLayer(Rgba color) : base_(color) {}

Rgb SkMaskLayer::modifiedColor() const {
    return {share(base_.r, color().r), share(base_.g, color().g), share(base_.b, color().b)};
}

uint8_t SkMaskLayer::modifiedOpacity() const {
    return share(base_.a, opacity());
}

void SkMaskLayer::begin() {
    clearAll();
    scratched_.clear();
}

void SkMaskLayer::scratchOff(Rect world) {
    scratched_.push_back(world);
}

void SkMaskLayer::scratchOff(const Sprite& sprite) {
    scratchOff(sprite.worldBounds());
    addSprite(sprite);
}

void SkMaskLayer::end() {
    // Adds to whatever cover is there, so a second call needs clearAll() or begin() first, or the
    // layers would lie double.
    for (const Rect& piece : split(Rect{{}, windowSize()}, scratched_)) addColorLayer(piece);
}

void SkMaskLayer::clearAll() {
    // The exchange empties the member first, and the temporary list holds a reference to each
    // layer until the loop is over.
    for (const auto& layer : std::exchange(colorLayers_, {})) layer->detach();
    for (const auto& sprite : std::exchange(sprites_, {})) sprite->detach();
}

void SkMaskLayer::setColor(Rgb color) {
    // Must come first, as modifiedColor() reads the node's colour.
    Node::setColor(color);
    for (const auto& layer : colorLayers_) layer->setColor(modifiedColor());
    for (const auto& sprite : sprites_) sprite->setColor(modifiedColor());
}

void SkMaskLayer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& layer : colorLayers_) layer->setOpacity(modifiedOpacity());
    for (const auto& sprite : sprites_) sprite->setOpacity(modifiedOpacity());
}

void SkMaskLayer::addColorLayer(Rect area) {
    const Rgb tint = modifiedColor();
    auto* layer =
        add(make<ColorLayer>(Rgba{tint.r, tint.g, tint.b, modifiedOpacity()}, area.size), {.at = area.origin});
    colorLayers_.emplace_back(layer);
}

void SkMaskLayer::addSprite(const Sprite& source) {
    SpriteFrame frame = source.frame();
    // Treats the used area of the frame as the whole picture, without the offset and full size
    // that a trimmed frame carries.
    frame.offset = {};
    frame.fullSize = frame.area.size;
    auto* copy = add(make<Sprite>(std::move(frame)), {.at = source.position()});
    copy->setScale(source.scaleX(), source.scaleY());
    copy->setColor(modifiedColor());
    copy->setOpacity(modifiedOpacity());
    sprites_.emplace_back(copy);
}

}  // namespace nimbo
