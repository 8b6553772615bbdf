/*
 * Runs a push button as a small state machine: setState swaps the look stored for a state in as
 * tagged children, and the touch handlers decide which state comes next. An accepted press sets
 * pressed_, which lasts until the touch ends or is cancelled or left() runs, and both the click
 * and the repeat timer depend on it. A press on a disabled button is remembered in refused_
 * instead. The two builder functions fill in the looks and differ only in how they load the
 * pictures.
 */
#include "widgets/SkButton.h"

#include "engine/scene/Layer.h"
#include "engine/services/Audio.h"
#include "engine/services/Notifications.h"
#include "engine/time/Clock.h"
#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr int backgroundZ = 0, imageZ = 1, titleZ = 2;
constexpr float titleSize = 13;
constexpr float pressedScale = 1.1f;
constexpr float repeatDelay = 0.8f, repeatInterval = 0.2f;
constexpr std::string_view repeatTimer = "repeat";

SkButton* buildButton(ButtonOptions options, Sprite* (*load)(std::string_view)) {
    const auto face = [&](const std::string& picture, const std::string& caption) {
        Sprite* sprite = picture.empty() ? nullptr : load(picture);
        if (sprite) addCentered(sprite, getSprite(caption));
        return sprite;
    };
    const std::string& pressedCaption = options.pressedCaption.empty() ? options.caption : options.pressedCaption;

    auto* button = make<SkButton>(options.priority, std::move(options.onClick));
    // The normal picture goes last, as the last one gives the button its size.
    button->setImageForState(face(options.disabled, options.caption), ButtonState::disabled);
    button->setImageForState(face(options.pressed, pressedCaption), ButtonState::pressed);
    button->setImageForState(face(options.normal, options.caption), ButtonState::normal);
    // The title is added as a child and not stored in a look, so setState finds no text to change
    // and it stays over every state.
    if (!options.title.empty()) {
        button->add(getLabel(options.title, options.titleFont, {.size = titleSize, .align = Align::center}),
                    {.z = titleZ, .tag = SkButton::titleTag});
    }
    return button;
}

}  // namespace

SkButton* getButton(ButtonOptions options) {
    return buildButton(std::move(options), [](std::string_view name) { return Sprite::fromFile(HD_PNG(name)); });
}

SkButton* getButtonFromSpriteFrameCache(ButtonOptions options) {
    return buildButton(std::move(options), getSpriteWithFileNameFromCache);
}

void playClickSound() {
    audio().setEffectsVolume(1);
    audio().playEffect("music/button.mp3");
}

void announceClick() {
    notifications().post("BUTTON_CLICK");
}

SkButton::SkButton(int touchPriority, std::function<void()> click) : onClick(std::move(click)) {
    listenForTouches({.priority = touchPriority});
}

// A state without a look gets the shared empty one, so reading never adds an entry to looks_.
const SkButton::Look& SkButton::lookOf(ButtonState state) const {
    static const Look none;
    const auto found = looks_.find(state);
    return found == looks_.end() ? none : found->second;
}

// Parts the state does not define stay as they were: a button with only a normal image keeps it
// when disabled, and grows to 1.1 when pressed. The scale is written each time, so one set by the
// owner lasts only until the next call.
void SkButton::setState(ButtonState state) {
    state_ = state;
    const Look& look = lookOf(state);
    if (look.background) showPart(*look.background, backgroundTag, backgroundZ);
    if (look.image) showPart(*look.image, imageTag, imageZ);
    setScale(state == ButtonState::pressed && !look.image ? pressedScale : 1);
    if (look.title) titleLabel().setText(*look.title);
}

void SkButton::showPart(Node& part, int tag, int z) {
    part.setVisible(true);
    if (child(tag) == &part) return;
    // An effect that plays on a face goes on when the face comes back.
    remove(child(tag), Removal::keepActivity);
    add(&part, {.z = z, .tag = tag});
}

// The size follows the last image set, whatever its state. A normal image also enables a disabled
// button, so disable it afterwards; an image for another state waits for the next setState, even
// when that state is on show.
void SkButton::setImageForState(Node* image, ButtonState state) {
    if (!image) return;
    setSize(image->size());
    looks_[state].image = image;
    if (state == ButtonState::normal) setState(state);
}

void SkButton::setBackgroundImageForState(Node* background, ButtonState state) {
    if (!background) return;
    setSize(background->size());
    looks_[state].background = background;
    if (state == ButtonState::normal) setState(state);
}

Node* SkButton::imageForState(ButtonState state) const {
    return lookOf(state).image;
}

Node* SkButton::backgroundImageForState(ButtonState state) const {
    return lookOf(state).background;
}

Label& SkButton::titleLabel() {
    if (auto* label = childAs<Label>(titleTag)) return *label;
    return *add(getLabel("", titleSize), {.z = titleZ, .tag = titleTag});
}

void SkButton::setTitleForState(std::string_view title, ButtonState state) {
    looks_[state].title = std::string(title);
    Label& label = titleLabel();
    if (state == state_) label.setText(title);
}

std::optional<std::string> SkButton::titleForState(ButtonState state) const {
    return lookOf(state).title;
}

void SkButton::setTitleColorForState(Rgb color, ButtonState state) {
    if (auto& stored = looks_[state].titleColor; !stored) stored = color;
    Label& label = titleLabel();
    if (state == state_) label.setColor(color);
}

