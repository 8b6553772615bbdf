/*
 * Draws one layer of a dressed person in a given pose, with the feet at the origin. drawPerson
 * places the whole figure, then sends the body layer to drawBody and the others to drawAboveHips,
 * which leans the upper part and picks the drawing for the layer. Since layers are painted in
 * separate calls, what must line up between them, such as hand and weapon, is computed again from
 * the same pose. The transforms pile up on the image, so their order matters throughout.
 */
#include "painters/world/Person.h"

#include <array>

#include "styles/Hair.h"

namespace sandbox::art {
namespace {

using namespace palette;

// Points from the feet, with y growing downward. A straight leg of two 6.3 segments reaches from
// the hips at -15 to -2.4, and half the width of the shoe's stroke covers the rest.
constexpr Point hips{0, -15};
constexpr Point nearShoulder{-3, -27}, farShoulder{4, -27};
constexpr Point headCentre{1, -41};

struct Outfit {
    Color coat, trim, trousers;
    bool robe;
};
// Ids start at 1 and these tables at 0, hence the `- 1` at the lookups; at() throws for an id
// outside the table. The counts in planAvatarParts have to agree with the sizes here.
constexpr std::array<Outfit, 6> outfits{{{blue, silver, navy, false},
                                         {orange, brown, wood, false},
                                         {purple, gold, navy, true},
                                         {red, gold, dark, false},
                                         {teal, cream, wood, false},
                                         {cream, pink, bronze, true}}};
constexpr std::array eyeColors{rgb(0x4a3020), blue, green};
constexpr std::array gradeColors{silver, cyan, yellow};
constexpr std::array wingColors{green, rgb(0x6b4a9e), cyan, orange};

Point along(double length, double angle) {
    // Sine goes with x and cosine with y, so that 0 points down, pi / 2 forward and pi up.
    return {length * std::sin(angle), length * std::cos(angle)};
}

/// Root, middle joint and end.
std::vector<Point> joints(Point root, Limb limb, double segment) {
    const Point middle = root + along(segment, limb.swing);
    // The bend adds to the swing: with a swing of 0.25 and a bend of 0.9, the lower segment lies
    // at 1.15.
    return {root, middle, middle + along(segment, limb.swing + limb.bend)};
}

std::vector<Point> armJoints(Point shoulder, Limb arm) {
    return joints(shoulder, arm, 5.5);
}

// Turns about the hips instead of the feet. The change stays on the image, so a caller that needs
// upright coordinates afterwards has to scope it.
void lean(Image& image, const Pose& pose) {
    image.translate(hips).rotate(pose.lean).translate(hips * -1);
}

void drawArm(Image& image, Point shoulder, Limb arm, Color sleeve) {
    const auto points = armJoints(shoulder, arm);
    drawLimb(image, points, sleeve, 4.2);
    inked(image.circle(points.back(), 2.6), skin);
}

void drawLeg(Image& image, Point hip, Limb leg, Color trousers) {
    const auto points = joints(hip, leg, 6.3);
    drawLimb(image, points, trousers, 4.8);
    const Point ankle = points.back();
    // A right angle to the shin points the shoe forward, whichever way the leg is bent.
    drawLimb(image, {ankle, ankle + along(2.8, leg.swing + leg.bend + pi / 2)}, brown, 4.2);
}

void drawBody(Image& image, const Outfit& outfit, const Pose& pose) {
    // The far arm leans but the legs, drawn next, do not, so its lean is scoped; otherwise it
    // would tilt the legs too and count twice for the coat. Arm and legs come before the coat so
    // that it covers their upper ends.
    image.scoped([&] {
        lean(image, pose);
        drawArm(image, farShoulder, pose.farArm, outfit.coat.darker(0.2));
    });
    drawLeg(image, hips + Point{2.5, 0}, pose.farLeg, outfit.trousers.darker(0.15));
    drawLeg(image, hips + Point{-2.5, 0}, pose.nearLeg, outfit.trousers.lighter(0.08));
    lean(image, pose);
    if (outfit.robe) {
        inked(image.path("M -5 -31 L 6 -31 Q 8 -18 10 -7 Q 0 -3 -10 -7 Q -8 -18 -5 -31 Z"), outfit.coat);
        image.path("M -9 -8.5 Q 0 -5 9 -8.5").stroke(outfit.trim, 1.8);
    } else {
        inked(image.path("M -5 -31 L 6 -31 Q 8 -22 8 -13 Q 0 -10 -7.5 -13 Q -8 -22 -5 -31 Z"), outfit.coat);
    }
    image.line({{-6.3, -18}, {6.8, -18}}).stroke(outfit.trim.darker(0.2), 2.4);
    // The collar and the buckle are on the front.
    if (pose.fromBehind) return;
    image.line({{-2, -30}, {2, -25}, {5.5, -30}}).stroke(outfit.trim, 1.6);
    inked(image.rect(Rect::around({2, -18}, 3.6, 3.6), 1), gold);
}

void drawHead(Image& image, const Look& look, const Pose& pose) {
    inked(image.ellipse({-12, -11, 24, 22.5}), skin);
    if (pose.fromBehind) return;
    // The eyes lie around 3.9 instead of 0, which turns the face to the right. The test for x < 1
    // picks the left eye and spreads the cheeks outward, to -2.2 and 8.8.
    for (const double x : {0.2, 7.6}) {
        image.ellipse(Rect::around({x + (x < 1 ? -2.4 : 1.2), 6}, 4, 2.2)).fill(pink.alpha(0.55));
        if (pose.eyesShut) {
            image.line({{x - 1.8, 2}, {x, 3}, {x + 1.8, 2}}).stroke(ink, 1);
            continue;
        }
        image.ellipse(Rect::around({x, 2}, 3.6, 5.6)).fill(eyeColors.at(look.face - 1).darker(0.25));
        image.circle({x + 0.5, 0.8}, 0.95).fill(white);
    }
    // A beard takes the mouth's place. Without one, the mouth is open for face 3 and during a
    // blow, which a nonzero trail reveals.
    if (look.beard) {
        inked(image.path("M -5 6 Q 4 4 11 6 Q 10 15 4 19 Q -3 14 -5 6 Z"), figureHair.at(look.hair - 1));
    } else if (look.face == 3 || pose.trail != 0) {
        image.ellipse(Rect::around({4.2, 7.4}, 3, 2.6)).fill(red.darker(0.3));
    } else {
        image.path("M 2.6 7 Q 4.2 8.6 5.8 7").stroke(ink, 0.8);
    }
}

void drawHair(Image& image, int hair, const Pose& pose) {
    const Color color = figureHair.at(hair - 1);
    if (pose.fromBehind) {
        // Styles above 3 are long. Seen from behind, this ellipse alone has to show it, 29 tall
        // against 23, because the backHair layer stays blank then.
        inked(image.ellipse({-13, -14, 26, hair > 3 ? 29.0 : 23.0}), color);
    } else if (hair > 3) {
        inked(image.path("M -11 9 C -19 -10 -6 -16 2 -14.5 C 12 -14 15 -6 12.5 1 Q 10 -2 8 -6 Q 2 -1 -5 -2 Q -5 6 "
                         "-11 9 Z"),
              color);
    } else {
        inked(image.path("M -11 6 L -15 0 L -13 -3 L -16 -8 L -11 -10 L -10 -15 L -4 -13.5 L 1 -17 L 4 -13.5 Q 15 -11 "
                         "13.5 -1 L 9.5 -5 L 7 -2 L 3.5 -6 L -1 -2 L -3.5 -4.5 L -7 3 Z"),
              color);
    }
    image.path("M -7 -8 Q -2 -12 4 -10.5").stroke(color.lighter(0.45), 1.4);
}

void drawLongHair(Image& image, int hair, const Pose& pose) {
    const Color color = figureHair.at(hair - 1).darker(0.12);
    // The sway goes from 0 to 0.3 as flap goes from -1 to 1, so the hair swings to one side of its
    // rest and never past it.
    image.translate({-8, -8}).rotate(0.15 + 0.15 * pose.flap);
    inked(image.path("M 3 -3 C -10 -9 -11 6 -7 14 Q -6 20 -9 25 C 2 23 7 12 3 -3 Z"), color);
}

void drawTiara(Image& image, int tiara) {
    if (tiara == 1) {
        inked(image.path("M -7 -11 L -9 -20 L -4 -16 L 0 -22 L 4 -16 L 9 -20 L 7 -11 Z"), gold);
        image.circle({0, -14}, 1.5).fill(red);
    } else if (tiara == 2) {
        inked(image.path("M -10 -10 Q -6 -20 -13 -24 Q 6 -25 10 -10 Z"), navy.lighter(0.15));
        inked(image.ellipse({-17, -12, 34, 6}), navy.lighter(0.25));
        image.star({0, -16}, 3, 1.3).fill(yellow);
    } else {
        drawLimb(image, {{-12, -6}, {-3, -9}, {11, -8}}, brown, 2.2);
        for (const double x : {0.0, 7.5}) image.circle({x, -9}, 3.4).fill(cyan).stroke(bronze, 1.4);
    }
}

void drawMask(Image& image, int mask) {
    if (mask == 1) {
        // The lenses sit over the eyes that drawHead puts at 0.2 and 7.6; the patch of the last
        // mask covers the second of them. Moving the eyes means moving these.
        for (const double x : {0.0, 8.0}) image.circle({x, 2}, 3.6).fill(white.alpha(0.25)).stroke(ink, 0.8);
    } else if (mask == 2) {
        inked(image.path("M -9 5 L 12 5 Q 11 12 3 15 Q -6 12 -9 5 Z"), red);
    } else {
        image.line({{-9, -2}, {12, 0}}).stroke(ink, 0.9).circle({7.6, 2}, 3.2).fill(ink);
    }
}

void drawWings(Image& image, Color color, const Pose& pose) {
    // The negative scale mirrors the wing to the far side, a little narrower and darker, and it
    // goes first so that the near one overlaps it. Scaling before rotating mirrors the flap as
    // well, so both tips rise together.
    for (const double side : {-0.8, 1.0}) {
        image.scoped([&] {
            image.translate({-2, -25}).scale(side, 1).rotate(0.2 * pose.flap);
            inked(image.path("M 0 0 C -8 -14 -20 -22 -32 -20 Q -31 -13 -25 -11 Q -30 -9 -29 -7 Q -25 -2 -19 -3 Q -22 1 "
                             "-20 3 Q -10 7 0 3 Z"),
                  color.darker(side < 0 ? 0.15 : 0));
            image.path("M -25 -11 L -14 -7 M -19 -3 L -10 -1").stroke(color.darker(0.35), 0.7);
        });
    }
}

/// Moves the origin to the grip, with the weapon pointing up.
void grip(Image& image, const Pose& pose, double angle) {
    if (pose.fromBehind) {
        // Seen from behind, the weapon hangs on the back at a fixed slant, pointing down, and
        // ignores both the arm and the angle passed in.
        image.translate({-7, -30}).rotate(2.5);
    } else {
        image.translate(armJoints(nearShoulder, pose.nearArm).back()).rotate(angle);
    }
}

void drawWeapon(Image& image, int weapon, const Pose& pose) {
    enum Kind { sword, gun, staff };
    // Ids run through three grades of one kind before the next: weapon 5 gives 4 / 3 = 1, a gun,
    // and 4 % 3 = 1, the cyan grade.
    const auto kind = static_cast<Kind>((weapon - 1) / 3);
    const Color color = gradeColors.at((weapon - 1) % 3);
    // A gun stays nearly level however the arm swings.
    grip(image, pose, kind == gun ? pi / 2 + (pose.blade - pi / 2) * 0.15 : pose.blade);

    if (pose.trail != 0 && kind == gun) {
        image.star({-2, -27}, 9, 3.5, 7).fill(Paint::radial({-2, -27}, 9, {white, yellow, orange}));
    } else if (pose.trail != 0) {
        // The crescent starts at the blade, between radius 34 and 16, and narrows to a point at
        // the tail, which lies back along the swing by the trail's angle. A negative trail puts
        // the tail on the other side, for a blade that swings back up. It is drawn before the
        // weapon, so it stays beneath it.
        const double tip = -pi / 2;
        const Point tail = polar(32, tip - pose.trail);
        image.moveTo(polar(34, tip)).curveTo(polar(50, tip - pose.trail / 2), tail);
        image.curveTo(polar(33, tip - pose.trail / 2), polar(16, tip)).close();
        image.fill(Paint::linear(polar(28, tip), tail, {white.alpha(0.9), color.alpha(0.15)}));
    }

    if (kind == sword) {
        drawLimb(image, {{0, 4}, {0, -3}}, brown, 2);
        inked(image.path("M -2.4 -4 L -2.8 -24 L 0 -30 L 2.8 -24 L 2.4 -4 Z"), color);
        image.line({{0, -6}, {0, -25}}).stroke(white, 0.8);
        drawLimb(image, {{-4.5, -4}, {4.5, -4}}, gold, 1.8);
    } else if (kind == gun) {
        drawLimb(image, {{-1, -1}, {4, 2}}, brown, 3.2);
        inked(image.rect({-4, -19, 4, 14}, 1), color.darker(0.15));
        inked(image.rect({-5.5, -9, 7, 10}, 2), bronze);
        inked(image.rect({-5, -21, 6, 3.4}, 1), color);
    } else {
        drawLimb(image, {{0, 9}, {0, -22}}, bronze, 1.8);
        image.circle({0, -26}, 8).fill(Paint::radial({0, -26}, 8, {color, color.alpha(0)}));
        inked(image.circle({0, -26}, 3.8), color.mixed(blue, 0.25));
        image.arc({0, -26}, 5, 0, pi).stroke(gold, 1.6).circle({-1.2, -27.2}, 1.1).fill(white);
    }
}

void drawAboveHips(Image& image, const Look& look, const Pose& pose, int which) {
    lean(image, pose);
    // Head layers are drawn around the centre of the head. body falls within this range too, but
    // drawPerson never sends it here.
    if (which >= layer::backHair && which <= layer::tiara) image.translate(headCentre);
    switch (which) {
        case layer::bodyLight:
            // An id of 0 leaves the layer blank, here and in the cases below that test their id;
            // Slicer then stores a one-point empty slice.
            if (look.bodyLight) image.circle({0, -26}, 32).fill(Paint::radial({0, -26}, 32, {yellow, yellow.alpha(0)}));
            break;
        case layer::wings:
            if (look.wings) drawWings(image, wingColors.at(look.wings - 1), pose);
            break;
        case layer::backHair:
            if (look.hair > 3 && !pose.fromBehind) drawLongHair(image, look.hair, pose);
            break;
        case layer::head: drawHead(image, look, pose); break;
        case layer::hair: drawHair(image, look.hair, pose); break;
        case layer::mask:
            if (look.mask && !pose.fromBehind) drawMask(image, look.mask);
            break;
        case layer::tiara:
            if (look.tiara) drawTiara(image, look.tiara);
            break;
        case layer::weapon:
            if (look.weapon) drawWeapon(image, look.weapon, pose);
            break;
        case layer::weaponLight:
            if (!look.weaponLight) break;
            // The glow is a layer of its own, so it has to find the hand again.
            grip(image, pose, pose.blade);
            image.circle({0, -14}, 16).fill(Paint::radial({0, -14}, 16, {cyan.alpha(0.6), cyan.alpha(0)}));
            break;
        // Stands for nearArm, the front layer, which lets the hand close over the weapon. The
        // sleeve is lighter than the coat, as the far one is darker.
        default: drawArm(image, nearShoulder, pose.nearArm, outfits.at(look.body - 1).coat.lighter(0.1));
    }
}

}  // namespace

void drawPerson(Image& image, const Look& look, const Pose& pose, int which) {
    const auto draw = [&] {
        // The shift comes first, so the figure topples about its moved feet. The minus sign turns
        // it backward, against the direction of lean.
        image.translate(pose.shift).rotate(-pose.topple);
        if (which == layer::body) {
            drawBody(image, outfits.at(look.body - 1), pose);
        } else {
            drawAboveHips(image, look, pose, which);
        }
    };
    if (pose.opacity < 1) {
        image.faded(pose.opacity, draw);
    } else {
        image.scoped(draw);
    }
}

}  // namespace sandbox::art
