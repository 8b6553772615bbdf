/*
 * Builds the maps in code and writes them, together with the tile strips, backgrounds and scenery
 * pictures they refer to. A map function creates a `Map`, which starts as flat ground, then shapes
 * its cells and adds scenery; `write` turns the result into a data file and a small preview. Cells
 * and scenery store the numbers of `Tile` and `Scenery`, and the strips and pictures are written
 * by the same numbers, so changing an enum's order means writing everything again.
 */
#include <fmt/core.h>

#include "kit/Bytes.h"
#include "pack/Pack.h"
#include "painters/world/Landscape.h"

namespace sandbox::art {
namespace {

/// A cell's attribute is a sum of these. Only what is `open` can be part of a route.
constexpr int open = 0x01, mirrored = 0x04, stairs = 0x10, solid = 0x20, sloping = 0x40;

/// In the order of the file.
enum Depth { front, sky, back };

// Later calls overwrite the cells of earlier ones. A platform must come before its ladder, or it
// would wipe out the ladder's top.
class Map {
public:
    Map(Theme theme, int cols, int rows, int groundRow)
        : theme_(theme), cols_(cols), rows_(rows), groundRow_(groundRow), cells_(cols * rows) {
        for (int col = 0; col < cols; ++col) raise(col, groundRow, {open | solid, Tile::ground});
    }

    /// Two rows high, between the feet of its slopes.
    void hill(int leftFoot, int rightFoot) {
        // Each slope takes three columns, so the top starts three in from either foot. Feet at 20
        // and 35 give a top from 23 to 32.
        for (int col = leftFoot + 3; col <= rightFoot - 3; ++col)
            raise(col, groundRow_ - 2, {open | solid, Tile::ground});
        slope(leftFoot, 1);
        slope(rightFoot, -1);
    }

    void platform(int row, int first, int last) {
        for (int col = first; col <= last; ++col) at(col, row) = {open | solid, Tile::platform};
        // The end tile is drawn for the left; the right end uses the same tile with `mirrored`
        // added.
        at(first, row).tile = at(last, row).tile = Tile::platformEnd;
        at(last, row).attribute |= mirrored;
    }

    /// From the platform in that row down to the ground.
    void ladder(int col, int topRow) {
        at(col, topRow) = {open | solid | stairs, Tile::ladderTop};
        for (int row = topRow + 1; row < groundRow_; ++row) at(col, row) = {open | stairs, Tile::ladder};
        at(col, groundRow_) = {open | solid | stairs, Tile::ladderFoot};
    }

    /// Lets routes jump through this cell of air.
    void jumpAt(int col, int row) { at(col, row).attribute |= open; }

    /// Stands pictures on the floor of a row, or hangs them from it when they are of the sky.
    void put(Depth depth, Scenery picture, int row, std::initializer_list<double> columns) {
        const Size size = sceneryPicture(picture).size();
        const double floor = row * cellSize;
        // Feet stand 15 below the top of a floor cell. Scenery at the back ends at 10, just behind
        // that line, and scenery in front at 22. A tree 132 high at the back of row 11 gets 352 +
        // 10 - 132 = 230.
        const double top = depth == sky ? floor + 20 : floor + (depth == back ? 10 : 22) - size.height;
        for (const double col : columns)
            scenery_[depth].push_back({picture, {(col + 0.5) * cellSize - size.width / 2, top}});
    }

    void write(Output& out, int number) const {
        Bytes file;
        const int theme = static_cast<int>(theme_);
        file.int8(cols_).int8(rows_).int8(pixels(cellSize)).int8(theme).int16(theme);
        // Cells go out column by column, as they are stored, and an empty one has the tile number
        // -1.
        for (const Cell& cell : cells_) file.int8(cell.attribute).int8(static_cast<int>(cell.tile));
        for (const auto& items : scenery_) {
            // The layers follow the order of `Depth`. The count takes one byte, which limits the
            // number of items in a layer.
            file.int8(std::ssize(items));
            for (const auto& [picture, corner] : items) {
                file.int16(static_cast<int>(picture)).int16(pixels(corner.x)).int16(pixels(corner.y));
            }
        }
        out.file(fmt::format("mapData/{}@2x.dat", number), file.data());
        out.file(fmt::format("mapData/{}@2x.jpg", number), smallPicture().jpeg());
    }

private:
    struct Cell {
        int attribute = 0;
        Tile tile = Tile::none;
    };
    struct Item {
        Scenery picture;
        Point corner;
    };

