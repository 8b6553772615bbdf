#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace nimbo {

class Node;
struct HudContext;

/// The control panel's feature icons and its two modes: the upper panel with the More icon and its overflow panel,
/// the middle panel beside the small map, and the lower panel on the skill bar. The panels themselves are children
/// of the control panel under its tags; this builds their icons, keeps them to the table of open features and slides
/// them between the modes.
class ControlPanelIcons {
public:
    enum class Mode : int8_t { icons = 0, skills = 1 };

    /// Both outlive this: they are the control panel that holds it and that panel's context.
    ControlPanelIcons(Node& hud, HudContext& context) : hud_(hud), context_(context) {}

    void makeUpper();
    void makeMiddle();
    void makeLower();
    /// Shows the open features of the upper panel in its slots, adding as many more as fit.
    void updateUpper();
    /// Greys out the lower icons whose features are closed.
    void updateLower();

    /// The icon of a feature in any of the three panels, or null.
    Node* icon(int id) const;
    Point upperSlot(int slot) const;
    void showCount(int8_t id, int count, bool showEffect, bool showCount);
    void showFirstTopUp(bool done);
    /// Flashes the effect of a feature that has just opened.
    void flash(int8_t id);
    /// The merchant's icon, while the role stands beside him.
    void showMerchant(bool show);
    /// The last upper feature that the panel shows; the More panel lists those after it.
    int lastUpperIndex() const { return lastUpperIndex_; }

    void showMore();
    void closeMore();

    Mode mode() const { return mode_; }
    /// Slide the panels away for the skill column, or back; either does nothing while they move, or when the mode
    /// that `show` asks for is already on.
    void showSkillColumn(bool show);
    void showLowerIcons(bool show);
    void toggleMode();

private:
    Node* upperPanel() const;
    Node* middlePanel() const;
    Node* lowerPanel() const;
    bool panelsMissing() const;
    bool panelsMoving() const;

    Node& hud_;
    HudContext& context_;
    Mode mode_ = Mode::icons;
    int lastUpperIndex_ = 6;
};

/// Moves a child of `parent` by `by`, unless it is already running that action.
void slideChild(Node& parent, int tag, Point by, int actionTag, float seconds);

}  // namespace nimbo
