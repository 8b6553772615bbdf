#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "shops/rechargegift/RechargeGiftRecords.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class SkButton;
class WindowFrame;

/// The gifts of the first top-up, five to a row, a tip for a tapped one and its details on a second tap, and the
/// button that opens the top-up page of the VIP window inside this one. It only shows the gifts: the server gives
/// them for a top-up. Its opener asks for them.
class GameRechargeGift : public Window {
public:
    static constexpr int vipZ = 3;
    static constexpr int placeholderCells = 10;

    GameRechargeGift();

    void gameInit() override;

    const std::vector<CommonGoodsInfo>& gifts() const { return gifts_; }
    CellGrid* grid() const { return grid_; }
    /// Empty while no gift is chosen.
    Node* synopsis() const { return synopsis_; }
    SkButton* rechargeButton() const { return rechargeButton_; }
    WindowFrame* frame() const { return frame_; }

private:
    void onGetGiftFirsttopupViewCallView(const FirstTopUpGifts& gifts);
    /// Empty cells until the gifts come.
    void makeGiftTable();
    void loadGiftContent(int cells);
    void onRechargeButtonCallback();
    void notifyForIndex(int cell);
    void showSynopsis(const CommonGoodsInfo* gift, int cell);

    std::vector<CommonGoodsInfo> gifts_;
    WindowFrame* frame_ = nullptr;
    Node* giftPanel_ = nullptr;
    CellGrid* grid_ = nullptr;
    Node* synopsis_ = nullptr;
    SkButton* rechargeButton_ = nullptr;
};

}  // namespace nimbo
