#pragma once

#include "painters/world/Model.h"

namespace sandbox::art {

/// What a person wears; 0 is nothing. WORLD.md lists the ids.
struct Look {
    int body = 1;
    int weapon = 0;
    int wings = 0;
    int hair = 1;
    int face = 1;
    int tiara = 0;
    int mask = 0;
    int bodyLight = 0;
    int weaponLight = 0;
    bool beard = false;
};

/// Angles are radians forward from hanging straight down; `bend` is the lower joint's.
struct Limb {
    double swing = 0;
    double bend = 0;
};

struct Pose {
    Point shift;
    double lean = 0;  ///< Of all above the hips, forward.
    Limb nearArm{0.25, 0.9};
    Limb farArm{-0.2, 0.4};
    Limb nearLeg{-0.08, 0};
    Limb farLeg{0.1, 0};
    double blade = 0.7;  ///< The weapon's angle forward from upright.
    double trail = 0;    ///< The arc it has just swept; not 0 on a blow.
    double flap = 0;     ///< Of wings and long hair, -1 to 1.
    double topple = 0;   ///< Of the whole figure, backward.
    double opacity = 1;
    bool eyesShut = false;
    bool fromBehind = false;
};

/// From back to front.
namespace layer {
enum : int { bodyLight, wings, backHair, body, head, hair, mask, tiara, weapon, weaponLight, nearArm, count };
}

void drawPerson(Image& image, const Look& look, const Pose& pose, int layer);

}  // namespace sandbox::art
