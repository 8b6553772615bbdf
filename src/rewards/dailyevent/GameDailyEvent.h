#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "core/wire/Outcome.h"
#include "rewards/DailyPanels.h"
#include "rewards/dailyevent/DailyEventRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class Gauge;
class GoodsCell;
class SkButton;

/// The day's activeness: a bar of what the player has reached of the day's most, five gift boxes that it unlocks, and
/// below four lists: an overview of the day's activities, the daily tasks, the daily instances and other activities,
/// the last three with links that walk the role to them. It draws every tab from the one view.
class GameDailyEvent : public Window, public TabHost<int> {
public:
    static constexpr int giftBoxes = 5;
    enum Tab { overview = 0, tasks = 1, instances = 2, others = 3 };

    GameDailyEvent();

    void gameInit() override;

    const std::optional<DailyActiveSummary>& summary() const { return ActiveSummary_; }
    TabBar* tabs() const { return daily_.tabs; }
    int shownTab() const { return currentTab(); }
    /// Null off the overview.
    Gauge* bar() const { return bar_; }
    Node* giftBox(int index) const;
    SkButton* receiveButton(int index) const;
    GoodsCell* giftIcon(int index) const;
    DailyList* list() const { return list_; }
    Node* row(int index) const;
    /// The link of a row; null where the row has none.
    DailyLink* link(int index) const;

private:
    void onGetActiveViewCallBack(const DailyActiveSummary& summary);
    void onGetActiveGiftGetCallBack(const Outcome& taken);
    void onSelectSignCallback(int tab);
    void makeDailyEventBasicCallBack(int tab);
    void makeUpPanel(Node& panel);
    Node* getUpTableCellNode(int index);
    void makeDownPanel(int tab, Node& panel);
    Node* getDownTableCellNode(int tab, int index);
    DailyLink* makeLink(const std::string& words, int32_t targetId);
    void onSelectReceiveGiftBtnCallBack(int index);
    void onViewGoodsCallBack(int index) const;

    std::optional<DailyActiveSummary> ActiveSummary_;
    int PreSelect_ = -1;
    DailyFrame daily_;
    // The parts of the content, which turn null when it is emptied for another tab.
    Weak<Gauge> bar_;
    Weak<Node> gifts_;
    std::array<Weak<SkButton>, giftBoxes> receiveButtons_{};
    std::array<Weak<GoodsCell>, giftBoxes> giftIcons_{};
    Weak<DailyList> list_;
    std::vector<DailyLink*> links_;
};

}  // namespace nimbo