    static long pixels(double points) { return std::lround(points * pixelsPerPoint); }

    // Columns lie one after another: with 14 rows, column 2 and row 11 give 2 * 14 + 11 = 39. Only
    // the whole index is checked, so `row` must stay below `rows_` or it names a cell in the next
    // column.
    Cell& at(int col, int row) { return cells_.at(col * rows_ + row); }

    void raise(int col, int row, Cell top) {
        at(col, row) = top;
        while (++row < rows_) at(col, row) = {solid, Tile::soil};
    }

    /// A route turns its corners in the air above a slope, so that it holds only cells that feet pass through.
    void slope(int foot, int way) {
        const int turn = way < 0 ? mirrored : 0;
        // Climbs one row per column, away from the foot. With the ground in row 13, a foot at 20
        // and way 1, the three tiles land at (20, 13), (21, 12) and (22, 11). `step` is raised
        // only after the column has used it.
        for (int step = 0; const Tile tile : {Tile::slopeFoot, Tile::slope, Tile::slopeTop}) {
            const int col = foot + way * step, row = groundRow_ - step++;
            raise(col, row, {open | sloping | turn, tile});
            // Has to follow `raise`, which has just put plain soil in this cell.
            if (tile != Tile::slopeFoot) at(col, row + 1) = {solid | turn, Tile::underSlope};
            if (tile != Tile::slopeTop) at(col, row - 1) = {open | turn, Tile::overSlope};
        }
    }

    Image smallPicture() const {
        Image whole({cols_ * cellSize, rows_ * cellSize});
        const auto drawScenery = [&](Depth depth) {
            for (const auto& [picture, corner] : scenery_[depth]) whole.draw(sceneryPicture(picture), corner);
        };
        drawScenery(back);
        for (int index = 0; index < std::ssize(cells_); ++index) {
            const Cell& cell = cells_[index];
            if (cell.tile == Tile::none) continue;
            whole.scoped([&] {
                // Turns the index back into column and row and moves the origin to the middle of
                // the cell, so that the mirroring below flips the tile in place.
                whole.translate(Point{index / rows_ + 0.5, index % rows_ + 0.5} * cellSize);
                whole.scale(cell.attribute & mirrored ? -1 : 1, 1);
                whole.draw(tilePicture(theme_, cell.tile), {-cellSize / 2, -cellSize / 2});
            });
        }
        drawScenery(front);

        // Within the borders of the treasure map's frame, the narrowest that shows the picture at its own size.
        Image small({300, 120});
        const auto fill = [&small](const Image& picture) {
            // Width and height are scaled separately, so any map fills the whole preview, whatever
            // its proportions.
            const Size to = small.size(), from = picture.size();
            small.scoped([&] { small.scale(to.width / from.width, to.height / from.height).draw(picture, {}); });
        };
        fill(backgroundPicture(theme_));
        fill(whole);
        return small;
    }

