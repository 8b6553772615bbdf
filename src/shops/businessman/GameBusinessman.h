#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shops/businessman/BusinessmanRecords.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/Window.h"

namespace nimbo {

class EditBox;
class ScrollList;
class SkButton;
class StripLabel;

/// A merchant's trading run: buy his goods on the ticket's money, carry them, and sell them elsewhere at the price of
/// the day. The server keeps the accounts; the window sends the merchant, the goods and the count, and draws what
/// comes back. The server opens it, and sends its view.
class GameBusinessman : public Window, public SkLabelExtHTMLDelegate {
public:
    enum class List { normal = 1, speciality = 2, carried = 3 };
    enum RowChild { fieldTag = 4, buttonTag = 5 };

    GameBusinessman();

    void gameInit() override;

    int16_t npcId() const { return view_.npcId; }
    int32_t money() const { return view_.money; }
    int32_t delayTime() const { return delayTime_; }
    const MerchantView& view() const { return view_; }
    ScrollList* table(List list) const;
    /// Null past the ends.
    Node* row(List list, int index) const;
    EditBox* countField(List list, int index) const;
    SkButton* tradeButton(List list, int index) const;
    Node* ticketLine() const { return ticket_; }
    Node* descriptionForm() const { return description_; }
    StripLabel* countdown() const { return countdown_; }
    Node* positions() const { return positions_; }
    SkButton* runButton(int which) const;

    void skLabelExtHTMLTouchedBegin(SkLabelExtHTML& label, Node& runNode, const CStringHTML& run) override;

private:
    void onGetRBViewCallBack(const MerchantView& view);
    void onGetRBSaleCallBack(const MerchantTrade& trade);
    void onGetRBPostCallBack(BuffPacket& packet);
    void onGetRBCancelCallBack(BuffPacket& packet);
    void onGetMapPathCallBack(BuffPacket& packet);
    void showFigures();
    void resetTimeDescription(int32_t seconds);
    void reloadTimeDescription();
    /// The bottom line: the day's runs, the ticket's money, the target, and the countdown to new prices.
    void makeDescriptionForm();
    void makePositions();
    Node* makePositionItem(const MerchantPosition& position);
    void reloadTableView();
    /// What a row of goods to buy and one to sell differ in; the rest they share.
    struct TradeRow {
        Size size;
        float nameY = 0, priceY = 0;
        std::string price;
        int32_t firstCount = 0;
        ButtonCaptions button;
        bool withLine = false;
    };
    Node* makeTradeRow(const BusinessInfo& goods, List list, int index, const TradeRow& look);
    Node* makeTableViewItem(const BusinessInfo& goods, List list, int index, bool withLine);
    Node* makeMyGoodsTableViewItem(const BusinessInfo& goods, int index, bool withLine);
    EditBox* makeCountField(List list, int index, int32_t first);
    void onCountEnded(List list, int index, bool returned);
    void onTableViewItemButtonCallback(List list, int index);
    const std::vector<BusinessInfo>& goodsOf(List list) const;
    /// The run buttons: 0 hands the run in, 1 gives it up.
    void onButtonNodecallback(int tag);
    void onCloseBusinessmanCallback();

    MerchantView view_;
    int32_t delayTime_ = 0;
    Node* background_ = nullptr;
    ScrollList* normal_ = nullptr;
    ScrollList* speciality_ = nullptr;
    ScrollList* carried_ = nullptr;
    Node* positions_ = nullptr;
    Node* runButtons_ = nullptr;
    SkLabelExtHTML* ticket_ = nullptr;
    Node* description_ = nullptr;
    SkLabelExtHTML* runs_ = nullptr;
    SkLabelExtHTML* ticketMoney_ = nullptr;
    SkLabelExtHTML* target_ = nullptr;
    StripLabel* countdown_ = nullptr;
};

}  // namespace nimbo
