#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "rewards/sevenday/SevenDayRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class Sprite;
class SkButton;
class StripLabel;

/// The log-in streak's gifts: seven day cells, the past ones stamped and today's chosen, the gifts of the chosen day
/// and a button that takes today's. The server opens it outside the window container, and it holds every touch while
/// it is open; its cross, or a tap beside its panel, closes it.
class GameSevenDayGiftBox : public Window {
public:
    static constexpr int days = 7;
    /// Over the windows and the world's dialogs.
    static constexpr int touchPriority = -138;

    enum class DayLook { coming, chosen, past };

    GameSevenDayGiftBox();

    void gameInit() override;
    void close() override;
    void touchEnded(const Touch& touch) override;

    const std::optional<SevenDayGiftSummary>& summary() const { return summary_; }
    Node* panel() const { return panel_; }
    GameTableView* dayTable() const { return dayTable_; }
    /// Null past the strip.
    Node* dayCell(int index) const;
    GameTableView* giftTable() const { return giftTable_; }
    SkButton* receiveButton() const { return receive_; }
    SkButton* closeButton() const { return closeButton_; }
    StripLabel* dayNumber() const { return dayNumber_; }
    /// The day whose gifts are shown.
    int shownDay() const { return shownDay_; }

private:
    void onSevenDayGiftViewCallBack(const SevenDayGiftSummary& summary);
    void onGetSevenDayGiftCallBack(const SevenDayGiftResult& result);
    void onRecieveGiftCallBack();
    void notifyForIndex(int previous, int current);

    void makeSevenDayTalbe();
    Node* makeTableItemNode(int32_t icon, const std::string& name, int dayNumber, DayLook look);
    DayLook lookOf(int index) const;
    bool stampedDay(int index) const;
    void setDayLook(int index, bool selected);
    void makeDesNode();
    void setDesNodeWithDayth(int dayNumber);
    float dayLineBottom() const;
    void makeInnerGiftTableAndBtn(int dayIndex, bool canReceive);
    Node* makeInnerGiftItemNode(const CommonGoodsInfo* gift);

    std::optional<SevenDayGiftSummary> summary_;
    Node* panel_ = nullptr;
    Node* content_ = nullptr;
    GameTableView* dayTable_ = nullptr;
    Sprite* dayLine_ = nullptr;
    StripLabel* dayNumber_ = nullptr;
    GameTableView* giftTable_ = nullptr;
    SkButton* receive_ = nullptr;
    SkButton* closeButton_ = nullptr;
    int shownDay_ = 0;
};

}  // namespace nimbo