    Theme theme_;
    int cols_;
    int rows_;
    int groundRow_;
    std::vector<Cell> cells_;
    std::vector<Item> scenery_[3];
};

Map town() {
    Map map(Theme::town, 48, 14, 11);
    map.platform(7, 20, 27);
    map.ladder(21, 7);
    map.put(back, Scenery::tree, 11, {1, 11.5, 18, 30, 43});
    map.put(back, Scenery::pine, 11, {3.2, 36, 46.5});
    map.put(back, Scenery::fence, 11, {2, 10, 12, 29, 31, 42, 44});
    map.put(back, Scenery::house, 11, {6.5, 33.2});
    map.put(back, Scenery::shop, 11, {15, 39});
    map.put(back, Scenery::lamp, 11, {9.3, 19.5, 27.5, 41.5});
    map.put(back, Scenery::bush, 11, {4, 23, 25.5, 36});
    map.put(back, Scenery::sign, 11, {45});
    map.put(back, Scenery::house, 7, {24.5});
    map.put(front, Scenery::flowers, 11, {2.5, 8.5, 13, 24, 31, 37, 44});
    map.put(sky, Scenery::vines, 7, {23, 26.5});
    return map;
}

Map field() {
    Map map(Theme::field, 60, 16, 13);
    map.hill(20, 35);
    map.platform(9, 8, 15);
    map.ladder(9, 9);
    map.platform(11, 41, 44);
    // This platform has no ladder. Opening the one cell between it and the ground in row 13 links
    // the two for routes.
    map.jumpAt(42, 12);
    map.platform(9, 47, 55);
    map.ladder(48, 9);
    map.put(back, Scenery::tree, 13, {1.5, 18, 38, 57.5});
    map.put(back, Scenery::pine, 13, {5, 6.5, 45.5});
    map.put(back, Scenery::bush, 13, {3, 12, 16, 40, 51, 56});
    map.put(back, Scenery::rock, 13, {7.5, 14, 43.5, 53});
    map.put(back, Scenery::sign, 13, {4});
    map.put(back, Scenery::tree, 11, {27});
    map.put(back, Scenery::pine, 11, {24, 30.5, 32});
    map.put(back, Scenery::bush, 9, {13, 53.5});
    map.put(back, Scenery::pine, 9, {51});
    map.put(front, Scenery::flowers, 13, {2, 6, 11, 17, 37, 46, 54});
    map.put(front, Scenery::flowers, 11, {25, 29, 43});
    map.put(sky, Scenery::vines, 9, {11, 14.5, 50, 54});
    return map;
}

Map dungeon() {
    Map map(Theme::dungeon, 40, 14, 11);
    map.platform(7, 14, 22);
    map.ladder(15, 7);
    map.put(back, Scenery::pillar, 11, {3, 9, 17, 21.5, 27, 33, 38});
    map.put(back, Scenery::crystal, 11, {5, 12, 24, 30, 36});
    map.put(back, Scenery::rock, 11, {7, 19, 31.5});
    map.put(back, Scenery::crystal, 7, {18, 21});
    map.put(sky, Scenery::vines, 7, {19.5});
    return map;
}

Map arena() {
    Map map(Theme::sky, 23, 10, 7);
    map.put(back, Scenery::lamp, 7, {1, 7, 14, 21});
    return map;
}

void writeTheme(Output& out, Theme theme) {
    constexpr int firstBackground = 100000;
    constexpr int tiles = static_cast<int>(Tile::count);
    // A tile's place in the strip is its enum number, the same one that the map cells store.
    // Twelve tiles make a strip 384 wide.
    Image strip({tiles * cellSize, cellSize});
    for (int tile = 0; tile < tiles; ++tile)
        strip.draw(tilePicture(theme, static_cast<Tile>(tile)), {tile * cellSize, 0});
    const int number = static_cast<int>(theme);
    out.picture(fmt::format("surface/{}", number), strip);
    // Backgrounds share a folder with the maps' previews; the large offset keeps their numbers
    // apart, as in 100001 beside 40001.
    out.file(fmt::format("mapData/{}@2x.jpg", firstBackground + number), backgroundPicture(theme).jpeg());
}

const Painter painter([](Pack& pack) {
    const std::pair<int, Map (*)()> maps[] = {
        {40001, town}, {40002, field}, {40003, dungeon}, {40013, arena}, {40015, arena}};
    for (const auto& map : maps) {
        // The pair is captured by value, as `maps` is a local array that is gone once this
        // function returns.
        pack.add(fmt::format("mapData/{}", map.first), [map](Output& out) { map.second().write(out, map.first); });
    }
    for (const Theme theme : {Theme::town, Theme::field, Theme::dungeon, Theme::sky}) {
        pack.add(fmt::format("surface/{}", static_cast<int>(theme)), [theme](Output& out) { writeTheme(out, theme); });
    }
    pack.add("scene", [](Output& out) {
        for (int number = 1; number < static_cast<int>(Scenery::end); ++number) {
            out.picture(fmt::format("scene/{}", number), sceneryPicture(static_cast<Scenery>(number)));
        }
    });
});

}  // namespace
}  // namespace sandbox::art
