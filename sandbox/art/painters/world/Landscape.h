#pragma once

#include "kit/Image.h"

namespace sandbox::art {

inline constexpr double cellSize = 32;

/// Its number names both the background and the tile set.
enum class Theme { town = 1, field, dungeon, sky };

/// In the order of a tile set's strip. Slopes rise to the right, and platforms end on the left.
enum class Tile {
    none = -1,
    ground,
    soil,
    platform,
    ladder,
    platformEnd,
    ladderTop,
    ladderFoot,
    slopeFoot,
    slope,
    slopeTop,
    underSlope,
    overSlope,
    count
};

/// The number of a scenery picture.
enum class Scenery { tree = 1, pine, house, shop, bush, flowers, fence, lamp, rock, sign, pillar, crystal, vines, end };

Image backgroundPicture(Theme theme);
Image tilePicture(Theme theme, Tile tile);
Image sceneryPicture(Scenery scenery);

}  // namespace sandbox::art
