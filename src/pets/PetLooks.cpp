/*
 * Builds the small pictures and texts that the pet windows share: badges, value labels, strips,
 * models and tick boxes. The makers return new nodes without a parent, so the caller adds and
 * places them. The combat power node and the name strip also have a setter for the part that
 * changes; it finds that part by a fixed child tag, removes it and adds a new one, while the rest
 * of the node stays. A strip whose background picture is missing comes back as an empty node, not
 * as null.
 */
#include "pets/PetLooks.h"

#include <fmt/format.h>

#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "pets/PetRecords.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr int topQualityBadge = 2077;
constexpr float attributeTextSize = 10;
constexpr float bonusGap = 2;
constexpr Size combatPowerSize{100, 22};
// The digits start at this fixed place rather than after the measured caption, so setCombatPower
// can place a new number without looking at the caption.
constexpr float combatDigitsX = 44;
constexpr int nameStripPicture = 1942, nameIcon = 1940, levelIcon = 1941;
constexpr Rgb nameColor{0, 0, 255}, levelColor{0, 255, 0};
// setNameStripLevel finds the name by its tag to measure it, and replaces whatever carries the
// level's tag.
constexpr int nameTag = 0, levelTag = 1;
constexpr float nameLeft = 10, levelGap = 5;

std::string nameLine(std::string_view name) {
    return fmt::format("<p>{}<p/><html><t>{}<t/><html/>", npic(nameIcon), name);
}

std::string levelLine(int level) {
    return fmt::format("<p>{}<p/><html><t> {}<t/><html/>", npic(levelIcon), level);
}

}  // namespace

std::string qualityBadge(int quality) {
    // The cap works upward only: 7 is treated as 5, while 0, 1 and negative values fall through to
    // the default picture.
    switch (cappedQuality(quality)) {
        case 2: return npic(1443);
        case 3: return npic(1442);
        case 4:
        case 5: return npic(1441);
        default: return npic(1444);
    }
}

Node* makeQualityBadges(int quality, float scale, float overlap) {
    auto* badges = make<Node>();
    std::vector<std::string> pictures{qualityBadge(quality)};
    // Qualities 4 and 5 have the same first badge, so this second one is what tells them apart.
    if (cappedQuality(quality) == 5) pictures.push_back(npic(topQualityBadge));
    float x = 0, height = 0;
    for (const std::string& picture : pictures) {
        Sprite* badge = getSprite(picture);
        // A picture that cannot be had takes up no room; the next badge moves into its place.
        if (!badge) continue;
        badge->setScale(scale);
        const Size size = badge->size() * scale;
        badges->add(badge, {.at = {x + size.width / 2, size.height / 2}});
        x += size.width - overlap;
        height = std::max(height, size.height);
    }
    // The loop takes the overlap off after the last badge too, so it is given back here. Two
    // badges 20 wide with an overlap of 2 have their centres at 10 and 28, x ends at 36, and the
    // node is 38 wide.
    badges->setSize({x + overlap, height});
    return badges;
}

int32_t attributeBonus(int32_t value, bool fullBonus) {
    // The cast drops the fraction: without the full bonus 37 gives 7, and -37 gives -7.
    return fullBonus ? value : static_cast<int32_t>(static_cast<float>(value) * 0.2f);
}

Node* makeAttributeLabel(int64_t value, std::optional<int64_t> bonus, BonusColors colors) {
    auto* node = make<Node>();
    SkLabelExtShadow* label = getLabelExt(value, attributeTextSize);
    const Size valueSize = label->size();
    Size size = valueSize;
    node->add(label, {.at = {valueSize.width / 2, valueSize.height / 2}, .tag = 0});
    if (bonus) {
        // A negative number brings its own minus sign. Zero counts as a gain and reads "(+0)";
        // with no bonus at all there are no brackets.
        const std::string text = *bonus >= 0 ? fmt::format("(+{})", *bonus) : fmt::format("({})", *bonus);
        TextLabel* extra = getLabel(text, attributeTextSize, *bonus >= 0 ? colors.gain : colors.loss);
        extra->setAnchor(anchor::left);
        node->add(extra, {.at = {valueSize.width + bonusGap, valueSize.height / 2}, .tag = 1});
        size = {valueSize.width + bonusGap + extra->width(), std::max(valueSize.height, extra->height())};
    }
    node->setSize(size);
    return node;
}

