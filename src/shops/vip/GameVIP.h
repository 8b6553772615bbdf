#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shops/vip/VipRecords.h"
#include "windows/FeatureSeams.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class PagedGrid;
class SkButton;
class WindowFrame;

/// The VIP window: the privileges page, with the progress to the next level and a card of privileges for each level,
/// and the top-up page, whose offers ask the server for an order that goes to the channel's payment. It opens in the
/// window container, or inside another window, which it then shields and leaves alone when it closes.
class GameVIP : public Window, public TabHost<VipPage> {
public:
    using Page = VipPage;
    static constexpr int topLevel = 10;

    explicit GameVIP(const WindowArguments& arguments = {});
    /// For a window that holds it: the controls one step more urgent than the host's. It draws its privileges first,
    /// and the page named from the next reply on.
    static GameVIP* create(int hostPriority, Page page = Page::privileges);

    void gameInit() override;

    Page CurType() const { return currentTab(); }
    /// Turns to that page and draws nothing: the next reply draws it.
    void setCurType(Page page) { turnTo(page); }
    bool IsSending() const { return IsSending_; }
    const std::optional<VipViewInfo>& vipView() const { return vipView_; }
    const std::vector<rechargeViewInfo>& RechargeViewVtr() const { return RechargeViewVtr_; }
    SkButton* toggleButton() const { return toggle_; }
    /// Null off the top-up page, and past the ends.
    Node* offerCell(int index) const;
    /// Null off the privileges page.
    PagedGrid* cards() const;
    Node* currentCard() const;
    Node* titleStrip() const { return strip_; }

protected:
    void entered() override;

private:
    void onGetVipViewCallBack(const VipViewInfo& view);
    void onGetRechargeViewCallBack(const RechargeOffers& offers);
    void onGetRechargeCallBack(const RechargeOrder& order);
    void onSelectReChargeBtnCallBack();
    void notifyForIndex(int current);

    void placeFrame();
    void makeVipBasicPanel();
    void makeTitlePanel();
    Node* makeRechargePage();
    Node* makePrivilegesPage();
    Node* getTableCellNode(int level) const;
    Node* getRechargeTableCellNode(const rechargeViewInfo& offer) const;
    int level() const { return vipView_ ? vipView_->vipLevel : 0; }

    int KSkMenuHandlerPriorityAsButton_;
    /// Of a nested window, the page that it turns to once its privileges are drawn.
    std::optional<Page> turnTo_;
    bool IsSending_ = false;
    int lastOffer_ = -1;
    std::optional<VipViewInfo> vipView_;
    std::vector<rechargeViewInfo> RechargeViewVtr_;
    WindowFrame* frame_ = nullptr;
    Node* strip_ = nullptr;
    SkButton* toggle_ = nullptr;
    /// The top-up page or the privileges page, whichever is shown.
    Weak<Node> page_;
};

}  // namespace nimbo
