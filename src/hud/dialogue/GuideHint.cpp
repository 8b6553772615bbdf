/*
 * Decorates a control with a pulsing frame and an arrow that swings away from it and back. Both
 * are added as children of the control, so they move and go with it; a missing picture leaves out
 * just that part. The own player's level is looked up here too.
 */
#include "hud/dialogue/GuideHint.h"

#include "core/data/GameData.h"
#include "widgets/Pictures.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

constexpr int boundsTag = 50, arrowTag = 100;
constexpr float arrowGap = 10, arrowTravel = 6;

struct ArrowPath {
    Point at;
    float degrees;
    Point travel;
};

/// `size` is the area pointed at, `centre` where its middle lies in the node.
ArrowPath pathFor(HintSide side, Size arrow, Size size, Point centre) {
    switch (side) {
        // For an area 100 wide centred at x = 50 and an arrow 30 wide, x is 50 + 50 + 10 + 15 =
        // 125, leaving arrowGap clear between them.
        case HintSide::right:
            return {{centre.x + size.width / 2 + arrowGap + arrow.width / 2, centre.y}, 0, {arrowTravel, 0}};
        case HintSide::below:
            return {{centre.x, centre.y - size.height / 2 - arrowGap - arrow.height / 2}, 90, {0, -arrowTravel}};
        case HintSide::left:
            return {{centre.x - size.width / 2 - arrowGap - arrow.width / 2, centre.y}, 180, {-arrowTravel, 0}};
        case HintSide::above:
            return {{centre.x, centre.y + size.height / 2 + arrowGap + arrow.height / 2}, 270, {0, arrowTravel}};
    }
    // Reached only by a value outside the enum.
    return {centre, 0, {}};
}

void addArrow(Node& node, HintSide side, Size size, Point centre) {
    Sprite* arrow = getSprite("guide/arrow");
    if (!arrow) return;
    const ArrowPath path = pathFor(side, sizeOf(arrow), size, centre);
    arrow->setRotation(path.degrees);
    node.add(arrow, {.at = path.at, .z = arrowTag, .tag = arrowTag});
    arrow->run(act::forEver(act::sequence({act::moveBy(1, path.travel), act::moveBy(1, -path.travel)})));
}

}  // namespace

void addGuideHint(Node& node, HintSide side) {
    const Size size = node.size();
    if (Sprite* bounds = getSprite("guide/clickbounds")) {
        // Only the width is fitted: 100 over a picture 80 wide gives 1.25, and the pulse below
        // then swings between 1.25 and 1.375.
        if (bounds->width() > 0) bounds->setScale(size.width / bounds->width(), 1);
        node.add(bounds, {.at = size.center(), .z = boundsTag, .tag = boundsTag});
        const float x = bounds->scaleX();
        bounds->run(act::forEver(act::sequence({act::scaleTo(1, x * 1.1f, 1.1f), act::scaleTo(1, x, 1)})));
    }
    addArrow(node, side, size, size.center());
}

void addButtonGuideHint(Node& button, HintSide side) {
    if (Sprite* bounds = getSprite("guide/clickbounds")) {
        button.add(bounds, {.z = boundsTag, .tag = boundsTag});
        bounds->run(act::forEver(act::sequence({act::scaleBy(1, 0.9f), act::scaleBy(1, 1 / 0.9f)})));
    }
    addArrow(button, side, button.size(), {});
}

int ownRoleLevel() {
    const GameData& data = GameData::getInstance();
    if (data.ownPlayer) return data.ownPlayer->level;
    const GameRole* role = data.getPlayer<GameRole>();
    // 0 when neither source is there, which counts as below guidedBelowLevel.
    return role ? role->level : 0;
}

}  // namespace nimbo
