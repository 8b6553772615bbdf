#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rewards/checkin/CheckInRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class Gauge;
class GameTableView;
class ScrollList;
class SkButton;
class TabBar;
class WindowFrame;

/// The text under a gift's bullet; the last gift of the month is the one for full attendance.
std::string describeGift(const CheckInGift& gift, bool fullAttendance);

/// The sign-in window's two tabs, in the order of its bar.
enum class CheckInTab { daily = 0, calendar = 1 };

/// The monthly sign-in window. The daily tab signs through whichever of three rows the server enables and shows the
/// goods of this sign-in and the next; the calendar tab shows the signed days and signs a missed one. Under both lie
/// the bar of signed days, with a mark for each cumulative gift, and the list of those gifts. Its opener asks for the
/// view.
class GameCheckIn : public Window, public TabHost<CheckInTab> {
public:
    static constexpr int tableCells = 9;
    static constexpr int signRows = 3;

    GameCheckIn();

    void gameInit() override;

    const std::optional<CheckinView>& view() const { return view_; }
    int shownTab() const { return static_cast<int>(currentTab()); }
    TabBar* tabs() const { return tabs_; }
    Gauge* progress() const { return progress_; }
    /// The marks of the gifts on the bar, by gift.
    Node* giftMark(int gift) const;
    ScrollList* giftList() const { return giftList_; }
    /// By row, 1 to 3; null off the daily tab.
    SkButton* signButton(int row) const;
    /// The table of this sign-in (0) or the next (1); null off the daily tab.
    GameTableView* goodsTable(int which) const;
    Node* goodsCell(int which, int index) const;
    /// Null off the calendar tab.
    SkButton* reSignButton() const { return reSign_; }
    /// The cell of a day of the month, from 1; null off the calendar tab.
    Node* dayCell(int day) const;

private:
    void onGetSignViewCallBack(const CheckinView& view);
    void onGetSignGetCallBack(const CheckinSigned& signedDays);
    void onGetSignSupCallBack(const CheckinSigned& signedDays);
    void applySigned(const CheckinSigned& signedDays);
    void onSelectSignCallback(int tab);

    void makeCheckinBasicPanel();
    void makeHaemalStandForm();
    void updateCheckinProgress();
    void makeCheckInGiftDes();
    void makeEverydayCheckinPanel();
    void makeCurTablePanel();
    void makeNextTablePanel();
    GameTableView* makeGoodsTable(int which, float x);
    void fillGoodsTable(int which);
    Node* getTitleNode() const;
    Node* getTableCellNode(int row);
    void updateCheckinBtnState(int signRow);
    void makeCheckinDatePanel();
    void makeCheckinDateNumPanel();
    Node* getCheckinNumberNode(int day, bool marked) const;
    void notifyForIndex(int which, int previous, int current);

    std::optional<CheckinView> view_;
    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* tabNode_ = nullptr;
    Node* mainPanel_ = nullptr;
    Gauge* progress_ = nullptr;
    Node* marks_ = nullptr;
    ScrollList* giftList_ = nullptr;
    // The parts of the tab shown, which turn null when it is emptied for the other.
    std::array<Weak<SkButton>, signRows> signButtons_{};
    std::array<Weak<GameTableView>, 2> tables_{};
    Weak<SkButton> reSign_;
    Weak<Node> dayGrid_;
};

}  // namespace nimbo
