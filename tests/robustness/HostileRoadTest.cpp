#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "host/machine/MachineBridge.h"
#include "hud/GameControlPanel.h"
#include "login/GameCSRole.h"
#include "login/GameLogo.h"
#include "login/GameMenu.h"
#include "login/GameMenuExt.h"
#include "platform/NimboGameSdk.h"
#include "robustness/Hostile.h"
#include "robustness/Player.h"
#include "sandbox/server/features/Tutorial.h"
#include "support/game/GameTest.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameExplainCase.h"
#include "widgets/popup/GamePopUp.h"
#include "world/Countdowns.h"
#include "world/GameLoading.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"
#include "world/actors/GameRole.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using namespace hostile;

/// Where on the road from the launch into the world the replies come: each screen that listens for some.
enum class Stop { logo, menu, serverPage, accountDialog, roleCreation, loading, world, reconnect };

struct Case {
    Stop stop;
    int row = -1;  ///< The window open in the world, by its row; -1 for none.
};

std::string nameOf(const Case& c) {
    static const char* const names[] = {"logo",         "menu",    "serverPage", "accountDialog",
                                        "roleCreation", "loading", "world",      "reconnect"};
    std::string name = names[static_cast<int>(c.stop)];
    if (c.row >= 0) name += fmt::format("_window{}", static_cast<int>(windowRows()[static_cast<size_t>(c.row)].id));
    return name;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << nameOf(c);
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (Stop stop : {Stop::logo, Stop::menu, Stop::serverPage, Stop::accountDialog, Stop::roleCreation, Stop::loading,
                      Stop::world, Stop::reconnect}) {
        all.push_back({stop});
    }
    for (int row = 0; row < static_cast<int>(windowRows().size()); ++row) all.push_back({Stop::world, row});
    return all;
}

/// The whole game from its launch, on the sandbox, as a new player walks it; at one stop of the road, every reply that
/// has a handler there comes damaged.
class HostileRoadTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // The lessons of a new role would hold the joystick.
    HostileRoadTest() { server().state<sandbox::Teaching>().newRoles = false; }

    /// A finger on the joystick, pushed to the left.
    bool walksLeft() {
        auto* manage = findNode<GameSpriteManage>();
        if (!manage) return false;
        return joystickWalksLeft(*this, *manage);
    }

    template <class Screen>
    Screen* screen() {
        return dynamic_cast<Screen*>(scene().child(0));
    }
    SceneType at() const { return GameManage::getInstance().getcurScene(); }

    /// The channel's SDK answers on its own thread.
    bool playUntil(const std::function<bool()>& condition) {
        return waitUntil([&] {
            nimbogamesdk::CNimboGameSdk::getInstance().settle();
            return condition();
        });
    }

    /// Walks the road up to the stop, and learns the good replies on the way.
    void reach(Stop stop) {
        useSandbox();
        launchGame();
        // A new player each time, whom the road leads through the role's creation.
        nimbogamesdk::CNimboGameSdk::getInstance().setScript({.localUser = fmt::format("player{}", ++walks_)});
        setDeviceBridge(std::make_unique<MachineBridge>());  // whose film ends as soon as it starts
        step();
        ASSERT_NE(screen<GameLogo>(), nullptr);
        if (stop == Stop::logo) return;

        ASSERT_TRUE(playUntil([&] {
            auto* menu = screen<GameMenu>();
            return menu && menu->stage() == GameMenu::Stage::serversListed;
        }));
        learn(good_, takeSandboxReplies());
        if (stop == Stop::menu) return;
        if (stop == Stop::serverPage) {
            screen<GameMenu>()->gameInit(GameMenu::Page::servers);
            step();
            return;
        }
        if (stop == Stop::accountDialog) {
            auto* menu = screen<GameMenu>();
            menu->add(make<GameMenuExt>(*menu), {.z = GameMenu::dialogTag, .tag = GameMenu::dialogTag});
            step();
            return;
        }

        // A player who has been here before is shown the news first. A button takes no press within a third of a
        // second of the last.
        wait(0.4f);
        if (auto* news = findNode<GameExplainCase>()) {
            tap(findNode<SkButton>(news));
            wait(0.4f);
        }
        tap(findSprite("menu08"));
        ASSERT_TRUE(playUntil([&] { return at() == SceneType::roleCreation; }));
        auto* creation = screen<GameCSRole>();
        ASSERT_TRUE(playUntil([&] { return !creation->getMoving() && !creation->nickName().empty(); }));
        learn(good_, takeSandboxReplies());
        if (stop == Stop::roleCreation) return;

        tap(Spot(windowSize().center() + Point{97, -145}));
        ASSERT_TRUE(playUntil([&] { return at() == SceneType::world && findNode<GameLoading>(); }));
        if (stop == Stop::loading) return;

        ASSERT_TRUE(playUntil([&] {
            const GameWorld* world = gameWorld();
            return world && world->getCurMapInfoStruct() && !world->maps().isLoading() &&
                   findNode<GameControlPanel>() && GameData::getInstance().getPlayer();
        }));
        wait(4);  // the notices of the entry rise and go
        settle();
        learn(good_, takeSandboxReplies());
        if (stop == Stop::reconnect) {
            gameWorld()->maps().setReconnecting();
            step();
        }
    }

    /// Opens the row's window as the server would have it: what it asks for first comes too early, and later twice.
    void openInTheWorld(const WindowRow& row) {
        pushBatch(*this, row.samples);
        pushBatch(*this, row.tabAnswers);
        Weak<WorldWindow> window = openRow(row);
        ASSERT_NE(window.get(), nullptr);
        handOnForwarded(row, window);
        settle();
        std::vector<sandbox::Reply> twice = row.samples;
        twice.insert(twice.end(), row.samples.begin(), row.samples.end());
        pushBatch(*this, twice);
        settle();
        learn(good_, takeSandboxReplies());
    }

    /// The good replies that nobody at this stop listens for, once: those of later screens come too early, and
    /// those of earlier ones too late.
    void pushStrayGoodReplies() {
        const std::set<int> listened = listenedIds();
        std::vector<sandbox::Reply> strays;
        for (const auto& [id, payload] : good_) {
            if (!listened.contains(id)) strays.push_back({.id = id, .payload = payload});
        }
        for (size_t at = 0; at < strays.size(); at += 8) {
            pushBatch(*this, {strays.begin() + static_cast<std::ptrdiff_t>(at),
                              strays.begin() + static_cast<std::ptrdiff_t>(std::min(at + 8, strays.size()))});
        }
    }

    std::map<int, std::string> good_ = goodRepliesOfTheRows();
    int walks_ = 0;
};

