#include "engine/draw/Sprite.h"

#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/services/Files.h"

namespace nimbo {

Sprite* Sprite::fromFile(std::string_view file) {
    return fromTexture(textureCache().load(file));
}

Sprite* Sprite::fromFrame(std::string_view frameName) {
    if (const SpriteFrame* frame = frameCache().find(frameName)) return make<Sprite>(*frame);
    files().reportMissing(frameName);
    return nullptr;
}

Sprite* Sprite::fromTexture(TexturePtr texture) {
    return texture ? make<Sprite>(SpriteFrame::whole(std::move(texture))) : nullptr;
}

Sprite* Sprite::fromTexture(TexturePtr texture, Rect area) {
    return texture ? make<Sprite>(SpriteFrame::part(std::move(texture), area)) : nullptr;
}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::center);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    pieceKnown_ = false;
    placePicture();
    setSize(frame_.fullSize);
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    placePicture();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    placePicture();
}

void Sprite::placePicture() {
    window_ = frame_.window();
    placed_ = frame_.placedArea();
    if (flippedX_) {
        window_ = window_.part({1, 0, -1, 1});
        placed_.origin.x = frame_.fullSize.width - placed_.right();
    }
    if (flippedY_) {
        window_ = window_.part({0, 1, 1, -1});
        placed_.origin.y = frame_.fullSize.height - placed_.top();
    }
}

void Sprite::setShader(std::shared_ptr<Shader> shader, TexturePtr secondPicture) {
    shading_ = shader ? std::make_unique<Shading>(std::move(shader), std::move(secondPicture)) : nullptr;
    pieceKnown_ = false;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    // Another shader or blend may well show something at opacity 0.
    if (!frame_.texture || (opacity() == 0 && !shading_ && blend_ == Blend{})) return;
    const Material material{.texture = frame_.texture.get(),
                            .blend = blend_,
                            .shader = shading_ ? shading_->shader.get() : nullptr,
                            .secondTexture = shading_ ? shading_->secondPicture.get() : nullptr};
    // Written only when it changes: a store, even of the same value, would leave this part of the sprite to be
    // written back to memory every frame, and a crowded scene draws thousands of sprites.
    if (!pieceKnown_) {
        piece_ = Renderer::pieceFor(material, frame_.stored());
        pieceKnown_ = true;
    }
    renderer.picture(material, window_, placed_, toWorld, withAlpha(color(), opacity()), piece_);
}

}  // namespace nimbo
