#include "hud/TargetFrame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "hud/PortraitFrame.h"
#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr float frameHeight = 40;
/// The face's plate: its centre from the frame's left, and the side that a face is shrunk to within its rim.
constexpr float faceCentre = 14, faceSide = 24;
constexpr int layerCount = 4;
constexpr float perLayer = 25;

StripLabel* levelLabel(int level) {
    return makeNumberFrame(digitStrip(0), level, 11, false);
}

/// Shrinks or grows a picture until its longer side is `side` points.
void fitInto(Node* node, float side) {
    if (!node) return;
    const Size size = node->size();
    const float longer = std::max(size.width, size.height);
    if (longer > 0) node->setScale(side / longer);
}

std::string bossLayer(int layer) {
    return fmt::format("ncontrolPanel/boosBlood_{}", layer);
}

}  // namespace

TargetFrame::TargetFrame(const TargetAsObject& target) {
    Sprite* frame = getSpriteWithFileNameFromCache(HD_PNG("gui02"));
    setSize({sizeOf(frame).width, frameHeight});
    trough_ = add(frame, {.at = size().center(), .tag = 0});
    // The round plate on the left holds the target's face; the bar and the name lie right of it.
    Sprite* plate = getSpriteWithFileNameFromCache(HD_PNG("targetFace"));
    plate_ = add(plate, {.at = {faceCentre, frameHeight / 2}, .z = 4, .tag = 4});
    const float barLeft = std::max(faceCentre * 2, sizeOf(plate).width);
    const Point namePlate{(barLeft + width()) / 2, frameHeight - 6};
    add(getSpriteWithFileNameFromCache(HD_PNG("targetname")), {.at = namePlate, .z = 1, .tag = 1});
    name_ = add(getLabel(target.name, 8), {.at = namePlate, .z = 2, .tag = 2});
    hp_ = add(make<StrandBar>("ncontrolPanel/hpStrandRatio_00", 0), {.at = {barLeft, 20}, .z = 5, .tag = 5});
    show(target);
}

void TargetFrame::show(const TargetAsObject& target) {
    name_->setText(target.name);
    remove(face_);
    face_ = add(getSprite(target.portrait), {.at = {faceCentre, frameHeight / 2}, .z = 6, .tag = 6});
    fitInto(face_, faceSide);
    remove(level_);
    // On the plate's lower rim, inside the frame, as a badge of the face.
    level_ = add(levelLabel(target.level), {.at = {faceCentre, 9}, .anchor = anchor::center, .z = 7, .tag = 3});
    setVisible(true);
    // An NPC has no life to show, and a level no one fights him at: the name plate alone, with no empty trough
    // beneath it that reads as a life run out.
    const bool npc = target.kind == static_cast<int8_t>(SelectKind::npc);
    showIf(trough_, !npc);
    showIf(plate_, !npc);
    showIf(face_, !npc);
    showIf(level_, !npc);
    hp_->setVisible(!npc);
    updateTargetHp(target.hpPercent);
}

void TargetFrame::updateTargetHp(float percent) {
    setVisible(percent > 0);
    hp_->setPercent(percent);
}

bool TargetFrame::showsLife() const {
    return hp_->visible();
}

bool TargetFrame::showsLevel() const {
    return level_ && level_->visible();
}

float TargetFrame::percent() const {
    return hp_->percent();
}

BossTargetFrame::BossTargetFrame(const TargetAsObject& target) {
    Sprite* background = getSprite("ncontrolPanel/boosBloodBg");
    setSize(sizeOf(background));
    const Size box = size();
    add(background, {.at = box.center(), .tag = 0});
    add(getSprite(target.portrait), {.at = {44, box.height / 2}, .z = 1, .tag = 1});
    // Above the bars rather than across them: the layer count lies on the bars' right end, where a name of four
    // letters would run under it.
    name_ = add(getRichLabel(target.name, {.size = 12}),
                {.at = {140, box.height / 2 + 13}, .anchor = anchor::center, .z = 2, .tag = 2});

    back_ = getSprite(bossLayer(layerCount - 2));
    frontBar_ = make<StrandBar>(bossLayer(layerCount - 1), 0);
    const Point layerAt{box.width - frontBar_->width() - 7, box.height / 2 - 1};
    add(back_, {.at = layerAt, .anchor = anchor::left, .z = -1, .tag = 4});
    add(frontBar_, {.at = layerAt, .z = -1, .tag = 5});
    count_ = add(getRichLabel("x4", {.size = 12, .color = color::black}),
                 {.at = {160, box.height / 2}, .anchor = anchor::center, .z = 7, .tag = 7});
    show(target);
}

void BossTargetFrame::show(const TargetAsObject& target) {
    name_->setString(target.name);
    remove(level_);
    level_ = add(levelLabel(target.level), {.at = {82, 23}, .anchor = anchor::center, .z = 3, .tag = 3});
    updateBossTargetHp(target.hpPercent);
}

void BossTargetFrame::updateBossTargetHp(float percent) {
    if (percent <= 0) {
        detach();
        return;
    }
    setVisible(true);
    const float held = std::min(percent, 100.f);
    front_ = std::clamp(static_cast<int>((held - 1) / perLayer), 0, layerCount - 1);
    layers_ = front_ + 1;

    // The front layer shows the share of its own quarter; the one behind is the next quarter down, whole.
    const float share = (held - perLayer * static_cast<float>(front_)) / perLayer;
    const Point at = frontBar_->position();
    remove(frontBar_);
    frontBar_ = add(make<StrandBar>(bossLayer(front_), 0), {.at = at, .z = -1, .tag = 5});
    frontBar_->setPercent(100 * share);

    const Point backAt = positionOf(back_);
    remove(back_);
    back_ =
        add(getSprite(bossLayer(std::max(front_ - 1, 0))), {.at = backAt, .anchor = anchor::left, .z = -2, .tag = 4});
    showIf(back_, front_ != 0);
    count_->setString(fmt::format("x{}", layers_));
    count_->setVisible(layers_ > 1);
}

float BossTargetFrame::frontShare() const {
    return frontBar_->percent() / 100;
}

bool BossTargetFrame::backShown() const {
    return back_ && back_->visible();
}

}  // namespace nimbo
