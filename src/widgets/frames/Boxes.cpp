/*
 * Builds three kinds of resizable frame, each from one texture taken from the cache. They differ
 * in how they meet a size: one stretches the middle of a nine-slice, one rounds down to whole
 * tiles, and one stretches only the middle third of a bar. Each constructor ends in the box's own
 * resize method, so a new box and a resized one are laid out by the same code.
 */
#include "widgets/frames/Boxes.h"

#include <algorithm>

#include "engine/draw/Caches.h"

namespace nimbo {

SkDecoratedBox* SkDecoratedBox::create(std::string_view file, Size size, float insetA, float insetB) {
    TexturePtr texture = textureCache().load(file);
    if (!texture) return nullptr;
    // Zero stands for the default, so an inset of exactly 0 cannot be asked for. A 60 x 60 picture
    // gives a square that starts 20 in and is 20 wide.
    if (insetA == 0) insetA = std::floor(texture->size().width / 3);
    if (insetB == 0) insetB = std::floor(texture->size().height / 3);
    return make<SkDecoratedBox>(SpriteFrame::whole(std::move(texture)), Rect{insetA, insetA, insetB, insetB}, size);
}

SkDecoratedBox::SkDecoratedBox(SpriteFrame frame, Rect middle, Size size)
    : slices_(add(make<NineSlice>(std::move(frame), middle), {.anchor = anchor::bottomLeft})) {
    setAnchor(anchor::center);
    resize(size);
}

void SkDecoratedBox::resize(Size size) {
    setSize(size);
    slices_->setSize(size);
}

DecoratedBox* DecoratedBox::decoratedBoxWithFile(std::string_view file, Size size) {
    const TexturePtr texture = textureCache().load(file);
    return texture ? make<DecoratedBox>(texture, size) : nullptr;
}

// The base starts with an empty size, and the real one follows once tile() is there to round it
// by.
DecoratedBox::DecoratedBox(const TexturePtr& texture, Size size) : TiledPanel(texture, texture->size() / 3, {}) {
    setAnchor(anchor::center);
    resizeToWidth(size);
}

void DecoratedBox::resizeToWidth(Size size) {
    // With cells of 20, a length of 75 becomes 60, and a length of 10 becomes 40, the two corners.
    const auto wholeCells = [](float length, float cell) { return std::max(2.f, std::floor(length / cell)) * cell; };
    setSize({wholeCells(size.width, tile().width), wholeCells(size.height, tile().height)});
}

SkStretchBox* SkStretchBox::stretchBoxWithFile(std::string_view file, float width) {
    const TexturePtr texture = width < 0 ? nullptr : textureCache().load(file);
    return texture ? make<SkStretchBox>(texture, width) : nullptr;
}

SkStretchBox::SkStretchBox(const TexturePtr& texture, float width) : cap_(texture->size().width / 3) {
    const auto addThird = [&](float left) {
        return add(Sprite::fromTexture(texture, {left, 0, cap_, texture->size().height}),
                   {.at = {left, 0}, .anchor = anchor::bottomLeft});
    };
    addThird(0);
    middle_ = addThird(cap_);
    rightCap_ = addThird(2 * cap_);
    setAnchor(anchor::center);
    // Needs `middle_` and `rightCap_`, so it comes after all three thirds are added.
    resizeToWidth(width);
}

void SkStretchBox::resizeToWidth(float width) {
    // With caps of 10, a width of 50 leaves a stretch of 30: the middle is scaled by 3 and the
    // right cap starts at 40. A width of 15 leaves 0: the middle is hidden, the caps touch, and
    // the box is 20 wide.
    const float stretch = std::max(0.f, width - 2 * cap_);
    setSize({stretch + 2 * cap_, middle_->height()});
    middle_->setVisible(stretch > 0);
    middle_->setScale(stretch / cap_, 1);
    rightCap_->setX(cap_ + stretch);
}

}  // namespace nimbo
