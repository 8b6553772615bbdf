#pragma once

#include "engine/draw/Material.h"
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

    const SpriteFrame& frame() const { return frame_; }
    const TexturePtr& texture() const { return frame_.texture; }
    void setFrame(SpriteFrame frame);
    void setTexture(TexturePtr texture) { setFrame(SpriteFrame::whole(std::move(texture))); }
    /// Shows that part of the present texture.
    void setArea(Rect area) { setFrame(SpriteFrame::part(frame_.texture, area)); }

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null restores the plain one.
    void setShader(std::shared_ptr<Shader> shader, TexturePtr secondPicture = nullptr);
    const std::shared_ptr<Shader>& shader() const { return shader_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    // What each frame's drawing reads comes first, to share cache lines with the node.
    TextureWindow window_;
    Rect placed_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::shared_ptr<Shader> shader_;
    TexturePtr secondPicture_;
    SpriteFrame frame_;
};

}  // namespace nimbo
