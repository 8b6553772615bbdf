#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/wire/Outcome.h"
#include "hud/quest/QuestRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class ScrollList;
class ScrollView;
class SkButton;
class SkLabelExtHTML;
class TabBar;
class WindowFrame;

/// The quest log. Tab 0 lists the quests taken, tab 1 those that can be taken, in groups by kind that fold away; the
/// right half shows the focused quest: what it is about, its objective and its rewards, with what can be done about it.
/// Focusing a quest taken makes it the one the HUD tracks.
class GameTask : public Window, public TabHost<int> {
public:
    static constexpr Size frameSize{366, 300};
    enum Tab { accepted = 0, acceptable = 1 };
    enum SectionTag { textTag = 1, quickGoTag = 2, levelUpTag = 3, finishTag = 4 };

    explicit GameTask(const WindowArguments& arguments);

    void gameInit() override;

    /// The quests of a kind in a tab's group. An unknown kind's quests are kept with the mainline quests taken.
    const std::vector<TaskInfo>& getVtrWithType(int8_t type, int tab) const;
    const std::optional<TaskDetail>& detail() const { return detail_; }
    int curMenuItem() const { return currentTab(); }
    /// The focused kind and row, or -1.
    int focusedKind() const { return focusedKind_; }
    int focusedRow() const { return preGameTableSelect_; }
    int32_t targetTaskId() const { return targetTaskId_; }

    TabBar* tabs() const { return tabs_; }
    ScrollList* kindList() const { return kinds_; }
    /// The row of a quest in the list, or null when its kind is folded or not shown.
    Node* questRow(int8_t kind, int row) const;
    /// A kind's title bar, which folds and unfolds its quests.
    Node* kindBar(int8_t kind) const;
    SkButton* actionButton(int index) const;
    SkButton* sectionButton(int tag) const;
    GameTableView* goodsList() const { return goods_; }
    std::string descriptionText() const;
    std::string objectiveText() const;
    Node* actionButtons() const { return actions_; }

    void onSelectSignCallback(int tab);
    void changeTaskBtnState(int8_t kind);
    void onQuestTapped(int8_t kind, int row);
    void onGoodsTapped(int previous, int current);
    void onSelectBtnItemCallBack(int index);
    void onSelectVipBtnItemCallBack(int tag);
    void quickGoToNPC();

private:
    struct ListEntry {
        int8_t kind;
        int row;  ///< -1 for the kind's title bar.
    };

    void onGetTaskListCallBack(const TaskLists& lists);
    void onGetTaskDetailCallBack(const TaskDetail& detail);
    void onGetTaskPostCallBack(const Outcome& handedIn);
    void onGetMissionLevelUpCallBack(const Outcome& raised);

    void makeTaskBasicPanel();
    Node* makeSection(int titlePicture, Point corner, float height, float textWidth, Point textAt);
    void makeTaskTablePanel();
    Node* makeKindBar(int8_t kind);
    Node* makeQuestRow(const TaskInfo& quest);
    void locateFocusWithTaskID(int8_t type, int32_t id, int8_t isFinished, bool fuc);
    void changeFocus();
    void updateTaskDetailPanel();
    void setSectionText(Node* section, std::string_view text);
    void clearDetailPanel();
    std::vector<TaskInfo>& listOf(int8_t type, int tab);

    std::array<std::map<int8_t, std::vector<TaskInfo>>, 2> lists_;
    std::optional<TaskDetail> detail_;
    std::set<int8_t> folded_;
    std::vector<ListEntry> entries_;

    int preSelectBonus_ = -1;
    int preGameTableSelect_ = -1;
    int focusedKind_ = -1;
    bool fucBtnClick_ = true;
    int32_t targetTaskId_ = -1;
    int8_t targetTaskType_ = -1;
    int8_t isFinished_ = 1;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* content_ = nullptr;
    ScrollList* kinds_ = nullptr;
    Node* description_ = nullptr;
    Node* objective_ = nullptr;
    Node* reward_ = nullptr;
    Node* actions_ = nullptr;
    GameTableView* goods_ = nullptr;
};

}  // namespace nimbo
