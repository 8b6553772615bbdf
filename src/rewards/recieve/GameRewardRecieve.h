#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class GameTableView;
class SkButton;
class SkLabelExtHTML;
class SkTextFieldExt;
class ScrollList;
class SoTableView;
class TabBar;
class WindowFrame;

/// The month of the check-in tab: a day's goods each, of which the first `SignedDays` are signed.
struct RewardCheckinInfo {
    int8_t Month = 0;
    int8_t SignedDays = 0;
    std::vector<int8_t> DayValues;  ///< Carried, not shown.
    std::vector<CommonGoodsInfo> DayGoods;

    static RewardCheckinInfo read(BuffPacket& packet);
};

/// A gift for reaching a level.
struct GiftLevelInfo {
    uint8_t Level = 0;
    uint8_t GiftID = 0;
    std::vector<CommonGoodsInfo> Goods;

    static GiftLevelInfo read(BuffPacket& packet);
};

/// The experience earned offline; option i gives `Exp` times 2^i.
struct OfflineExpInfo {
    int8_t Claimed = 0;
    int32_t Minutes = 0;
    int32_t Exp = 0;
};

/// One level of the growth fund.
struct FundLevelInfo {
    enum State : int8_t { notReached = 0, receivable = 1 };

    uint8_t Level = 0;
    int16_t Amount = 0;
    int8_t State = notReached;  ///< Any other value: received.
    CommonGoodsInfo Goods;
};

struct GrowupFundInfo {
    int16_t FundID = 0;
    int16_t Price = 0;
    CommonGoodsInfo PriceGoods;
    std::vector<FundLevelInfo> Levels;

    static GrowupFundInfo read(BuffPacket& packet);
};

/// The rewards window: a column of six tabs beside a panel that each tab draws anew and fills from its own reply:
/// the month's check-in, level gifts, offline experience, the growth fund, VIP gifts and a gift code. A reply for a
/// tab that is not shown is kept for it and draws nothing.
class GameRewardRecieve : public Window {
public:
    enum Tab { checkin = 0, levelGifts = 1, offlineExp = 2, growthFund = 3, vipGifts = 4, giftCode = 5, tabCount = 6 };
    /// The most that a gift code may take, as the command that carries it is at most 127 bytes.
    static constexpr size_t longestCode = 117;

    explicit GameRewardRecieve(const WindowArguments& arguments = {});

    void gameInit() override;

    int CurSelType() const { return CurSelType_; }
    TabBar* tabs() const { return tabs_; }
    Node* tabPanel() const { return tabPanel_; }

    const std::optional<RewardCheckinInfo>& checkinInfo() const { return checkin_; }
    const std::vector<GiftLevelInfo>& GiftLevelVtr() const { return GiftLevelVtr_; }
    const std::optional<OfflineExpInfo>& offlineInfo() const { return offline_; }
    const std::optional<GrowupFundInfo>& fundInfo() const { return fund_; }
    const std::vector<CommonGoodsInfo>& VipGiftViewVtr() const { return VipGiftViewVtr_; }
    const std::vector<CommonGoodsInfo>& VipGiftRewardVtr() const { return VipGiftRewardVtr_; }

    /// Each is null off its tab.
    CellGrid* dayGrid() const { return dayGrid_; }
    SkLabelExtHTML* checkinTitle() const { return checkinTitle_; }
    SoTableView* levelList() const { return levelList_; }
    /// The row of a gift, by its place in `GiftLevelVtr`.
    Node* levelRow(int gift) const;
    SkButton* levelButton(int gift) const;
    GameTableView* levelGoods(int gift) const;
    SkButton* offlineButton(int option) const;
    Node* offlinePanel() const { return offlinePanel_; }
    SkButton* fundBuyButton() const { return fundBuy_; }
    ScrollList* fundList() const { return fundList_; }
    Node* fundRow(int row) const;
    SkButton* fundButton(int row) const;
    CellGrid* vipGiftGrid() const { return vipGifts_; }
    CellGrid* vipRewardGrid() const { return vipRewards_; }
    SkButton* vipDrawButton() const { return vipDraw_; }
    SkTextFieldExt* codeField() const { return codeField_; }
    SkButton* codeButton() const { return codeButton_; }

private:
    void onSelectSignCallback(int tab);
    void switchPanelWithIndex(int tab);
    void forgetPanels();

    void onGetSignViewCallBack(BuffPacket& packet);
    void onGetSignGetCallBack(BuffPacket& packet);
    void onGetGiftLevelCallBack(BuffPacket& packet);
    void onGetGiftLevelGetCallBack(BuffPacket& packet);
    void onGetVipExpGiftCallBack(BuffPacket& packet);
    void onGetVipExpGetCallBack(BuffPacket& packet);
    void onGetFundLevelCallBack(BuffPacket& packet);
    void onGetFundLevelGetCallBack(BuffPacket& packet);
    void onGetVipGiftViewCallBack(BuffPacket& packet);
    void onGetVipGiftCallBack(BuffPacket& packet);

    void makeCheckinPanel();
    void updateCheckinNode();
    void updateCheckinTable();
    void onTapDay(int cell);

    void makeLevelUpGiftPanel();
    Node* getLevelUpTableCellNode(const GiftLevelInfo* gift, int index);
    void updateLevelUpGiftTablePanel();
    void onSelectTableItemCallBack() {}

    void makeOfflineExpPanel();
    Node* getOfflineExpCellNode(int option);
    void updateOfflineExpPanel();

    void makeGrowupFundsPanel();
    Node* getGrowupTableNode(const FundLevelInfo* level, int row);
    void updateGrowupTablePanel();
    void updateGrowupTitleIcon();
    void updateGrowupTableNodeWith(int row);

    void makeVipGiftPanel();
    void upDateVipGiftTablePanel();
    void upDateVipRewardTablePanel();
    void upDateVipRewardBtn(bool drawn);
    void onSelectReChargeBtnCallBack();
    void onTapVipGoods(bool rewards, int index);

    void makeGiftReceivePanel();
    void onSelectReceiveGiftBtnCallBack();

    int vipLevel() const;

    int CurSelType_ = checkin;
    std::optional<RewardCheckinInfo> checkin_;
    std::vector<GiftLevelInfo> GiftLevelVtr_;
    std::optional<OfflineExpInfo> offline_;
    std::optional<GrowupFundInfo> fund_;
    std::vector<CommonGoodsInfo> VipGiftViewVtr_;
    std::vector<CommonGoodsInfo> VipGiftRewardVtr_;
    bool vipDrawn_ = false;
    bool vipDrawnKnown_ = false;  ///< A view has come, which may hold no goods.

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* tabPanel_ = nullptr;
    CellGrid* dayGrid_ = nullptr;
    SkLabelExtHTML* checkinTitle_ = nullptr;
    SoTableView* levelList_ = nullptr;
    Node* offlinePanel_ = nullptr;
    Node* fundTitle_ = nullptr;
    SkButton* fundBuy_ = nullptr;
    ScrollList* fundList_ = nullptr;
    CellGrid* vipGifts_ = nullptr;
    CellGrid* vipRewards_ = nullptr;
    SkButton* vipDraw_ = nullptr;
    SkTextFieldExt* codeField_ = nullptr;
    SkButton* codeButton_ = nullptr;
};

}  // namespace nimbo
