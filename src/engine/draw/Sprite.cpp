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
    window_ = frame_.window();
    placed_ = frame_.placedArea();
    setSize(frame_.fullSize);
}

void Sprite::setShader(std::shared_ptr<Shader> shader, TexturePtr secondPicture) {
    shader_ = std::move(shader);
    secondPicture_ = std::move(secondPicture);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    // Another shader or blend may well show something at opacity 0.
    if (opacity() == 0 && !shader_ && blend_ == Blend{}) return;
    TextureWindow window = window_;
    Rect area = placed_;
    if (flippedX_) {
        window = window.part({1, 0, -1, 1});
        area.origin.x = frame_.fullSize.width - area.right();
    }
    if (flippedY_) {
        window = window.part({0, 1, 1, -1});
        area.origin.y = frame_.fullSize.height - area.top();
    }
    renderer.picture({frame_.texture.get(), blend_, shader_.get(), secondPicture_.get()}, window, area, toWorld,
                     withAlpha(color(), opacity()), frame_.stored());
}

}  // namespace nimbo
