/*
 * Replaces the maker in each registered descriptor with one that builds a stub, then opens windows
 * by id, by goto function and by server message. Each stub writes what happens to it into a record
 * shared with the fixture, so the record can be read after the window has gone. The rest of each
 * descriptor stays in force, so set-up order, opening tab and placement are the game's own
 * behaviour. The makers have to be swapped before the first window opens.
 */
#include <fmt/format.h>

#include "core/data/GameData.h"
#include "engine/draw/Pages.h"
#include "world/WindowReplies.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// What a window saw of its own set-up.
struct SetUpSeen {
    bool inContainerAtInit = false;
    // Stays at the origin if gameInit ran before the window was placed.
    Point positionAtInit;
    // What the window was built with; a later goto to the open window adds to `reopened` and
    // leaves this alone.
    WindowArguments arguments;
    // Counts the packets handed to the window, including the one that caused it to open.
    int forwarded = 0;
    std::vector<WindowArguments> reopened;
};

/// Stands in for every window, and keeps what it saw where the test can read it after the window has gone.
class StubWindow : public WorldWindow {
public:
    StubWindow(const WindowArguments& arguments, std::shared_ptr<SetUpSeen> seen) : seen_(std::move(seen)) {
        seen_->arguments = arguments;
    }
    void gameInit() override {
        // Two null pointers would also compare equal, so a false result for a window not yet added
        // means that the container already existed.
        seen_->inContainerAtInit = parent() == windowContainer();
        seen_->positionAtInit = position();
    }
    void receiveForwarded(BuffPacket&) override { ++seen_->forwarded; }
    void reopen(const WindowArguments& arguments) override { seen_->reopened.push_back(arguments); }

private:
    std::shared_ptr<SetUpSeen> seen_;
};

// Differs from the origin in both coordinates, so a window that was placed can be told from one
// that was not.
constexpr Point at{12, 34};

/// Every window that the wired game registers, each built as a stub that keeps what it saw; the rest of each descriptor
/// is the game's own.
class WindowRegistryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        WindowRegistry& registry = WindowRegistry::getInstance();
        for (const WindowId id : registry.registered()) {
            // Works on a copy, so that all fields but `make` carry over when it is added back
            // under the same id.
            WindowDescriptor descriptor = *registry.find(id);
            descriptor.make = [this, id](const WindowArguments& arguments) -> WorldWindow* {
                // Each build starts a new record, so `seen` speaks of the latest window built for
                // an id. The lambda holds the fixture's pointer and may run only while the fixture
                // lives.
                seen[id] = std::make_shared<SetUpSeen>();
                return make<StubWindow>(arguments, seen[id]);
            };
            registry.add(std::move(descriptor));
        }
        enterWorld();
    }

    int windowsOpen() const {
        const GameOtherGui* container = windowContainer();
        return container ? static_cast<int>(container->children().size()) : 0;
    }

    // Has no entry for a window that was never built; `at` then throws, which fails the test.
    std::map<WindowId, std::shared_ptr<SetUpSeen>> seen;
};

TEST_F(WindowRegistryTest, EveryDescriptorSetsItsWindowUpInItsOrderUnderItsTagAndClosingTakesItAway) {
    const WindowRegistry& registry = WindowRegistry::getInstance();
    for (const WindowId id : registry.registered()) {
        if (id == WindowId::sevenDayGiftBox) continue;  // outside the container, below
        const WindowDescriptor& descriptor = *registry.find(id);
        SCOPED_TRACE(fmt::format("window {}", static_cast<int>(id)));
        WorldWindow* window = openWindow(id, {.at = at, .tab = 3});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parent(), windowContainer());
        EXPECT_EQ(window->tag(), static_cast<int>(id));
        EXPECT_EQ(window->z(), static_cast<int>(id));
        EXPECT_TRUE(isWindowOpen(id));

        const SetUpSeen& set = *seen.at(id);
        // A descriptor's opening tab wins over the 3 passed in. Without such a function, or when
        // it returns no value, the 3 stands.
        EXPECT_EQ(set.arguments.tab, descriptor.openingTab ? descriptor.openingTab().value_or(3) : 3);
        EXPECT_EQ(set.arguments.at, at);
        // With addPlaceInit, gameInit sees the container and (12, 34). With initPlaceAdd it sees
        // neither, yet the window ends at (12, 34). With addInit it sees the container, and the
        // window stays at the origin because it is never placed.
        const SetUpOrder order = descriptor.setUp;
        EXPECT_EQ(set.inContainerAtInit, order != SetUpOrder::initPlaceAdd);
        EXPECT_EQ(set.positionAtInit, order == SetUpOrder::addPlaceInit ? at : Point{});
        EXPECT_EQ(window->position(), order == SetUpOrder::addInit ? Point{} : at);

        closeWindow(id);
        EXPECT_FALSE(isWindowOpen(id));
        EXPECT_EQ(windowContainer(), nullptr) << "the container goes with its last window";
    }
}

