#include "hud/guide/GameGuide.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/draw/Shapes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"

namespace nimbo {

namespace {

constexpr Rgba shade{0, 0, 0, 150};
constexpr float focusTick = 0.1f;
constexpr float effectTick = 0.3f;

}  // namespace

GameGuide::GameGuide(Guidance guidance) : guidance_(std::move(guidance)) {
    setSize(windowSize());
    listenForTouches({.priority = touchPriority, .swallows = true});
    for (const int tag : {maskTag, effectTag, pictureTag}) add(make<Node>(), {.z = tag, .tag = tag});
    makeForm();
}

void GameGuide::makeForm() {
    if (guidance_.formType == GuideForm::dialogue) makeDialogueForm();
    if (guidance_.formType == GuideForm::arrow) makeTouchForm();
    if (guidance_.formType != GuideForm::spotlight) return;
    makeFocusCartoon();
    makeCartoon();
}

void GameGuide::makeTouchForm() {
    const Rect& target = guidance_.targetRect;
    const float angle = guidance_.arrowAngle;
    Point at{target.right() + 80, target.bottom() + target.size.height / 2};
    if (angle == 270) at = {target.left() + target.size.width / 2, target.top() + 80};
    if (angle == 90) at = {target.right() - 24, target.bottom() - 64};
    if (Sprite* arrow = getSprite("guide/arrow")) {
        arrow->setRotation(angle);
        child(maskTag)->add(arrow, {.at = at, .anchor = anchor::center});
    }
}

void GameGuide::makeDialogueForm() {
    Node* mask = child(maskTag);
    mask->removeChildren();
    auto* layer = mask->add(make<ColorLayer>(Rgba{0, 0, 0, 0}));
    layer->setSize(size());
    Sprite* portrait = getSprite("guide/mAmbassador");
    if (!portrait) return;
    // The guide's board is the box: the words on it, the continue button below them and the exit at its corner.
    const Size box = portrait->size();
    dialogue_ = layer->add(make<Node>(), {.at = size().center(), .anchor = anchor::center});
    dialogue_->setSize(box);
    dialogue_->add(portrait, {.at = box.center()});

    auto* words = dialogue_->add(
        make<SkLabelExtHTML>(
            guidance_.cct,
            RichTextStyle{.size = 14, .color = color::white, .outline = {255, 255, 254}, .wrap = {box.width - 144, 0}}),
        {.z = wordsTag, .tag = wordsTag});
    placeCorner(words, {72, box.height - words->height() - 120});

    SkButton* goon = getButton(
        {.normal = "guide/btnCase00", .caption = guidance_.pictureName, .priority = buttonPriority, .onClick = [this] {
             onGoonDialogue();
         }});
    dialogue_->add(goon, {.at = {box.width / 2, goon->height() / 2 + 20}, .z = goonTag, .tag = goonTag});
    SkButton* exit =
        getButton({.normal = npic(1055), .priority = buttonPriority, .onClick = [this] { onExitGuide(); }});
    dialogue_->add(exit, {.at = {box.width - 56, box.height - 72}, .z = exitTag, .tag = exitTag});
}

void GameGuide::onGoonDialogue() {
    if (guidance_.onGoonCallback) guidance_.onGoonCallback();
}

void GameGuide::onExitGuide() {
    if (guidance_.onExitCallback) guidance_.onExitCallback();
    detach();
}

bool GameGuide::isTouchInside(Point world) const {
    return Rect{{}, size()}.contains(toLocal(world)) && guidance_.targetRect.contains(world);
}

bool GameGuide::touchBegan(const Touch& touch) {
    if (!isTouchInside(touch.location)) return true;
    // The callback usually removes this overlay; it lives on to the end of the frame, and so does its record.
    const bool swallow = guidance_.swallowTouch;
    if (guidance_.formType != GuideForm::none) onGoonDialogue();
    return swallow;
}

void GameGuide::upDataGuideInto(Rect target) {
    guidance_.targetRect = target;
    if (guidance_.formType != GuideForm::arrow && guidance_.formType != GuideForm::spotlight) return;
    for (const int tag : {maskTag, effectTag, pictureTag}) child(tag)->removeChildren();
    stopTimer("focus");
    removeTagged(focusTag);
    makeForm();
}

void GameGuide::makeFocusCartoon() {
    focus_ = size();
    auto* frame = add(make<Shapes>(), {.z = focusTag, .tag = focusTag});
    frame->setVisible(false);
    every("focus", focusTick, [this] { shrinkFocus(); });
}

void GameGuide::shrinkFocus() {
    auto* frame = childAs<Shapes>(focusTag);
    focus_ = {focus_.width / 2, focus_.height / 2};
    if (!frame || focus_.width < 6 || focus_.height < 6) {
        if (frame) frame->setVisible(false);
        focus_ = {};
        stopTimer("focus");
        return;
    }
    // A white outline twice the half size, two points right of and above the target's centre.
    const Point centre = guidance_.targetRect.center() + Point{2, 2};
    frame->clear();
    frame->addRect(Rect::around(centre, {2 * focus_.width, 2 * focus_.height}), {}, {255, 255, 255, 255}, 2);
    frame->setVisible(true);
}

void GameGuide::makeCartoon() {
    const Rect& target = guidance_.targetRect;
    const Point beside{target.right() - guidance_.effectOffset.width, target.bottom() + guidance_.effectOffset.height};

    if (guidance_.playEffect) {
        GameEffectCache::playCartoon_UnRecycle(
            child(effectTag), guidance_.effectId,
            {.frameDelay = effectTick, .at = beside, .scale = guidance_.effectScale});
    }

    const std::string sheet = fmt::format("guide/guide_{:02}", guidance_.guideId - 1);
    const std::string frame = fmt::format("guide_{:02}_{:02}.png", guidance_.guideId - 1, guidance_.stepNo);
    if (loadSheet(sheet)) {
        if (Sprite* picture = Sprite::fromFrame(frame)) {
            // Right of the target, pushed back inside the window where it would leave it; where that would cover a
            // target at the window's right edge, such as a close button, left of it.
            const Size extent = picture->size();
            const Size window = size();
            float x = beside.x + extent.width / 2 + 16;
            if (x + extent.width / 2 > window.width && target.left() - extent.width - 16 >= 0) {
                x = target.left() - extent.width / 2 - 16;
            }
            const Point at{std::clamp(x, extent.width / 2, std::max(extent.width / 2, window.width - extent.width / 2)),
                           std::clamp(beside.y, extent.height / 2,
                                      std::max(extent.height / 2, window.height - extent.height / 2))};
            child(pictureTag)->add(picture, {.at = at, .anchor = anchor::center});
        }
    }
    makeShade();
}

void GameGuide::makeShade() {
    // Four strips around the target shade everything but it.
    Node* mask = child(maskTag);
    const Size window = size();
    const Rect target = guidance_.targetRect;
    const auto strip = [mask](Rect area) {
        if (area.empty()) return;
        auto* layer = mask->add(make<ColorLayer>(shade));
        layer->setSize(area.size);
        layer->setPosition(area.origin);
    };
    strip({0, target.top(), window.width, window.height - target.top()});
    strip({0, 0, window.width, target.bottom()});
    strip({0, target.bottom(), target.left(), target.size.height});
    strip({target.right(), target.bottom(), window.width - target.right(), target.size.height});
}

}  // namespace nimbo
