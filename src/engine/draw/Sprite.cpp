/*
 * Makes sprites from files, named frames or textures, and draws them through a look shared by
 * sprites of the same frame and mirroring. A look is not altered here: a new frame or mirroring
 * fetches another one, which replaces the one held. Drawing takes one of three ways, by whether
 * the sprite has a shader, and whether its picture lies in a page and is smoothed.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Caches.h"
#include "engine/draw/GpuState.h"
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

Sprite::Sprite(SpriteFrame frame) : look_(SpriteLook::of(std::move(frame), false, false)) {
    setAnchor(anchor::center);
    setSize(look_->frame().fullSize);
}

void Sprite::setFrame(SpriteFrame frame) {
    // The mirroring is read from the old look, so a new picture stays mirrored as the last one
    // was.
    look_ = SpriteLook::of(std::move(frame), flippedX(), flippedY());
    setSize(look_->frame().fullSize);
}

void Sprite::setFlippedX(bool flipped) {
    // `frame()` refers into the present look, which may go when it is replaced; `of` takes the
    // frame by value, so the copy is made first.
    if (flipped != flippedX()) look_ = SpriteLook::of(frame(), flipped, flippedY());
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped != flippedY()) look_ = SpriteLook::of(frame(), flippedX(), flipped);
}

void Sprite::setShader(std::shared_ptr<Shader> shader, TexturePtr secondPicture) {
    shading_ = shader ? std::make_unique<Shading>(std::move(shader), std::move(secondPicture)) : nullptr;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    const SpriteLook& look = *look_;
    // Another shader or blend may well show something at opacity 0.
    if (!look.texture() || (opacity() == 0 && !shading_ && blend_ == Blend{})) return;
    const Rgba tint = withAlpha(color(), opacity());
    if (shading_) {
        const Material material{.texture = look.texture(),
                                .blend = blend_,
                                .shader = shading_->shader.get(),
                                .secondTexture = shading_->secondPicture.get()};
        return renderer.picture(material, look.window(), look.placed(), toWorld, tint, nullptr);
    }
    // `piece()` has to come before `onPage()`, since the lookup it may make is what fills in the
    // mapped window.
    const PagePiece* piece = look.piece();
    if (piece && look.texture()->state().filter != Filter::nearest) {
        return renderer.pictureOnPage(*piece, blend_, look.onPage(), look.placed(), toWorld, tint);
    }
    renderer.picture({.texture = look.texture(), .blend = blend_}, look.window(), look.placed(), toWorld, tint, piece);
}

}  // namespace nimbo
