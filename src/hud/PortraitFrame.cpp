/*
 * Draws the player's portrait with its health, mana, level and VIP marks, the row of buff icons
 * and the experience bar. Raw values pass through barPercent and then StrandBar, which clamps
 * them, fills the picture and writes the label if it has one. The constructors build the nodes
 * first and then call the same setters that later updates use, so a setter relies on its node
 * being there.
 */
#include "hud/PortraitFrame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/draw/ProgressSprite.h"
#include "engine/scene/Layer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

// Each value serves as both tag and z order, so changing one also changes what covers what.
enum Child { frameTag = 0, portraitTag = 1, nameTag = 2, hpTag = 3, mpTag = 4, levelTag = 5, modeTag = 7, vipTag = 8 };

constexpr int buffShown = 4;
constexpr int firstBuffBit = 21, buffCount = 24;
constexpr float barLabelSize = 8;

std::string portraitPicture(int portrait) {
    return fmt::format("portrait/portrait_{:02d}", portrait);
}

StripLabel* levelLabel(int level) {
    return makeNumberFrame(digitStrip(0), level, 11, false);
}

}  // namespace

float barPercent(int64_t value, int64_t maximum) {
    const double percent = static_cast<double>(value) * 100 / static_cast<double>(std::max<int64_t>(maximum, 1));
    if (percent >= 100) return 100;
    if (percent <= 0) return 0;
    return static_cast<float>(std::max(percent, 1.0));
}

StrandBar::StrandBar(std::string_view picture, float labelSize) {
    setAnchor(anchor::left);
    // Without the picture the bar has no fill, yet it still keeps its percentage and can show its
    // label.
    if (TexturePtr texture = getTexture(picture)) {
        bar_ = make<ProgressSprite>(SpriteFrame::whole(std::move(texture)), Fill::fromLeft);
        setSize(bar_->size());
        add(bar_, {.at = size().center()});
    }
    // A label size of 0 means no label, as the experience bar uses it.
    if (labelSize > 0) label_ = add(getLabel("", labelSize), {.at = size().center(), .z = 1});
    setPercent(0);
}

void StrandBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
    if (bar_) bar_->setPercent(percent_);
    if (label_) label_->setText(fmt::format("{}%", static_cast<int>(std::lround(percent_))));
}

PortraitFrame::PortraitFrame(const PortraitLook& look, std::function<void()> onTap, std::function<void()> onVip) {
    Sprite* frame = getSpriteWithFileNameFromCache(HD_PNG("gui00"));
    setSize(sizeOf(frame));
    const Size box = size();
    add(frame, {.at = box.center(), .z = frameTag, .tag = frameTag});

    if (Sprite* face = getSprite(portraitPicture(look.portrait))) {
        // The negative x scale mirrors the face.
        face->setScale(-1, 1);
        add(face, {.at = {face->width() / 2 - 5, box.height / 2 + 4}, .z = portraitTag, .tag = portraitTag});
    }
    auto* name = getRichLabel(look.name, {.size = 10, .outline = color::black, .priority = priority::panel});
    add(name, {.at = {box.width / 2 + 20, box.height - name->height() / 2 - 2},
               .anchor = anchor::center,
               .z = nameTag,
               .tag = nameTag});

    hp_ = add(make<StrandBar>("ncontrolPanel/haemalStrand_00", barLabelSize),
              {.at = {54, box.height / 2 + 4}, .z = hpTag, .tag = hpTag});
    mp_ = add(make<StrandBar>("ncontrolPanel/haemalStrand_01", barLabelSize),
              {.at = {53, box.height / 2 - 6}, .z = mpTag, .tag = mpTag});
    setHaemalStand(Bar::hp, look.hp, look.maxHp);
    setHaemalStand(Bar::mp, look.mp, look.maxMp);
    setLevel(look.level);

    // A clear button over the whole frame catches the tap. It lies above the portrait and bars but
    // below the VIP button, which therefore gets its own taps where the two meet.
    auto* mode = make<SkButton>(priority::panel, std::move(onTap));
    mode->setImageForState(makeClearFace(box), ButtonState::normal);
    add(mode, {.at = box.center(), .z = modeTag, .tag = modeTag});

    vip_ = getButtonFromSpriteFrameCache({.normal = HD_PNG("gui03"), .priority = priority::panel, .onClick = onVip});
    add(vip_, {.at = {box.width + 10, box.height - vip_->height() / 2}, .z = vipTag, .tag = vipTag});
    // The 0 is only a start; setVipLevel below puts in the real level.
    vipDigits_ = makeStripLabel(digitStrip(2), "0", 11);
    if (Node* face = vip_->imageForState(ButtonState::normal)) {
        face->add(vipDigits_, {.at = {face->width() / 2, face->height() / 2 - 8}, .anchor = anchor::center});
    }
    setVipLevel(look.vipLevel);
}

void PortraitFrame::setHaemalStand(Bar which, int64_t value, int64_t maximum) {
    if (StrandBar* strand = bar(which)) strand->setPercent(barPercent(value, maximum));
}

void PortraitFrame::setLevel(int level) {
    // The old label goes first, so that two never share levelTag.
    remove(level_);
    level_ = add(levelLabel(level), {.at = {10, 10}, .anchor = anchor::center, .z = levelTag, .tag = levelTag});
}

void PortraitFrame::setVipLevel(int vip) {
    if (vipDigits_) vipDigits_->setText(std::to_string(vip));
}

// Buff n sits at bit 21 + n, and the result holds n, not the bit: bits 21 and 24 give 0 and 3. The
// last bit is 44, so the shifted 1 has to be 64 bits wide.
std::vector<int8_t> activeBuffs(int64_t actionStatus) {
    std::vector<int8_t> buffs;
    for (int n = 0; n < buffCount; ++n) {
        if (actionStatus & (int64_t{1} << (firstBuffBit + n))) buffs.push_back(static_cast<int8_t>(n));
    }
    return buffs;
}

// Lays out at most four icons from left to right. A buff without a picture is skipped and takes up
// neither a place nor a share of the four.
Node* makePortraitBuffer(const std::vector<int8_t>& buffs) {
    auto* row = make<Node>();
    float x = 0;
    int index = 0;
    for (int8_t buff : buffs) {
        if (index == buffShown) break;
        Sprite* icon = getSprite(fmt::format("pic/buffer_{}", buff));
        if (!icon) continue;
        icon->setScale(0.5f);
        // Half the picture's width, to match the scale of 0.5. Pictures 40 wide take 20 each with
        // a gap of 2, so their centres fall at 10, 32 and 54.
        const float width = icon->width() / 2;
        row->add(icon, {.at = {x + width / 2, 0}, .z = index, .tag = index});
        x += width + 2;
        ++index;
    }
    row->setSize({x, 0});
    return row;
}

ExpBar::ExpBar(float percent) {
    Sprite* trough = getSprite("ncontrolPanel/expStrandBasic");
    setSize(sizeOf(trough));
    add(trough, {.at = size().center(), .tag = 0});
    ratio_ = make<StrandBar>("ncontrolPanel/expStrandRatio", 0);
    // The strand is anchored at its left edge, so half the spare width centres it: 180 in a trough
    // of 200 starts at 10.
    add(ratio_, {.at = {(width() - ratio_->width()) / 2, height() / 2}, .z = 1, .tag = 1});
    setPercent(percent);
}

void ExpBar::setPercent(float percent) {
    ratio_->setPercent(percent);
}

float ExpBar::percent() const {
    return ratio_->percent();
}

}  // namespace nimbo
