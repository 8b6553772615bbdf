#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/WorldRecords.h"
#include "sandbox/server/Server.h"
#include "support/engine/EngineTest.h"
#include "support/game/Messages.h"
#include "support/game/OpenWindow.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

/// The wired game on an empty scene, with the test as its server: no socket, no thread, and time only as it is stepped.
///
///     scene().add(make<GameKnapsack>());
///     push(1234, Fields().i16(48).i16(12));
///     tapText("整理");
///     EXPECT_THAT(takeSent(), ElementsAre(request(1373)));
class GameTest : public EngineTest {
public:
    GameTest();
    ~GameTest() override;

    /// Starts anew as the player does, from the launch, still without sockets. So does every later `restart`.
    void launchGame();
    /// Switches to a new scene with that node as its screen, the child with tag 0.
    template <class Screen>
    Screen* showScreen(Screen* screen) {
        showInNewScene(screen);
        return screen;
    }

    /// A bare world layer for windows to open in through the registry, as the screen of a new scene: the data store
    /// takes it for the world's screen with no world behind it, so `gameWorld()` stays null; it holds `own` as the own
    /// player's record, and the sprite layer holds his role.
    Node* showStandInWorld(const MemberOfPlayer& own = standInPlayer());
    /// The own player of the stand-in world, unless a test names another: level 30, in his first looks.
    static MemberOfPlayer standInPlayer() {
        return {.playerId = 7, .nickname = "云游", .weapon = 1, .body = 1, .hair = 1, .face = 1, .level = 30};
    }

    /// Opens the window of that id through the registry, as its goto does, in the stand-in world when no world is on
    /// show, and gives it as its class. The test fails where the id opens nothing or a window of another class.
    ///
    ///     auto* mail = openWindowAs<GameMail>(WindowId::mail);
    template <class W>
    W* openWindowAs(WindowId id, const WindowArguments& arguments = {}, Opening opening = Opening::quietly) {
        standInUnlessInAWorld();
        return nimbo::openWindowAs<W>(id, arguments, opening);
    }

    /// Sends a reply through the dispatcher, in the one frame that this steps. As on the wire, an empty one is dropped.
    void push(int id, const Fields& fields);
    void push(int id, std::string_view written) { push(id, hex(written)); }
    /// A reply with the error flag.
    void pushFailure(int id);
    /// Several in one frame.
    void pushAll(const std::vector<sandbox::Reply>& replies);

    /// Oldest first, since the last `takeSent`.
    const std::vector<Sent>& sent() const;
    std::vector<Sent> sent(int id) const;
    std::vector<int> sentIds() const;
    std::vector<std::string> sentCommands() const;
    /// When there is none the test fails.
    Sent lastSent() const;
    Sent lastSent(int id) const;
    /// What `sent` gives, which is then forgotten.
    std::vector<Sent> takeSent();

    /// The servers that the link turned to, oldest first: "http://127.0.0.1:8000", "tcp://127.0.0.1:8001".
    const std::vector<std::string>& connections() const;
    void refuseSockets(bool refuse = true);

    /// From now on the sandbox answers too, a frame after each request, and its time moves with the game's. Requests
    /// are still recorded and `push` still works; `server().on.message(...)` scripts an answer.
    void useSandbox(bool use = true);
    sandbox::Server& server();
    /// The sandbox's side of the session that the game holds: `session().state<sandbox::Bag>()`.
    sandbox::Session& session();
    /// What the sandbox has sent the game since the last call, oldest first.
    std::vector<sandbox::Reply> takeSandboxReplies();
    /// Steps until a frame passes in which the game sends nothing.
    void settle();

    /// The reply that the wait overlay is up for.
    std::optional<int> awaitedReply() const;
    /// The messages in the pop-up queue, front first, whether shown yet or not.
    std::vector<std::string> popUps() const;

protected:
    std::unique_ptr<Application> makeApplication() override;
    void beforeFrame() override;

private:
    void standInUnlessInAWorld();
    struct Link;

    void showInNewScene(Node* screen);

    std::unique_ptr<Link> link_;
    bool fromLaunch_ = false;
};

}  // namespace nimbo
