#pragma once

#include <cstdint>
#include <vector>

#include "shops/exchangesilver/SilverExchangeRecords.h"
#include "windows/Window.h"

namespace nimbo {

class PriceTag;
class ScrollList;
class SkButton;
class SkLabelExtHTML;

/// The gold hand: a few gold coins for many silver ones, a limited number of times a day. The server decides every
/// figure; the window shows the terms, the result rising from the middle, and the exchanges made while it is open,
/// newest on top. It has no frame: its own close button is the way out.
class GameExchangeSliver : public Window {
public:
    GameExchangeSliver();

    void gameInit() override;

    SkLabelExtHTML* countLine() const { return countLine_; }
    PriceTag* goldAmount() const { return goldAmount_; }
    PriceTag* silverAmount() const { return silverAmount_; }
    Node* arrow() const { return arrow_; }
    SkButton* exchangeButton() const { return exchangeButton_; }
    SkButton* closeButton() const { return closeButton_; }
    ScrollList* history() const { return history_; }
    /// The layer that the rising results are drawn on.
    Node* cartoon() const { return cartoon_; }

private:
    /// Both buttons: the exchange and the close button, by their tags.
    void onCloseButtonCallBack(int tag);
    void onGetLDSGViewCallBack(const SilverExchangeView& view);
    void onGetLDSGGetCallBack(const SilverExchangeResult& result);
    void reloadExchangeForm(const SilverExchangeView& view);
    void showExchangeCartoon(int32_t gained, float multiplier);
    void addExchangeHistoryItem(const SilverExchangeResult& result);
    Node* makeExchangeHistoryItem(const SilverExchangeResult& result) const;
    void placeAmounts();

    Node* panel_ = nullptr;
    SkLabelExtHTML* countLine_ = nullptr;
    Node* arrow_ = nullptr;
    PriceTag* goldAmount_ = nullptr;
    PriceTag* silverAmount_ = nullptr;
    SkButton* exchangeButton_ = nullptr;
    SkButton* closeButton_ = nullptr;
    ScrollList* history_ = nullptr;
    Node* cartoon_ = nullptr;
    std::vector<SilverExchangeResult> made_;
};

}  // namespace nimbo
