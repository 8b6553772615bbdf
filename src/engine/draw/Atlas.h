#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Texture.h"
#include "platform/Singleton.h"

namespace nimbo {

/// How much of each pixel a shape covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
};

/// The texture that glyphs and plain fills share, so that they draw together. A full page is replaced by a fresh one
/// and lives on only while something still shows a piece of it.
class Atlas : public Singleton<Atlas> {
public:
    struct Piece {
        TexturePtr page;  ///< Null for a shape that is empty, or too large for a page.
        TextureWindow window;
    };

    Atlas();

    const TexturePtr& page() const { return page_; }
    /// Where every page is opaque white.
    static TextureWindow white();

    /// The shape, in white.
    Piece add(const Coverage& shape);

private:
    /// A row of pieces of about one height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    void startPage();
    Shelf* shelfFor(int width, int height);
    void write(const Coverage& shape, int left, int top);

    TexturePtr page_;
    std::vector<Shelf> shelves_;
};

}  // namespace nimbo
