#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameManage.h"
#include "sandbox/server/Listeners.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/World.h"
#include "support/engine/EngineTest.h"
#include "widgets/popup/GameGc.h"
#include "world/registry/WindowId.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

/// The whole application, from its launch, against the sandbox over loopback sockets. Both keep the stepped clock's
/// time, but replies come when they come: wait for them with `appears` or `waitInRealTime`, never by counting frames.
class GameChat;
class GameControlPanel;
class SkButton;

class JourneyTest : public EngineTest {
public:
    JourneyTest();
    ~JourneyTest() override;

    /// The only way to the server, whose threads are held off meanwhile. Do not step inside it.
    template <class Use>
    auto withServer(Use use) {
        const auto held = listeners_ ? listeners_->lock() : std::unique_lock<std::mutex>();
        return use(*server_);
    }
    /// With the sandbox's side of the session that the game holds.
    template <class Use>
    auto withSession(Use use) {
        return withServer([&](sandbox::Server& server) { return use(server.session(sessionId())); });
    }

    /// The server keeps its state and its ports from one opening to the next. It is open at first.
    void openServer();
    void closeServer();
    void dropConnections();
    /// As the sandbox's process ends: what it kept of the roles is written, and the rest is gone with it.
    void stopTheSandbox();
    /// A new sandbox on the same ports, which knows the roles that the last one kept and no session.
    void startTheSandboxAgain();

    /// Plays on until the text is shown: `ASSERT_TRUE(appears("..."))`.
    testing::AssertionResult appears(std::string_view text, float seconds = 20);
    /// Plays on until the game shows that scene.
    bool reaches(SceneType type, float seconds = 20);
    /// Plays on until the world stands on that map, loaded, with the player in it.
    bool standsOn(int32_t mapId, float seconds = 20);

