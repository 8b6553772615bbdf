/*
 * Builds the picture of one hit or gain from sprites and digit glyphs, all children of one small
 * box. The constructor picks a caption by kind, then either shows the miss picture and stops or
 * adds the digits. `fadeContents` is called afterwards and fades the children, which leaves the
 * box itself free to run its owner's movement.
 */
#include "world/actors/FloatingNumber.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelAtlasExt.h"

namespace nimbo {
namespace {

constexpr Size boxSize{100, 50};
constexpr int digitsTag = 10, missTag = 50, experienceTag = 90, criticalTag = 100;
constexpr int glyphOverlap = 6;
constexpr float designHeight = 320;

Node* makeDigits(std::string_view text, std::string_view strip, bool wide, int overlap) {
    const TexturePtr texture = getTexture(strip);
    if (!texture) return nullptr;
    // The strip is cut evenly: 220 points wide gives glyphs of 20 when `wide`, of 22 otherwise.
    const Size glyph{texture->size().width / (wide ? 11 : 10), texture->size().height};
    Node* label = make<SkLabelAtlasExt>(text, texture, glyph, '0', overlap);
    label->setScale(stage().surfaceSize().height / designHeight);
    return label;
}

}  // namespace

FloatingNumber::FloatingNumber(int kind, int32_t value, std::string_view digits, bool wide) {
    setSize(boxSize);
    setAnchor(anchor::center);
    const auto addAtFoot = [this](Node* node, int tag) {
        return add(node, {.at = boxSize.at(anchor::bottom), .anchor = anchor::bottom, .z = tag, .tag = tag});
    };

    const bool gain = kind == experienceKind;
    Node* caption = nullptr;
    if (kind == criticalKind) caption = addAtFoot(getSprite("action/pop1"), criticalTag);
    if (gain) caption = addAtFoot(getSprite("action/exp"), experienceTag);
    if (value == 0) {
        add(getSprite("action/miss"), {.z = missTag, .tag = missTag});
        return;
    }

    // The glyph after "9" is the plus sign.
    const std::string text = fmt::format("{}{}", gain ? ":" : "", std::abs(int64_t{value}));
    // The sign is already gone from the text; widening to 64 bits first lets even -2147483648 lose
    // it without overflow.
    Node* label = makeDigits(text, digits, wide, gain ? 0 : glyphOverlap);
    if (caption) {
        const Point beside{gain ? caption->width() + 2 : 55, caption->height() / 2};
        caption->add(label, {.at = beside, .anchor = anchor::left, .z = digitsTag, .tag = digitsTag});
    } else {
        addAtFoot(label, digitsTag);
    }
}

void FloatingNumber::fadeContents(float delay, float fadeIn, float stay, float fadeOut) {
    const Action fade = act::sequence({act::wait(delay), act::fadeIn(fadeIn), act::wait(stay), act::fadeOut(fadeOut)});
    // The wait is part of the fade, so `delay` must match the one the box itself waits.
    for (Node* content : children()) content->run(fade);
}

}  // namespace nimbo
