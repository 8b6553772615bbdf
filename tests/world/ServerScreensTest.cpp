/*
 * Pushes message 1100 with a 16-bit screen id into an entered world and checks what follows: the
 * windows in the container, the requests sent, the reply awaited and the opening requests made. A
 * table of rows feeds one parameterised test, while ids without a row and ids with other effects
 * have tests of their own. Bare windows are registered before the world is entered, and their
 * opening requests go into a static list instead of being sent. That list outlives a single test,
 * so set-up empties it.
 */
#include <optional>

#include "core/data/GameData.h"
#include "widgets/popup/GameGc.h"
#include "world/WindowReplies.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using enum WindowId;

/// A screen id of the server, what it opens beside the mail window that was open, and what it asks for: by itself,
/// or as a player would open its one window, by what that window's descriptor asks for on opening.
struct Screen {
    int16_t id;
    std::vector<WindowId> opens;
    // When false, the mail window opened before the push must still be there, so the test adds it
    // to the expected windows.
    bool closesAll;
    std::vector<Sent> sent = {};
    std::optional<int> awaits = std::nullopt;
    // When set, the recorded opening requests must equal `opens`; otherwise none may have been
    // recorded.
    bool asksOnOpening = false;
};

/// A screen that closes every window and opens that one as a player would.
Screen openedAsByAPlayer(int16_t id, WindowId window) {
    // `sent` and `awaits` keep their empty defaults, because the registered request only records
    // the id.
    return {.id = id, .opens = {window}, .closesAll = true, .asksOnOpening = true};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screen.
void PrintTo(const Screen& row, std::ostream* out) {
    *out << "screen " << row.id;
}

// clang-format off
const std::vector<Screen> screens{
    {4, {shop, knapsack}, false},
    {5, {storage, knapsack}, false},
    {7, {shoppingMall}, false},
    {10, {taskDialogue}, true},
    {11, {lottery}, false},
    {12, {convoy}, false},
    {13, {businessman}, false},
    {15, {duplicateScore}, true},
    {16, {sendFlower}, false},
    openedAsByAPlayer(17, colosseum),
    {19, {towerDefend}, false},
    {20, {multiGiftBox}, false},
    {22, {rein}, true}, {23, {rein}, true}, {25, {rein}, true}, {29, {rein}, true}, {33, {rein}, true},
    {24, {portrait}, true}, {45, {portrait}, true}, {46, {portrait}, true},
    {26, {gemstone}, true}, {27, {gemstone}, true}, {28, {gemstone}, true}, {47, {gemstone}, true},
    {30, {skill}, true},
    openedAsByAPlayer(31, petBook),
    {32, {petBook}, true},
    {34, {rewardRecieve}, true}, {44, {rewardRecieve}, true}, {50, {rewardRecieve}, true},
    openedAsByAPlayer(35, wings),
    openedAsByAPlayer(36, exchangeSliver),
    openedAsByAPlayer(37, social),
    openedAsByAPlayer(38, challenge),
    openedAsByAPlayer(39, exchange),
    openedAsByAPlayer(40, luckybox),
    {41, {instanceGold}, true},
    openedAsByAPlayer(42, ldStoneView),
    openedAsByAPlayer(43, multiDuplicate),
    openedAsByAPlayer(48, rechargeGift),
    openedAsByAPlayer(51, giftBox),
    {52, {}, true, {request(1690)}, 1690},
    {53, {arena}, true},
    {54, {arenaRoom}, true},
    {55, {consortiaTask}, true, {request(1847)}, 1847},
    openedAsByAPlayer(56, dragonTower),
};
// clang-format on

/// The windows whose opening request was made, in turn.
std::vector<WindowId>& askedOnOpening() {
    static std::vector<WindowId> asked;
    return asked;
}

// Relies on a window's tag being its id. No container means no window is open, which gives an
// empty list.
std::vector<WindowId> openWindows() {
    std::vector<WindowId> ids;
    if (const GameOtherGui* container = windowContainer()) {
        for (const auto& child : container->children()) ids.push_back(static_cast<WindowId>(child->tag()));
    }
    return ids;
}

/// Every window a bare one, whose opening request only notes that it was made.
class ServerScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (int id = 1; id <= 65; ++id) {
            // The id is captured by value, since the request runs long after the loop has moved
            // on.
            WindowRegistry::getInstance().add(
                {.id = static_cast<WindowId>(id),
                 .make = [](const WindowArguments&) { return make<WorldWindow>(); },
                 .request = [id](const WindowArguments&) { askedOnOpening().push_back(static_cast<WindowId>(id)); }});
        }
        askedOnOpening().clear();
        enterWorld();
        // Drops whatever entering the world sent, so that a test compares only what its own
        // messages cause.
        takeSent();
    }
};

