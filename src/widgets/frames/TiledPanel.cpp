/*
 * Covers a panel with unscaled tiles in two stages. resized() works out the columns and rows once
 * for a size, and draw() pairs each row with each column to place one piece of the picture. Both
 * directions use the same cutting, measured from the left or the top, and draw() turns the rows
 * over, because node coordinates run upwards.
 */
#include "widgets/frames/TiledPanel.h"

#include <algorithm>

#include "engine/draw/Hidden.h"
#include "engine/draw/Renderer.h"

namespace nimbo {

TiledPanel::TiledPanel(TexturePtr texture, Size tile, Size size) : texture_(std::move(texture)), tile_(tile) {
    setSize(size);
}

std::vector<TiledPanel::Band> TiledPanel::bands(float length, float tile, float lastSource) {
    const float last = length - tile;
    // The first and last tiles are whole, and the tile between them repeats and is cut at its end.
    // A length of 100 with tiles of 30 gives starts at 0, 30, 60 and 70, the third being only 10
    // long.
    std::vector<Band> bands{{0, 0, tile}};
    for (float start = tile; start < last; start += tile) bands.push_back({start, tile, std::min(tile, last - start)});
    bands.push_back({last, lastSource, tile});
    return bands;
}

void TiledPanel::resized() {
    // The loop in bands() steps by the tile, so a tile of zero would never reach the end.
    if (!texture_ || tile_.width < 1 || tile_.height < 1) return;
    columns_ = bands(width(), tile_.width, texture_->size().width - tile_.width);
    rows_ = bands(height(), tile_.height, 2 * tile_.height);
}

void TiledPanel::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture_) return;
    const Size picture = texture_->size();
    const Material material{.texture = texture_.get()};
    const Rgba tint = withAlpha(color(), opacity());
    // Only an untinted alpha can hide what lies below, and only a panel larger than its corners
    // has a middle. The pixels are examined once and the answer kept.
    if (tint.a == 255 && width() > 2 * tile_.width && height() > 2 * tile_.height) {
        if (!opaqueMiddle_)
            opaqueMiddle_ = opaqueWithin(*texture_, {tile_.width, tile_.height, tile_.width, tile_.height});
        if (*opaqueMiddle_) {
            renderer.opaque({tile_.width, tile_.height, width() - 2 * tile_.width, height() - 2 * tile_.height},
                            toWorld);
        }
    }
    // All the tiles come from one piece of a page, or all from the texture of its own: looked up once.
    const PagePiece* piece = Renderer::pieceFor(material, {});
    for (const Band& row : rows_) {
        for (const Band& column : columns_) {
            const TextureWindow source{
                .corner = {column.source / picture.width, (row.source + row.length) / picture.height},
                .across = {column.length / picture.width, 0},
                .up = {0, -row.length / picture.height}};
            // In a panel 100 high, a first row of 30 lies at 70.
            const Rect area{column.start, height() - row.start - row.length, column.length, row.length};
            renderer.picture(material, source, area, toWorld, tint, piece);
        }
    }
}

}  // namespace nimbo
