#pragma once

#include <utility>

#include "engine/draw/Texture.h"

namespace nimbo {

class PagePiece;

/// A frame as sprites draw it, mirrored or not. It is kept once for every sprite that shows that frame in that way,
/// and a sprite holds only a pointer to it: a crowded scene draws thousands of sprites a frame, most of them of a few
/// frames, and the processor's caches hold few sprites but all of their looks.
class SpriteLook {
public:
    /// A counted hold on a look; the last one lets it go. Only the main thread draws, so the count is a plain one.
    class Hold {
    public:
        Hold() = default;
        Hold(const Hold& other) : look_(other.look_) {
            if (look_) ++look_->holds_;
        }
        Hold(Hold&& other) noexcept : look_(std::exchange(other.look_, nullptr)) {}
        Hold& operator=(Hold other) noexcept {
            std::swap(look_, other.look_);
            return *this;
        }
        ~Hold() {
            if (look_ && --look_->holds_ == 0) look_->end();
        }

        const SpriteLook& operator*() const { return *look_; }
        const SpriteLook* operator->() const { return look_; }

    private:
        friend class SpriteLook;
        explicit Hold(SpriteLook& look) : look_(&look) { ++look_->holds_; }

        SpriteLook* look_ = nullptr;
    };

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
        if (!pieceKnown_) findPiece();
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
    void findPiece() const;
    /// After the last hold has gone.
    void end();

    // What drawing reads comes first, within two cache lines.
    TextureWindow window_;
    Rect placed_;
    Texture* texture_ = nullptr;
    mutable const PagePiece* piece_ = nullptr;
    mutable TextureWindow onPage_;
    mutable bool pieceKnown_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    int holds_ = 0;
    SpriteFrame frame_;
};

}  // namespace nimbo
