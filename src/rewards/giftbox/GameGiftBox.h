#pragma once

#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "rewards/giftbox/GiftBoxRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class SkButton;

/// The small window of the gift that the player earns by staying online. While the world's online-gift countdown runs
/// its button only closes it; once it is over the button takes the gift and the window turns to counting for the
/// next one. Its opener asks for the gift's goods.
class GameGiftBox : public Window {
public:
    enum class State { take = 0, counting = 1 };

    explicit GameGiftBox(const WindowArguments& arguments);

    void gameInit() override;

    State state() const { return state_; }
    const std::vector<CommonGoodsInfo>& gifts() const { return gifts_; }
    SkButton* button() const { return button_; }
    SkButton* closeButton() const { return closeButton_; }
    GameTableView* cells() const { return cells_; }

private:
    void onGetOnlineGiftViewCallBack(const OnlineGift& gift);
    void onGetGiftBoxCallback();
    void upDateGiftForm();
    void notifyForIndex(int previous, int current);
    void build();

    State state_;
    std::vector<CommonGoodsInfo> gifts_;
    Node* content_ = nullptr;
    SkButton* button_ = nullptr;
    SkButton* closeButton_ = nullptr;
    GameTableView* cells_ = nullptr;
};

}  // namespace nimbo
