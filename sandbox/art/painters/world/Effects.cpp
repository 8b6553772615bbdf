/*
 * Paints numbered animations frame by frame and writes each as one sheet. A table pairs a number
 * with a frame size, a frame count, a drawing function and a colour. For each frame `writeEffect`
 * moves the origin to the effect's own point, calls the function with t = frame / frames and adds
 * the image to the sheet, which goes out once all frames are in. The drawing functions keep no
 * state between frames, so whatever moves is worked out from t alone.
 */
#include <fmt/core.h>

#include "kit/Random.h"
#include "kit/Sheet.h"
#include "kit/Text.h"
#include "painters/world/Model.h"

namespace sandbox::art {
namespace {

using namespace palette;

/// Draws around the origin; `t` runs from 0 to just under 1.
using Draw = std::function<void(Image& image, Color color, double t)>;

void glow(Image& image, Point centre, double radius, Color color) {
    image.circle(centre, radius).fill(Paint::radial(centre, radius, {color.lighter(0.8), color, color.alpha(0)}));
}

// Full strength until t is about 0.55, then a straight fall: t = 0.8 gives 2.2 * 0.2 = 0.44. As t
// stays below 1, the last frame is weaker but not yet invisible.
double fading(double t) {
    return std::min(1.0, 2.2 * (1 - t));
}

void ripple(Image& image, Color color, double t) {
    image.circle({}, 4 + 12 * t).stroke(color.alpha(fading(t)), 2.5).circle({}, 3 * (1 - t)).fill(white);
}

void groundRing(Image& image, Color color, double t) {
    image.scale(1, 0.32).circle({}, 20).fill(color.alpha(0.25)).stroke(color, 3);
    // The beads sit a quarter turn apart and each moves a quarter turn as t runs to 1, so the last
    // frame leads back into the first.
    for (int bead = 0; bead < 4; ++bead) image.circle(polar(20, (bead + t) * pi / 2), 3.5).fill(white);
}

void sparkle(Image& image, Color color, double t) {
    // The same seed in every frame gives the same six places, so the stars twinkle on the spot and
    // do not jump about.
    Random random(3);
    const Size size = image.size();
    for (int i = 0; i < 6; ++i) {
        const Point at{random.between(-0.4, 0.4) * size.width, random.between(-0.35, 0.35) * size.height};
        // The sine's absolute value repeats when t grows by 1, which closes the loop. The offset i
        // / 6 staggers the stars, and 0.2 keeps the radius above zero.
        const double radius = 4 * std::abs(std::sin((t + i / 6.0) * pi)) + 0.2;
        glow(image, at, radius, color);
        image.star(at, radius, radius / 4, 4).fill(white);
    }
}

void burst(Image& image, Color color, double t) {
    const double radius = image.size().width * (0.18 + 0.24 * t);
    image.faded(fading(t), [&] {
        glow(image, {}, radius, color);
        image.star({}, radius * 0.9, radius * 0.3 * (1 - t), 8).fill(Paint::radial({}, radius, {white, color}));
        for (int i = 0; i < 8; ++i) image.circle(polar(radius, (i + 0.5) * pi / 4), 1.1).fill(color.lighter(0.5));
    });
}

void slash(Image& image, Color color, double t) {
    image.faded(fading(t), [&] {
        for (const double turn : {0.0, 1.5}) {
            // The second cut waits until t = 0.3. With four frames it first shows at t = 0.5, at
            // 0.55 + 0.5 - 1.5 / 8 = 0.86 of its length, when the first is already full.
            if (turn > 0 && t < 0.3) break;
            const double length = std::min(1.0, 0.55 + t - turn / 8);
            image.scoped([&] {
                image.rotate(turn).scale(length, length).path("M -16 -14 Q 13 -11 16 14 Q 4 -3 -16 -14 Z");
                image.stroke(color.alpha(0.7), 2.5).fill(white);
            });
        }
    });
}

void spikes(Image& image, Color color, double t) {
    image.faded(fading(t), [&] {
        // The outer spikes come first so that the taller inner ones are painted over them.
        for (const double x : {-14.0, 14.0, -7.0, 7.0, 0.0}) {
            const double height = (27 - std::abs(x)) * std::min(1.0, 0.3 + 2 * t);
            inked(image.polygon({{x - 4, 12}, {x * 1.3, 12 - height}, {x + 4, 12}}), color.lighter(0.3));
        }
    });
}

void lightning(Image& image, Color color, double t) {
    // A seed taken from t gives each frame its own bolt, yet the same one on every run: five
    // frames use 0, 20, 40, 60 and 80.
    Random random(std::lround(t * 100));
    std::vector<Point> bolt;
    for (double y = -24; y <= 12; y += 6) bolt.push_back({random.between(-5, 5), y});
    image.faded(fading(t), [&] {
        glow(image, {0, 9}, 12, color);
        image.line(bolt).stroke(color.alpha(0.7), 4).stroke(white, 1.4);
    });
}

void column(Image& image, Color color, double t) {
    image.faded(fading(t), [&] {
        const Rect beam{-9 - 4 * t, -24, 18 + 8 * t, 39};
        image.rect(beam, 5).fill(Paint::vertical(beam, {color.alpha(0), color.alpha(0.5), white.alpha(0.7)}));
        // The second ring rests at the foot of the beam until t = 0.4, because `max` holds back
        // its negative offset.
        for (const double lag : {0.0, 0.4}) {
            image.ellipse(Rect::around({0, 13 - 32 * std::max(0.0, t - lag)}, 30, 7)).stroke(color, 1.3);
        }
    });
}

void levelUp(Image& image, Color color, double t) {
    column(image, color, t);
    image.faded(fading(t), [&] { drawText(image, Rect::around({0, 6 - 12 * t}, 26, 11), "升级", {.color = color}); });
}

void shot(Image& image, Color color, double t) {
    image.path("M 5 -3.5 L -13 0 L 5 3.5 Z").fill(Paint::linear({-13, 0}, {5, 0}, {color.alpha(0), color}));
    glow(image, {5, 0}, 5.5 + 2 * t, color);
}

void dizzy(Image& image, Color color, double t) {
    for (int i = 0; i < 3; ++i) {
        const Point at = polar(14, (i + t) * 2 * pi / 3);
        // Dividing y flattens the orbit alone. Scaling the image, as `groundRing` does, would
        // squash the stars too.
        inked(image.star({at.x, at.y / 3}, 4.5, 2), color);
    }
}

void portal(Image& image, Color color, double t) {
    image.scale(0.68, 1).circle({}, 38).fill(Paint::radial({}, 38, {white, color, blue.alpha(0.8), blue.alpha(0)}));
    for (int arm = 0; arm < 3; ++arm) {
        for (const double radius : {12.0, 21.0, 30.0}) {
            const double from = (arm + t) * 2 * pi / 3 + radius;
            image.arc({}, radius, from, from + 1).stroke(white.alpha(0.8), 2);
        }
    }
}

void flame(Image& image, Color color, double t) {
    glow(image, {}, 18, color.alpha(0.5));
    inked(image.path("M -6 6 L 6 6 L 2 18 L -2 18 Z"), wood);
    // One full sway and two full bobs fit into t from 0 to 1, so the flame loops without a jump.
    const Point tip{3 * std::sin(2 * pi * t), -15 + 2 * std::cos(4 * pi * t)};
    image.moveTo(tip)
        .curveTo({12, 6}, {0, 6})
        .curveTo({-12, 6}, tip)
        .fill(Paint::radial({0, 3}, 16, {white, yellow, red}));
}

// The result keeps only the pointer, so `words` must outlive it, as the string literals in the
// table do.
Draw notice(const char* words) {
    return [words](Image& image, Color color, double t) {
        const auto letters = characters(words);
        const double side = image.size().height * 0.75;
        for (int i = 0; i < std::ssize(letters); ++i) {
            // With as many frames as letters, t times the count is the frame number, so the
            // letters rise one after another. Rounding absorbs any floating-point error in that
            // product.
            const bool raised = i == std::lround(t * std::ssize(letters));
            const Point at{(i - (std::ssize(letters) - 1) / 2.0) * side * 0.9, raised ? -side / 8 : side / 8};
            drawText(image, Rect::around(at, side, side), letters[i], {.color = color});
        }
    };
}

struct Effect {
    int number;
    Size size;
    int frames;
    Draw draw;
    Color color;
    Point origin{0.5, 0.5};  ///< As fractions of the size.
};

/// Skills and shots are shown at twice their size.
constexpr Size skillSize{48, 48}, shotSize{28, 24};
constexpr Point chest{0.5, 0.55};

const Effect effects[] = {
    {1025, {36, 36}, 4, ripple, yellow},
    {1026, {48, 18}, 6, groundRing, yellow},
    {1030, {110, 64}, 7, levelUp, yellow, {30.0 / 110, 0.5}},
    {1031, {36, 28}, 8, sparkle, yellow},
    {1032, shotSize, 2, shot, lime},
    {1035, {56, 56}, 3, burst, yellow, {0.5, 0.45}},
    {1038, {48, 18}, 6, groundRing, red},
    {1054, {110, 28}, 5, notice("自动战斗中"), orange},
    {1055, shotSize, 2, shot, pink},
    {1057, {55, 14}, 5, notice("自动寻路中"), lime},
    {1082, {40, 22}, 6, dizzy, yellow},
    {1085, {110, 64}, 7, levelUp, orange},
    {2001, skillSize, 4, slash, cyan, chest},
    {2002, skillSize, 4, slash, red, chest},
    {2003, skillSize, 5, spikes, cyan, chest},
    {2004, skillSize, 5, spikes, brown, chest},
    {2005, skillSize, 5, burst, orange, chest},
    {2006, skillSize, 5, lightning, cyan, chest},
    {2007, skillSize, 5, burst, lime, chest},
    {2008, skillSize, 5, burst, purple, chest},
    {2009, skillSize, 6, column, yellow, chest},
    {2010, shotSize, 2, shot, yellow},
    {2011, shotSize, 2, shot, orange},
    {2012, shotSize, 2, shot, cyan},
    {3001, {56, 80}, 8, portal, cyan},
    {3002, {40, 40}, 6, flame, orange},
    {3003, {96, 64}, 12, sparkle, lime},
};

void writeEffect(Output& out, const Effect& effect) {
    Sheet sheet;
    for (int frame = 0; frame < effect.frames; ++frame) {
        Image image(effect.size);
        image.scoped([&] {
            // The factor 1.0 in the call below makes the division real; with integers t would be 0
            // in every frame.
            image.translate(image.bounds().at(effect.origin.x, effect.origin.y));
            effect.draw(image, effect.color, 1.0 * frame / effect.frames);
        });
        sheet.add(fmt::format("effect_{}_{:02}.png", effect.number, frame), std::move(image));
    }
    out.sheet(fmt::format("effect/effect_{}", effect.number), sheet);
}

const Painter painter([](Pack& pack) {
    for (const Effect& effect : effects) {
        // Capturing by reference is enough here, as the table has static storage and outlives the
        // job.
        pack.add(fmt::format("effect/effect_{}", effect.number), [&effect](Output& out) { writeEffect(out, effect); });
    }
});

}  // namespace
}  // namespace sandbox::art
