/*
 * Decodes a map file into points: a header, an attribute byte and a tile byte for each cell, then
 * three scenery lists. The length is checked against the counts first, so the reads that follow do
 * not run past the end.
 */
#include "world/map/MapData.h"

#include "core/wire/ByteArray.h"

namespace nimbo {
namespace {

constexpr size_t headerBytes = 6;
constexpr size_t cellBytes = 2;
constexpr size_t itemBytes = 6;
constexpr int sceneryLists = 3;
constexpr int pictureBits = 13;

/// Whether the file is as long as its header and its counts promise.
bool isWhole(std::span<const uint8_t> file) {
    if (file.size() < headerBytes) return false;
    // A 10 x 5 map has its first count at 6 + 2 * 50 = 106; two items there put the next count at
    // 106 + 1 + 12 = 119.
    size_t end = headerBytes + cellBytes * file[0] * file[1];
    for (int list = 0; list < sceneryLists; ++list) {
        if (end >= file.size()) return false;
        end += 1 + itemBytes * file[end];
    }
    return end <= file.size();
}

std::vector<SceneryItem> readScenery(ByteArray& in, int multiple) {
    // At 2 pixels per point, 7 becomes 3 + 1 = 4 and -7 becomes -4.
    const auto toPoints = [multiple](int pixels) { return pixels / multiple + pixels % multiple; };
    std::vector<SceneryItem> items(in.read_uchar());
    for (SceneryItem& item : items) {
        const uint16_t word = in.read_ushort();
        // The low 13 bits are the picture, the top 3 a transform from 0 to 7: 0x6005 is picture 5
        // with transform 3.
        item.picture = word & ((1 << pictureBits) - 1);
        item.transform = word >> pictureBits;
        item.x = toPoints(in.read_short());
        item.y = toPoints(in.read_short());
    }
    return items;
}

}  // namespace

std::optional<MapData> MapData::read(std::span<const uint8_t> file, int multiple) {
    // The multiple is checked before anything is divided by it.
    if (multiple <= 0 || !isWhole(file)) return std::nullopt;

    ByteArray in(std::vector(file.begin(), file.end()));
    MapData map;
    map.cols = in.read_uchar();
    map.rows = in.read_uchar();
    map.tile = in.read_uchar() / multiple;
    map.mapID = in.read_uchar();
    map.textureID = in.read_short();
    // The tile size can also become 0 by the division, as 1 / 2 does.
    if (map.cols == 0 || map.rows == 0 || map.tile == 0) return std::nullopt;

    const size_t cells = map.cols * map.rows;
    map.attributes.resize(cells);
    map.tiles.resize(cells);
    for (size_t cell = 0; cell < cells; ++cell) {
        map.attributes[cell].bits = in.read_uchar();
        map.tiles[cell] = in.read_char();
    }
    // Nothing in the lists tells them apart but this order.
    map.frontScenery = readScenery(in, multiple);
    map.skyScenery = readScenery(in, multiple);
    map.backScenery = readScenery(in, multiple);
    return map;
}

}  // namespace nimbo
