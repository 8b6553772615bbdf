/*
 * Paints two landscapes from a Look: a view with sky, mountains, castle and wooded hills, and an
 * island seen from above. The Look's number seeds a Random, so the same number and proportions
 * give the same shapes. That one Random passes through the helpers in turn, so adding, dropping or
 * reordering a draw changes what is taken after it. Layers go on from far to near, and mountains
 * and towers run on below their foot for nearer hills to cover.
 */
#include <array>

#include "kit/Random.h"
#include "styles/Brushes.h"

namespace sandbox::art {
namespace {

using namespace palette;

struct Daylight {
    Color zenith;
    Color horizon;
    Color rock;
    Color grass;
    bool starry = false;
};

constexpr std::array daylights{
    Daylight{rgb(0x3d86d8), rgb(0xd6f0f5), rgb(0x5878a8), rgb(0x4f9c42)},
    Daylight{rgb(0x3a3478), rgb(0xffb877), rgb(0x5a3f74), rgb(0x3c5c44)},
    Daylight{rgb(0x0c1233), rgb(0x41619e), rgb(0x1c2850), rgb(0x1d4446), true},
    Daylight{rgb(0x6f9cc9), rgb(0xf0f4fa), rgb(0x7388ad), rgb(0xc4d9e8)},
    Daylight{rgb(0x2a0d16), rgb(0xe0602c), rgb(0x43191f), rgb(0x4a2a22), true},
};

constexpr double sceneHeight = 320;  // scenes are composed at this height, then scaled

void drawSky(Image& image, Rect view, const Daylight& light, Random& random) {
    image.rect(view).fill(Paint::vertical(view.portion(0, 0, 1, 0.68), {light.zenith, light.horizon}));
    // The test for starry stands in the loop's condition, so a sky without stars takes no random
    // numbers here.
    for (int i = 0; light.starry && i < 70; ++i) {
        const Point at{random.between(0, view.width), random.between(0, 170)};
        image.circle(at, random.between(0.3, 1.1)).fill(cream.alpha(0.8));
    }
    const Point sun = view.at(0.2, 0.27);
    drawGlow(image, sun, 80, light.horizon.lighter(0.5).alpha(0.55));
    image.circle(sun, 19).fill(light.horizon.lighter(0.8));
    for (double x = 20; x < view.width; x += random.between(80, 150)) {
        const Point at{x, random.between(30, 125)};
        const double size = random.between(9, 17);
        image.rect(Rect::around(at, size * 6, size), size).circle(at + Point{-size, -size * 0.5}, size * 0.9);
        image.circle(at + Point{size * 0.5, -size * 0.7}, size * 1.15);
        // The bar and both circles form one path with a single fill, so the translucent cloud does
        // not thicken where they overlap.
        image.fill(light.horizon.lighter(0.4).alpha(light.starry ? 0.12 : 0.55));
    }
}

void drawMountains(Image& image, Rect view, double foot, Color rock, Color haze, Random& random) {
    // Peaks start before the left edge and go on past the right one, so that slopes from outside
    // fill the sides.
    for (double x = -20; x < view.width + 60; x += random.between(55, 100)) {
        const double height = random.between(55, 110);
        const Point peak{x, foot - height};
        const auto fading = [&](Color color) {
            return Paint::linear(peak, {x, foot}, {color, color.mixed(haze, 0.55)});
        };
        // Offsets are in units of the mountain's height. The base lies 1.7 heights below the peak,
        // past the foot: with foot 205 and height 100, the peak is at 105 and the base at 275,
        // behind the hills.
        const auto slope = [&](double across, double down) { return peak + Point{across, down} * height; };
        image.polygon({peak, slope(0.4, 0.45), slope(0.55, 0.5), slope(1.6, 1.7), slope(-1.6, 1.7), slope(-0.3, 0.3)});
        image.fill(fading(rock));
        // The left flank shares the outline's left side and is painted over it in a hazier tone,
        // which leaves the right flank in shade.
        image.polygon(
            {peak, slope(-0.06, 0.3), slope(0.08, 0.5), slope(-0.3, 1.7), slope(-1.6, 1.7), slope(-0.3, 0.3)});
        image.fill(fading(rock.mixed(haze, 0.28)));
    }
}

void drawPine(Image& image, Point foot, double height, Color color) {
    image.rect({foot.x - height / 24, foot.y - height / 4, height / 12, height / 3}).fill(color.darker(0.5));
    // Tiers go up from the lowest, each narrower and overlapping the last. For height 100 they
    // start 14, 36 and 58 above the foot and end at 56, 78 and 100, so the top one gives the full
    // height.
    for (int tier = 0; tier < 3; ++tier) {
        const Point base = foot - Point{0, height * (0.14 + 0.22 * tier)};
        const double reach = height * (0.27 - 0.06 * tier);
        image.polygon({base - Point{reach, 0}, base - Point{0, height * 0.42}, base + Point{reach, 0}});
        image.fill(
            Paint::linear(base - Point{reach, 0}, base + Point{reach, 0}, {color.lighter(0.1), color.darker(0.3)}));
    }
}

void drawCastle(Image& image, Point foot, const Daylight& light) {
    const Color stone = light.horizon.mixed(light.rock, 0.4);
    const auto tower = [&](double x, double width, double height) {
        const Rect wall{foot.x + x - width / 2, foot.y - height, width, height + 30};
        image.rect(wall).fill(Paint::horizontal(wall, {stone.lighter(0.25), stone.darker(0.3)}));
        const Point top = wall.at(0.5, 0) - Point{0, width * 1.4};
        image.polygon({wall.at(-0.2, 0), top, wall.at(1.2, 0)}).fill(red.mixed(light.rock, 0.4));
        image.polygon({top, top + Point{0, -8}, top + Point{9, -5}, top + Point{0.8, -3}}).fill(gold);
        image.rect(Rect::around(wall.at(0.5, 0) + Point{0, 11}, 3.5, 8), 2).fill(yellow);
    };
    // The three towers behind the wall come first, then the wall with its battlements and gate,
    // then the two at its ends.
    tower(-17, 13, 56);
    tower(19, 13, 62);
    tower(0, 20, 76);
    image.rect({foot.x - 36, foot.y - 26, 72, 56});
    for (double x = -30; x < 30; x += 8) image.rect({foot.x + x, foot.y - 30, 4.5, 5});
    image.fill(stone.darker(0.1)).rect({foot.x - 6, foot.y - 16, 12, 40}, 6).fill(light.rock.darker(0.5));
    tower(-38, 14, 38);
    tower(38, 14, 38);
}

void drawHills(Image& image, Rect view, double level, double treeHeight, Color grass, Random& random) {
    const double shift = random.between(0, 2 * pi);
    const auto ground = [&](double x) { return Point{x, level + 8 * std::sin(x / 75 + shift) + 3 * std::sin(x / 31)}; };
    image.moveTo(view.at(0, 1));
    // The ground is sampled every 6 points, and the extra 6 in the limit carry the line to the
    // right edge or past it.
    for (double x = 0; x < view.width + 6; x += 6) image.lineTo(ground(x));
    image.lineTo(view.at(1, 1)).close();
    image.fill(Paint::linear({0, level - 10}, {0, level + 60}, {grass.lighter(0.12), grass.darker(0.25)}));
    // Trees stand 0.3 to 1.3 heights apart. The gap in the middle grows with them: height 16 keeps
    // clear 0.07 of the width on each side of the centre, height 84 keeps clear 0.38.
    for (double x = 4; x < view.width; x += treeHeight * random.between(0.3, 1.3)) {
        // Tall trees keep to the sides, as the middle is where the game puts things.
        if (std::abs(x / view.width - 0.5) < treeHeight / 220) continue;
        drawPine(image, ground(x) + Point{0, 6}, treeHeight * random.between(0.7, 1.2),
                 grass.mixed(teal, 0.2).darker(0.3));
    }
}

void scene(Image& image, Rect box, const Look& look) {
    const Daylight& light = daylights[look.number % daylights.size()];
    image.scoped([&] {
        Random random(look.number);
        const double zoom = box.height / sceneHeight;
        // Only the width varies, so the fixed heights below suit any box: 1280 by 640 has zoom 2
        // and a view of 640 by 320.
        const Rect view{0, 0, box.width / zoom, sceneHeight};
        // The clip is given in the box's own coordinates and so comes before the shift and scale.
        // The scope undoes all three before the caption is drawn.
        image.rect(box).clip().translate(box.at(0, 0)).scale(zoom, zoom);
        drawSky(image, view, light, random);
        drawMountains(image, view, 205, light.rock.mixed(light.horizon, 0.45), light.horizon, random);
        drawMountains(image, view, 245, light.rock, light.horizon, random);
        drawCastle(image, {view.width * 0.74, 222}, light);
        drawHills(image, view, 230, 16, light.grass.mixed(light.horizon, 0.3), random);
        drawHills(image, view, 260, 36, light.grass, random);
        drawHills(image, view, 296, 84, light.grass.darker(0.3), random);
    });
    drawText(image, box.portion(0.15, 0.1, 0.7, 0.24), look.caption, look.lettering(0, yellow));
}

/// An island on an old sea chart.
void chart(Image& image, Rect box, const Look& look) {
    Random random(look.number);
    const Color sea = look.color.value_or(teal.mixed(navy, 0.45));
    image.rect(box).fill(Paint::radial(box.centre(), box.width * 0.6, {sea.lighter(0.2), sea.darker(0.25)})).clip();
    const auto place = [&](double angle, double reach) {
        return box.at(0.5 + 0.5 * reach * std::cos(angle), 0.5 + 0.5 * reach * std::sin(angle));
    };
    const double shift = random.between(0, 2 * pi);
    for (double angle = 0; angle < 2 * pi; angle += 0.03) {
        // Whole multiples of the angle make the coast meet itself after a full turn. The bays add
        // or take at most 0.092, so the land reaches at least 0.788 of the way to the edge.
        const double bays =
            0.05 * std::sin(5 * angle + shift) + 0.03 * std::sin(11 * angle) + 0.012 * std::sin(29 * angle);
        image.lineTo(place(angle, 0.88 + 0.07 * std::abs(std::sin(2 * angle)) + bays));
    }
    // The fill comes last and covers the inner halves of the strokes, so shallows and beach show
    // on the sea side alone.
    image.close().stroke(cyan.alpha(0.15), 14).stroke(cyan.alpha(0.25), 7).stroke(paper, 3);
    image.fill(Paint::linear(box.at(0, 0), box.at(1, 1), {green.mixed(paper, 0.25), green.mixed(paper, 0.55), bronze}));

    const double size = box.shortSide() / 16;
    for (int grove = 0; grove < 16; ++grove) {
        // The square root spreads the groves evenly over the area, from a reach of 0.175 for the
        // first to 0.7 for the last, inside the coast.
        const Point centre = place(grove * 2.4, 0.7 * std::sqrt((grove + 1) / 16.0));
        for (int i = 0; i < 4; ++i) {
            const Point foot = centre + Point{random.between(-1.3, 1.3), i * 0.3} * size;
            // Every third grove, from the first on, is a group of mountains instead of pines. Each
            // item stands lower than the one before and overlaps it.
            if (grove % 3 != 0) {
                drawPine(image, foot, size, green.darker(0.25));
                continue;
            }
            const Point peak = foot - Point{0, size * 1.2};
            image.polygon({foot - Point{size, 0}, peak, foot + Point{size, 0}}).fill(brown.lighter(0.15));
            image.polygon({foot - Point{size, 0}, peak, foot}).fill(paper.darker(0.12));
        }
    }
    drawText(image, box.portion(0.2, 0.03, 0.6, 0.12), look.caption, look.lettering(0, yellow));
}

const Styles styles{{"scene", scene}, {"chart", chart}};

}  // namespace
}  // namespace sandbox::art
