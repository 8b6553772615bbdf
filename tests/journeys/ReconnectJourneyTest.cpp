#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/ShortcutPanels.h"
#include "hud/dialogue/GameDialogue.h"
#include "hud/quest/GameTaskDialogue.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "world/GameReconnect.h"
#include "world/GameWorld.h"
#include "world/LinkWatch.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// How long the sandbox stays away: long enough for the game to find no server, or back before it looks.
enum class Restart { slow, withinASecond };

/// A role in the town whose link to the game server is lost.
class LostLink : public JourneyTest {
protected:
    static GameControlPanel* hud() { return GameControlPanel::current(); }
    static std::string trackerText() {
        QuestTracker* tracker = hud() ? hud()->tracker() : nullptr;
        return tracker && tracker->text() ? tracker->text()->getUrlString() : "";
    }
    /// The tracker leads the role to the chief, whose quest the player takes.
    void takeTheChiefsQuest() {
        ASSERT_TRUE(waitInRealTime([] { return trackerText().find("清剿史莱姆") != std::string::npos; }));
        tap(hud()->tracker()->text());
        GameDialogue* npc = nullptr;
        ASSERT_TRUE(waitInRealTime([&] { return (npc = findNode<GameDialogue>()) != nullptr; }, 40));
        wait(0.3f);
        tap(npc->optionRow(0));
        auto* quest = waitForWindowWith<GameTaskDialogue>(WindowId::taskDialogue,
                                                          [](GameTaskDialogue& quest) { return quest.acceptButton(); });
        ASSERT_NE(quest, nullptr);
        wait(0.3f);
        tap(quest->acceptButton());
        ASSERT_TRUE(waitInRealTime([] { return trackerText().find("0/3") != std::string::npos; })) << trackerText();
        tap(quest->closeButton());
        ASSERT_TRUE(waitForWindowGone(WindowId::taskDialogue));
    }

    /// What the sheet shows of the role: its id, and its level and health as the first line of figures.
    std::string sheetFigures() {
        tapFeatureIcon(feature::role);
        if (!appears("ID:")) return "no sheet";
        wait(0.5f);
        const MemberOfPlayer& own = *GameData::getInstance().ownPlayer;
        std::string shown = fmt::format("{} Lv{} {}/{}", own.playerId, own.level, own.hp, own.maxHp);
        if (!findText(fmt::format("ID:{}", own.playerId))) shown += " but the sheet shows another id";
        closeByItsCross(WindowId::portrait);
        return shown;
    }
};

/// The server goes away and comes back on the same ports, knowing the role but not the session.
class ReconnectJourney : public LostLink, public testing::WithParamInterface<Restart> {
protected:
    /// The requests that were under way when the server went fail one by one, each with its notice.
    void dismissNotices() {
        for (int shown = 0; shown < 10 && appears("网络连接失败", 1); ++shown) {
            tap(findSprite("npic_1107"));
            wait(0.6f);
        }
    }

    std::string shot(std::string_view moment) const {
        return fmt::format("reconnect-{}-{}", GetParam() == Restart::slow ? "slow" : "fast", moment);
    }
};

TEST_P(ReconnectJourney, TheOverlaysTapBringsTheRoleBackToTheTown) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    ASSERT_NO_FATAL_FAILURE(takeTheChiefsQuest());
    const std::string before = sheetFigures();
    const Node* firstWorld = gameWorld();

    stopTheSandbox();
    if (GetParam() == Restart::slow) {
        // The game finds the game port closed when it opens the socket again.
        ASSERT_TRUE(appears("网络连接失败"));
        ASSERT_TRUE(waitInRealTime([] { return findNode<GameReconnect>() != nullptr; }));
        wait(0.5f);
        screenshot(shot("no-server"));
        dismissNotices();
        // A tap while the server is still away finds no log-in server, and the overlay stays for the next.
        tap(findText("点击重新连接"));
        ASSERT_TRUE(appears("网络连接失败"));
        dismissNotices();
        ASSERT_NE(findNode<GameReconnect>(), nullptr);
        startTheSandboxAgain();
    } else {
        // Back within half a second: the hung-up socket knocks until the new server listens, and that one has never
        // heard of this session. The link is lost without a failure to tell, and the overlay is up well within the
        // half-minute of silence that the link bears.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        startTheSandboxAgain();
        ASSERT_TRUE(waitInRealTime([] { return findNode<GameReconnect>() != nullptr; }, LinkWatch::longestSilence / 3));
        wait(0.5f);
        screenshot(shot("stranger"));
        EXPECT_EQ(findText("网络连接失败"), nullptr) << "the server was there to be asked";
    }
    ASSERT_TRUE(appears("点击重新连接"));
    tap(findText("点击重新连接"));
    ASSERT_TRUE(waitInRealTime([&] { return gameWorld() && gameWorld() != firstWorld; }));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    screenshot(shot("back"));
    EXPECT_EQ(sheetFigures(), before);
    EXPECT_NE(trackerText().find("0/3"), std::string::npos) << "the quest taken is still taken: " << trackerText();
    withSession([&](sandbox::Session& session) { EXPECT_TRUE(session.state<sandbox::Whereabouts>().entered); });
}

TEST_F(LostLink, ASocketDroppedByTheNetworkComesBackToTheSameSessionWithoutTheOverlay) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const std::string before = sheetFigures();
    const Node* world = gameWorld();
    dropConnections();
    // The server still holds the session: the socket opens again and the role goes on where it stood.
    wait(4);
    EXPECT_EQ(findNode<GameReconnect>(), nullptr);
    EXPECT_EQ(gameWorld(), world);
    EXPECT_EQ(sheetFigures(), before);
}

INSTANTIATE_TEST_SUITE_P(Restarts, ReconnectJourney, testing::Values(Restart::slow, Restart::withinASecond),
                         [](const auto& info) { return info.param == Restart::slow ? "Slowly" : "WithinASecond"; });

}  // namespace
}  // namespace nimbo
