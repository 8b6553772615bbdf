/*
 * Picks the row under a finger and reports it as a tap or, while shifty, lets the finger carry the
 * row to another and swaps the two. touchBegan admits one finger at a time and fixes the dragged
 * row, touchMoved decides whether the finger slides, and touchEnded chooses between tap, release
 * and drop. A dropped row moves home under running_, which blocks new touches until
 * onReleaseLayerCallback clears it.
 */
#include "widgets/lists/GameTableView.h"

#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "widgets/Notify.h"

namespace nimbo {
namespace {

constexpr float tapSlop = 4;
constexpr int draggedZ = 10000;
constexpr int homingAction = 0;
constexpr float homingSeconds = 0.3f, homingEase = 3;
constexpr std::string_view homingTimer = "homing";

bool covers(const Node& node, Point world) {
    return Rect{{}, node.size()}.contains(node.toLocal(world));
}

}  // namespace

GameTableView::GameTableView(TableOptions options) : notifyForIndex(std::move(options.notifyForIndex)) {
    const Rect frame = options.frame.size == Size{} ? Rect{{}, windowSize()} : options.frame;
    setSize(frame.size);
    setPosition(frame.origin);
    listenForTouches({.priority = options.priority, .swallows = options.swallows});
}

int GameTableView::rowForTouch(const Touch& touch, bool includeHidden) const {
    for (const Node* row : children()) {
        if (row->tag() != noTag && (includeHidden || row->visible()) && covers(*row, touch.location)) return row->tag();
    }
    return noRow;
}

bool GameTableView::isTouchInside(const Touch& touch) const {
    return covers(*this, touch.location) && (!viewRect || viewRect->contains(touch.location)) &&
           !clippedAt(touch.location);
}

bool GameTableView::touchBegan(const Touch& touch) {
    if (running_ || isOnTouch_ || !isEnabled || children().empty() || !shown() || !isTouchInside(touch)) return false;
    isOnTouch_ = true;
    slipping_ = false;

    const int row = shifty ? rowForTouch(touch, true) : noRow;
    dragged_ = row == noRow ? nullptr : child(row);
    if (dragged_) {
        initialPosition_ = dragged_->position();
        notify(shiftDidPress, row);
    }
    return true;
}

void GameTableView::touchMoved(const Touch& touch) {
    const Point way = touch.location - touch.start;
    // A finger 4 points away is still tapping, at 5 it slides, and it goes on sliding if it comes
    // back. Without correctTouch nothing starts to slide, so no row can be dragged either.
    if (!correctTouch || (!slipping_ && std::abs(way.x) <= tapSlop && std::abs(way.y) <= tapSlop)) return;
    slipping_ = true;
    if (!dragged_) return;
    // Raised above the other rows, the dragged one comes last among the children, so on a drop
    // rowForTouch finds the row beneath it first.
    dragged_->setZ(draggedZ);
    dragged_->setPosition(toLocal(touch.location));
    notify(shiftDidScroll, dragged_->tag());
}

void GameTableView::touchEnded(const Touch& touch) {
    if (!isEnabled) return touchCancelled(touch);
    const bool inside = std::exchange(isOnTouch_, false) && isTouchInside(touch);
    const bool slid = std::exchange(slipping_, false);

    if (!shifty) {
        if (inside && !slid && shown() && !isBeingScrolled()) tapRow(rowForTouch(touch));
    } else if (dragged_ && inside && !slid) {
        notify(shiftDidEnd, std::exchange(dragged_, nullptr)->tag());
    } else if (dragged_) {
        dropOn(inside ? rowForTouch(touch, true) : noRow);
    }
}

void GameTableView::touchCancelled(const Touch&) {
    isOnTouch_ = slipping_ = false;
    sendRowHome();
}

void GameTableView::left() {
    isOnTouch_ = slipping_ = false;
    // Leaving in mid-slide finishes the slide at once. With the timer stopped and no call below,
    // running_ would stay set and later touches would be refused.
    stopTimer(homingTimer);
    onReleaseLayerCallback();
}

bool GameTableView::isBeingScrolled() const {
    for (const Node* node = parent(); node && correctTouch; node = node->parent()) {
        // The same finger may have moved a scroll view further up, in which case its release is no
        // tap.
        if (const auto* view = dynamic_cast<const ScrollView*>(node); view && view->touchHasMoved()) return true;
    }
    return false;
}

void GameTableView::tapRow(int row) {
    if (row == noRow) return notify(notifyUnForIndex);
    previousIndex = std::exchange(currentIndex, row);
    notify(notifyForIndex, previousIndex, row);
}

void GameTableView::dropOn(int target) {
    Node* row = dragged_;
    const int from = row->tag();
    if (target == noRow || target == from) {
        notify(shiftDidEnd, from);
    } else {
        Node* other = child(target);
        // Reported before the tags change, so both numbers still name the rows as they were.
        notify(shiftForIndex, from, target);
        // Dropping row 2 on row 5 puts the old 5 into the slot of 2 with tag 2. The place of 5
        // becomes the home to which sendRowHome slides the dragged row, now tagged 5.
        const Point slot = std::exchange(initialPosition_, other->position());
        place(other, {.at = slot, .z = from, .tag = from});
        row->setTag(target);
    }
    sendRowHome();
}

void GameTableView::sendRowHome() {
    if (!dragged_) return;
    running_ = true;
    // Back in order, so that the next row dragged is the last one that a drop looks at.
    dragged_->setZ(dragged_->tag());
    dragged_->run(act::easeOut(act::moveTo(homingSeconds, initialPosition_), homingEase), homingAction);
    // The list keeps the time: the row may be removed on its way.
    after(
        homingSeconds, [this] { onReleaseLayerCallback(); }, homingTimer);
}

void GameTableView::onReleaseLayerCallback() {
    running_ = false;
    if (Node* row = std::exchange(dragged_, nullptr)) {
        row->stopAction(homingAction);
        row->setPosition(initialPosition_);
    }
}

}  // namespace nimbo
