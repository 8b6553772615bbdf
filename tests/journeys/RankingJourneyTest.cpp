/*
 * Drives the ranking window by taps, from the icon on the control panel to a whisper to a ranked
 * player. A list counts as shown once the window reports its kind and holds ten entries for it, so
 * the test waits on that after a change of list before it reads rows. A tap on a row opens a
 * column of options over the window, and these lead to the player's sheet, the friendship request
 * and the private chat.
 */
#include <string>

#include <gmock/gmock.h>

#include "character/other/GameOtherRolePortrait.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "social/chat/GamePrivateChat.h"
#include "social/ranking/GameRanking.h"
#include "social/ranking/GameRankingExt.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

class RankingJourney : public JourneyTest {
protected:
    static GameRanking* ranking() { return findWindow<GameRanking>(WindowId::ranking); }
    // False while the window is still closed, so it can be polled right after the tap that opens
    // it. The count must be exactly 10: a list that is chosen but not yet filled keeps the wait
    // going.
    static bool shows(int kind) {
        return ranking() && ranking()->rankType() == kind && ranking()->list(kind).entries.size() == 10;
    }
    // Needs the ranking window open, as it is dereferenced unchecked; null when what lies over it
    // is not the options column.
    static GameRankingExt* options() { return dynamic_cast<GameRankingExt*>(ranking()->over()); }
};

TEST_F(RankingJourney, ReadsTheListsFromTheIconAndBefriendsAndWhispersToARankedPlayer) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // The ranking icon is among those that the panel's "more" holds.
    GameControlPanel& panel = *findNode<GameControlPanel>();
    tap(panel.featureIcon(feature::more));
    auto* more = panel.childAs<GameControlPanelExt>(GameControlPanel::moreTag);
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->icon(feature::ranking), nullptr);
    tap(more->icon(feature::ranking));
    ASSERT_TRUE(waitInRealTime([] { return shows(0); }));
    // By level a young role is below the leaders, and told so under the table.
    EXPECT_TRUE(showsText("未上榜", &ranking()->ownRankLabel())) << "the own place under the table";
    wait(0.5f);
    screenshot("ranking-journey-1-level");

    // Pairs of the item's place in the column and the kind its list reports. The two part after 2:
    // item 3 shows kind 4, and item 8 shows kind 10.
    const std::pair<int, int> items[] = {{1, 1}, {2, 2}, {3, 4}, {4, 5}, {8, 10}};
    for (const auto& [item, kind] : items) {
        tap(ranking()->kindList().item(item));
        ASSERT_TRUE(waitInRealTime([kind] { return shows(kind); })) << kind;
    }
    EXPECT_TRUE(showsText("-", &ranking()->table())) << "the arena's figures are signed";

    // A ranked player's sheet, opened from his row of the power list, gives the power that the row gives him.
    tap(ranking()->kindList().item(1));
    ASSERT_TRUE(waitInRealTime([] { return shows(1); }));
    // Copied, so the sheet is compared with what the row held at this moment. Index 3 here and row
    // 3 below are the same player.
    const RankingEntry leader = ranking()->list(1).entries[3];
    tap(ranking()->table().row(3));
    ASSERT_NE(options(), nullptr);
    tap(options()->column().button(0));
    GameOtherRolePortrait* sheet = nullptr;
    // The node can exist before its contents, so the wait also asks for sheet().
    ASSERT_TRUE(waitInRealTime([&] { return (sheet = findNode<GameOtherRolePortrait>()) && sheet->sheet(); }));
    EXPECT_TRUE(showsText(leader.playerName, sheet));
    EXPECT_TRUE(showsText(std::to_string(leader.value), sheet)) << "the power of " << leader.playerName;
    wait(0.5f);
    screenshot("ranking-journey-2b-sheet");
    tap(sheet->frame().closeButton());
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameOtherRolePortrait>() == nullptr; }));
    tap(ranking()->kindList().item(8));
    ASSERT_TRUE(waitInRealTime([] { return shows(10); }));
    wait(0.5f);
    screenshot("ranking-journey-2-arena");
    // The second group opens on kind 8, and the return to the first lands on kind 0, not on the
    // arena list left before.
    tap(ranking()->groupTabs().item(1));
    ASSERT_TRUE(waitInRealTime([] { return shows(8); }));
    tap(ranking()->groupTabs().item(0));
    ASSERT_TRUE(waitInRealTime([] { return shows(0); }));

    const std::string name = ranking()->list(0).entries[0].playerName;
    tap(ranking()->table().row(0));
    ASSERT_NE(options(), nullptr);
    tap(options()->column().button(1));
    ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); })) << "the friendship's answer takes the overlay down";

    // The row is tapped again to bring up the options for the whisper.
    tap(ranking()->table().row(0));
    tap(options()->column().button(2));
    ASSERT_TRUE(waitInRealTime([] { return findNode<GamePrivateChat>(ranking()) != nullptr; }));
    EXPECT_TRUE(showsText(name, findNode<GamePrivateChat>(ranking())));
    wait(0.5f);
    screenshot("ranking-journey-3-whisper");
}

}  // namespace
}  // namespace nimbo