Node* makeCombatPowerNode(int64_t power) {
    auto* node = make<Node>();
    node->setSize(combatPowerSize);
    Sprite* caption = getSpriteWithFileNameFromCache(HD_PNG("combatPic"));
    node->add(caption, {.at = {sizeOf(caption).width / 2, combatPowerSize.height / 2}, .tag = 0});
    setCombatPower(node, power);
    return node;
}

void setCombatPower(Node* node, int64_t power) {
    if (!node) return;
    // The old digits go first, so two numbers never lie over each other under tag 1. If no new
    // number can be made, the caption stands alone.
    node->removeTagged(1);
    if (StripLabel* digits = makeNumberFrame("ncontrolPanel/digit", power)) {
        node->add(digits, {.at = {combatDigitsX, (combatPowerSize.height - digits->height()) / 2}, .tag = 1});
    }
}

Node* makeNameStrip(std::string_view name, int level) {
    Sprite* strip = getSprite(npic(nameStripPicture));
    if (!strip) return make<Node>();
    auto* label = make<SkLabelExtHTML>(nameLine(name), RichTextStyle{.size = 10, .color = nameColor});
    strip->add(label, {.at = {nameLeft, (strip->height() - label->height()) / 2}, .tag = nameTag});
    setNameStripLevel(strip, level);
    return strip;
}

void setNameStripLevel(Node* strip, int level) {
    if (!strip) return;
    Node* name = strip->child(nameTag);
    strip->removeTagged(levelTag);
    // The strip is light for the blue name; a dark rim lets the green level read on it too.
    auto* label =
        make<SkLabelExtHTML>(levelLine(level), RichTextStyle{.size = 10, .color = levelColor, .outline = color::black});
    // A name 60 wide at 10 puts the level at 10 + 60 + 5 = 75. Without a name the level takes the
    // name's own place.
    const float left = name ? name->position().x + name->width() + levelGap : nameLeft;
    strip->add(label, {.at = {left, (strip->height() - label->height()) / 2}, .tag = levelTag});
}

GameAction* makePetModel(int model) {
    auto* actor = make<GameAction>(monsterModel(model));
    actor->switchAction(ActionType::stand);
    // Its clock would show nothing for its first moment.
    actor->runActionCallBack();
    return actor;
}

std::string petPortrait(int model) {
    return fmt::format("portrait/monster{}", model);
}

Node* makeSectionStrip(int title, int strip, float scale) {
    Sprite* band = getSprite(npic(strip));
    if (!band) return make<Node>();
    band->setScale(scale, 1);
    band->setAnchor(anchor::topLeft);
    if (Sprite* caption = getSprite(npic(title))) {
        // The band is stretched, the title on it is not.
        caption->setScale(1 / scale, 1);
        caption->setAnchor(anchor::left);
        // Positions on the band are stretched with it, so the indent is divided by the scale: at
        // scale 2 the title is put at 10, which shows as 20.
        band->add(caption, {.at = {20 / scale, band->height() / 2}});
    }
    return band;
}

Node* makePetLevelLine(int level, int size) {
    return make<SkLabelExtHTML>(text::fill(text::petLevel, level), RichTextStyle{.size = size});
}

TickBox makeTickBox(int box, Node* label, bool ticked, std::function<void()> onClick, int priority) {
    TickBox toggle;
    auto* face = make<Node>();
    Sprite* square = getSprite(npic(box));
    const Size squareSize = sizeOf(square);
    const Size labelSize = sizeOf(label);
    // The face is the box, a gap of 4 and the label, as high as the higher of the two. A box 20
    // wide with a label 50 wide makes a face of 74. Without a label the gap still counts.
    face->setSize({squareSize.width + 4 + labelSize.width, std::max(squareSize.height, labelSize.height)});
    // A button draws its face centred on its origin.
    face->setAnchor(anchor::center);
    face->add(square, {.at = {squareSize.width / 2, face->height() / 2}});
    if (label) {
        face->add(label);
        placeCorner(label, {squareSize.width + 4, (face->height() - labelSize.height) / 2});
    }
    // The tick is added whether or not it is set, and then shown or hidden, so the caller can
    // switch it later through the returned pointer.
    toggle.tick = face->add(getSprite(npic(5339)), {.at = {squareSize.width / 2, face->height() / 2}, .z = 1});
    showIf(toggle.tick, ticked);
    toggle.label = label;
    toggle.button = make<SkButton>(priority, std::move(onClick));
    toggle.button->setImageForState(face, ButtonState::normal);
    return toggle;
}

}  // namespace nimbo
