#pragma once

#include <array>
#include <memory>

#include "rewards/receive/RewardTab.h"
#include "windows/Window.h"

namespace nimbo {

class TabBar;
class WindowFrame;

/// The rewards window: a column of six tabs beside a panel that each tab draws anew and fills from its own reply:
/// the month's check-in, level gifts, offline experience, the growth fund, VIP gifts and a gift code. Each tab is a
/// class of its own; a reply for a tab that is not shown is kept for it and draws nothing.
class GameRewardRecieve : public Window {
public:
    explicit GameRewardRecieve(const WindowArguments& arguments = {});
    ~GameRewardRecieve() override;

    void gameInit() override;

    RewardsTab CurSelType() const { return CurSelType_; }
    RewardsTab currentTab() const { return CurSelType_; }
    /// Where the tab shown draws; emptied as another is chosen.
    Node& content() const { return *content_; }
    TabBar* tabBar() const { return tabBar_; }
    template <class T>
    T* tabAs(RewardsTab tab) const {
        return dynamic_cast<T*>(tabs_[static_cast<size_t>(tab)].get());
    }

private:
    void onSelectSignCallback(int tab);
    void switchPanelWithIndex(RewardsTab tab);

    std::array<std::unique_ptr<RewardTab>, rewardsTabCount> tabs_;
    RewardsTab CurSelType_ = RewardsTab::checkin;
    WindowFrame* frame_ = nullptr;
    TabBar* tabBar_ = nullptr;
    Node* content_ = nullptr;
};

}  // namespace nimbo
