#pragma once

#include <optional>

#include "core/wire/Outcome.h"
#include "hud/quest/QuestRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class SkButton;
class WindowFrame;

/// What an NPC says about one quest. Before the quest is taken it shows the NPC's words, the reward and the accept
/// button; once taken, the objective, the reward with its level-up, and what can be done now: go to the quest's place
/// or finish it at once, or report and hand it in. Everything it shows comes with the quest's detail.
class GameTaskDialogue : public Window {
public:
    static constexpr Size panelSize{216, 252};
    static constexpr int touchPriority = -133;
    enum PanelTag { goodsListTag = 2, acceptTag = 4, firstActionTag = 3, secondActionTag = 4, levelUpTag = 3 };

    GameTaskDialogue();

    void gameInit() override;

    const std::optional<TaskDetail>& detail() const { return detail_; }
    /// Whether the quest panel, rather than the NPC's, is on show.
    bool showsQuestPanel() const { return questPanel_; }
    SkButton* acceptButton() const;
    /// Tag 3 or 4 of the quest panel.
    SkButton* actionButton(int tag) const;
    SkButton* levelUpButton() const;
    GameTableView* goodsList() const { return goods_; }
    SkButton* closeButton() const;

    void onAcceptCallBack();
    void onActionCallBack(int tag);
    void onLevelUpCallBack();
    void onGoodsTapped(int previous, int current);

private:
    void onGetTaskDetailCallBack(const TaskDetail& detail);
    void onGetTaskAcceptCallBack(const QuestAccepted& accepted);
    void onGetTaskPostCallBack(const Outcome& handedIn);
    void onGetMissionLevelUpCallBack(const Outcome& raised);

    void makeNpcDialoguePanel();
    void makeDialoguePanel();
    /// Empties the content and makes the goods list for the shown rewards, at that place.
    GameTableView* makeGoodsList(Node& parent, Size size, Point at);

    std::optional<TaskDetail> detail_;
    int preSelectBonus_ = -1;
    bool questPanel_ = false;
    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    Node* rewardBox_ = nullptr;
    GameTableView* goods_ = nullptr;
};

}  // namespace nimbo
