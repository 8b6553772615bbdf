#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

class DailyEventPage;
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
    Gauge* bar() const;
    Node* giftBox(int index) const;
    SkButton* receiveButton(int index) const;
    GoodsCell* giftIcon(int index) const;
    DailyList* list() const;
    Node* row(int index) const;
    /// The link of a row; null where the row has none.
    DailyLink* link(int index) const;

private:
    void onGetActiveViewCallBack(const DailyActiveSummary& summary);
    void onGetActiveGiftGetCallBack(const Outcome& taken);
    void onSelectSignCallback(int tab);
    void makeDailyEventBasicCallBack(int tab);
    void onSelectReceiveGiftBtnCallBack(int index);
    void onViewGoodsCallBack(int index) const;

    std::optional<DailyActiveSummary> ActiveSummary_;
    int PreSelect_ = -1;
    DailyFrame daily_;
    /// The tab shown, which goes whole when another is chosen or the view comes again.
    Weak<DailyEventPage> page_;
};

/// One tab of the day's activeness, drawn from the view or, before it, empty: on the overview the bar and the five
/// gift boxes, and on every tab its list.
class DailyEventPage : public Node {
public:
    struct Actions {
        std::function<void(int box)> receive;
        std::function<void(int box)> viewGoods;
    };

    DailyEventPage(Size size, int tab, const DailyActiveSummary* summary, Actions actions);

    /// Null off the overview.
    Gauge* bar() const { return bar_; }
    Node* giftBox(int index) const;
    SkButton* receiveButton(int index) const;
    GoodsCell* giftIcon(int index) const;
    DailyList& list() const { return *list_; }
    /// The link of a row; null where the row has none.
    DailyLink* link(int index) const;

private:
    void makeUpPanel(Node& panel, const DailyActiveSummary* summary);
    Node* getUpTableCellNode(int index, const DailyActiveSummary* summary);
    void makeDownPanel(Node& panel, const DailyActiveSummary* summary);
    Node* getDownTableCellNode(int index, const DailyActiveSummary& summary);
    DailyLink* makeLink(const std::string& words, int32_t targetId);

    int tab_;
    Actions actions_;
    Gauge* bar_ = nullptr;
    Node* gifts_ = nullptr;
    std::array<SkButton*, GameDailyEvent::giftBoxes> receiveButtons_{};
    std::array<GoodsCell*, GameDailyEvent::giftBoxes> giftIcons_{};
    DailyList* list_ = nullptr;
    std::vector<DailyLink*> links_;
};

}  // namespace nimbo
