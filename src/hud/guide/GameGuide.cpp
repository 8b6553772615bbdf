#include "hud/guide/GameGuide.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/draw/Shapes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextLabel.h"
#include "hud/GameControlPanel.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

namespace {

constexpr Rgba shade{0, 0, 0, 150};
constexpr float focusTick = 0.1f;
constexpr float effectTick = 0.3f;
/// Points between one candidate place of a tip and the next.
constexpr float tipStep = 4;
/// Points kept between a tip and its target.
constexpr float tipGap = 4;
/// What lies within a finger's breadth of the target, its name and its neighbours, weighs more for a tip to cover.
constexpr float nearTarget = 24;
constexpr float nearWeight = 100;

float gapBetween(const Rect& a, const Rect& b) {
    const float dx = std::max({0.f, b.left() - a.right(), a.left() - b.right()});
    const float dy = std::max({0.f, b.bottom() - a.top(), a.bottom() - b.top()});
    return std::hypot(dx, dy);
}

float areaOf(const Rect& box) {
    return box.empty() ? 0 : box.size.width * box.size.height;
}

Rect unite(const Rect& a, const Rect& b) {
    const Point low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
}

/// What a node shows to be read or touched, cut to what its clipping ancestors let through.
std::optional<Rect> readableBox(const Node& node) {
    std::optional<Rect> box;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        box = label->worldBounds();
    } else if (const auto* button = dynamic_cast<const SkButton*>(&node)) {
        for (const int tag : {SkButton::imageTag, SkButton::backgroundTag}) {
            const Node* face = button->child(tag);
            if (face && face->visible() && !face->worldBounds().empty()) {
                box = box ? unite(*box, face->worldBounds()) : face->worldBounds();
            }
        }
    } else if (dynamic_cast<const GoodsCell*>(&node) || dynamic_cast<const GameTableView*>(node.parent()) ||
               dynamic_cast<const SkScrollButton*>(&node)) {
        // A goods cell, a card or row of a list, such as a pet's, or a tab.
        box = node.worldBounds();
    }
    if (!box) return std::nullopt;
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (const std::optional<Rect> area = up->clipArea()) *box = box->intersection(*area);
    }
    if (box->empty()) return std::nullopt;
    return box;
}

void collectReadable(const Node& node, std::vector<Rect>& boxes, float most) {
    if (!node.visible()) return;
    // A catcher of taps as large as a good part of the screen is a ground, not something to read.
    if (const auto box = readableBox(node); box && areaOf(*box) <= most) boxes.push_back(*box);
    for (const Node* child : node.children()) collectReadable(*child, boxes, most);
}

void collectFrames(const Node& node, std::vector<Rect>& frames) {
    if (!node.visible()) return;
    if (dynamic_cast<const WindowFrame*>(&node)) frames.push_back(node.worldBounds());
    for (const Node* child : node.children()) collectFrames(*child, frames);
}

}  // namespace

Rect placeTip(Size tip, const Rect& target, Point preferred, const std::vector<Rect>& avoid, Size window) {
    // Of the places inside the window that leave the target clear, the one that covers least of what is read or
    // touched, most of all of what lies about the target, then the one nearest the target, then the one nearest
    // where the tip would stand by itself.
    const auto inside = [&](Point centre) {
        return Point{std::clamp(centre.x, tip.width / 2, std::max(tip.width / 2, window.width - tip.width / 2)),
                     std::clamp(centre.y, tip.height / 2, std::max(tip.height / 2, window.height - tip.height / 2))};
    };
    const Rect clear{target.origin - Point{tipGap, tipGap},
                     {target.size.width + 2 * tipGap, target.size.height + 2 * tipGap}};
    const Rect about{target.origin - Point{nearTarget, nearTarget},
                     {target.size.width + 2 * nearTarget, target.size.height + 2 * nearTarget}};
    std::vector<float> weights;
    // A plate or a panel that holds the target whole is its ground: the tip stands on it as on the rest of the screen.
    for (const Rect& other : avoid)
        weights.push_back(other.contains(target) ? 0 : other.intersects(about) ? nearWeight : 1);
    std::optional<Rect> best;
    float bestCost = 0;
    const auto weigh = [&](Point centre) {
        const Rect box = Rect::around(inside(centre), tip);
        if (box.intersects(clear)) return;
        float covered = 0;
        for (size_t at = 0; at < avoid.size(); ++at) covered += weights[at] * areaOf(box.intersection(avoid[at]));
        const float cost = covered * 1000 + gapBetween(box, target) + 0.25f * (box.center() - preferred).length();
        if (!best || cost < bestCost) {
            best = box;
            bestCost = cost;
        }
    };
    weigh(preferred);
    for (float y = tip.height / 2; y <= window.height - tip.height / 2 + 0.5f; y += tipStep) {
        for (float x = tip.width / 2; x <= window.width - tip.width / 2 + 0.5f; x += tipStep) weigh({x, y});
    }
    return best.value_or(Rect::around(inside(preferred), tip));
}

std::vector<Rect> GameGuide::readableBoxes() const {
    std::vector<Rect> boxes;
    const float most = areaOf(Rect{{}, size()}) / 4;
    std::vector<Rect> frames;
    if (const Node* windows = windowContainer()) {
        collectReadable(*windows, boxes, most);
        collectFrames(*windows, frames);
    }
    if (const Node* hud = GameControlPanel::current()) {
        // What of the HUD lies under a window is not to be read while the window is open.
        std::vector<Rect> icons;
        collectReadable(*hud, icons, most);
        std::ranges::copy_if(icons, std::back_inserter(boxes), [&frames](const Rect& icon) {
            return std::ranges::none_of(frames, [&icon](const Rect& frame) { return frame.contains(icon.center()); });
        });
    }
    return boxes;
}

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
    stopTimer("tip");
    placedAmong_.reset();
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
            child(pictureTag)->add(picture, {.anchor = anchor::center});
            placeTip();
            // The window that the step points into may still be filling in what its reply brought: the tip looks again
            // for where it covers least whenever what the screen shows has moved.
            everyFrame("tip", [this](float) { placeTip(); });
        }
    }
    makeShade();
}

void GameGuide::placeTip() {
    const auto& pictures = child(pictureTag)->children();
    if (pictures.empty()) return;
    std::vector<Rect> boxes = readableBoxes();
    if (placedAmong_ && boxes == *placedAmong_) return;
    Node* picture = pictures.front();
    const Rect& target = guidance_.targetRect;
    const Point preferred{target.right() - guidance_.effectOffset.width + picture->width() / 2 + 16,
                          target.bottom() + guidance_.effectOffset.height};
    picture->setPosition(nimbo::placeTip(picture->size(), target, preferred, boxes, size()).center());
    placedAmong_ = std::move(boxes);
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
