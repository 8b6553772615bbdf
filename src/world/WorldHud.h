#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "world/SystemRecords.h"

namespace nimbo {

struct ChatInfo;
struct Garbage;

/// The heads-up display, as the world layer sees it: world child 5, a node that also implements this. Every call is
/// safe at any moment; one that the HUD has nothing for does nothing. What the sprite manager asks of it is
/// `SpriteHud`.
class WorldHud {
public:
    virtual ~WorldHud() = default;

    /// Builds the panels; runs once the HUD is in the world.
    virtual void gameInit() {}

    // The feature icons and their badges.
    virtual void upDataUpIconPanel() {}
    virtual void upDataDownIconPanel() {}
    /// Marks the feature that has just opened.
    virtual void reSetFunction(int8_t /*featureId*/) {}
    virtual bool hasUpperPanel() const { return false; }
    /// Where a slot of the upper panel lies, in world points.
    virtual Point upperIconSlot(int /*slot*/) const { return {}; }
    /// The count on a feature's icon, and its glow.
    virtual void showIconCount(int8_t /*featureId*/, int /*count*/, bool /*showEffect*/, bool /*showCount*/) {}
    virtual void showFirstTopup(bool /*available*/) {}
    /// The skills on the shortcut keys.
    virtual void makeDownIconSkills(const std::vector<uint32_t>& /*skills*/, int /*mode*/) {}

    // Countdowns and quests.
    /// Kind 2 the dungeon, 3 the online gift.
    virtual void updateTime(int8_t /*kind*/, int32_t /*seconds*/) {}
    virtual void onGetMissionListCallBack(const MissionLists& /*lists*/) {}
    virtual void onGetMissionListUpCallBack(const MemberOfMission& /*quest*/) {}

    // The small map.
    virtual void resetMonsterInSmallMapPaenel() {}
    virtual void updateNpcStatusInSmallMap(int16_t /*npcId*/, int8_t /*status*/) {}
    virtual void addOtherPlayerInSmallMapPanel(int32_t /*playerId*/) {}

    // The own role's portrait frame.
    virtual void setHaemalStand(int /*percent*/, int /*bar*/, int32_t /*value*/, int32_t /*maximum*/) {}
    virtual void setLevel(int /*level*/) {}
    virtual void setVipLevel(int /*level*/) {}
    virtual void setExpPercent(int /*percent*/) {}
    virtual void setCombatValue(uint32_t /*value*/) {}
    virtual void playCombatEffect(uint32_t /*gain*/) {}
    /// The pulsing frame that warns of low life, on or off.
    virtual void playLowHpPromptAction(bool /*on*/) {}
    virtual void updatePortraitBuffer(int64_t /*actionStatus*/) {}
    virtual void setIconVisible(int /*icon*/, bool /*visible*/) {}

    // The team, the chat strip and the offers.
    virtual std::vector<int32_t> getShortcutAsTeamVtr() const { return {}; }
    virtual void onTeamBeCancelCallBack() {}
    virtual void upDateChatForm(const std::vector<ChatInfo>& /*roll*/) {}
    virtual void setGarbageShow(const std::vector<Garbage>& /*offers*/, bool /*show*/) {}

    // The joystick and the pad, for the touch filter.
    virtual bool isHRockerEntered() const { return false; }
    virtual bool isJumpBtnEntered() const { return false; }
    /// HUD child 24, the More panel.
    virtual void closeMorePanel() {}
};

/// World child 5, or null.
WorldHud* worldHud();

}  // namespace nimbo
