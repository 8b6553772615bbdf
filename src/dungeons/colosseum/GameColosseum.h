#pragma once

#include <optional>

#include "dungeons/colosseum/ColosseumRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class PagedGrid;
class SkButton;
class SkLabelExtHTML;
class TabBar;
class WindowFrame;

/// The colosseum: a ladder of stages, each a few monsters fought one after another, shown a stage at a time with the
/// rewards of the monster chosen. Two tabs choose between the two ladders; a challenge closes the window, as the
/// fight takes the player away.
class GameColosseum : public Window, public TabHost<int8_t> {
public:
    enum Button { sweep = 0, reset = 1 };
    enum Arrow { previous = 0, next = 2 };

    GameColosseum();

    void gameInit() override;

    int getCurIndex() const { return currentTab(); }
    int getCurPhase() const { return curPhase_; }
    int getCurMonster() const { return curMonster_; }
    int getMaxPage() const { return maxPage_; }
    const std::vector<ColosseumInfo>& getMonsterVtr() const { return monsters_; }

    TabBar* tabs() const { return tabs_; }
    SkButton* arrow(Arrow which) const;
    SkButton* button(Button which) const;
    /// The monster's portrait and challenge button, or null.
    SkButton* portrait(int monster) const;
    SkButton* challenge(int monster) const;
    PagedGrid* rewards() const { return rewards_; }
    WindowFrame* frame() const { return frame_; }

private:
    void onGetInstanceColosseumCallBack(const ColosseumView& view);
    void onGetInstanceColosseumBattleCallBack();
    void onGetInstanceColosseumResetCallBack();
    void onGetInstanceColosseumSweepCallBack(const ColosseumSwept& sweep);
    void switchNode(int index);
    void onStagesButtonCallback(Arrow arrow);
    void makeStages();
    void makeChallengeAll();
    Node* makeChallengeOne(const ColosseumInfo& monster, int index);
    void setChallenge(int index, bool enabled);
    void makeReward(int monster);
    void onChallengeButtonCallback(int monster);
    void onIconButtonCallback(int monster);
    void onButtonCallback(Button which);

    int32_t curPhase_ = 1;
    int32_t curMonster_ = 0;
    int8_t maxPage_ = 0;
    std::vector<ColosseumInfo> monsters_;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* content_ = nullptr;
    Node* stageBar_ = nullptr;
    SkLabelExtHTML* stageLabel_ = nullptr;
    Node* challengeArea_ = nullptr;
    PagedGrid* rewards_ = nullptr;
    Node* buttons_ = nullptr;
};

}  // namespace nimbo
