#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/dailyactivity/DailyActivityRecords.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class DailyActivityPage;
class ScrollList;
class ScrollView;
class SkButton;
class SkLabelExtHTML;
class WindowFrame;

/// The day's timed activities: a narrow list on the left, and on the right the chosen one's detail, texts and rewards,
/// with a button that walks the role there. Its opener asks for the list.
class GameDailyActivity : public Window {
public:
    GameDailyActivity();

    void gameInit() override;

    const std::vector<DailyActivityInfo>& activities() const { return activities_; }
    ScrollList* leftList() const { return leftList_; }
    /// The activity on the right, or -1.
    int shownIndex() const { return shown_; }
    SkLabelExtHTML* detail() const { return detail_; }
    Node* page() const;
    /// Null before an activity with rewards is shown.
    CellGrid* rewards() const;
    SkButton* goButton() const;

private:
    void onGetActiveLastestCallBack(const LatestActivities& latest);
    void makeDailyActivityBasicPanel();
    void makeDailyActivityLeftPanel();
    Node* getDailyActivityLeftTableCellNode(const DailyActivityInfo& info, bool withSeparator) const;
    void makeDailyActivityRightPanel();
    void setDetailMsg(std::string_view text);
    void updateDailActivityRightPanel(int index);
    void onRewardTapped(int cell) const;
    void onQuickGotoTargetCallBack() const;

    std::vector<DailyActivityInfo> activities_;
    int shown_ = -1;
    WindowFrame* frame_ = nullptr;
    Node* leftPanel_ = nullptr;
    Node* rightPanel_ = nullptr;
    ScrollList* leftList_ = nullptr;
    ScrollView* detailView_ = nullptr;
    SkLabelExtHTML* detail_ = nullptr;
    /// The chosen activity's page, which goes whole when another is chosen.
    Weak<DailyActivityPage> page_;
};

}  // namespace nimbo