TEST_F(WindowRegistryTest, EveryWindowIsRegisteredByItsFeature) {
    const std::vector<WindowId> registered = WindowRegistry::getInstance().registered();
    const std::set<WindowId> covered(registered.begin(), registered.end());
    std::set<WindowId> all;
    for (int id = 1; id <= 65; ++id) {
        // Leaves 62 of the 65 ids. Comparing whole sets catches a window that is registered
        // without being listed here as well as one that is missing.
        if (id != 7 && id != 14 && id != 29) all.insert(static_cast<WindowId>(id));
    }
    EXPECT_EQ(covered, all);
}

TEST_F(WindowRegistryTest, AGotoHandsItsWindowWhatItIsGiven) {
    gotoTask({.type = 1, .id = 7}, at);
    EXPECT_EQ(seen.at(WindowId::task)->arguments.task.id, 7);
    // Neighbouring values differ, so a row of 4 shows that no field was shifted on the way.
    gotoTreasure({40002, 3, 4, 5}, at);
    EXPECT_EQ(seen.at(WindowId::treasure)->arguments.treasure.row, 4);
    gotoKnapsack(at, true);
    EXPECT_TRUE(seen.at(WindowId::knapsack)->arguments.implant);
    gotoEquipPreview(at, -140);
    EXPECT_EQ(seen.at(WindowId::equipPreview)->arguments.priority, -140);
    gotoReinforcement(5);
    EXPECT_EQ(seen.at(WindowId::rein)->arguments.tab, 5);
    EXPECT_EQ(findWindow(WindowId::rein)->position(), Point{}) << "the enhancement window takes no point";
    gotoExchange(2, at);
    EXPECT_EQ(seen.at(WindowId::exchange)->arguments.tab, 2);
}

TEST_F(WindowRegistryTest, TheDungeonResultClearsTheTargetAsItOpens) {
    GameData& data = GameData::getInstance();
    // A target is chosen beforehand so that the cleared state cannot be mere default. The stub
    // touches no game data, so the clearing does not depend on the window's own code.
    data.selectID = 12;
    data.selectStatus = true;
    gotoDuplicateScore(at);
    EXPECT_EQ(data.selectID, GameData::noTarget);
    EXPECT_FALSE(data.selectStatus);
}

TEST_F(WindowRegistryTest, TheContainerStaysWhileAWindowIsInItAndItsFlagsGoWithIt) {
    gotoKnapsack({}, false);
    gotoStorage();
    EXPECT_EQ(windowsOpen(), 2);
    exitStorage();
    EXPECT_EQ(windowsOpen(), 1);
    EXPECT_TRUE(isWindowOpen(WindowId::knapsack));
    exitKnapsack();
    EXPECT_EQ(windowContainer(), nullptr);

    gotoMail();
    // Takes the container away with the mail still in it, and the mail must then no longer count
    // as open.
    otherGuiClear();
    EXPECT_EQ(windowContainer(), nullptr);
    EXPECT_FALSE(isWindowOpen(WindowId::mail));
}

/// What the windows' many small blocks leave free in the heap goes back to the system at rest: once the last window
/// has closed, not while one is open, and once a map has loaded.
TEST_F(WindowRegistryTest, TheHeapsFreeMemoryGoesBackOnceTheLastWindowHasClosedAndAMapHasLoaded) {
    gotoKnapsack({}, false);
    gotoStorage();
    step();
    // Entering the world may already have raised the count, so the checks are relative: unchanged
    // after the first close, one more after the last, two more after the map.
    const uint32_t before = freeMemoryGivenBack();
    exitStorage();
    step(2);
    EXPECT_EQ(freeMemoryGivenBack(), before) << "the bag is still open";
    exitKnapsack();
    step(2);
    EXPECT_EQ(freeMemoryGivenBack(), before + 1);
    loadMap(town);
    EXPECT_EQ(freeMemoryGivenBack(), before + 2);
}

