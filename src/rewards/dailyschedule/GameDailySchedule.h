#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rewards/DailyPanels.h"
#include "rewards/dailyschedule/DailyScheduleRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class SchedulePage;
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
    DailyList* list() const;
    Node* row(int index) const;
    /// Of the row; null where it shows no button.
    SkButton* goButton(int row) const;

private:
    void onGetActiveViewCallBack(const DailyScheduleInfo& schedule);
    void onSelectSignCallback(int tab);
    void switchPanelWithIndex(int tab);
    void notifyForIndex(int current);
    void onRecieveRewardCallBack(int16_t id) const;

    /// The kind of activity picked among the tab's icons, which the last request asked for.
    int8_t CurType_ = 1;
    std::optional<DailyScheduleInfo> schedule_;
    DailyFrame daily_;
    /// The tab shown, which goes whole when the other is chosen.
    Weak<SchedulePage> page_;
};

/// The lower list of the schedule: the activities of the kind picked, each with its button where it has one, or
/// empty rows while the schedule is of another kind or has not come.
class ScheduleList : public DailyList {
public:
    ScheduleList(Size panel, int tab, const DailyScheduleInfo* schedule, int8_t kind,
                 std::function<void(int16_t activity)> go);

    /// Null where the row shows no button.
    SkButton* goButton(int row) const;

private:
    Node* makeRow(int index, const DailyScheduleInfo* schedule, int8_t kind);

    int tab_;
    std::function<void(int16_t)> go_;
    std::vector<SkButton*> goButtons_;
};

/// One tab of the schedule: the icons of its kinds above, the first picked, and the list of the kind picked below,
/// which is drawn anew with each schedule.
class SchedulePage : public Node {
public:
    struct Actions {
        std::function<void(int cell)> pickKind;
        std::function<void(int16_t activity)> go;
    };

    SchedulePage(Size size, int tab, Actions actions);

    CellGrid& icons() const { return *icons_; }
    /// Null before the first list.
    ScheduleList* list() const { return list_; }
    /// The list anew, of that kind.
    void showList(const std::optional<DailyScheduleInfo>& schedule, int8_t kind);

private:
    int tab_;
    Actions actions_;
    CellGrid* icons_ = nullptr;
    Node* lowerPanel_ = nullptr;
    ScheduleList* list_ = nullptr;
};

}  // namespace nimbo
