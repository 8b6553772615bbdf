#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nimbo {

/// The attribute byte of a map cell.
struct CellAttribute {
    static constexpr int noFloor = 0;
    static constexpr int blockingFloor = 1;  ///< Also stops an actor that meets it at head height.
    static constexpr int slopeFloor = 2;

    uint8_t bits = 0;

    /// Open to the path finder.
    constexpr bool passable() const { return bits & 0x01; }
    constexpr int transform() const { return (bits & 0x0F) >> 1; }
    constexpr bool stairs() const { return bits & 0x10; }
    constexpr int floorKind() const { return bits >> 5; }
    constexpr bool floor() const { return floorKind() != noFloor; }
};

/// A scenery picture and its top left corner in map space.
struct SceneryItem {
    int picture = 0;
    int transform = 0;
    int x = 0;
    int y = 0;

    bool operator==(const SceneryItem&) const = default;
};

/// A looping effect that the server puts on the map; `x` and `y` are its centre in file pixels, y from the top.
struct DynamicObject {
    int16_t effectID = 0;
    int16_t x = 0;
    int16_t y = 0;
    bool mirrored = false;
    int8_t layer = 0;  ///< 0 behind the tiles, 2 before them, any other above the actors.
    int8_t scale = 1;  ///< Only above the actors.
};

/// A map file, in points. The default is the empty map: one cell of nothing, so that no size is ever 0.
struct MapData {
    int cols = 1;
    int rows = 1;
    int tile = 32;
    int mapID = 0;      ///< Selects the background.
    int textureID = 0;  ///< Selects the tile set.
    /// Both run column after column. A negative tile is none.
    std::vector<CellAttribute> attributes{CellAttribute{}};
    std::vector<int8_t> tiles{-1};
    std::vector<SceneryItem> frontScenery;
    std::vector<SceneryItem> skyScenery;
    std::vector<SceneryItem> backScenery;

    /// Nothing for a file that is cut short or has a size of 0. `multiple` is the file's pixels per point.
    static std::optional<MapData> read(std::span<const uint8_t> file, int multiple);
};

}  // namespace nimbo
