/*
 * Plans the animated people of the pack: six roles, six npcs, and the avatar parts that replace or
 * hide layers of a role. Poses collect in a Choreography, whose animations refer to them by index,
 * and a painter then draws a Look in the pose of the requested frame. Roles and parts both take
 * their poses from choreograph(), which gives them the same frame numbers, so a change there
 * affects both. The drawing sits in callbacks handed to the pack.
 */
#include <fmt/core.h>

#include "painters/world/Person.h"

namespace sandbox::art {
namespace {

/// The poses that all people share, so that any avatar part fits any role.
struct Choreography {
    std::vector<Pose> poses;
    Actions actions;

    Animation add(const std::vector<Pose>& sequence, int milliseconds = 100) {
        Animation animation;
        for (const Pose& pose : sequence) {
            // A pose's frame number is its index in poses, so it is taken before the push. In
            // choreograph(), breathing gets frames 0 to 3 and walking 4 to 9.
            animation.push_back({static_cast<int>(poses.size()), milliseconds});
            poses.push_back(pose);
        }
        return animation;
    }
};

std::vector<Pose> breathing() {
    std::vector<Pose> poses;
    // The depths rise and fall back, so the loop closes without a jump. Swinging the thigh by 0.25
    // while bending the knee by -0.5 tilts the two halves in opposite directions, which keeps the
    // foot under the hip as the body sinks.
    for (const double depth : {0.0, 0.5, 1.0, 0.5}) {
        poses.push_back({.shift = {0, depth},
                         .nearArm = {0.35, 0.9 + 0.15 * depth},
                         .nearLeg = {-0.08 + 0.25 * depth, -0.5 * depth},
                         .farLeg = {0.1 + 0.25 * depth, -0.5 * depth},
                         .blade = 1.05,
                         .flap = 2 * depth - 1});
    }
    return poses;
}

std::vector<Pose> walking() {
    constexpr int steps = 6;
    // The knee bends most while the cosine is positive, which is when the leg swings forward; on
    // the way back the bend stays at -0.2.
    const auto leg = [](double phase) { return Limb{0.8 * std::sin(phase), -0.2 - std::max(0.0, std::cos(phase))}; };
    std::vector<Pose> poses;
    for (int step = 0; step < steps; ++step) {
        // The half step puts the widest strides, sine 1 and -1, on steps 1 and 4. There the body
        // drops by 1; on the other steps it rises by 0.5.
        const double phase = 2 * pi * (step + 0.5) / steps;
        const double stride = std::sin(phase);
        poses.push_back({.shift = {0, std::abs(stride) > 0.9 ? 1.0 : -0.5},
                         .lean = 0.1,
                         .nearArm = {-0.7 * stride, 1},
                         .farArm = {0.9 * stride, 0.9},
                         .nearLeg = leg(phase),
                         .farLeg = leg(phase + pi),
                         .blade = 1.1 + 0.2 * stride,
                         .flap = stride});
    }
    return poses;
}

// A negative forward leans back to wind up, while the absolute values keep the legs apart and the
// body low either way. A forward of 1 shifts the figure 6 ahead and 2 down; a lift of 9 outweighs
// that dip and makes a leap.
Pose lunge(double forward, double arm, double blade, double trail = 0, double lift = 0) {
    return {.shift = {6 * forward, 2 * std::abs(forward) - lift},
            .lean = 0.25 * forward,
            .nearArm = {arm, 0.25},
            .farArm = {-0.9 * forward, 0.5},
            .nearLeg = {-0.15 - 0.5 * std::abs(forward), -0.1},
            .farLeg = {0.2 + 0.7 * std::abs(forward), -0.6 * std::abs(forward)},
            .blade = blade,
            .trail = trail,
            .flap = forward};
}

// At reach 1 the near arm swings to -2.6, close to straight up, the far arm to 1.8, just above
// level, and the far leg is drawn up. Reach -1 swaps the sides.
Pose climbing(double reach) {
    return {.nearArm = {-2.2 - 0.4 * reach, -0.5},
            .farArm = {2.2 - 0.4 * reach, 0.5},
            .nearLeg = reach < 0 ? Limb{-1.1, 1.5} : Limb{},
            .farLeg = reach < 0 ? Limb{} : Limb{1.1, -1.5},
            .fromBehind = true};
}

Pose reeling(double back, double topple = 0, double opacity = 1) {
    return {.shift = {-3 * back, -4 * topple},
            .lean = -0.25 * back,
            .nearArm = {1.3, 0.5},
            .farArm = {1.6, 0.4},
            .farLeg = {0.5, -0.3},
            .topple = topple,
            .opacity = opacity,
            .eyesShut = true};
}

Choreography choreograph() {
    Choreography all;
    Actions& actions = all.actions;
    actions.stand = {all.add(breathing(), 200)};
    actions.walk = {all.add(walking())};
    // Braced lists are evaluated from left to right, so the blows take frames 10 to 21 in this
    // order. The third pose of each carries the trail that marks the strike.
    const std::vector<Animation> blows{
        all.add({lunge(-0.2, 2.4, -0.2), lunge(-0.5, 3.4, -1.1), lunge(1, 1.4, 1.9, 1.9), lunge(0.7, 0.7, 2.2)}),
        all.add({lunge(0.2, 0.2, 2.1), lunge(-0.4, -0.6, 2.6), lunge(0.9, 1.9, 0.7, -1.7), lunge(0.4, 2.3, 0.3)}),
        all.add({lunge(-0.5, 2.6, -0.4), lunge(0.1, 3.3, -1.2, 0, 9), lunge(1.3, 1.5, 2, 2.2, 2), lunge(1, 0.9, 2.1)})};
    // Nine keys share three blows: key 3 repeats blow 0, and key 8 blow 2. The repeats refer to
    // the same frames, so they add none.
    for (int key = 0; key < attackKeys; ++key) actions.attack.push_back(blows[key % blows.size()]);
    actions.hit = {all.add({reeling(1), reeling(0.5)})};
    actions.climb = {all.add({climbing(1), climbing(-1)}, 166)};
    actions.jump = {all.add(
        {{.nearArm = {1.9, 0.5}, .farArm = {-1.2, 0.3}, .nearLeg = {-0.3, -0.9}, .farLeg = {1.2, -1.6}, .flap = -1}})};
    actions.fall = {all.add({{.nearArm = {-1.9, -0.3},
                              .farArm = {2, 0.3},
                              .nearLeg = {-0.4, -0.2},
                              .farLeg = {0.6, -0.5},
                              .blade = -0.8,
                              .flap = 1}})};
    // A topple of 1.45 is just short of a quarter turn, so the figure ends almost flat on its
    // back, then fades to 0.4.
    const Animation falling = all.add({reeling(1, 0.3), reeling(1, 0.9), reeling(0, 1.45), reeling(0, 1.45, 0.4)}, 142);
    actions.vanish = {falling, falling};
    return all;
}

Model personModel(const std::string& name, int texture, const Choreography& all, double height = 56) {
    // The width is the same 40 for roles and parts, because writeLayer builds half of it into the
    // stored x.
    return {name, texture, {40, height}, static_cast<int>(all.poses.size()), layer::count, all.actions};
}

// The look is copied, but the choreography is held by reference and must outlive the painter.
// Callers keep it as a local of the callback that does the writing.
LayerPainter dressed(const Look& look, const Choreography& all) {
    return [look, &all](Image& image, int frame, int layer) { drawPerson(image, look, all.poses[frame], layer); };
}

void planRoles(Pack& pack) {
    for (int sex = 0; sex < 2; ++sex) {
        for (int job = 0; job < 3; ++job) {
            const std::string name = fmt::format("role{}{}", sex, job);
            // Weapons 1, 4 and 7 are the first of their kinds, and hair runs from 1 to 6 across
            // both sexes.
            const Look look{.body = job + 1, .weapon = 3 * job + 1, .hair = 3 * sex + job + 1, .face = sex + 1};
            pack.add("action/" + name, [=](Output& out) {
                const Choreography all = choreograph();
                writeModel(out, personModel(name, 10 * sex + job + 1, all), dressed(look, all));
            });
        }
    }
}

void planNpcs(Pack& pack) {
    const Look looks[] = {{.body = 6, .weapon = 7, .hair = 3, .beard = true},
                          {.body = 2, .hair = 1, .tiara = 3, .beard = true},
                          {.body = 5, .hair = 4, .face = 3, .mask = 1},
                          {.body = 4, .weapon = 1, .hair = 2, .face = 2},
                          {.body = 6, .weapon = 8, .wings = 1, .hair = 6, .face = 2},
                          {.body = 3, .weapon = 3, .hair = 5, .mask = 2}};
    for (int number = 0; const Look& look : looks) {
        // The number is raised before the callback copies it, so the textures run from 101 to 106,
        // clear of the roles' 1 to 3 and 11 to 13.
        const std::string name = fmt::format("npc{}", ++number);
        pack.add("action/" + name, [=](Output& out) {
            // Just 10 frames, against the 32 of choreograph(), so avatar parts do not line up with
            // these models. The other actions stay empty.
            Choreography all;
            all.actions.stand = {all.add(breathing(), 250)};
            all.actions.walk = {all.add(walking())};
            // Low enough for the name to fit between the head and the quest mark.
            writeModel(out, personModel(name, 100 + number, all, 52), dressed(look, all));
        });
    }
}

void planAvatarParts(Pack& pack) {
    struct Kind {
        const char* stem;
        int Look::*id;
        int count;
        std::vector<int> layers;
        bool removable;  ///< Id 0 takes it off.
    };
    // Hair also claims backHair, so that styles 1 to 3, which draw nothing there, still replace
    // the long hair of another style. Body takes nearArm because the sleeve has the coat's colour.
    const Kind kinds[] = {{"body", &Look::body, 6, {layer::body, layer::nearArm}, false},
                          {"weapon", &Look::weapon, 9, {layer::weapon}, false},
                          {"wings", &Look::wings, 4, {layer::wings}, true},
                          {"hair", &Look::hair, 6, {layer::backHair, layer::hair}, false},
                          {"face", &Look::face, 3, {layer::head}, false},
                          {"Tiara", &Look::tiara, 3, {layer::tiara}, true},
                          {"Mask", &Look::mask, 3, {layer::mask}, true},
                          {"bodylight", &Look::bodyLight, 1, {layer::bodyLight}, true},
                          {"weaponlight", &Look::weaponLight, 1, {layer::weaponLight}, true}};
    const auto addHiding = [&pack](const std::string& name, const std::vector<int>& layers) {
        pack.add("action/" + name, [=](Output& out) {
            // The poses are built just to be counted: a hiding part must span as many frames as a
            // role has.
            writeHidingPart(out, name, static_cast<int>(choreograph().poses.size()), layers);
        });
    };

    for (int firstTexture = 1000; const Kind& kind : kinds) {
        if (kind.removable) addHiding(fmt::format("{}0", kind.stem), kind.layers);
        for (int id = 1; id <= kind.count; ++id) {
            const std::string name = fmt::format("{}{}", kind.stem, id);
            pack.add("action/" + name, [=](Output& out) {
                Look look;
                look.*kind.id = id;
                const Choreography all = choreograph();
                writeAvatarPart(out, personModel(name, firstTexture + id, all), kind.layers, dressed(look, all));
            });
        }
        // Bodies use textures 1001 to 1006, weapons 1101 to 1109, and so on; a kind with more than
        // 100 ids would run into the next one.
        firstTexture += 100;
    }
    for (int id = 1; id <= 6; ++id) addHiding(fmt::format("wingsnull{}", id), {layer::wings});
}

const Painter roles(planRoles);
const Painter npcs(planNpcs);
const Painter avatarParts(planAvatarParts);

}  // namespace
}  // namespace sandbox::art
