#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rewards/welfare/WelfareNewestEvents.h"
#include "rewards/welfare/WelfarePanel.h"
#include "rewards/welfare/WelfareRecords.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class SkButton;
class SkLabelExtHTML;
class SkTextFieldExt;
class TabBar;
class WindowFrame;
struct Outcome;
struct VipGiftDraw;

/// The pages of the welfare window. Its bar has tabs for the first two; the newest events are built for the third.
enum class WelfarePage : int { welfare = 0, giftCode = 1, newestEvents = 2 };

/// The welfare window: the experience gathered offline, taken once in one of three sizes, the day's welfare goods and
/// the VIP's extra reward; a page for a gift code; and a page of the newest events.
class GameWelfare : public Window {
public:
    static constexpr int offlineOptions = WelfarePanel::offlineOptions;

    GameWelfare();

    void gameInit() override;

    WelfarePage currentTab() const { return page_; }
    Node& content() const { return *body_; }
    /// Builds that page, and asks for what it shows, as its tab does.
    void showPage(int page);

    TabBar* tabBar() const { return tabs_; }
    const std::optional<WelfareReceiveInfo>& receiveInfo() const { return receiveInfo_; }
    const std::vector<CommonGoodsInfo>& welfareGoods() const { return WelfareVtr_; }
    const std::vector<CommonGoodsInfo>& vipGoods() const { return VipWelfareVtr_; }
    WelfareNewestEvents& newestEvents() { return events_; }
    /// Each is null while its page is not shown.
    SkLabelExtHTML* minutesText() const;
    SkLabelExtHTML* experienceText(int option) const;
    SkButton* offlineButton(int option) const;
    CellGrid* welfareTable() const;
    CellGrid* vipGiftTable() const;
    SkButton* vipButton() const;
    SkTextFieldExt* codeField() const;
    SkButton* codeButton() const;
    Node* codeTip() const;

private:
    void onSelectSignCallback(int tab);
    void clearMemory();

    void makeWelfareReceivePanel();
    void makeGiftReceivePanel();
    /// Each is null while its page is not shown.
    WelfarePanel* welfarePanel() const;
    GiftCodePanel* giftCodePanel() const;

    void onGetVipExpGiftCallBack(const WelfareView& view);
    void onGetVipExpGetCallBack(const Outcome& claim);
    void onGetVipGiftCallBack(const VipGiftDraw& draw);
    void onGetVipGiftGetCallBack();
    void onGetUpdateInsCallBack(const WelfareAnnouncement& announcement);
    void onSelectReceiveOfflineExpBtnCallBack(int option);
    void onSelectReChargeBtnCallBack();
    void onSelectReceiveGiftBtnCallBack();

    WelfarePage page_ = WelfarePage::welfare;
    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* body_ = nullptr;
    std::optional<WelfareReceiveInfo> receiveInfo_;
    std::vector<CommonGoodsInfo> WelfareVtr_;
    std::vector<CommonGoodsInfo> VipWelfareVtr_;
    WelfareNewestEvents events_;

    /// The welfare or the gift-code page, while one is shown.
    Weak<Node> pageNode_;
};

}  // namespace nimbo
