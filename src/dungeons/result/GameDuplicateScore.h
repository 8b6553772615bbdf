#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/wire/Outcome.h"
#include "dungeons/result/ResultRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class WindowFrame;

/// The end of a dungeon run, opened by the server: the run's figures and grade, the best clears or the team with a
/// button to give each member charm, and four chests of which two may be opened. Closing it tells the server.
class GameDuplicateScore : public Window {
public:
    using enum DungeonStatistics::Type;
    static constexpr int chestCount = 4, mostOpened = 2;

    GameDuplicateScore();

    void gameInit() override;

    int curType() const { return curType_; }
    const std::optional<DuplicateScoreSummary>& singleSummary() const { return singleSummary_; }
    const std::optional<DuplicateScoreSummary>& teamSummary() const { return teamSummary_; }
    int openCount() const { return openCount_; }
    /// The chest opened last, or -1.
    int curSelect() const { return curSelect_; }
    /// Null before the figures have come.
    GameTableView* chests() const { return chests_; }
    /// The rows of the left list, from the top.
    std::vector<Node*> leftRows() const;

private:
    void onGetDuplicateStatisticsCallBack(const DungeonStatistics& statistics);
    void onGetLotteryCallBack(const Outcome& opened);
    void onGetAddCharmCallBack();
    void onSelectAddCharmCallBack(int32_t player);
    void updateAddCharmBtn();
    void makeDuplicateScoreBasicPanel();
    void makeSingleDuplicateLeftPanel();
    void makeMultiDuplicateLeftPanel();
    Node* getMultiLeftCellNode(const DuplicateScoreTeamInfo& member);
    void makeRightUpPanel();
    void makeRightDownPanel();
    void notifyForIndex(int previous, int current);
    void askForChest();
    void onCloseCallBack();

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    Node* left_ = nullptr;
    Node* stats_ = nullptr;
    Node* lottery_ = nullptr;
    GameTableView* chests_ = nullptr;
    std::optional<DuplicateScoreSummary> singleSummary_;
    std::optional<DuplicateScoreSummary> teamSummary_;
    int curType_ = single;
    int openCount_ = 0;
    int curSelect_ = -1;
    bool chestOpening_ = false;
};

}  // namespace nimbo
