#pragma once

#include "rewards/receive/RewardTab.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class TabBar;
class WindowFrame;

/// The rewards window: a column of six tabs beside a panel that each tab draws anew and fills from its own reply:
/// the month's check-in, level gifts, offline experience, the growth fund, VIP gifts and a gift code. Each tab is a
/// class of its own; a reply for a tab that is not shown is kept for it and draws nothing.
class GameRewardRecieve : public Window, public TabHost<RewardsTab, RewardTab> {
public:
    explicit GameRewardRecieve(const WindowArguments& arguments = {});
    ~GameRewardRecieve() override;

    void gameInit() override;

    RewardsTab CurSelType() const { return currentTab(); }
    TabBar* tabBar() const { return tabBar_; }

private:
    void onSelectSignCallback(int tab);
    void switchPanelWithIndex(RewardsTab tab);

    WindowFrame* frame_ = nullptr;
    TabBar* tabBar_ = nullptr;
};

}  // namespace nimbo
