#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "engine/scene/Node.h"
#include "rewards/welfare/WelfareRecords.h"

namespace nimbo {

class CellGrid;
class SkButton;
class SkLabelExtHTML;
class SkTextFieldExt;

/// The welfare window's first page: the experience gathered offline with its three ways to take it, the day's welfare
/// goods and the VIP's extra reward. The window builds it each time the page is chosen, and its nodes go with it.
class WelfarePanel : public Node {
public:
    static constexpr int offlineOptions = 3;

    struct Actions {
        std::function<void(int option)> take;
        std::function<void()> vip;
    };

    /// The goods lists are the window's, which outlives the page.
    WelfarePanel(const std::vector<CommonGoodsInfo>& goods, const std::vector<CommonGoodsInfo>& vipGoods,
                 Actions actions);

    /// The welfare goods, and the VIP's goods, as their lists now hold them.
    void showGoods();
    void showVipGoods();
    /// The minutes offline, the experience of each option and what can still be taken.
    void show(const WelfareReceiveInfo& info);
    /// The VIP's reward has been drawn today.
    void vipDrawn();

    SkLabelExtHTML* minutesText() const { return minutes_; }
    SkLabelExtHTML* experienceText(int option) const;
    SkButton* offlineButton(int option) const;
    CellGrid* welfareTable() const { return welfareTable_; }
    CellGrid* vipGiftTable() const { return vipGiftTable_; }
    SkButton* vipButton() const { return vipButton_; }

private:
    struct OptionRow {
        SkLabelExtHTML* experience = nullptr;
        SkButton* take = nullptr;
    };

    Node* getLeftCellNode(int option);

    const std::vector<CommonGoodsInfo>& goods_;
    const std::vector<CommonGoodsInfo>& vipGoods_;
    Actions actions_;
    SkLabelExtHTML* minutes_ = nullptr;
    std::array<OptionRow, offlineOptions> rows_{};
    Node* goodsArea_ = nullptr;
    Node* vipPlate_ = nullptr;
    CellGrid* welfareTable_ = nullptr;
    CellGrid* vipGiftTable_ = nullptr;
    SkButton* vipButton_ = nullptr;
};

/// The welfare window's gift-code page: the field for the code and the button that sends it.
class GiftCodePanel : public Node {
public:
    explicit GiftCodePanel(std::function<void()> send);

    std::string code() const;
    SkTextFieldExt& field() const { return *field_; }
    SkButton& button() const { return *codeButton_; }
    Node* tip() const { return tip_; }

private:
    SkTextFieldExt* field_ = nullptr;
    SkButton* codeButton_ = nullptr;
    Node* tip_ = nullptr;
};

}  // namespace nimbo
