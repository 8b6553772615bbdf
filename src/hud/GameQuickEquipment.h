#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "hud/HudRecords.h"

namespace nimbo {

class SkButton;

/// The offer of a better item to put on at once: its icon, name and score, and an equip button. Each pop-up keeps its
/// own copy of the offer, so that taking one leaves the others as they were.
class GameQuickEquipment : public Layer {
public:
    /// `onEquipped` lets the world drop the offer from its list.
    GameQuickEquipment(const Garbage& offer, std::function<void(int32_t itemId)> onEquipped);

    const Garbage& offer() const { return garbage_; }
    SkButton* equipButton() const { return equip_; }
    Node* iconCell() const { return icon_; }
    /// Sends the equip request and goes.
    void equip();

    bool touchBegan(const Touch&) override { return true; }

private:
    Garbage garbage_;
    std::function<void(int32_t)> onEquipped_;
    SkButton* equip_ = nullptr;
    Node* icon_ = nullptr;
};

}  // namespace nimbo
