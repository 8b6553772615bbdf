#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/GpuState.h"
#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"
#include "platform/Singleton.h"

namespace nimbo {

/// How much of each pixel a shape covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
};

class Page;

/// A picture's place in a shared page, given back when the last one that holds it lets go. Between frames, one held by
/// its texture alone may move to another page (see `Pages::gather`), so that a kept frame never draws from a page
/// that has gone.
class PagePiece : public std::enable_shared_from_this<PagePiece> {
public:
    /// `source` is where the picture lies in the image, `width` by `height`, that it was copied from.
    PagePiece(std::shared_ptr<Page> page, TexelArea area, TexelArea source, int width, int height, PageKind kind);
    PagePiece(const PagePiece&) = delete;
    PagePiece& operator=(const PagePiece&) = delete;
    ~PagePiece();

    /// It lives as long as the page, which the piece holds.
    Texture* page() const { return pageTexture_; }
    /// The picture within the page.
    const TextureWindow& window() const { return window_; }
    /// Takes texture coordinates of the whole image that it was cut from to the page's.
    const Transform& fromSource() const { return fromSource_; }
    /// A copy of the picture.
    Image pixels() const;

private:
    friend class Pages;
    void place(std::shared_ptr<Page> page, TexelArea area);
    /// With its border.
    TexelArea room() const;

    TexelArea source_;
    int sourceWidth_;
    int sourceHeight_;
    std::shared_ptr<Page> page_;
    Texture* pageTexture_;
    TexelArea area_;
    PageKind kind_;
    TextureWindow window_;
    Transform fromSource_;
};

using PiecePtr = std::shared_ptr<const PagePiece>;

/// What one page holds, by the kind of its pieces: how the pages are used shows why there are as many as there are.
struct PageUse {
    PageKind kind = PageKind::shown;
    bool first = false;
    std::array<int, 3> pieces{};
    /// Without their borders.
    std::array<int64_t, 3> texels{};

    int64_t texelsHeld() const { return texels[0] + texels[1] + texels[2]; }
};

/// Textures of 2048 x 2048, which every device takes, shared by small pictures, the frames cut from larger ones and
/// glyphs, so that quads of many pictures leave in one draw call. Pictures are packed as maximal rectangles, each with
/// a border, so that filtering at an edge reads what it would have read in a texture of its own. A page that nothing
/// holds any more goes at once, but for the first, which plain fills draw from and every kind shares, each in a part
/// of its own: half for the pictures shown, a quarter each for the sheets and the glyphs. The others each hold pictures
/// of one kind.
class Pages : public Singleton<Pages> {
public:
    static constexpr int side = 2048;

    /// Whether the engine puts pictures into pages; glyphs go there whatever it says.
    static bool takePictures();
    /// Whether a picture that large gets a place: up to a sixteenth of a page, so that a few large ones leave room for
    /// the many small.
    static bool fits(int width, int height);

    /// Where quads of that part of the picture (in its points, from its top left) are drawn from: the picture's own
    /// piece when it is small, else the part's, copied in when first asked for. Null when they are drawn from the
    /// picture's own texture, as a large part is, and every part when pictures stay out of pages.
    static const PagePiece* pieceOf(Texture::State& picture, const Rect& part) {
        return picture.piece ? picture.piece.get() : part.empty() ? nullptr : partOf(picture, part);
    }

    /// Copies that part of the image, and around it a border of the texels beside it, or of its own edge where the
    /// image ends. Null when it does not fit.
    PiecePtr add(const Image& image, TexelArea area, PageKind kind = PageKind::shown);
    /// The shape in white, with a clear border; null when it is empty or does not fit.
    PiecePtr add(const Coverage& shape);

    /// A page for a plain fill, when no page is in use.
    const TexturePtr& anyPage();
    /// Where every page is opaque white.
    static TextureWindow white();
    /// Those that hold a piece, and the first.
    size_t pageCount() const;
    size_t pageCount(PageKind kind) const;
    /// The first, then the others, oldest first.
    std::vector<PageUse> use() const;
    /// Moves the pictures of a page into the room of the pages before it, the first first, where they all fit, so that
    /// a page that a few pictures outliving their window still hold goes. A picture that something besides its
    /// texture holds (a kept painting) stays where it is. Call it between frames.
    void gather();
    /// Counts the moves, so that what keeps where a picture lies in its page knows when to look again.
    static uint32_t moves() { return moves_; }
    /// Hears of each page made, with the kind of the picture that asked for it, and its size with its border.
    void onNewPage(std::function<void(PageKind, int width, int height)> hear) { onNewPage_ = std::move(hear); }

private:
    static const PagePiece* partOf(Texture::State& picture, const Rect& part);
    /// A place for that many texels in a page of that kind; a new page when none has the room.
    std::pair<std::shared_ptr<Page>, TexelArea> room(int width, int height, PageKind kind);

    /// Of the first kind, held here so that fills always have a page.
    std::shared_ptr<Page> first_;
    /// The others, oldest first, held by their pieces alone.
    std::vector<std::weak_ptr<Page>> pages_;
    std::function<void(PageKind, int, int)> onNewPage_;
    static inline uint32_t moves_ = 0;
};

/// Gives back to the system the memory that the allocator holds free among the blocks still in use. The many small
/// blocks of a window or a map that come and go leave holes in the heap that it would otherwise keep for good, a few
/// megabytes more after each of the first rounds of play. Call it at rest, between frames: when the last window has
/// closed, when a map has loaded.
void giveBackFreeMemory();
/// How many times it has been done.
uint32_t freeMemoryGivenBack();

}  // namespace nimbo
