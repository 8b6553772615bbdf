#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"
#include "hud/ControlPanelIcons.h"
#include "hud/HudRecords.h"
#include "hud/TargetFrame.h"
#include "world/WorldHud.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class BossTargetFrame;
class ChatStrip;
class ExpBar;
class GameShortcut;
class HRocker;
class LoudspeakerBar;
class PortraitFrame;
class QuestTracker;
class SkButton;
class SmallMap;
class TeamPanel;
class TTCounterDown;

/// The heads-up display over the world: the portrait and target frames, the feature icons, the skill column and the
/// pad, the joystick, the small map, the quest tracker and team, the chat strip and the offers of better items. It
/// has two modes: icons, with the panels in place, and skills, with them slid away and the skill column in view. A
/// vertical swipe across it, or a tap on the portrait, switches them.
class GameControlPanel : public Layer, public WorldHud, public SpriteHud {
public:
    /// The children, each at a z equal to its tag.
    enum Child {
        portraitTag = 1,
        combatTag = 2,
        targetTag = 3,
        bossTag = 4,
        buffTag = 5,
        chatButtonTag = 7,
        chatTag = 8,
        padTag = 9,
        teamTag = 10,
        trackerTag = 11,
        upperIconsTag = 12,
        skillBarTag = 13,
        exitTag = 14,
        upperArrowTag = 15,
        lowerArrowTag = 16,
        smallMapTag = 17,
        countdownTag = 18,
        middleIconsTag = 19,
        smallMapArrowTag = 20,
        loudspeakerTag = 21,
        offersTag = 22,
        rockerTag = 23,
        moreTag = 24,
    };
    using Mode = ControlPanelIcons::Mode;
    static constexpr Point rockerCentre{60, 76};
    static constexpr float rockerRadius = 38;
    static constexpr int swipeLength = 30;

    /// Builds nothing until `gameInit`, which the world calls once the panel is in it.
    explicit GameControlPanel(HudContext context);
    void gameInit() override;

    /// The control panel of the world on stage, or null.
    static GameControlPanel* current();
    /// What the More icon and a lesson open.
    static void showMorePanel();
    /// The settings' switch that fixes the joystick in place.
    static void lockJoystick(bool fixed);

    ControlPanelIcons& icons() { return icons_; }
    Mode mode() const { return icons_.mode(); }
    void setSkillIconsVisable(bool show) { icons_.showSkillColumn(show); }
    void setDownIconsVisable(bool show) { icons_.showLowerIcons(show); }
    void changeDownIconAndSkillIcon() { icons_.toggleMode(); }
    void clearControlPanelExt() { icons_.closeMore(); }
    void closeMorePanel() override { icons_.closeMore(); }

    // The portrait.
    PortraitFrame* portrait() const;
    void updatePortraitBuffer(int64_t actionStatus) override;
    void setPortaitExp(float percent);
    void setExpPercent(int percent) override { setPortaitExp(static_cast<float>(percent)); }
    /// Bar 0 is life and 1 magic; the bar works out its share itself.
    void setHaemalStand(int percent, int bar, int32_t value, int32_t maximum) override;
    void setLevel(int level) override;
    void setVipLevel(int level) override;
    void setCombatValue(uint32_t value) override;
    void playCombatEffect(uint32_t gain) override;
    /// The red pulse while life is low, from the own role's life.
    void playLowHpPromptAction(bool on) override;

    // The target frames.
    /// The normal frame hides while a boss's shows.
    void setTargetForm(const TargetAsObject& target, bool hide) override;
    const TargetAsObject& target() const override { return targetRecord_; }
    void updateTargetHp(float percent) override;
    void setBossTargetForm(const TargetAsObject& target) override;
    void updateBossTargetHp(float percent);
    TargetFrame* targetFrame() const;
    BossTargetFrame* bossFrame() const;

    // The skill column and the pad.
    void makeDownIconSkills(const std::vector<uint32_t>& skillIds);
    void makeDownIconSkills(const std::vector<uint32_t>& skillIds, int) override { makeDownIconSkills(skillIds); }
    void makeDownIconSkillCds(int32_t skillId) override;
    GameShortcut* pad() const;
    SkButton* skillButton(int32_t skillId) const;
    HRocker* rocker() const;

    // The feature icons.
    void upDataUpIconPanel() override { icons_.updateUpper(); }
    void upDataDownIconPanel() override { icons_.updateLower(); }
    void reSetFunction(int8_t id) override { icons_.flash(id); }
    bool hasUpperPanel() const override { return child(upperIconsTag) != nullptr; }
    Point upperIconSlot(int slot) const override { return icons_.upperSlot(slot); }
    void showIconCount(int8_t id, int count, bool showEffect, bool showCount) override {
        icons_.showCount(id, count, showEffect, showCount);
    }
    void showFirstTopup(bool done) override { icons_.showFirstTopUp(done); }
    void setIconVisible(bool show) { icons_.showMerchant(show); }
    void setIconVisible(int, bool show) override { icons_.showMerchant(show); }
    /// The icon of a feature in any of the three panels, or null.
    Node* featureIcon(int id) const { return icons_.icon(id); }
    int curIconIdx() const { return icons_.lastUpperIndex(); }

    // The small map, the tracker and team, the chat and the offers.
    SmallMap* smallMap() const;
    QuestTracker* tracker() const;
    TeamPanel* team() const;
    ChatStrip* chatStrip() const;
    LoudspeakerBar* loudspeaker() const;
    void onGetMissionListCallBack(const MissionLists& lists) override;
    void onGetMissionListCallBack(const MissionLists& lists, const MemberOfMission* accepted);
    void onGetMissionListUpCallBack(const MemberOfMission& quest) override;
    void setGarbageShow(const std::vector<Garbage>& offers, bool = true) override;
    void upDateChatForm(const std::vector<ChatInfo>& roll) override;
    /// One second of the dungeon's clock (kind 2) or of the online gift's (kind 3).
    void updateTime(int8_t kind, int32_t seconds) override;
    std::vector<int32_t> getShortcutAsTeamVtr() const override;
    void onTeamBeCancelCallBack() override;
    void resetMonsterInSmallMapPaenel() override;
    void updateNpcStatusInSmallMap(int16_t npcId, int8_t status) override;
    void addOtherPlayerInSmallMapPanel(int32_t playerId) override;
    /// For the touch filter: a finger on the joystick, or one holding the jump button.
    bool isHRockerEntered() const override;
    bool isJumpBtnEntered() const override;
    void onLauchSmallMapCallBack();
    /// The arrows that fold the upper icons and the skill bar away; built hidden, as nothing offers them yet.
    void onLauchUpIconCallBack();
    void onLauchDownIconCallBack();
    void updateSmallMapPanel() override;
    void addNpcInSmallMapPanel(const MemberOfNpc& npc) override;
    void deleteOtherPlayerInSmallMapPanel(int32_t playerId) override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void entered() override;
    void left() override;

private:
    void buildPortrait();
    void buildExitNode();
    void buildSmallMap();
    void buildArrows();
    void pressSkill(int32_t skillId);

    HudContext context_;
    ControlPanelIcons icons_{*this, context_};
    bool smallMapLaunched_ = true;
    bool upIconsLaunched_ = true;
    bool downIconsLaunched_ = true;
    Point touchStart_;
    TargetAsObject targetRecord_;
    bool targetPutAway_ = false;
};

}  // namespace nimbo
