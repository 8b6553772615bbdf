#pragma once

#include <memory>

#include "engine/draw/Material.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nimbo {

class PagePiece;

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
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }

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

    /// Where the picture is drawn from, and to, as it is mirrored.
    void placePicture();

    // What each frame's drawing reads comes first and is kept small: a crowded scene draws thousands of sprites a
    // frame, and the caches hold few of them.
    TextureWindow window_;
    Rect placed_;
    const PagePiece* piece_ = nullptr;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool pieceKnown_ = false;  ///< Whether `piece_` has been looked up for this frame and shader.
    std::unique_ptr<Shading> shading_;
    SpriteFrame frame_;
};

}  // namespace nimbo
