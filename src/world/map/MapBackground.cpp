/*
 * Centres a picture in the window and, if a drift is set, adds a second copy behind it and moves
 * both on a timer. A copy that has left the window is put behind the other, so the pair can go on
 * without end.
 */
#include "world/map/MapBackground.h"

#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr std::string_view scrollTimer = "scroll";
constexpr float scrollSeconds = 0.01f;

Point heading(DriftDirection direction) {
    switch (direction) {
        case DriftDirection::up: return {0, 1};
        case DriftDirection::down: return {0, -1};
        case DriftDirection::left: return {-1, 0};
        case DriftDirection::right: return {1, 0};
        default: return {};
    }
}

}  // namespace

MapBackground::MapBackground(std::string_view picture, BackgroundScroll scroll) : scroll_(scroll) {
    first_ = add(getSkSprite(picture), {.at = windowSize().center()});
    // A still background gets no second copy and no timer; `moveRopSp` relies on both copies being
    // there.
    if (!first_ || scroll_.direction == DriftDirection::none) return;
    second_ = add(getSkSprite(picture), {.at = first_->position() + trailingOffset()});
    if (second_) every(scrollTimer, scrollSeconds, [this] { moveRopSp(); });
}

void MapBackground::stopMoveRopSp() {
    stopTimer(scrollTimer);
}

void MapBackground::moveRopSp() {
    // A speed of 2 makes 200 points a second if the timer keeps its pace of 0.01 seconds.
    const Point step = heading(scroll_.direction) * static_cast<float>(scroll_.speed);
    first_->setPosition(first_->position() + step);
    second_->setPosition(second_->position() + step);
    // Both copies have moved by now, so the offset is taken from the other's new position and no
    // gap opens.
    if (hasLeftWindow(*first_)) first_->setPosition(second_->position() + trailingOffset());
    if (hasLeftWindow(*second_)) second_->setPosition(first_->position() + trailingOffset());
}

bool MapBackground::hasLeftWindow(const Node& picture) const {
    const Rect box = picture.bounds();
    switch (scroll_.direction) {
        case DriftDirection::up: return box.bottom() > windowSize().height;
        case DriftDirection::down: return box.top() < 0;
        case DriftDirection::left: return box.right() < 0;
        // A picture 600 wide in a window 480 wide has left once its centre passes 240 + 600 = 840.
        case DriftDirection::right: return box.center().x > windowSize().width / 2 + picture.width();
        default: return false;
    }
}

Point MapBackground::trailingOffset() const {
    // The follower lies against the drift: a picture 600 wide that drifts left is followed 600
    // points to its right.
    return -first_->size().at(heading(scroll_.direction));
}

}  // namespace nimbo
