/*
 * Draws single frames of animated effects, where `look.phase` runs from 0 to 1 over one run.
 * Nothing is kept between frames: each painter works out everything from the phase, and scattered
 * ones seed Random with `look.number` so that their parts stay in place from frame to frame.
 * Looping effects end in the picture they began with, while one-shot ones fade out through swell
 * or a falling opacity. Many switch to the grid of enterField first, after which coordinates no
 * longer belong to the box.
 */
#include "kit/Random.h"
#include "styles/Brushes.h"

namespace sandbox::art {
namespace {

using namespace palette;

/// Makes the box span -50 to 50 both ways.
void enterField(Image& image, Rect box) {
    // Scales each axis by itself, so circles become ellipses in a box that isn't square. The
    // change stays on the image for the rest of the caller's drawing.
    image.translate(box.centre()).scale(box.width / 100, box.height / 100);
}

double fraction(double value) {
    // Floor also wraps negative values upwards, -0.3 to 0.7, which the trails in orbit and the
    // dots in spinner rely on.
    return value - std::floor(value);
}

/// 0 at both ends of a run and 1 in the middle.
double swell(double phase) {
    // The phase must lie within 0 to 1: beyond that the sine turns negative, and several callers
    // take its square root.
    return std::sin(pi * phase);
}

void drawSpark(Image& image, Point at, double radius, Color color) {
    drawGlow(image, at, radius, color.alpha(0.7));
    image.star(at, radius, radius / 5, 4).fill(color.lighter(0.75));
}

void burst(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(orange);
    // The root makes it shoot out and then slow down: a quarter of the way through, it already has
    // half its reach, 24.
    const double reach = 48 * std::sqrt(look.phase);
    Random random(look.number);
    enterField(image, box);
    // Stays at full strength until phase 0.55 or so, then fades: at 0.8 it is 2.2 * 0.2 = 0.44.
    image.faded(std::min(1.0, 2.2 * (1 - look.phase)), [&] {
        drawGlow(image, {}, reach, color);
        // The + 1 keeps the gradient's radius above zero at phase 0.
        image.star({}, reach, reach * 0.3, 9).fill(Paint::radial({}, reach + 1, {white, color.lighter(0.5), color}));
        for (int i = 0; i < 10; ++i) {
            drawSpark(image, polar(reach * random.between(0.6, 0.9), i * pi / 5), 5, color);
        }
    });
}

void ring(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(cyan);
    enterField(image, box);
    for (const double lag : {0.0, 0.5}) {
        // Two rings half a run apart. Each is invisible at age 0 and 1, so its jump from radius 45
        // back to 14 doesn't show.
        const double age = fraction(look.phase + lag);
        image.circle({}, 14 + 31 * age).stroke(color.alpha(0.35 * swell(age)), 9);
        image.stroke(color.lighter(0.4).alpha(swell(age)), 3.5);
    }
}

/// A turning magic circle; in a flat box it lies on the ground.
void circle(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(yellow);
    enterField(image, box);
    // A sixth of a turn per run brings the six-pointed star back onto itself, so the loop has no
    // jump. Changing the number of points means changing this angle.
    image.rotate(look.phase * pi / 3);
    drawGlow(image, {}, 50, color.alpha(0.35));
    image.circle({}, 45)
        .circle({}, 37)
        .star({}, 37, 21.4, 6)
        .stroke(color.alpha(0.4), 6)
        .stroke(color.lighter(0.4), 2.2);
}

void sparkle(Image& image, Rect box, const Look& look) {
    Random random(look.number);
    const double radius = std::min(9.0, box.shortSide() / 5);
    for (int i = 0; i < 9; ++i) {
        // The inset by the largest radius keeps whole sparks within the box; each has its own
        // ninth of the width.
        const Point at = box.inset(radius).at((i + 0.5) / 9, random.between(0, 1));
        drawSpark(image, at, radius * swell(fraction(look.phase + i * 0.382)), look.color.value_or(yellow));
    }
}

void slash(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(cyan);
    drawFacing(image, box, look.direction.value_or(Direction::right), [&](Rect turned) {
        enterField(image, turned);
        // Swings from -0.8 to 0.8 radians. The root brings the blade in quickly: at phase 0.1 it
        // has 0.56 of its strength, not 0.31.
        image.rotate((look.phase - 0.5) * 1.6).faded(std::sqrt(swell(look.phase)), [&] {
            image.path("M -14 -43 C 58 -44 58 44 -14 43 C 32 30 32 -30 -14 -43 Z").stroke(color.alpha(0.35), 6);
            image.fill(Paint::linear({-14, 0}, {40, 0}, {color.alpha(0.4), color, white}));
        });
    });
}

/// Two lights that chase each other along the edge of the box.
void orbit(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(yellow);
    const Rect track = box.inset(4);
    // Maps a share of the way round, clockwise from the top left, to a point. On a 100 x 50 track
    // 0.75 is a run of 225: x is 100 - 75 = 25 and y is 50, on the bottom edge.
    const auto along = [&](double share) {
        const double run = fraction(share) * 2 * (track.width + track.height);
        const auto side = [&](double start, double length) { return std::clamp(run - start, 0.0, length); };
        const double half = track.width + track.height;
        return Point{track.x + side(0, track.width) - side(half, track.width),
                     track.y + side(track.width, track.height) - side(half + track.width, track.height)};
    };
    image.rect(track, 2).stroke(color.alpha(0.3), 2);
    for (const double lag : {0.0, 0.5}) {
        // Each light covers half the way in a run and ends where the other began, which closes the
        // loop.
        const double head = look.phase / 2 + lag;
        for (int i = 1; i < 30; ++i)
            drawGlow(image, along(head - i * 0.007), 3.6 - i * 0.08, color.alpha(1 - i / 30.0));
        drawSpark(image, along(head), 4.5, color);
    }
}

void halo(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(yellow);
    enterField(image, box);
    // Turns by 30 degrees in a run, the distance between two of the 12 rays, so the end matches
    // the start.
    image.rotate(look.phase * pi / 6);
    drawGlow(image, {}, 42, color.alpha(0.5));
    for (int ray = 0; ray < 12; ++ray) image.polygon({{}, polar(50, ray * pi / 6), polar(50, ray * pi / 6 + 0.24)});
    image.fill(Paint::radial({}, 50, {color.lighter(0.7), color.alpha(0.7), color.alpha(0)}));
}

void pillar(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(yellow);
    Random random(look.number);
    image.faded(std::sqrt(swell(look.phase)), [&] {
        for (const double width : {0.8, 0.55, 0.25}) {
            const Rect beam = box.portion(0.5 - width / 2, 0, width, 0.94);
            image.rect(beam, beam.width / 5)
                .fill(Paint::vertical(beam, {color.alpha(0), color.lighter(0.8 - width).alpha(0.5)}));
        }
        image.ellipse(box.portion(0.05, 0.86, 0.9, 0.12)).stroke(color.lighter(0.4), 1.5);
        for (int i = 0; i < 8; ++i) {
            // Each spark takes one random number, in a fixed order; an extra draw in the loop
            // would move the others.
            const double rise = fraction(look.phase + random.between(0, 1));
            drawSpark(image, box.at(0.15 + 0.1 * i, 0.9 - 0.8 * rise), 5 * swell(rise), color);
        }
    });
    // Outside the fade, so the caption stays at full strength while it rises from 0.4 to 0.05 of
    // the height.
    drawText(image, box.portion(0, 0.4 - 0.35 * look.phase, 1, 0.25), look.caption, look.lettering(0, yellow));
}

void fire(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(orange);
    Random random(look.number);
    drawFacing(image, box, look.direction.value_or(Direction::up), [&](Rect turned) {
        enterField(image, turned);
        for (int i = 0; i < 40; ++i) {
            const double age = fraction(look.phase + i / 40.0);
            // Puffs start wide at the base and draw together: the spread shrinks from 22 either
            // way to 6.6 at age 1.
            const Point at{-24 + 66 * age, random.between(-22, 22) * (1 - age * 0.7)};
            drawGlow(image, at, 26 * (1 - age * 0.75), color.lighter(0.6 * (1 - age)).alpha(swell(std::sqrt(age))));
        }
    });
}

/// An arrow that nods toward what it points at.
void pointer(Image& image, Rect box, const Look& look) {
    drawFacing(image, box, look.direction.value_or(Direction::down), [&](Rect turned) {
        // At mid-run 0.22 + 0.78 = 1 and the tip touches the side. Direction isn't passed on, as
        // the box is turned already and the arrow would turn again.
        Styles::find("arrow")(image, turned.portion(0.22 * swell(look.phase), 0, 0.78, 1), {.color = look.color});
    });
}

/// An emblem or a caption that breathes.
void pulse(Image& image, Rect box, const Look& look) {
    const double size = 0.84 + 0.16 * swell(look.phase);
    image.translate(box.centre()).scale(size, size);
    Styles::find(look.emblem.empty() ? "heading" : "emblem")(image, Rect::around({}, box.width, box.height), look);
}

/// Dots that chase round, for waiting.
void spinner(Image& image, Rect box, const Look& look) {
    constexpr int dots = 10;
    enterField(image, box.square());
    for (int i = 0; i < dots; ++i) {
        // The leading dot has strength 1 and those behind it less: at phase 0.5 dot 5 has 1, dot 4
        // has 0.9 and dot 6, just ahead, 0.1.
        const double strength = 1 - fraction(look.phase - 1.0 * i / dots);
        image.circle(polar(37, 2 * pi * i / dots), 4 + 6 * strength).stroke(ink.alpha(strength * 0.7), 3);
        image.fill(look.color.value_or(yellow).alpha(0.2 + 0.8 * strength));
    }
}

const Styles styles{{"burst", burst}, {"ring", ring},       {"circle", circle}, {"sparkle", sparkle},
                    {"slash", slash}, {"orbit", orbit},     {"halo", halo},     {"pillar", pillar},
                    {"fire", fire},   {"pointer", pointer}, {"pulse", pulse},   {"spinner", spinner}};

}  // namespace
}  // namespace sandbox::art
