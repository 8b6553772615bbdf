#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class GameAction;
class SkButton;
class StripLabel;

/// The badge of a quality, from plain to orange: "npic/npic_1444" to "npic/npic_1441".
std::string qualityBadge(int quality);
/// The badge, and at the top quality a second one after it; anchored at its lower left corner.
Node* makeQualityBadges(int quality, float scale, float overlap = 0);

/// The bonus that an attribute gives: the whole of it, or a fifth, cut toward zero.
int32_t attributeBonus(int32_t value, bool fullBonus);

struct BonusColors {
    Rgb gain{0, 255, 0};
    Rgb loss{255, 0, 0};
};

/// A value, and after it in brackets the bonus or change that goes with it, green for a gain and red for a loss. The
/// node is as large as its labels and anchored at its lower left corner.
Node* makeAttributeLabel(int64_t value, std::optional<int64_t> bonus = {}, BonusColors colors = {});

/// The combat power: its picture and the digits after it, 100 x 22; the digits are child 1.
Node* makeCombatPowerNode(int64_t power);
void setCombatPower(Node* node, int64_t power);

/// The strip with a pet's name and level on it.
Node* makeNameStrip(std::string_view name, int level);
void setNameStripLevel(Node* strip, int level);

/// A pet's model, standing, with its feet at its position.
GameAction* makePetModel(int model);
/// "portrait/monster11".
std::string petPortrait(int model);

/// A section's header: the strip with its title picture on it, anchored at its upper left corner.
Node* makeSectionStrip(int title, int strip = 5139, float scale = 1);

/// "LV: 12" in the pets' gold.
Node* makePetLevelLine(int level, int size);

/// A tick laid on a box picture, widened by its label on the right: the auto-buy toggles.
struct TickBox {
    SkButton* button = nullptr;
    Node* tick = nullptr;
    Node* label = nullptr;
};
TickBox makeTickBox(int box, Node* label, bool ticked, std::function<void()> onClick, int priority = priority::dialog);

}  // namespace nimbo
