#pragma once

#include <optional>
#include <vector>

#include "character/skill/SkillModel.h"
#include "character/skill/SkillRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class GoodsCell;
class PagedGrid;
class SkButton;
class SkScrollMenu;
class WindowFrame;

/// The skill window's two lists, in the order of its tabs.
enum class SkillTab { active, passive };

/// The skills of the player's profession on pages of nine, active and passive on two tabs, with the selected one
/// described beside them, a button that learns or raises it and one that learns and raises everything affordable in
/// turn. Below lie the seven shortcut keys: an active skill that has been learnt is dragged onto one to bind it, and
/// once the server agrees the HUD shows the new keys.
class GameSkill : public Window, public TabHost<SkillTab> {
public:
    /// The tabs in the bar.
    static constexpr int activeTab = static_cast<int>(SkillTab::active),
                         passiveTab = static_cast<int>(SkillTab::passive);
    static constexpr int perPage = 9;

    GameSkill();

    void gameInit() override;

    const SkillLists& lists() const { return lists_; }
    const std::vector<SkillModel>& shownList() const;
    int skillType() const { return static_cast<int>(currentTab()); }
    int skillIndex() const { return skillIndex_; }
    bool learning() const { return isLearn_; }

    PagedGrid& grid() const { return *grid_; }
    /// The skill's icon in the grid; null for a cell that is not drawn.
    GoodsCell* cell(int index) const;
    /// The icon of a shortcut key.
    GoodsCell* keySlot(int slot) const;
    Node& keyStrip() const { return *keyStrip_; }
    SkScrollMenu& tabs() const { return *tabs_; }
    SkButton& learnButton() const { return *learnButton_; }
    SkButton& oneKeyButton() const { return *oneKeyButton_; }
    /// The picture that follows the finger while a skill is dragged.
    Node* dragPicture() const { return child(dragTag); }

    // What the tutorial drives.
    void setSkillIconSelect(int index, bool selected);
    void loadSkillList(int tab);
    void setSkillIntroduce(int index);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    static constexpr int dragTag = 2;

    void onGetSkillStudyCallBack(const SkillLearnt& learnt);
    void onGetSkillRiseCallBack(const SkillRaised& raised);
    void onGetSkillSetCallBack(const SkillKeySet& set);
    void learnt(int32_t matchedId, const Skill_Conf& row, std::optional<int8_t> level);

    void makeFrame();
    void makeTabs();
    void drawGrid(bool openingMarks);
    void setSkillIconAtt(int index);
    void notifyForIndex(int current);
    void onSelectSignCallback(int tab);
    void describe();
    void onStudySkillCallBack();
    void onOneStudySkillCallBack();
    bool GetIsLearnSkill();
    void LearnMoreSkill(int index);
    void sendLearn(const SkillModel& skill, int mode);
    void loadSelectSkill();
    void dropOnKey(Point world);
    void endDrag();
    void reportToGuide();
    std::vector<SkillModel>& shownList();

    SkillLists lists_;
    std::vector<SkillMark> marks_;  ///< Of the cells of the tab that is shown.
    int skillIndex_ = 0;
    bool isLearn_ = false;
    int learnCursor_ = 0;
    int dragged_ = -1;

    WindowFrame* frame_ = nullptr;
    SkScrollMenu* tabs_ = nullptr;
    PagedGrid* grid_ = nullptr;
    Node* description_ = nullptr;
    SkButton* learnButton_ = nullptr;
    SkButton* oneKeyButton_ = nullptr;
    Node* keyStrip_ = nullptr;
};

}  // namespace nimbo
