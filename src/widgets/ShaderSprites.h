#pragma once

#include "engine/draw/Canvas.h"

// The engine rebuilds shaders after the GL context is lost, so these need no care on the way back to the foreground.
// Each `create` gives null when something it needs is missing.

namespace nimbo {

/// A picture in grey tones. Its colour and opacity have no effect.
class BYGraySprite : public Sprite {
public:
    static BYGraySprite* create(std::string_view file);

    explicit BYGraySprite(SpriteFrame frame);
};

/// A whole texture seen through the alpha of another, which is stretched over it.
class SkMaskSprite : public Sprite {
public:
    static SkMaskSprite* create(std::string_view file, const Sprite* mask);
    static SkMaskSprite* create(const Sprite* picture, const Sprite* mask);

    SkMaskSprite(TexturePtr picture, TexturePtr mask);
};

/// Shows what is painted on a canvas, now and later.
class SkRenderTextureSprite : public Sprite {
public:
    static SkRenderTextureSprite* create(Canvas* canvas);

    explicit SkRenderTextureSprite(Canvas& canvas);

    Canvas& canvas() const { return *canvas_; }

private:
    Ref<Canvas> canvas_;
};

}  // namespace nimbo
