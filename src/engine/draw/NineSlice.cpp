/*
 * Draws a picture as up to nine rectangles, so that resizing the node stretches the middle and
 * leaves the corners alone. On each draw, `cut` splits both axes into three bands that pair a
 * stretch of the picture with a stretch of the node. `within` then clips them to what trimming
 * left, and each column and row that still cover an area become one picture for the renderer.
 */
#include "engine/draw/NineSlice.h"

#include <algorithm>

#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"

namespace nimbo {
namespace {

/// A stretch of the picture along one axis, and where it is shown.
struct Band {
    float sourceFrom = 0, sourceTo = 0;
    float from = 0, to = 0;

    /// What lies within the part of the picture that trimming left.
    Band within(float low, float high) const {
        const float first = std::max(sourceFrom, low), last = std::min(sourceTo, high);
        // This also catches a band with no source length, before the division below.
        if (first >= last) return {};
        const float stretch = (to - from) / (sourceTo - sourceFrom);
        // Source 10 to 20 shown at 10 to 50 has a stretch of 4; trimmed to start at 12, it is
        // shown from 18.
        return {first, last, from + (first - sourceFrom) * stretch, to - (sourceTo - last) * stretch};
    }
};

std::array<Band, 3> cut(float natural, float middleFrom, float middleTo, float length, float pixel) {
    const float caps = middleFrom + natural - middleTo;
    // With caps of 10 and 10 and a length of 10, both halve to 5 and the middle gets no room.
    const float shrink = caps > length ? length / caps : 1;
    const float first = middleFrom * shrink, second = length - (natural - middleTo) * shrink;
    // Stretched, half a pixel of filtering would smear the caps' colours far into the middle.
    const bool stretched = second - first > middleTo - middleFrom;
    // The factor below one half keeps a sliver of source however narrow the middle is.
    const float inset = stretched ? std::min(pixel / 2, (middleTo - middleFrom) * 0.49f) : 0;
    return {{{0, middleFrom, 0, first},
             {middleFrom + inset, middleTo - inset, first, second},
             {middleTo, natural, second, length}}};
}

}  // namespace

NineSlice* NineSlice::fromFile(std::string_view file, std::optional<Size> size) {
    TexturePtr texture = textureCache().load(file);
    if (!texture) return nullptr;
    auto* const slice = make<NineSlice>(SpriteFrame::whole(std::move(texture)));
    if (size) slice->setSize(*size);
    return slice;
}

NineSlice::NineSlice(SpriteFrame frame, std::optional<Rect> middle) : frame_(std::move(frame)) {
    const Size full = frame_.fullSize;
    // An empty middle counts as none given.
    middle_ = middle && !middle->empty() ? *middle : Rect::around(full.center(), full / 3);
    setAnchor(anchor::center);
    setSize(full);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame_.texture || opacity() == 0 || width() <= 0 || height() <= 0) return;
    const Size full = frame_.fullSize;
    const float pixel = 1 / frame_.texture->pixelsPerPoint();
    const auto columns = cut(full.width, middle_.left(), middle_.right(), width(), pixel);
    // `middle_` is measured down from the top, the bands up from the bottom, so its edges are
    // flipped and swap order.
    const auto rows = cut(full.height, full.height - middle_.top(), full.height - middle_.bottom(), height(), pixel);

    const Rect kept = frame_.placedArea();
    const TextureWindow window = frame_.window();
    const Material material{frame_.texture.get()};
    const PagePiece* piece = Renderer::pieceFor(material, frame_.stored());
    for (const Band& row : rows) {
        const Band y = row.within(kept.bottom(), kept.top());
        for (const Band& column : columns) {
            const Band x = column.within(kept.left(), kept.right());
            const Rect area{x.from, y.from, x.to - x.from, y.to - y.from};
            if (area.empty()) continue;
            // The window spans only the kept part, so positions are fractions of that, not of the
            // full frame.
            const Rect fractions{
                (x.sourceFrom - kept.left()) / kept.size.width, (y.sourceFrom - kept.bottom()) / kept.size.height,
                (x.sourceTo - x.sourceFrom) / kept.size.width, (y.sourceTo - y.sourceFrom) / kept.size.height};
            renderer.picture(material, window.part(fractions), area, toWorld, withAlpha(color(), opacity()), piece);
        }
    }
}

}  // namespace nimbo
