#pragma once

#include "character/achievements/AchievementsBook.h"
#include "character/sheet/PortraitTab.h"

namespace nimbo {

/// The character sheet's last tab: the achievements, which it asks for when it is chosen.
class AchievementsTab : public PortraitTab {
public:
    explicit AchievementsTab(GamePortrait& sheet);

    void request() override { book_.request(); }
    void forget() override { book_.clear(); }

    AchievementsBook& book() { return book_; }

private:
    void onView(const AchieveView& view) { book_.onGetAchieveViewCallBack(view); }
    void onTaken(const AchievementTaken& taken) { book_.onGetAchieveGetCallBack(taken); }

    AchievementsBook book_;
};

}  // namespace nimbo
