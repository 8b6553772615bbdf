#pragma once

#include <array>
#include <functional>

#include "character/sheet/SheetRecords.h"
#include "engine/scene/Node.h"

namespace nimbo {

class Gauge;
class SkButton;
class SkLabelExtHTML;

/// The modes in which a player may attack others; protected players are in none of them.
enum class AttackMode : int16_t {
    protectedPlayer = -2,
    none = -1,
    peace = 0,
    free = 1,
    team = 2,
    guild = 3,
    justice = 4
};

/// Below this level a player can neither attack nor be attacked.
inline constexpr int leastLevelForPk = 21;

/// The right half of the sheet on the attributes and training tabs: the two gauges, the four trainable and the ten
/// derived attributes, and the PK mode between its two arrows. Anchored at its lower left corner.
class AttributePanel : public Node {
public:
    /// Without `onChooseMode` the panel has no PK row, as on another player's sheet, which puts its buttons there.
    AttributePanel(Size size, const PortraitInfo& info, std::function<void(int mode)> onChooseMode);

    /// After a change pushed by the server; `withValues` also rewrites the attributes.
    void update(const PortraitInfo& info, bool withValues);
    /// Shows a mode, as the server has confirmed it.
    void switchAttackType(int16_t mode);

    Gauge& gauge(bool upper) const { return *gauges_[upper ? 1 : 0]; }
    SkButton& arrow(bool next) const { return *arrows_[next ? 1 : 0]; }
    SkLabelExtHTML& modeText() const { return *modeText_; }
    Node& modePicture() const { return *modeHolder_; }

private:
    Node* makeGauge(int label, std::string_view fill, bool upper);
    void makeValues(const PortraitInfo& info);

    std::array<Gauge*, 2> gauges_{};
    std::array<SkButton*, 2> arrows_{};
    SkLabelExtHTML* modeText_ = nullptr;
    Node* modeHolder_ = nullptr;
    Node* primary_ = nullptr;
    Node* secondary_ = nullptr;
    float valuesTop_ = 0;
};

}  // namespace nimbo
