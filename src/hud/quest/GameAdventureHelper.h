#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "core/wire/Outcome.h"
#include "hud/quest/QuestRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"

namespace nimbo {

class GameTableView;
class SkButton;
class TabBar;
class WindowFrame;

/// The task of the tab shown: its texts, its rewards, the pin that walks to its NPC and the buttons for what can be
/// done about it. It goes whole when another tab or a new list is shown.
class AdventurePage : public Node {
public:
    struct Actions {
        std::function<void()> goToNpc;
        /// A button of the task's, by its tag.
        std::function<void(int tag)> press;
        std::function<void(int index)> rewardTapped;
    };

    AdventurePage(Size size, const AdventureTaskInfo& task, Actions actions);

    SkButton* button(int tag) const;
    SkButton* goButton() const { return go_; }
    /// Null for a task without rewards to show.
    GameTableView* rewardList() const { return rewards_; }

private:
    Node* makeTextBox(Size size, std::string_view markup, const AdventureTaskInfo* rewardsOf);

    Actions actions_;
    SkButton* go_ = nullptr;
    GameTableView* rewards_ = nullptr;
};

/// The adventure helper: one tab for each kind of adventure the player's level opens, each with its task's texts,
/// rewards and what can be done about it.
class GameAdventureHelper : public Window, public TabHost<int> {
public:
    static constexpr Size frameSize = tabbedFrame;
    enum ButtonTag { reportTag = 0, goTag = 1, acceptTag = 2, levelUpTag = 3, finishTag = 4 };

    GameAdventureHelper();

    void gameInit() override;

    int curSelType() const { return currentTab(); }
    const std::vector<AdventureTaskInfo>& tasks() const { return tasks_; }
    /// The task of a tab: the first of its kind.
    const AdventureTaskInfo* getTaskInfoWithIndex(int tab) const;
    TabBar* tabs() const { return tabs_; }
    SkButton* button(int tag) const;
    SkButton* goButton() const;
    GameTableView* rewardList() const;

    void onSelectSignCallback(int tab);
    void onSelectBtnItemCallBack(int tag);
    void quickGoToNPC();
    void onRewardTapped(int index);

private:
    void onGetActiveViewCallBack(const AdventureTasks& view);
    void onGetTaskAcceptCallBack(const QuestAccepted& accepted);
    void onGetTaskPostCallBack(const Outcome& handedIn);
    void switchPanelWithIndex();

    std::vector<AdventureTaskInfo> tasks_;
    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* content_ = nullptr;
    Weak<AdventurePage> page_;
};

}  // namespace nimbo
