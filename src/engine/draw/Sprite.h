#pragma once

#include <memory>

#include "engine/draw/Material.h"
#include "engine/draw/SpriteLook.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nimbo {

/// A picture, anchored at its centre. It takes the size of each picture it is given; `setSize` does not stretch it.
class Sprite : public Node {
public:
    /// Through the caches. Null, reported as missing, when there is no such picture.
    static Sprite* fromFile(std::string_view file);
    static Sprite* fromFrame(std::string_view frameName);
    /// Null for a null texture.
    static Sprite* fromTexture(TexturePtr texture);
    static Sprite* fromTexture(TexturePtr texture, Rect area);

    explicit Sprite(SpriteFrame frame = {});

    const SpriteFrame& frame() const { return look_->frame(); }
    const TexturePtr& texture() const { return frame().texture; }
    void setFrame(SpriteFrame frame);
    void setTexture(TexturePtr texture) { setFrame(SpriteFrame::whole(std::move(texture))); }
    /// Shows that part of the present texture.
    void setArea(Rect area) { setFrame(SpriteFrame::part(texture(), area)); }

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool flippedX() const { return look_->flippedX(); }
    bool flippedY() const { return look_->flippedY(); }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null restores the plain one.
    void setShader(std::shared_ptr<Shader> shader, TexturePtr secondPicture = nullptr);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Few sprites have a shader of their own.
    struct Shading {
        std::shared_ptr<Shader> shader;
        TexturePtr secondPicture;
    };

    // What drawing reads lies beside the node's own, within its first two cache lines: the frame as it is drawn is
    // kept apart, once for all the sprites that show it.
    Blend blend_;
    SpriteLook::Hold look_;
    std::unique_ptr<Shading> shading_;
};

}  // namespace nimbo
