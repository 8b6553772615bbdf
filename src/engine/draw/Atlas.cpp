/*
 * Packs shapes into a page of 2048 by 1024 texels on shelves, rows that share one rounded height
 * and fill from left to right. Adding a shape finds or opens a shelf, copies the coverage into all
 * channels and returns the page with the piece's window in it. When nothing fits, a new page
 * begins and the shape is added there.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/GpuState.h"

namespace nimbo {
namespace {

constexpr int pageWidth = 2048, pageHeight = 1024;
/// Clear pixels between pieces, so that filtering picks up nothing of a neighbour.
constexpr int gap = 1;
constexpr int shelfStep = 4;
constexpr int whiteSide = 4;

}  // namespace

Atlas::Atlas() {
    startPage();
}

TextureWindow Atlas::white() {
    // The middle of the white square, with no extent, so that all corners read one point and
    // filtering stays within white.
    return {{whiteSide / 2.f / pageWidth, whiteSide / 2.f / pageHeight}, {}, {}};
}

void Atlas::startPage() {
    auto state = std::make_unique<Texture::State>();
    state->image = {pageWidth, pageHeight, std::vector<uint8_t>(pageWidth * pageHeight * bytesPerPixel)};
    page_ = std::make_shared<Texture>(std::move(state));
    // The white square's shelf counts as full, so that no piece is put beside it.
    shelves_ = {{.top = 0, .height = whiteSide + gap, .used = pageWidth}};
    write({whiteSide, whiteSide, std::vector<uint8_t>(whiteSide * whiteSide, 255)}, 0, 0);
}

Atlas::Piece Atlas::add(const Coverage& shape) {
    // A side of 512 with its gap needs a shelf of 516, which fits under the white one on a fresh
    // page. The retry below therefore ends after one new page.
    if (shape.values.empty() || std::max(shape.width, shape.height) > pageHeight / 2) return {};
    Shelf* shelf = shelfFor(shape.width + gap, shape.height + gap);
    if (!shelf) {
        startPage();
        return add(shape);
    }
    const int left = std::exchange(shelf->used, shelf->used + shape.width + gap);
    write(shape, left, shelf->top);

    constexpr Point texel{1.f / pageWidth, 1.f / pageHeight};
    // Rows run downwards in the page, so the lower left corner has the larger v and up is
    // negative.
    return {page_,
            {.corner = {left * texel.x, (shelf->top + shape.height) * texel.y},
             .across = {shape.width * texel.x, 0},
             .up = {0, -shape.height * texel.y}}};
}

Atlas::Shelf* Atlas::shelfFor(int width, int height) {
    // Rounding lets near heights share a shelf: 14 and 16 both go on one of 16, while 17 needs 20.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= pageWidth) return &shelf;
    }
    const int top = shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > pageHeight) return nullptr;
    return &shelves_.emplace_back(Shelf{.top = top, .height = shelfHeight, .used = gap});
}

void Atlas::write(const Coverage& shape, int left, int top) {
    Texture::State& page = page_->state();
    const uint8_t* value = shape.values.data();
    for (int y = top; y < top + shape.height; ++y) {
        uint8_t* const row = &page.image.pixels[y * page.image.rowBytes() + left * bytesPerPixel];
        for (int x = 0; x < shape.width; ++x) std::memset(row + x * bytesPerPixel, *value++, bytesPerPixel);
    }
    page.staleFrom = page.staleFrom < page.staleTo ? std::min(page.staleFrom, top) : top;
    page.staleTo = std::max(page.staleTo, top + shape.height);
}

}  // namespace nimbo
