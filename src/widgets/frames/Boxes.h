#pragma once

#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "widgets/frames/TiledPanel.h"

// Frames made from one picture file each, anchored at their centres; null when the file cannot be had.

namespace nimbo {

/// A panel whose middle is stretched.
class SkDecoratedBox : public Node {
public:
    /// The stretched square lies `insetA` from the picture's left and top and is `insetB` wide; they default to a third
    /// of the picture's width and of its height.
    static SkDecoratedBox* create(std::string_view file, Size size, float insetA = 0, float insetB = 0);

    SkDecoratedBox(SpriteFrame frame, Rect middle, Size size);

    void resize(Size size);
    void setBoxOpracty(uint8_t opacity) { slices_->setOpacity(opacity); }

private:
    NineSlice* slices_;
};

/// A panel of whole cells, each a ninth of the picture; its size is rounded down to them.
class DecoratedBox : public TiledPanel {
public:
    static DecoratedBox* decoratedBoxWithFile(std::string_view file, Size size);

    DecoratedBox(const TexturePtr& texture, Size size);

    /// Never less than its four corners.
    void resizeToWidth(Size size);
};

/// A bar of two caps and a stretched middle, each a third of the picture.
class SkStretchBox : public Node {
public:
    /// Null for a negative width too.
    static SkStretchBox* stretchBoxWithFile(std::string_view file, float width);

    SkStretchBox(const TexturePtr& texture, float width);

    /// Never narrower than its caps.
    void resizeToWidth(float width);

private:
    float cap_;
    Sprite* middle_;
    Sprite* rightCap_;
};

}  // namespace nimbo
