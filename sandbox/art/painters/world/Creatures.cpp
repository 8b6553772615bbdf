/*
 * Draws the monsters and pets, each as an animated model and a round portrait. A table row pairs a
 * drawing function with a colour and a scale, and becomes one recipe. writeCreature lists the
 * poses of all its actions as Motions, and each frame is the row's function called with one of
 * them. The functions share a coordinate system: the origin is on the ground under the creature,
 * up is negative y, and the creature looks to the right. Parts are painted from back to front, so
 * the order of the calls decides what hides what.
 */
#include <fmt/core.h>

#include "painters/world/Model.h"

namespace sandbox::art {
namespace {

using namespace palette;

// The pose of one frame; the defaults are a creature at rest. The sequences below fill it by
// position, so a new field belongs at the end.
struct Motion {
    double stride = 0;  ///< Of legs and wings, -1 to 1.
    // Above 0 flattens and widens, below 0 stretches: 0.2 makes the body 1.1 times as wide and 0.8
    // times as tall.
    double squash = 0;
    // In points before the creature's scale; a negative y lifts it.
    Point shift;
    double tilt = 0;
    bool biting = false;
    bool hurt = false;
    double opacity = 1;
};

// Being hurt changes only the eyes, into crosses, and biting only the mouth, so the two can be
// combined.
void drawFace(Image& image, Point centre, double gap, const Motion& motion) {
    for (const double side : {-gap, gap}) {
        const Point eye = centre + Point{side, 0};
        if (motion.hurt) {
            image.line({eye + Point{-2, -2}, eye + Point{2, 2}}).line({eye + Point{2, -2}, eye + Point{-2, 2}});
            image.stroke(ink, 1.2);
        } else {
            image.ellipse(Rect::around(eye, 3.8, 5.4)).fill(ink).circle(eye + Point{0.6, -1.2}, 1).fill(white);
        }
    }
    const Point mouth = centre + Point{0, 5};
    if (motion.biting) {
        inked(image.ellipse(Rect::around(mouth + Point{0, 1}, 6, 5.5)), red);
    } else {
        image.arc(mouth - Point{0, 1.5}, 2, 0.4, pi - 0.4).stroke(ink, 0.9);
    }
}

void drawFeet(Image& image, Color color, const Motion& motion) {
    for (const double side : {1.0, -1.0}) {
        // The feet move in opposite ways, and only the one going forward lifts. At stride 1 the
        // foot at 5 goes to 8 and rises from -2.5 to -4.5, while the one at -5 slides to -8 along
        // the ground.
        const double step = side * motion.stride;
        inked(image.ellipse(Rect::around({5 * side + 3 * step, -2.5 - std::max(0.0, 2 * step)}, 9, 5)), color);
    }
}

// Has no limbs and ignores the stride, so it moves by squash, shift and tilt alone.
void drawSlime(Image& image, Color color, const Motion& motion) {
    image.path("M -17 -5 C -19 -19 -6 -23 -2 -32 C 3 -24 19 -20 17 -5 C 15 2 -15 2 -17 -5 Z");
    image.fill(Paint::radial({-3, -20}, 24, {color.lighter(0.5), color})).stroke(color.darker(0.65), 1);
    image.path("M -12 -12 Q -11 -18 -6 -20").stroke(white.alpha(0.8), 2);
    drawFace(image, {5, -12}, 4.5, motion);
}

void drawMushroom(Image& image, Color color, const Motion& motion) {
    drawFeet(image, bronze, motion);
    inked(image.rect({-10, -25, 21, 22}, 8), cream);
    inked(image.path("M -19 -23 C -17 -46 17 -46 19 -23 Q 0 -17 -19 -23 Z"), color);
    image.circle({-9, -29}, 3.4).circle({2, -34}, 3).circle({11, -27}, 2.6).fill(cream);
    drawFace(image, {3, -14}, 4, motion);
}

void drawQuadruped(Image& image, Color color, const Motion& motion) {
    // Legs 0 and 3 swing against legs 1 and 2: at stride 1 the feet stand at -3, 5, -15 and 9. The
    // first two are darker, as the pair on the far side. The count advances inside the drawLimb
    // call, after the swing has been worked out.
    for (int leg = 0; const double x : {-7.0, 9.0, -11.0, 5.0}) {
        const double swing = (leg == 0 || leg == 3 ? 4 : -4) * motion.stride;
        drawLimb(image, {{x, -12}, {x + swing, -2.5}}, color.darker(leg++ < 2 ? 0.3 : 0.1), 4.4);
    }
    // Painted after the legs to cover their upper ends at y -12.
    inked(image.ellipse({-17, -25, 31, 18}), color);
}

void drawHound(Image& image, Color color, const Motion& motion) {
    // The tail turns about its root at (-14, -18). The scope keeps that transform from the rest of
    // the body, which is drawn next and overlaps the root.
    image.scoped([&] {
        image.translate({-14, -18}).rotate(0.2 * motion.stride);
        inked(image.path("M 2 3 C -13 5 -16 -8 -12 -17 C -4 -13 2 -8 2 3 Z"), color.lighter(0.3));
    });
    drawQuadruped(image, color, motion);
    // The ears come before the head, which hides their lower edge.
    inked(image.path("M 2 -30 L 2 -43 L 11 -35 Z M 13 -35 L 21 -43 L 22 -30 Z"), color.darker(0.2));
    inked(image.ellipse({0, -37, 24, 21}), color);
    image.ellipse({8, -25, 15, 8}).fill(cream).circle({15.5, -24.5}, 1.4).fill(ink);
    drawFace(image, {15, -27.5}, 4.5, motion);
}

void drawBoar(Image& image, Color color, const Motion& motion) {
    drawQuadruped(image, color, motion);
    inked(image.rect({-15, -37, 18, 15}, 2), gold.darker(0.1));
    image.line({{-6, -37}, {-6, -9}}).stroke(red, 2.2);
    inked(image.path("M 5 -26 L 4 -35 L 12 -29 Z"), color.darker(0.2));
    inked(image.ellipse({2, -30, 22, 21}), color);
    drawFace(image, {14, -22}, 4, motion);
    inked(image.ellipse({16, -19, 10, 7}), pink);
    drawLimb(image, {{14, -13}, {12, -17}}, white, 1.6);
}

void drawLeatherWings(Image& image, Point root, Color color, const Motion& motion) {
    for (const double side : {-1.0, 1.0}) {
        image.scoped([&] {
            // One path serves both wings. The mirroring precedes the turn and so reverses it too,
            // which makes the wings beat together.
            image.translate(root).scale(side, 1).rotate(-0.45 * motion.stride);
            inked(image.path("M 3 -3 Q 14 -17 27 -7 Q 21 -5 21 2 Q 15 -1 13 5 Q 8 1 3 5 Z"), color);
        });
    }
}

void drawBat(Image& image, Color color, const Motion& motion) {
    // Wings first, so the body covers the place where they join.
    drawLeatherWings(image, {0, -25}, color.darker(0.25), motion);
    inked(image.path("M -9 -29 L -8 -41 L -1 -33 Z M 2 -33 L 9 -41 L 10 -29 Z"), color);
    inked(image.circle({0, -25}, 11), color);
    drawFace(image, {2, -26}, 4, motion);
}

void drawGhost(Image& image, Color color, const Motion& motion) {
    // This shift isn't undone here, so a caller must draw the creature last or inside a scope.
    image.translate({0, -2 * motion.stride});
    inked(image.path("M -13 -26 C -13 -45 14 -45 14 -26 Q 14 -14 10 -7 L 5 -11 L 0 -5 L -5 -10 L -18 -5 Q -12 -14 -13 "
                     "-26 Z"),
          color);
    // The hand's 2 * stride cancels the shift above, so it stays level while the body bobs.
    drawLimb(image, {{12, -20}, {18, -22 + 2 * motion.stride}}, color, 4);
    drawFace(image, {4, -28}, 4.5, motion);
}

void drawGolem(Image& image, Color color, const Motion& motion) {
    // Biting is a punch here: the hand goes from (16, -13) to (26, -23).
    const double punch = motion.biting ? 10 : 0;
    drawFeet(image, color.darker(0.25), motion);
    drawLimb(image, {{10, -26}, {16 + punch, -13 - punch}}, color.darker(0.2), 8);
    inked(image.path("M -14 -30 L 13 -31 L 10 -6 L -9 -5 Z"), color);
    image.path("M 7 -12 L 3 -10 L 4 -7 M -2 -28 L -4 -24").stroke(color.darker(0.45), 0.6);
    inked(image.star({2, -18}, 4.5, 2.8, 4), cyan);
    inked(image.rect({-6, -42, 17, 14}, 4), color.lighter(0.15));
    inked(image.ellipse({-7, -44, 13, 5}), green);
    // These eyes replace drawFace, so being hurt shows only in their colour.
    image.rect({0, -36, 3, 2.5}).rect({6, -36, 3, 2.5}).fill(motion.hurt ? red : cyan);
    drawLimb(image, {{-12, -26}, {-15 + 4 * motion.stride, -12}}, color.lighter(0.08), 8);
}

void drawChick(Image& image, Color color, const Motion& motion) {
    drawFeet(image, orange, motion);
    drawLimb(image, {{-3, -37}, {0, -31}, {3, -36}}, color, 2);
    inked(image.circle({0, -18}, 15), color);
    inked(image.ellipse({-14, -18 - 2 * motion.stride, 13, 9}), color.darker(0.12));
    drawFace(image, {6, -22}, 4.5, motion);
    // Drawn after the face, as it lies over the mouth that drawFace puts at (6, -17).
    inked(image.path("M 4 -20 L 12 -17.5 L 4 -15 Z"), orange);
}

void drawDragon(Image& image, Color color, const Motion& motion) {
    drawLeatherWings(image, {-4, -24}, color.mixed(orange, 0.5).darker(0.2), motion);
    inked(image.path("M -6 -15 Q -17 -8 -25 -16 Q -20 0 -4 -4 Z"), color);
    drawFeet(image, color.darker(0.2), motion);
    inked(image.ellipse({-11, -26, 22, 23}), color);
    image.ellipse({-2, -21, 11, 16}).fill(paper);
    drawLimb(image, {{-3, -18}, {2, -14}}, color, 3.4);
    inked(image.path("M -3 -36 L -6 -45 L 2 -39 Z M 6 -39 L 8 -46 L 12 -37 Z"), cream);
    inked(image.ellipse({-6, -40, 24, 19}), color);
    drawFace(image, {9, -32}, 4, motion);
    if (motion.biting) {
        image.path("M 11 -26 Q 26 -37 30 -28 L 34 -24 Q 28 -12 11 -26 Z");
        // The colours run along x only, from white at the mouth to orange at the flame's tip.
        image.fill(Paint::linear({11, 0}, {34, 0}, {white, yellow, orange}));
    }
}

struct Creature {
    int number;
    void (*draw)(Image&, Color, const Motion&);
    Color color;
    // Enlarges the model's drawing and its frame size; the portrait ignores it.
    double scale = 1;
    Point face;  ///< What its portrait is centred on.
};

// Numbers must be unique, since each makes a recipe name and Pack::add throws on a repeated one.
// Rows may share a drawing function and differ in colour and scale.
const Creature creatures[] = {
    {1, drawSlime, green.lighter(0.15), 1, {1, -14}},
    {2, drawMushroom, red, 1, {1, -23}},
    {3, drawBoar, bronze, 1.1, {10, -21}},
    {4, drawHound, rgb(0x8794ad), 1, {11, -28}},
    {5, drawBat, purple, 1, {1, -26}},
    {6, drawGhost, rgb(0xe4eeff), 1, {1, -26}},
    {7, drawGolem, rgb(0x9a948a), 1.9, {2, -29}},
    {8, drawDragon, red, 1.9, {5, -29}},
    {11, drawHound, orange, 0.72, {11, -28}},
    {12, drawChick, yellow, 0.72, {1, -20}},
    {13, drawSlime, cyan, 0.75, {1, -14}},
    {14, drawDragon, teal.lighter(0.2), 0.75, {5, -29}},
    // The pets' evolved forms: larger, and darker.
    {21, drawHound, red, 0.9, {11, -28}},
    {22, drawChick, orange, 0.9, {1, -20}},
    {23, drawSlime, blue, 0.9, {1, -14}},
    {24, drawDragon, teal.darker(0.3), 0.9, {5, -29}},
};

void writeCreature(Output& out, const Creature& creature) {
    std::vector<Motion> motions;
    // Appends the poses to one common list and returns an animation that refers to them by index.
    // In the order below, stand gets frames 0 to 3, walk 4 to 7, attack 8 to 11, hit 12 and 13,
    // and vanish 14 to 17. An action that reuses an animation adds no frames.
    const auto add = [&motions](const std::vector<Motion>& sequence, int milliseconds = 100) {
        Animation animation;
        for (const Motion& motion : sequence) {
            animation.push_back({static_cast<int>(motions.size()), milliseconds});
            motions.push_back(motion);
        }
        return animation;
    };
    const Animation stand = add({{-0.2, 0}, {0, 0.03}, {0.2, 0.06}, {0, 0.03}}, 166);
    const Animation walk = add({{1, 0.06}, {0, -0.05, {0, -3}}, {-1, 0.06}, {0, -0.05, {0, -3}}});
    // Draws back, lunges 8 points with a small hop, and is halfway home in the last pose; the
    // mouth is open in the last two.
    const Animation attack = add({{0, 0.1, {-2, 0}, -0.1},
                                  {-1, 0.16, {-4, 0}, -0.2},
                                  {1, -0.1, {8, -3}, 0.2, true},
                                  {0, 0.04, {4, 0}, 0.08, true}});
    const Animation hit = add({{0, 0.12, {-4, 0}, -0.25, false, true}, {0, 0.04, {-2, 0}, -0.1, false, true}});
    // The body sinks to 0.4 of its height while it fades to a quarter.
    const Animation vanish = add({{0, -0.1, {-3, -3}, -0.3, false, true},
                                  {0, 0.2, {-5, 0}, -0.2, false, true, 0.8},
                                  {0, 0.4, {-6, 0}, 0, false, true, 0.55},
                                  {0, 0.6, {-6, 0}, 0, false, true, 0.25}});

    // A wounded boss is hit, and then stands, with the keys 0 to 2.
    const Actions actions{
        {stand, stand, stand}, {walk}, std::vector(attackKeys, attack), {hit, hit, hit}, {walk}, {walk}, {walk},
        {vanish, vanish}};
    // Rounding half the width keeps the whole even: scale 1.9 gives 76 by 84, and 0.72 gives 28 by
    // 32.
    const Size size{2 * std::round(20 * creature.scale), std::round(44 * creature.scale)};
    const Model model{fmt::format("monster{}", creature.number),
                      200 + creature.number,
                      size,
                      static_cast<int>(motions.size()),
                      1,
                      actions};
    writeModel(out, model, [&](Image& image, int frame, int) {
        // Frame numbers are indexes into `motions`, so the list must be complete before the model
        // is written.
        const Motion& motion = motions[frame];
        image.faded(motion.opacity, [&] {
            // The shadow takes the scale but comes before the shift, tilt and squash, so it stays
            // on the ground when the creature hops.
            image.scale(creature.scale, creature.scale).ellipse({-14, -3, 28, 6}).fill(black.alpha(0.2));
            // All three act about the origin on the ground, so a squashed creature keeps its feet
            // down instead of shrinking towards its middle.
            image.translate(motion.shift).rotate(motion.tilt).scale(1 + motion.squash / 2, 1 - motion.squash);
            creature.draw(image, creature.color, motion);
        });
    });

    Image portrait({40, 40});
    // The disc also becomes the clip, which cuts the creature off at the round edge.
    portrait.circle({20, 20}, 19.5).fill(Paint::radial({20, 16}, 24, {paper, bronze})).clip();
    // Moves the face point to (20, 21), just below the centre: for the dragon's (5, -29) the shift
    // is (15, 50).
    creature.draw(portrait.translate(Point{20, 21} - creature.face), creature.color, {});
    out.picture("portrait/" + model.name, portrait);
}

const Painter painter([](Pack& pack) {
    for (const Creature& creature : creatures) {
        // The capture refers to an element of the static table, not to the loop's own variable, so
        // it is still valid when the recipe runs later.
        pack.add(fmt::format("action/monster{}", creature.number),
                 [&creature](Output& out) { writeCreature(out, creature); });
    }
});

}  // namespace
}  // namespace sandbox::art