TEST_P(HostileRoadTest, NeitherCrashesNorLocksTheScreen) {
    const Case& c = GetParam();
    const unsigned seed = seedOfRun() + 1000 * static_cast<unsigned>(c.stop) + static_cast<unsigned>(c.row + 1);
    beginRun(seed);
    SCOPED_TRACE(inFlight.describe());
    std::mt19937 random(seed);
    allowMissing();  // a damaged reply may well name a picture that no pack has
    const WindowRow* row = c.row >= 0 ? &windowRows()[static_cast<size_t>(c.row)] : nullptr;

    Weak<Node> screenAtTheStop;
    const auto walk = [&] {
        reach(c.stop);
        if (!HasFatalFailure() && row) openInTheWorld(*row);
        screenAtTheStop = scene().child(0);
    };
    // Where the world stops standing: a damaged kick-out, a map switch that never ends, a screen gone, the countdown
    // into an arena, during which no touch passes.
    const auto stillThere = [&] {
        if (!screenAtTheStop || scene().child(0) != screenAtTheStop.get()) return false;
        if (c.stop == Stop::world || c.stop == Stop::reconnect) {
            if (gameWorld()->maps().isLoading() || gameWorld()->countdowns().arena.seconds > 0) return false;
            if (c.stop == Stop::reconnect && !gameWorld()->maps().isReconnecting()) return false;
        }
        return true;
    };
    walk();
    if (HasFatalFailure()) return;
    if (!row && (c.stop == Stop::world)) {
        ASSERT_TRUE(walksLeft()) << "the joystick walks before any damage";
    }
    const std::set<int> listened = listenedIds();  // none at the logo, which still hears the strays
    std::printf("damaged replies at %s for [%s]\n", nameOf(c).c_str(),
                fmt::format("{}", fmt::join(listened, ", ")).c_str());
    pushStrayGoodReplies();

    // One id at a time, so that a reply that leaves the stop, as a kick-out does, spares the others: the road is
    // walked again before the next. About 2,400 replies a stop in all, which keeps each case to seconds.
    const size_t perId = std::max<size_t>(40, 2400 / std::max<size_t>(1, listened.size()));
    std::set<int> stayers;
    for (int id : listened) {
        if (!stillThere()) walk();
        if (HasFatalFailure()) return;
        if (row && !findRow(*row)) openInTheWorld(*row);
        pushDamaged(*this, {id}, good_, random, perId);
        if (stillThere()) stayers.insert(id);
    }
    if (!stillThere()) {
        // So that the player's last look is at the stop, and at what the damaged replies left there.
        walk();
        if (HasFatalFailure()) return;
        pushDamaged(*this, stayers, good_, random, 400);
    }
    wait(3);
    takeSandboxReplies();
    // The hundreds of notices and questions that the damaged replies queued go at once, or their countdowns would
    // answer for the player, one after another, for minutes.
    GamePopUp::getInstance().disappear();
    wait(11);  // for a wait overlay that a damaged reply left, to give up
    EXPECT_EQ(awaitedReply(), std::nullopt) << "the wait overlay stays";
    ASSERT_NE(scene().child(0), nullptr) << "the screen has gone";

    // In the world the player goes on playing: he closes what is open and walks.
    if (at() != SceneType::world || !stillThere()) return;
    gameWorld()->maps().removeReconnecting();
    step();
    closeEveryWindow(*this);
    EXPECT_EQ(windowContainer(), nullptr) << "a window is left that its close button does not close: " << windowsLeft();
    EXPECT_TRUE(walksLeft()) << "the joystick walks";
}

INSTANTIATE_TEST_SUITE_P(EveryStopOfTheRoad, HostileRoadTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace nimbo
