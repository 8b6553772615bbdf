#pragma once

#include "engine/base/CountedHold.h"
#include "engine/draw/Pages.h"
#include "engine/draw/Texture.h"

namespace nimbo {

class PagePiece;

/// A frame as sprites draw it, mirrored or not. It is kept once for every sprite that shows that frame in that way,
/// and a sprite holds only a pointer to it: a crowded scene draws thousands of sprites a frame, most of them of a few
/// frames, and the processor's caches hold few sprites but all of their looks.
class SpriteLook {
public:
    /// The last hold lets the look go. Only the main thread draws, so the count is a plain one.
    using Hold = CountedHold<SpriteLook>;

    /// The one look of that frame so mirrored.
    static Hold of(SpriteFrame frame, bool flippedX, bool flippedY);

    SpriteLook(SpriteFrame frame, bool flippedX, bool flippedY);
    SpriteLook(const SpriteLook&) = delete;
    SpriteLook& operator=(const SpriteLook&) = delete;

    /// Null for an empty frame.
    Texture* texture() const { return texture_; }
    /// Where the picture is drawn from in its texture, and where to in the untrimmed frame, as it is mirrored.
    const TextureWindow& window() const { return window_; }
    const Rect& placed() const { return placed_; }
    /// The piece of a page that the picture is drawn from when no shader of its own reads it, or null. A larger
    /// texture's frames are copied into pages as they are first drawn, so it is looked up then.
    const PagePiece* piece() const {
        if (!pieceKnown_ || movesSeen_ != Pages::moves()) findPiece();
        return piece_;
    }
    /// The window mapped into the piece's page, once there is a piece.
    const TextureWindow& onPage() const { return onPage_; }

    const SpriteFrame& frame() const { return frame_; }
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }

    /// Looks alive in the process.
    static size_t liveCount();

private:
    friend class CountedHold<SpriteLook>;
    static void released(SpriteLook& look);
    void findPiece() const;

    // What drawing reads comes first, within two cache lines.
    TextureWindow window_;
    Rect placed_;
    Texture* texture_ = nullptr;
    mutable const PagePiece* piece_ = nullptr;
    mutable TextureWindow onPage_;
    mutable bool pieceKnown_ = false;
    /// Pictures move between pages between frames, and where this one lies is looked up again after a move.
    mutable uint32_t movesSeen_ = 0;
    bool flippedX_ = false;
    bool flippedY_ = false;
    int holds_ = 0;
    SpriteFrame frame_;
};

}  // namespace nimbo
