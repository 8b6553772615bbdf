#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "rewards/multigift/MultiGiftRecords.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollList;
class SkButton;

/// The packs of a gift box from the bag, the first on top, each with its prices, its discount and its goods; the
/// player takes one of them. Its recharge button opens the VIP window inside it.
class GameMultiGiftBox : public Window {
public:
    static constexpr int placeholderRows = 4;

    GameMultiGiftBox();

    void gameInit() override;

    const MultiGiftBoxView& view() const { return view_; }
    ScrollList* list() const { return list_; }
    /// Null past the rows shown.
    Node* row(int index) const;
    SkButton* takeButton(int index) const;
    /// The goods of a row, first or second.
    SkButton* goodsButton(int index, int goods) const;
    SkButton* rechargeButton() const { return recharge_; }
    SkButton* closeButton() const { return close_; }

private:
    void onOpenMultiGiftCallBack(const MultiGiftBoxView& view);
    void onGetMultiGiftCallBack(const MultiGiftBoxResult& result);
    void onRequestItemViewCallBack(int pack, int goods);
    void onRecieveGiftCallBack(int pack);
    void onRechargeButtonCallback();

    void updateTableNode(bool placeholder);
    Node* makeTableItemNode(const MultiGiftBoxInfo* pack, int index);
    Node* makeLabelNode(int32_t oldPrice, int32_t nowPrice);

    MultiGiftBoxView view_;
    Node* content_ = nullptr;
    ScrollList* list_ = nullptr;
    SkButton* recharge_ = nullptr;
    SkButton* close_ = nullptr;
};

}  // namespace nimbo
