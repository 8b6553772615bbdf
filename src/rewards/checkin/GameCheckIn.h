#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "windows/Window.h"

namespace nimbo {

class Gauge;
class GameTableView;
class ScrollList;
class SkButton;
class TabBar;
class WindowFrame;

/// The goods of a sign-in: a currency with its amount, or an item with its count.
using CheckinGoods = CommonGoodsInfo;

/// One goods line of a cumulative gift.
struct CheckInGiftItem {
    std::string Name;
    int8_t Count = 0;
};

/// A gift for signing on so many days of the month.
struct CheckInGift {
    int8_t Days = 0;
    std::string Title;
    std::vector<CheckInGiftItem> Items;
};

/// Where the month stands.
struct CheckinSignInfo {
    int8_t SignRow = 0;  ///< The sign-in row (1 to 3) that may sign; -1 for none.
    int8_t SignedDays = 0;
    int8_t MonthDays = 0;
    int8_t FirstWeekday = 0;  ///< Empty cells before day 1; kept within a week.
    std::vector<int8_t> SignedDayList;

    bool signedOn(int day) const;
};

/// The state after a sign-in or a re-sign: the row, the count and the days, which replace the old ones.
struct CheckinSigned {
    int8_t SignRow = 0;
    int8_t SignedDays = 0;
    std::vector<int8_t> SignedDayList;

    static CheckinSigned read(BuffPacket& packet);
};

/// All that the view reply tells.
struct CheckinView {
    CheckinSignInfo sign;
    std::vector<CheckinGoods> GoodsVtr;
    std::vector<CheckinGoods> NextGoodsVtr;
    std::vector<CheckInGift> CheckInGiftVtr;

    static CheckinView read(BuffPacket& packet);
};

/// The text under a gift's bullet; the last gift of the month is the one for full attendance.
std::string describeGift(const CheckInGift& gift, bool fullAttendance);

/// The monthly sign-in window. The daily tab signs through whichever of three rows the server enables and shows the
/// goods of this sign-in and the next; the calendar tab shows the signed days and signs a missed one. Under both lie
/// the bar of signed days, with a mark for each cumulative gift, and the list of those gifts. Its opener asks for the
/// view.
class GameCheckIn : public Window {
public:
    static constexpr int tableCells = 9;
    static constexpr int signRows = 3;

    GameCheckIn();

    void gameInit() override;

    const std::optional<CheckinView>& view() const { return view_; }
    int shownTab() const { return shownTab_; }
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
    int shownTab_ = 0;
    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* tabNode_ = nullptr;
    Node* mainPanel_ = nullptr;
    Gauge* progress_ = nullptr;
    Node* marks_ = nullptr;
    ScrollList* giftList_ = nullptr;
    std::array<SkButton*, signRows> signButtons_{};
    std::array<GameTableView*, 2> tables_{};
    SkButton* reSign_ = nullptr;
    Node* dayGrid_ = nullptr;
};

}  // namespace nimbo