Rgb SkButton::titleColorForState(ButtonState state) const {
    return lookOf(state).titleColor.value_or(color::black);
}

void SkButton::setTitleScale(float scale) {
    if (Node* label = child(titleTag); label && scale >= 0) label->setScale(scale);
}

// Joins the boxes of the visible parts: one from 0 to 40 and one from -10 to 20 give -10 to 40.
// Hidden or empty parts do not count.
std::optional<Rect> SkButton::faceRect() const {
    std::optional<Rect> face;
    for (const int tag : {imageTag, backgroundTag}) {
        const Node* part = child(tag);
        if (!part || !part->visible() || part->size().width <= 0 || part->size().height <= 0) continue;
        const Rect box = part->bounds();
        if (!face) {
            face = box;
            continue;
        }
        const float left = std::min(face->left(), box.left()), bottom = std::min(face->bottom(), box.bottom());
        face =
            Rect{left, bottom, std::max(face->right(), box.right()) - left, std::max(face->top(), box.top()) - bottom};
    }
    return face;
}

Rect SkButton::rect() const {
    const Rect sized = Rect::around({}, size() * scale());
    // A size larger than the looks widens a small picture's target; a look placed by another anchor than its centre
    // still answers where it is drawn.
    const auto face = faceRect();
    // At scale 1 a size of 100 reaches from -50 to 50. A picture 60 wide about the origin lies
    // inside, so the full size answers; anchored at its left edge it runs from 0 to 60, and the
    // picture's box alone answers.
    return !face || sized.contains(*face) ? sized : *face;
}

Rect SkButton::worldRect() const {
    return toWorldTransform().apply(faceRect().value_or(Rect::around({}, size())));
}

bool SkButton::containsTouchLocation(const Touch& touch) const {
    return rect().contains(toLocal(touch.location)) && (!viewRect || viewRect->contains(touch.location)) &&
           !clippedAt(touch.location);
}

bool SkButton::touchBegan(const Touch& touch) {
    if (!shown() || !containsTouchLocation(touch)) return false;
    playClickSound();

    const auto now = gameClock().steady();
    refused_ = disabled();
    // Returning true without pressed_ claims the touch, yet its end gives no click. Only accepted
    // presses move lastPress_: with 333 ms, of presses at 0, 200 and 400 the second only sounds
    // and the third counts.
    if (disabled() || (lastPress_ && now - *lastPress_ < intervalTime)) return true;
    lastPress_ = now;
    pressed_ = true;
    if (!isToggle) setState(ButtonState::pressed);
    if (repeats) startScheduleContinueClick();
    return true;
}

void SkButton::touchMoved(const Touch& touch) {
    // pressed_ stays set, so a finger that slides back and lifts inside still clicks.
    if (pressed_ && !containsTouchLocation(touch)) showReleased();
}

void SkButton::touchEnded(const Touch& touch) {
    // The exchange comes first, so refused_ is cleared whatever the other tests say.
    if (std::exchange(refused_, false) && disabled() && containsTouchLocation(touch) && onDisabledClick) {
        onDisabledClick();
        return;
    }
    if (!std::exchange(pressed_, false) || disabled()) return;
    // The look goes back before the handler runs; afterwards it could overwrite a state the
    // handler sets. Once a hold has begun to repeat, repeatStarted_ is still true here, as the
    // timer clears it on a later frame, and the lift adds no click.
    showReleased();
    if (containsTouchLocation(touch) && !repeatStarted_ && onClick) {
        click();
        announceClick();
    }
}

void SkButton::touchCancelled(const Touch&) {
    refused_ = false;
    if (std::exchange(pressed_, false)) showReleased();
}

void SkButton::left() {
    stopScheduleContinueClick();
    // The end of a press that is under way will never arrive.
    if (std::exchange(pressed_, false)) showReleased();
}

void SkButton::showReleased() {
    // A button that was disabled during the press must not be enabled by its end.
    if (!isToggle && !disabled() && state_ != ButtonState::normal) setState(ButtonState::normal);
}

void SkButton::click() {
    // A copy, as the handler may replace itself.
    if (const auto handler = onClick) handler();
}

void SkButton::startScheduleContinueClick() {
    stopScheduleContinueClick();
    everyFrame(repeatTimer, [this](float elapsed) { checkClickContinue(elapsed); });
}

void SkButton::stopScheduleContinueClick() {
    stopTimer(repeatTimer);
    repeatTime_ = 0;
    repeatStarted_ = false;
}

void SkButton::checkClickContinue(float elapsed) {
    if (!pressed_ || disabled()) return stopScheduleContinueClick();
    repeatTime_ += elapsed;
    const float due = repeatStarted_ ? repeatInterval : repeatDelay;
    if (repeatTime_ < due) return;
    // Taking off only what was due carries the overshoot into the next round. The first due time,
    // at 0.8 s, just starts the repeat; clicks follow at about 1.0 s, 1.2 s and so on.
    repeatTime_ -= due;
    if (std::exchange(repeatStarted_, true)) click();
}

Node* makeClearFace(Size size) {
    // A layer is placed by its corner, which would put the touch area up and right of where the button stands.
    auto* face = make<ColorLayer>(Rgba{}, size);
    face->setPlacedByCorner(false);
    return face;
}

}  // namespace nimbo