TEST_F(WindowRegistryTest, ASecondGotoGivesTheOpenWindowAgainWithTheNewArguments) {
    WorldWindow* first = gotoPetBook(1, at);
    // Resets the open flags while the window stays, so the flag checked below must come from the
    // second goto.
    setOtherGuiStatus();
    WorldWindow* second = gotoPetBook(2, {50, 60});
    EXPECT_EQ(second, first);
    EXPECT_EQ(windowsOpen(), 1);
    EXPECT_TRUE(isWindowOpen(WindowId::petBook)) << "the flag is set again";
    EXPECT_EQ(first->position(), (Point{50, 60}));
    // Tab 1 went to the constructor and tab 2 to `reopen`, which shows that the same window was
    // given the new arguments rather than built anew.
    const SetUpSeen& set = *seen.at(WindowId::petBook);
    ASSERT_EQ(set.reopened.size(), 1u);
    EXPECT_EQ(set.reopened[0].tab, 2);
    EXPECT_EQ(set.arguments.tab, 1) << "built once";

    // A window that lays itself out keeps its place; the point is its own to read.
    WorldWindow* preview = gotoEquipPreview(at, -140);
    gotoEquipPreview({70, 80}, -140);
    EXPECT_EQ(preview->position(), Point{});
    EXPECT_EQ(seen.at(WindowId::equipPreview)->reopened.at(0).at, (Point{70, 80}));

    exitPetBook();
    exitEquipPreview();
    EXPECT_EQ(windowContainer(), nullptr) << "one exit each takes them away";
}

TEST_F(WindowRegistryTest, ADungeonExitThatIsNotOpenTouchesNothing) {
    gotoMail();
    // The open mail is the witness: an exit for a window that is not there must neither close
    // another one nor take the container away.
    exitDuplicateExit();
    EXPECT_TRUE(isWindowOpen(WindowId::mail));
    EXPECT_EQ(windowsOpen(), 1);
}

TEST_F(WindowRegistryTest, TheSevenDayGiftBoxLiesOutsideTheContainer) {
    WorldWindow* box = gotoSevenDayGiftBox();
    EXPECT_EQ(gotoSevenDayGiftBox({5, 6}), box);
    EXPECT_EQ(box->position(), (Point{5, 6}));
    gotoMail();
    // Clears the container's windows only. The box hangs directly in the world, so it survives
    // this and needs its own exit.
    otherGuiClear();
    EXPECT_NE(worldChild(WorldChild::sevenDayGift), nullptr);
    exitSevenDayGiftBox();
    EXPECT_EQ(worldChild(WorldChild::sevenDayGift), nullptr);
}

TEST_F(WindowRegistryTest, DetailsRepliesOpenOneWindowAndFeedItEachReply) {
    // Messages 1378 and 1402 share one window: the first reply opens it, and all three are
    // forwarded to it.
    push(1378, Fields().i8(0).i32(5));
    push(1402, Fields().i8(0).i32(5));
    push(1378, Fields().i8(0).i32(6));
    EXPECT_EQ(seen.at(WindowId::articleInfo)->forwarded, 3);
    EXPECT_EQ(windowsOpen(), 1);

    otherGuiClear();
    push(1530, Fields().i32(9));
    EXPECT_EQ(windowContainer(), nullptr) << "pet details open only over another window";
    // The mail supplies the window that pet details need beneath them. The first 1530 then opens
    // petInfo and the second feeds it, giving two forwarded replies and two windows in all.
    gotoMail();
    push(1530, Fields().i32(9));
    push(1530, Fields().i32(9));
    EXPECT_EQ(seen.at(WindowId::petInfo)->forwarded, 2);
    EXPECT_EQ(windowsOpen(), 2);
}

TEST_F(WindowRegistryTest, EveryQuizOfTheServerOpensTheQuizWindow) {
    push(1690, Fields().i8(1).str("问"));
    ASSERT_TRUE(isWindowOpen(WindowId::answerLayer));
    EXPECT_EQ(seen.at(WindowId::answerLayer)->forwarded, 1);
    exitAnswerLayer();

    // Screen 52 opens no window itself; it sends request 1690, and the quiz window appears only
    // when that reply arrives.
    push(1100, Fields().i16(52));
    EXPECT_THAT(takeSent(), testing::Contains(request(1690)));
    push(1690, Fields().i8(2).str("再问"));
    EXPECT_TRUE(isWindowOpen(WindowId::answerLayer)) << "a second quiz opens too";
}

}  // namespace
}  // namespace nimbo
