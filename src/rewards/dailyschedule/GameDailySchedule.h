#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rewards/DailyPanels.h"
#include "rewards/dailyschedule/DailyScheduleRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class SkButton;

/// The schedule of the day's activities: two tabs of kinds, ten and five, picked by their icons; the activities of the
/// kind picked, each with a button that walks the role to it. It asks for each kind as it is picked.
class GameDailySchedule : public Window, public TabHost<int> {
public:
    static constexpr int firstTabKinds = 10, secondTabKinds = 5;
    static constexpr int8_t secondTabFirstKind = 21;

    GameDailySchedule();

    void gameInit() override;

    int CurSelType() const { return currentTab(); }
    int8_t CurType() const { return CurType_; }
    /// Of the last reply, whatever its kind.
    const std::optional<DailyScheduleInfo>& schedule() const { return schedule_; }
    TabBar* tabs() const { return daily_.tabs; }
    /// The icon of a kind, by its place in the tab; null past the end.
    Node* kindIcon(int index) const;
    DailyList* list() const { return list_; }
    Node* row(int index) const;
    /// Of the row; null where it shows no button.
    SkButton* goButton(int row) const;

private:
    void onGetActiveViewCallBack(const DailyScheduleInfo& schedule);
    void onSelectSignCallback(int tab);
    void switchPanelWithIndex(int tab);
    void makeDailyScheduleBasicCallBack(int tab);
    void makeUpPanel(int tab, Node& panel);
    void notifyForIndex(int current);
    void makeDownPanel();
    Node* getDownTableCellNode(int index);
    void onRecieveRewardCallBack(int16_t id) const;

    /// The kind of activity picked among the tab's icons, which the last request asked for.
    int8_t CurType_ = 1;
    std::optional<DailyScheduleInfo> schedule_;
    DailyFrame daily_;
    // The parts of the content, which turn null when it is emptied for the other tab.
    Weak<CellGrid> icons_;
    Weak<Node> lowerPanel_;
    Weak<DailyList> list_;
    std::vector<Weak<SkButton>> goButtons_;
};

}  // namespace nimbo
