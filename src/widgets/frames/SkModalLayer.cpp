/*
 * Runs the life of a modal layer, from joining the scene to leaving it. The way it was opened is
 * kept in `showType_` and picks the closing in dimiss(). For the animated kinds the last step of
 * the sequence calls shown() or purge(), so the delegate hears of the end only once the animation
 * has played; for the plain kind these calls follow at once.
 */
#include "widgets/frames/SkModalLayer.h"

#include "engine/scene/Stage.h"
#include "engine/services/Notifications.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkTextFieldExt.h"

namespace nimbo {

SkModalLayer::SkModalLayer(Size size) {
    setSize(size == Size{} ? windowSize() : size);
    setAnchor(anchor::center);
    setPlacedByCorner(false);
    setPosition(windowSize().center());
    // Blocks from the start, so touches are held back while the opening still plays.
    listenForTouches({.priority = priority::scene});
}

void SkModalLayer::addSkModalLayerToScene() {
    if (delegate) delegate->modalLayerWillShow(*this);
    if (Scene* scene = stage().scene()) scene->add(this, {.z = topSlot});
}

void SkModalLayer::shown() {
    if (delegate) delegate->modalLayerDidShow(*this);
}

void SkModalLayer::show() {
    // Set before the layer joins, so that a delegate told of the showing can already read
    // showType().
    showType_ = ModalShowType::plain;
    addSkModalLayerToScene();
    shown();
}

void SkModalLayer::popOver(float seconds) {
    showType_ = ModalShowType::popOver;
    addSkModalLayerToScene();
    // Gives scaleTo its starting point, since that action grows from the scale the node has.
    setScale(0.05f);
    run(act::sequence({act::scaleTo(seconds, 1), act::call([this] { shown(); })}));
}

void SkModalLayer::fadeIn(float seconds) {
    showType_ = ModalShowType::fade;
    addSkModalLayerToScene();
    run(act::sequence({act::fadeIn(seconds), act::call([this] { shown(); })}));
}

void SkModalLayer::dimiss(float seconds) {
    notifications().post(forceKeyboardHideEvent);
    if (delegate) delegate->modalLayerWillDismiss(*this);
    const auto then = act::call([this] { purge(); });
    switch (showType_) {
        case ModalShowType::fade: return run(act::sequence({act::fadeOut(seconds), then}));
        case ModalShowType::popOver: return run(act::sequence({act::scaleTo(seconds, 0.1f), then}));
        // Nothing is played here, so `seconds` has no effect.
        case ModalShowType::plain: return purge();
    }
}

void SkModalLayer::purge() {
    detach();
    if (delegate) delegate->modalLayerDidDismiss(*this);
}

void SkModalLayer::close() {
    dimiss(0.1f);
    announceClick();
}

}  // namespace nimbo
