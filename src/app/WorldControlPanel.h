/*
 * Joins the drawn control panel with the interface that the world layer calls, so that one object
 * serves as both. Many overrides pass straight on to the panel's own method, and some adapt the
 * argument on the way: a whole percent becomes a float, and the low HP prompt is called with a
 * fixed true.
 */
#pragma once

#include "hud/GameControlPanel.h"
#include "world/WorldHud.h"

namespace nimbo {

class GameWorld;

/// The control panel, as the world layer calls it.
class WorldControlPanel : public GameControlPanel, public WorldHud {
public:
    /// Built from what the world knows now.
    explicit WorldControlPanel(const GameWorld& world);

    // The qualified name is needed here and in the forwards below: a plain call would find this
    // override again and recurse without end.
    void upDataUpIconPanel() override { GameControlPanel::upDataUpIconPanel(); }
    void upDataDownIconPanel() override { GameControlPanel::upDataDownIconPanel(); }
    void reSetFunction(int8_t featureId) override { GameControlPanel::reSetFunction(featureId); }
    // Looked up among the children at each call, so no flag has to be kept in step with the icons
    // coming and going.
    bool hasUpperPanel() const override { return child(upperIconsTag) != nullptr; }
    Point upperIconSlot(int slot) const override;
    void showIconCount(int8_t featureId, int count, bool showEffect, bool showCount) override;
    void showFirstTopup(bool available) override;
    void makeDownIconSkills(const std::vector<uint32_t>& skills, int mode) override;

    void updateTime(int8_t kind, int32_t seconds) override { GameControlPanel::updateTime(kind, seconds); }
    void onGetMissionListCallBack(const MissionLists& lists) override;
    void onGetMissionListUpCallBack(const MemberOfMission& quest) override;

    void resetMonsterInSmallMapPaenel() override;
    void updateNpcStatusInSmallMap(int16_t npcId, int8_t status) override;
    void addOtherPlayerInSmallMapPanel(int32_t playerId) override;

    void setExpPercent(int percent) override { setPortaitExp(static_cast<float>(percent)); }
    void setCombatValue(uint32_t value) override { GameControlPanel::setCombatValue(value); }
    void playCombatEffect(uint32_t gain) override { GameControlPanel::playCombatEffect(gain); }
    void playLowHpPromptAction() override { GameControlPanel::playLowHpPromptAction(true); }
    void updatePortraitBuffer(int64_t actionStatus) override { GameControlPanel::updatePortraitBuffer(actionStatus); }

    bool isHRockerEntered() const override;
    bool isJumpBtnEntered() const override;
    void closeMorePanel() override { clearControlPanelExt(); }
};

/// Lets the control panel and its windows ask the world what they need.
void wireHudWorld();

}  // namespace nimbo