    /// From the start button through the news of a later visit, or the role's creation on the first, into the world.
    /// It returns as the world opens: wait for what the journey needs next.
    void logIn();
    /// Plays on until the control panel shows over the player, then lets the notices of the entry rise and go.
    void settleInTheWorld();
    /// Taps a feature's icon on the control panel, or on the More panel where the panel has no room for it; a More
    /// panel still open from before is closed first, as a player would.
    void tapFeatureIcon(int feature);
    /// Closes the window by its frame's cross and plays on until it is gone.
    void closeByItsCross(WindowId id);
    /// How far a window must have come for `waitForWindow`.
    enum class Shown { opened, answered };
    /// Plays on until that window is open (`answered`: and the wait overlay of what it asked on opening has gone),
    /// and gives it; null when it has not within the seconds: `ASSERT_TRUE(waitForWindow<GamePortrait>(portrait))`.
    template <class W = WorldWindow>
    W* waitForWindow(WindowId id, Shown shown = Shown::opened, float seconds = 20) {
        W* found = nullptr;
        const bool came = waitInRealTime(
            [&] { return (found = dynamic_cast<W*>(findWindow(id))) && (shown == Shown::opened || !GameGc::isShow()); },
            seconds);
        return came ? found : nullptr;
    }
    /// Plays on until that window is open and `ready` holds of it (its list has come, a row is drawn), and gives it;
    /// null when it has not within the seconds:
    ///
    ///     auto* bag = waitForWindowWith<GameKnapsack>(knapsack, [](GameKnapsack& bag) { return bag.cell(0); });
    template <class W, class Ready>
    W* waitForWindowWith(WindowId id, Ready ready, float seconds = 20) {
        W* found = nullptr;
        const bool came =
            waitInRealTime([&] { return (found = dynamic_cast<W*>(findWindow(id))) && ready(*found); }, seconds);
        return came ? found : nullptr;
    }
    /// Plays on until that window has gone.
    [[nodiscard]] bool waitForWindowGone(WindowId id, float seconds = 20);
    /// Opens the chat by the control panel's button, and its panel of what a line can carry by the bar's insert button,
    /// and plays on until that panel has its lists; gives the chat, or null where it does not open.
    GameChat* openTheChatsInserts();
    /// Logs in and settles on the town's map, where the journeys of the town's people start.
    void enterTheTown();
    /// Logs in, stands on the town's map and has the sandbox raise the role to that level, as the features that open
    /// late want.
    void enterTheTownAtLevel(int level);
    /// Taps the NPC where it stands, waits for it to speak and takes that answer.
    void chooseAtNpc(int16_t npcId, std::string_view answer);
    /// A thumb on the joystick, pushed that way a while, until the role has walked half a cell so.
    void walkByJoystick(float dx);
    /// The map as the sandbox lays it out: its columns and its exits.
    sandbox::MapLayout layoutOf(int32_t mapId);
    /// Walks the own role up to the exit by taps on the ground, and takes it by a tap on the exit. The taps keep left
    /// of the pad's buttons. A tap on the ground that lands in the exit's glow takes the exit on its own: the walk
    /// ends there, tapping nothing on the next map. A walk that does not get there fails with what took each tap, and
    /// keeps the frame as build/screens/walk-to-the-exit-held-TIME.png.
    void takeExit(const sandbox::Exit& exit, int cols);
    /// What took the last touch before the last window came into the container, as `claimantsOfTheTouch` tells it:
    /// for the report of a window that opened unasked.
    const std::string& touchBeforeTheLastWindow() const { return touchBeforeTheLastWindow_; }
    /// The first skill of the HUD's column, where the role has one, for a journey to tap.
    static SkButton* someSkill();
    /// Switches the control panel between its icons and its skill column by a tap on the portrait, once the panels
    /// stand, and plays on until they stand again.
    void switchThePanelsMode(GameControlPanel& hud);
    /// That skill brought on to the screen as a player brings it, by a tap on the portrait while the control panel
    /// shows its icons; null when it is not there to tap.
    SkButton* skillInView();
    /// Fights by taps until `done` holds, as a player goes after each monster in sight: the sword while none is being
    /// fought (it chooses the nearest and chases it), a skill of the HUD's column at the one that is whenever it is
    /// ready. With none in sight the player waits for the next to come on, or walks on by the joystick towards the
    /// nearest that the small map shows. False when `done` has not come within the seconds, which are real time: a
    /// busy machine stretches a fight far past its game time.
    enum class Seek { wait, walkOn };
    bool fightByTaps(const std::function<bool()>& done, float seconds, Seek seek = Seek::wait);
    /// What the bag shows, opened as a player opens it (the role's icon, then the sheet's equipment tab) and closed
    /// again by the sheet's cross: the count of the goods of each picture, summed over its pages (a cell without a
    /// number holds one), and the money.
    struct BagSight {
        std::map<std::string, int, std::less<>> counts;
        int64_t gold = 0;
        int64_t silver = 0;
        int count(std::string_view picture) const;
    };
    BagSight lookInTheBag(std::initializer_list<std::string_view> pictures);
    /// The cells of the open bag's shown page that draw that picture, in the page's order; none while no bag is open.
    static std::vector<Node*> bagCellsShowing(std::string_view picture);

protected:
    std::unique_ptr<Application> makeApplication() override;
    void beforeFrame() override;

private:
    static std::string sessionId();
    /// The classes of what has claimed the finger that is down, in the order they were asked.
    static std::string claimantsOfTheTouch();
    /// Fails the journey when the wait overlay runs out, as it does only for a request that nothing answers.
    void watchTheWaitOverlay();

    std::unique_ptr<sandbox::Server> server_ = std::make_unique<sandbox::Server>();
    std::optional<sandbox::Listeners> listeners_;
    bool connectionsDropped_ = false;
    Weak<GameGc> overlay_;
    std::chrono::microseconds overlaySince_{};
    bool overlayReported_ = false;
    std::string lastTouchTaken_ = "nothing";
    std::string touchBeforeTheLastWindow_ = "nothing";
    size_t windowsOpen_ = 0;
};

}  // namespace nimbo
