/*
 * Makes sprites that draw through a fragment shader of their own or show a canvas. The create
 * functions check what they are given, while the constructors take it for granted.
 */
#include "widgets/ShaderSprites.h"

#include "engine/draw/Caches.h"

namespace nimbo {
namespace {

// The weights add up to 1, so white stays white, and pure green gives a grey of 0.587.
constexpr std::string_view greyShader = R"(
void main() {
    vec4 texel = texture2D(picture, uv);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

// One uv serves both pictures, which stretches the mask over the picture; where the mask's alpha
// is 0.5, colour and alpha are both halved.
constexpr std::string_view maskShader = R"(
void main() {
    gl_FragColor = tint * texture2D(picture, uv) * texture2D(secondPicture, uv).a;
})";

SkMaskSprite* masked(TexturePtr picture, const Sprite* mask) {
    return picture && mask && mask->texture() ? make<SkMaskSprite>(std::move(picture), mask->texture()) : nullptr;
}

}  // namespace

BYGraySprite* BYGraySprite::create(std::string_view file) {
    TexturePtr texture = textureCache().load(file);
    return texture ? make<BYGraySprite>(SpriteFrame::whole(std::move(texture))) : nullptr;
}

BYGraySprite::BYGraySprite(SpriteFrame frame) : Sprite(std::move(frame)) {
    setShader(Shader::fromSource(greyShader));
}

SkMaskSprite* SkMaskSprite::create(std::string_view file, const Sprite* mask) {
    return masked(textureCache().load(file), mask);
}

SkMaskSprite* SkMaskSprite::create(const Sprite* picture, const Sprite* mask) {
    return picture ? masked(picture->texture(), mask) : nullptr;
}

SkMaskSprite::SkMaskSprite(TexturePtr picture, TexturePtr mask) : Sprite(SpriteFrame::whole(std::move(picture))) {
    setShader(Shader::fromSource(maskShader), std::move(mask));
}

SkRenderTextureSprite* SkRenderTextureSprite::create(Canvas* canvas) {
    return canvas ? make<SkRenderTextureSprite>(*canvas) : nullptr;
}

// The Ref keeps the canvas alive as long as the sprite.
SkRenderTextureSprite::SkRenderTextureSprite(Canvas& canvas) : Sprite(canvas.frame()), canvas_(&canvas) {}

}  // namespace nimbo
