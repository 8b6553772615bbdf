/*
 * Draws the backgrounds, the ground tiles and the scenery of the maps, each as a new image chosen
 * by an enum value. Backgrounds take their variety from a generator seeded with the theme, so a
 * theme looks the same on each run. Tiles are drawn from shapes that run past the edges of the
 * cell, which lets neighbours join without a seam; the shared helpers for soil, ground, platforms
 * and ladders all rely on this. Scenery is drawn on canvases cut close to the picture, as callers
 * place it by its size.
 */
#include "painters/world/Landscape.h"

#include "kit/Random.h"
#include "painters/world/Model.h"

namespace sandbox::art {
namespace {

using namespace palette;

/// Wide enough for the longest phone, and high enough for a tablet.
constexpr Size backgroundSize{720, 360};

// The four shapes form one path with a single fill, so no seams show where they overlap. At scale
// 1 the cloud reaches 32 to either side, 18 up and 12 down from `centre`.
void drawCloud(Image& image, Point centre, double scale) {
    image.faded(0.85, [&] {
        image.translate(centre).scale(scale, scale);
        image.circle({-16, 2}, 9).circle({-3, -5}, 13).circle({13, -1}, 10).rect({-32, 1, 64, 11}, 6).fill(white);
    });
}

// Adds two sine waves, so the outline strays at most 1.4 * height from `base`; y grows downwards,
// hence the minus. With base 215 and height 14 it stays between 195.4 and 234.6. The path starts
// in the lower left corner and closes through the lower right, so everything under the ridge is
// filled.
void drawRidge(Image& image, double base, double height, double wavelength, double phase, Color color) {
    image.moveTo({0, backgroundSize.height});
    for (double x = 0; x <= backgroundSize.width; x += 4) {
        const double wave = std::sin(x / wavelength + phase) + 0.4 * std::sin(x / wavelength * 2.3 + 3 * phase);
        image.lineTo({x, base - height * wave});
    }
    image.lineTo(image.bounds().at(1, 1)).close();
    image.fill(Paint::linear({0, base - height}, {0, base + 90}, {color, color.lighter(0.3)}));
}

// Paints from back to front. The feet of the mountains, at y = 260, are hidden by the ridges drawn
// last. All draws come from one generator, so adding or removing one changes everything placed
// after it.
void drawCountry(Image& image, Theme theme, Random& random) {
    const Color horizon = theme == Theme::town ? rgb(0xffefd2) : rgb(0xd9f3f2);
    image.rect(image.bounds()).fill(Paint::linear({0, 0}, {0, 240}, {rgb(0x4f9fe6), rgb(0x9ad2f5), horizon}));
    image.circle({500, 90}, 70).fill(Paint::radial({500, 90}, 70, {white, cream.alpha(0.4), cream.alpha(0)}));
    for (double x = 20; x < backgroundSize.width; x += random.between(90, 150)) {
        const double peak = random.between(105, 150);
        image.polygon({{x - 130, 260}, {x, peak}, {x + 130, 260}}).fill(rgb(0x9db9dc));
        image.polygon({{x, peak}, {x + 130, 260}, {x + 25, 260}}).fill(rgb(0x8eaad2));
        // Half the mountain's width 22 below its peak, so that the snow ends exactly on the
        // slopes. A peak at 130 gives 130 * 22 / 130 = 22.
        const double cap = 130 * 22 / (260 - peak);
        image.polygon({{x, peak}, {x + cap, peak + 22}, {x + 6, peak + 16}, {x - 3, peak + 25}, {x - cap, peak + 22}});
        image.fill(rgb(0xeef5ff));
    }
    for (double x = 30; x < backgroundSize.width; x += random.between(80, 140)) {
        drawCloud(image, {x, random.between(45, 125)}, random.between(0.6, 1.3));
    }
    drawRidge(image, 215, 14, 60, random.between(0, 6), rgb(0x8fc7a4));
    drawRidge(image, 248, 12, 44, random.between(0, 6), rgb(0x7dbd7c));
}

void drawCrypt(Image& image, Random& random) {
    const Color wall = rgb(0x3a3553);
    image.rect(image.bounds()).fill(wall.darker(0.35));
    for (int row = 0; row < 18; ++row) {
        // Odd rows are shifted by half a brick, so a column at -1 is needed to fill their left
        // end. Bricks are 1.5 smaller than their 40 by 20 grid, and the dark wall behind shows as
        // the joints.
        for (int col = -1; col < 18; ++col) {
            image.rect({col * 40.0 + row % 2 * 20, row * 20.0, 38.5, 18.5}, 2)
                .fill(wall.darker(random.between(0, 0.2)));
        }
    }
    for (double x = 90; x < backgroundSize.width; x += 180) {
        // A corner radius of half the width turns the top into a round arch. The rectangle ends at
        // y = 410, below the picture, so its rounded lower corners are never seen.
        image.rect({x - 36, 90, 72, 320}, 36).fill(Paint::linear({0, 90}, {0, 320}, {rgb(0x141226), rgb(0x2b4a68)}));
        image.stroke(wall.lighter(0.12), 7);
    }
    image.rect(image.bounds()).fill(Paint::vertical(image.bounds(), {black.alpha(0.5), clear, clear}));
}

// `drawPlatform` unpacks this by position. Both members are colours, so swapping them would still
// compile but exchange turf and soil there.
struct Terrain {
    Color turf;
    Color soil;
};

Terrain terrainOf(Theme theme) {
    switch (theme) {
        case Theme::town: return {rgb(0xd8c9a3), rgb(0x93775a)};
        case Theme::field: return {rgb(0x74c247), rgb(0x8f6238)};
        case Theme::dungeon: return {rgb(0x8985a6), rgb(0x48435f)};
        default: return {rgb(0xf3ecd2), rgb(0xa9b4d6)};
    }
}

void drawSoil(Image& image, Theme theme) {
    const Color soil = terrainOf(theme).soil;
    image.rect(image.bounds()).fill(soil);
    if (theme == Theme::field) {
        image.ellipse({4, 5, 7, 4}).ellipse({19, 24, 8, 5}).fill(soil.lighter(0.14));
        image.ellipse({21, 11, 4, 3}).ellipse({7, 23, 4, 3}).fill(soil.darker(0.16));
        return;
    }
    // The lower course is shifted by half a brick and cut by both edges. The brick starting at 17
    // runs on to 47, and the next tile continues it with the one starting at 17 - 32 = -15.
    image.rect({1, 1, 30, 14}, 3).rect({-15, 17, 30, 14}, 3).rect({17, 17, 30, 14}, 3).fill(soil.lighter(0.1));
}

/// Soil below a line and turf along it. The line is where feet stand, and runs on beyond the tile.
void drawGround(Image& image, Theme theme, const std::vector<Point>& surface) {
    const Color turf = terrainOf(theme).turf;
    // Closes the surface into an area by way of two points below the tile. The surface must
    // therefore run from left to right, or the outline would cross itself.
    std::vector<Point> below = surface;
    below.insert(below.end(), {{96, 96}, {-64, 96}});
    // The scope ends the clipping before the turf is drawn, since the turf must also reach above
    // the surface line.
    image.scoped([&] {
        drawSoil(image.polygon(below).clip(), theme);
        // A shadow that shows only under the turf: it reaches 10.5 below the line, and the turf
        // with its dark rim covers the first 8.5. The clip keeps it from showing above.
        image.line(surface).stroke(black.alpha(0.18), 21);
    });
    image.line(surface).stroke(turf.darker(0.45), 17).stroke(turf, 15);
    image.scoped([&] { image.translate({0, -5}).line(surface).stroke(turf.lighter(0.3), 3); });
}

// The platform is 64 wide from `left`. At -16 it covers -16 to 48, so both rounded ends fall
// outside the cell and the piece joins on either side. At 1 the left end is visible and the right
// still runs on.
void drawPlatform(Image& image, Theme theme, double left) {
    const auto [turf, soil] = terrainOf(theme);
    inked(image.rect({left + 2, 14, 64, 16}, 7), soil);
    image.ellipse({left > 0 ? 12.0 : 6.0, 24, 6, 3}).ellipse({22, 25, 5, 3}).fill(soil.lighter(0.15));
    image.rect({left, 9, 64, 13}, 6).fill(turf).stroke(turf.darker(0.45), 1);
    image.line({{left + 6, 12}, {64, 12}}).stroke(turf.lighter(0.3), 2.5);
}

void drawLadder(Image& image, double top, double bottom) {
    // Rungs lie at 4, 12, 20 and 28, so the spacing of 8 carries on from one cell to the next.
    // Those outside `top` and `bottom` are left out: a ladder from 5 to 40 loses the one at 4.
    for (double y = 4; y < cellSize; y += 8) {
        if (y > top && y < bottom) drawLimb(image, {{8, y}, {24, y}}, bronze.lighter(0.25), 2);
    }
    for (const double x : {8.0, 24.0}) drawLimb(image, {{x, top}, {x, bottom}}, bronze, 2.6);
}

// Each pass gathers all circles into one path before painting. The fill comes after the dark
// stroke and hides the outlines inside the crown, leaving only its outer edge. The lighter passes
// are smaller and shifted up and to the left, in proportion to the radius, so that small bushes
// and large trees are lit alike.
void drawFoliage(Image& image, const std::vector<Point>& centres, double radius, Color color) {
    for (const Point centre : centres) image.circle(centre, radius);
    image.stroke(color.darker(0.55), 2).fill(color.darker(0.15));
    for (const Point centre : centres) image.circle(centre + Point{-1, -2} * (radius / 12), radius * 0.8);
    image.fill(color);
    for (const Point centre : centres) image.circle(centre + Point{-4, -5} * (radius / 12), radius * 0.28);
    image.fill(color.lighter(0.22));
}

Image house(Color roof, bool awning) {
    Image image({140, 124});
    inked(image.rect({100, 8, 14, 34}), grey);
    inked(image.rect({14, 52, 112, 71}), cream);
    inked(image.rect({14, 110, 112, 13}), grey.lighter(0.25));
    image.path("M 17 54 L 17 109 M 123 54 L 123 109 M 70 54 L 70 109").stroke(brown, 4);
    inked(image.path("M 2 58 L 28 16 L 112 16 L 138 58 Z"), roof);
    image.path("M 22 27 L 118 27 M 15 38 L 125 38 M 9 48 L 131 48").stroke(roof.darker(0.22), 1.2);
    inked(image.path("M 29 123 L 29 84 C 29 66 59 66 59 84 L 59 123 Z"), brown);
    image.circle({53, 99}, 1.8).fill(gold);
    image.rect({83, 72, 28, 24}, 2).fill(cyan.lighter(0.45)).stroke(brown, 2.5);
    image.path("M 97 72 L 97 96 M 83 84 L 111 84").stroke(brown, 1.5);
    inked(image.rect({80, 97, 34, 6}, 1), bronze);
    // Without an awning the condition fails at once and no stripe is drawn.
    for (int stripe = 0; awning && stripe < 6; ++stripe) {
        inked(image.rect({73 + 8.0 * stripe, 61, 8, 15}, 3), stripe % 2 ? white : red);
    }
    return image;
}

Image painted(Size size, const std::function<void(Image&)>& paint) {
    Image image(size);
    paint(image);
    return image;
}

}  // namespace

Image backgroundPicture(Theme theme) {
    Image image(backgroundSize);
    Random random(static_cast<int>(theme));
    if (theme == Theme::dungeon) {
        drawCrypt(image, random);
    } else if (theme == Theme::sky) {
        // Even, and clear at its edges, so that it joins itself whichever way it scrolls.
        image.rect(image.bounds()).fill(rgb(0x86c3f0));
        // Centres run from 60 to 655 across and 30 to 335 down. Even at scale 1.4 a cloud reaches
        // only 44.8 sideways, 25.2 up and 16.8 down, so it stays within 15.2 to 699.8 and 4.8 to
        // 351.8 and is never cut by an edge.
        for (int cloud = 0; cloud < 18; ++cloud) {
            drawCloud(image, {60 + cloud * 35.0, random.between(30, 335)}, random.between(0.5, 1.4));
        }
    } else {
        drawCountry(image, theme, random);
    }
    return image;
}

Image tilePicture(Theme theme, Tile tile) {
    Image image({cellSize, cellSize});
    switch (tile) {
        case Tile::ground:
        case Tile::ladderFoot: drawGround(image, theme, {{-64, 15}, {96, 15}}); break;
        case Tile::soil: drawSoil(image, theme); break;
        case Tile::platform:
        case Tile::ladderTop: drawPlatform(image, theme, -16); break;
        case Tile::platformEnd: drawPlatform(image, theme, 1); break;
        case Tile::slopeFoot: drawGround(image, theme, {{-64, 15}, {16, 15}, {96, -65}}); break;
        // The line is y = 31 - x: it enters at 31 on the left and leaves at -1 on the right. The
        // next cell lies one column on and one row up, where -1 becomes -1 + 32 = 31, so the
        // pieces meet. The foot leaves and the top enters at the same heights.
        case Tile::slope: drawGround(image, theme, {{-64, 95}, {96, -65}}); break;
        case Tile::slopeTop: drawGround(image, theme, {{-64, 95}, {16, 15}, {96, 15}}); break;
        // The same slope seen from the cell below, 32 higher, as y = -1 - x. `overSlope` shows it
        // from the cell above, as y = 63 - x. They hold the parts of the turf and soil that spill
        // over a slope's corners.
        case Tile::underSlope: drawGround(image, theme, {{-64, 63}, {96, -97}}); break;
        case Tile::overSlope: drawGround(image, theme, {{-32, 95}, {96, -33}}); break;
        default: break;
    }
    // Ladders go on after the switch, so that they lie over the platform or ground. A plain ladder
    // has no case above and stays transparent around its rungs. Values beyond 0 and 32 let the
    // rails run through the edge.
    if (tile == Tile::ladder) drawLadder(image, -8, 40);
    if (tile == Tile::ladderTop) drawLadder(image, 5, 40);
    if (tile == Tile::ladderFoot) drawLadder(image, -8, 13);
    return image;
}

Image sceneryPicture(Scenery scenery) {
    switch (scenery) {
        case Scenery::tree:
            return painted({104, 132}, [](Image& image) {
                inked(image.path("M 38 131 Q 47 110 45 66 L 59 66 Q 57 110 67 131 Z"), brown);
                drawFoliage(image, {{52, 26}, {30, 40}, {74, 40}, {24, 62}, {80, 62}, {52, 60}}, 22, green);
                image.circle({34, 60}, 2.6).circle({66, 38}, 2.6).circle({76, 68}, 2.6).fill(red);
            });
        case Scenery::pine:
            return painted({68, 116}, [](Image& image) {
                inked(image.rect({29, 90, 10, 25}), brown);
                // From the lowest and widest tier to the top one, so that each overlaps the tier
                // below it. The lowest spans 34 - 32 = 2 to 66 of the 68 available.
                for (const double tier : {2.0, 1.0, 0.0}) {
                    const double top = 2 + 22 * tier, half = 18 + 7 * tier;
                    image.moveTo({34, top})
                        .lineTo({34 + half, top + 44})
                        .curveTo({34, top + 56}, {34 - half, top + 44});
                    inked(image.close(), teal.mixed(green, 0.5).darker(0.12 * tier));
                }
            });
        case Scenery::house: return house(rgb(0xc4573f), false);
        case Scenery::shop: return house(rgb(0x4a7fb8), true);
        case Scenery::bush:
            return painted({56, 26}, [](Image& image) {
                drawFoliage(image, {{14, 20}, {42, 20}, {28, 14}}, 12, green);
            });
        case Scenery::flowers:
            return painted({32, 16}, [](Image& image) {
                for (int i = 0; const Color color : {pink, white, yellow}) {
                    const Point bloom{5.0 + 11 * i, i == 1 ? 4.5 : 7.0};
                    image.line({bloom, {bloom.x - 1, 15}}).stroke(green.darker(0.3), 1.2);
                    image.star(bloom, 4, 2.6, 6).fill(color).circle(bloom, 1.3).fill(orange);
                    ++i;
                }
            });
        case Scenery::fence:
            return painted({64, 26}, [](Image& image) {
                inked(image.rect({1, 9, 62, 3}).rect({1, 18, 62, 3}), paper.darker(0.15));
                for (double x = 5; x < 60; x += 12) {
                    inked(image.polygon({{x, 25}, {x, 5}, {x + 3, 1}, {x + 6, 5}, {x + 6, 25}}), cream);
                }
            });
        case Scenery::lamp:
            return painted({36, 84}, [](Image& image) {
                // The glow is painted first so that the post and lantern stand in front of it.
                image.circle({18, 18}, 18).fill(Paint::radial({18, 18}, 18, {yellow, yellow.alpha(0)}));
                drawLimb(image, {{18, 24}, {18, 81}}, navy, 2.6);
                inked(image.rect({13, 76, 10, 7}, 2).polygon({{9, 12}, {18, 5}, {27, 12}}), navy);
                image.polygon({{12, 12}, {24, 12}, {22, 25}, {14, 25}}).fill(cream).stroke(navy, 1.4);
            });
        case Scenery::rock:
            return painted({40, 24}, [](Image& image) {
                inked(image.path("M 1 23 L 6 9 L 17 1 L 31 6 L 39 23 Z"), grey.lighter(0.15));
                image.path("M 7 10 L 17 3 L 28 7 L 17 12 Z").fill(grey.lighter(0.4));
            });
        case Scenery::sign:
            return painted({36, 40}, [](Image& image) {
                inked(image.rect({14, 2, 5, 37}), brown);
                inked(image.path("M 1 6 L 27 6 L 35 13 L 27 20 L 1 20 Z"), bronze.lighter(0.25));
                image.path("M 6 11 L 24 11 M 6 15 L 19 15").stroke(wood, 1.2);
            });
        case Scenery::pillar:
            return painted({40, 128}, [](Image& image) {
                const Color stone = rgb(0x6e6a8c);
                inked(image.rect({7, 8, 26, 112}), stone);
                image.path("M 13 14 L 13 114 M 20 14 L 20 114 M 27 14 L 27 114").stroke(stone.darker(0.25), 1.5);
                inked(image.rect({1, 1, 38, 10}, 2).rect({1, 117, 38, 10}, 2), stone.lighter(0.15));
            });
        case Scenery::crystal:
            return painted({36, 36}, [](Image& image) {
                inked(image.path("M 9 35 L 1 20 L 3 13 L 10 17 L 17 35 Z M 20 35 L 27 15 L 34 11 L 35 19 L 28 35 Z"),
                      purple);
                inked(image.path("M 13 35 L 12 9 L 18 1 L 24 9 L 23 35 Z"), cyan);
                image.line({{16, 10}, {16, 29}}).stroke(white.alpha(0.7), 1.4);
            });
        default:
            return painted({28, 44}, [](Image& image) {
                image.path("M 7 0 Q 3 20 8 41 M 20 0 Q 24 14 19 28").stroke(green.darker(0.4), 1.2);
                // The first leaf has to name its type, because the element type of the list is
                // deduced from it.
                for (const Point leaf : {Point{8, 8}, {4, 18}, {9, 28}, {6, 39}, {19, 6}, {24, 15}, {18, 26}}) {
                    inked(image.ellipse(Rect::around(leaf, 6, 4)), green);
                }
            });
    }
}

}  // namespace sandbox::art