class EveryScreen : public ServerScreensTest, public testing::WithParamInterface<Screen> {};

TEST_P(EveryScreen, OpensItsWindowsAndAsksForWhatFillsThem) {
    const Screen& row = GetParam();
    gotoMail();
    push(1100, Fields().i16(row.id));

    // Screen 4 keeps the mail, so mail, shop and knapsack are expected; screen 10 closes all,
    // which leaves taskDialogue alone. Both lists are sorted because the order of the container's
    // children is not under test.
    std::vector<WindowId> expected = row.opens;
    if (!row.closesAll) expected.insert(expected.begin(), mail);
    std::vector<WindowId> shown = openWindows();
    std::ranges::sort(shown);
    std::ranges::sort(expected);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(takeSent(), row.sent);
    EXPECT_EQ(awaitedReply(), row.awaits);
    // The earlier gotoMail must not show up here either: a goto by itself makes no opening
    // request.
    EXPECT_EQ(askedOnOpening(), row.asksOnOpening ? row.opens : std::vector<WindowId>{});
}

// The id becomes the test's name, as in screen17, so no two rows may share an id.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, testing::ValuesIn(screens),
                         [](const auto& info) { return fmt::format("screen{}", info.param.id); });

TEST_F(ServerScreensTest, IdsWithoutARowChangeNothing) {
    // 300 also guards the width of the id: cut to one byte it would be 44, which has a row and
    // would replace the mail.
    for (const int16_t id : {0, 1, 2, 6, 8, 9, 49, 57, 300, -1}) {
        gotoMail();
        push(1100, Fields().i16(id));
        EXPECT_EQ(openWindows(), std::vector<WindowId>{mail}) << "screen " << id;
        // Each id starts from a cleared container, so one that opened something could not affect
        // the next.
        otherGuiClear();
    }
    EXPECT_THAT(takeSent(), testing::IsEmpty());
}

TEST_F(ServerScreensTest, TheMallIsRefreshedWhileOpenAndTheGuildTasksAreNotOpenedTwice) {
    push(1100, Fields().i16(7));
    push(1100, Fields().i16(7));
    EXPECT_EQ(openWindows(), std::vector<WindowId>{shoppingMall});

    // Screen 55 closes every window, so the mall from the first half is gone. The first request is
    // taken out of the way, which leaves only what the second push sends.
    push(1100, Fields().i16(55));
    takeSent();
    push(1100, Fields().i16(55));
    EXPECT_EQ(openWindows(), std::vector<WindowId>{consortiaTask});
    EXPECT_THAT(takeSent(), testing::IsEmpty());
}

TEST_F(ServerScreensTest, TheWaitOverlayGoesUnlessTheSkillWindowIsLearning) {
    // The overlay goes up first, as an empty awaited reply would prove nothing in a world that was
    // not waiting.
    GameGc::show(1211);
    push(1100, Fields().i16(3));
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(ServerScreensTest, DroppingTheTargetLeavesTheSelectionUnacted) {
    GameData::getInstance().selectStatus = true;
    push(1100, Fields().i16(14));
    EXPECT_FALSE(GameData::getInstance().selectStatus);
}

}  // namespace
}  // namespace nimbo
