#include <functional>

#include "core/data/GameData.h"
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
    Point positionAtInit;
    WindowArguments arguments;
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
        seen_->inContainerAtInit = parent() == windowContainer();
        seen_->positionAtInit = position();
    }
    void receiveForwarded(BuffPacket&) override { ++seen_->forwarded; }
    void reopen(const WindowArguments& arguments) override { seen_->reopened.push_back(arguments); }

private:
    std::shared_ptr<SetUpSeen> seen_;
};

/// A goto and its exit, as other code calls them with the point (12, 34).
struct Goto {
    std::string_view name;
    WindowId id;
    std::function<WorldWindow*()> open;
    void (*close)();
    SetUpOrder order = SetUpOrder::addInitPlace;
    int tab = 0;
    bool placed = true;  ///< Takes the point.
};

void PrintTo(const Goto& row, std::ostream* out) {
    *out << row.name;
}

constexpr Point at{12, 34};

// clang-format off
const std::vector<Goto> gotos{
    {"social", WindowId::social, [] { return gotoSocial(3, at); }, exitSocial, SetUpOrder::addInitPlace, 3},
    {"portrait", WindowId::portrait, [] { return gotoPortrait(at, 2); }, exitPortrait, SetUpOrder::addPlaceInit, 2},
    {"knapsack", WindowId::knapsack, [] { return gotoKnapsack(at, true); }, exitKnapsack, SetUpOrder::addPlaceInit},
    {"mail", WindowId::mail, [] { return gotoMail(at); }, exitMail},
    {"ranking", WindowId::ranking, [] { return gotoRanking(at); }, exitRanking},
    {"shop", WindowId::shop, [] { return gotoShop(at); }, exitShop},
    {"pet", WindowId::pet, [] { return gotoPet(at); }, exitPet},
    {"chat", WindowId::chat, [] { return gotoChat(at); }, exitChat, SetUpOrder::initPlaceAdd},
    {"storage", WindowId::storage, [] { return gotoStorage(at); }, exitStorage},
    {"world map", WindowId::worldMap, [] { return gotoWorldMap(at); }, exitWorldMap},
    {"reinforcement", WindowId::rein, [] { return gotoReinforcement(5); }, exitReinforcement, SetUpOrder::addInitPlace, 5, false},
    {"gemstone", WindowId::gemstone, [] { return gotoGemstone(2, at); }, exitGemstone, SetUpOrder::addInitPlace, 2},
    {"mall", WindowId::shoppingMall, [] { return gotoShoppingMall(at); }, exitShoppingMall},
    {"challenge", WindowId::challenge, [] { return gotoChallenge(at); }, exitChallenge},
    {"team dungeon", WindowId::multiDuplicate, [] { return gotoMultiDuplicate(at); }, exitMultiDuplicate},
    {"dungeon exit", WindowId::duplicateExit, [] { return gotoDuplicateExit(at); }, exitDuplicateExit},
    {"dungeon score", WindowId::duplicateScore, [] { return gotoDuplicateScore(at); }, exitDuplicateScore},
    {"task", WindowId::task, [] { return gotoTask({.type = 1, .id = 7}, at); }, exitTask},
    {"task dialogue", WindowId::taskDialogue, [] { return gotoTaskDialogue(at); }, exitTaskDialogue},
    {"achievements", WindowId::achieve, [] { return gotoAchieve(at); }, exitAchieve},
    {"pet book", WindowId::petBook, [] { return gotoPetBook(1, at); }, exitPetBook, SetUpOrder::addInitPlace, 1},
    {"vip", WindowId::vip, [] { return gotoVip(1, at); }, exitVip, SetUpOrder::addInitPlace, 1},
    {"welfare", WindowId::welfare, [] { return gotoWelfare(at); }, exitWelfare},
    {"check-in", WindowId::checkin, [] { return gotoCheckin(at); }, exitCheckin},
    {"lucky box", WindowId::luckybox, [] { return gotoLuckybox(at); }, exitLuckybox},
    {"treasure", WindowId::treasure, [] { return gotoTreasure({40002, 3, 4, 5}, at); }, exitTreasure},
    {"convoy", WindowId::convoy, [] { return gotoConvoy(at); }, exitConvoy},
    {"merchant", WindowId::businessman, [] { return gotoBusinessman(at); }, exitBusinessman},
    {"exchange", WindowId::exchange, [] { return gotoExchange(2, at); }, exitExchange, SetUpOrder::addInitPlace, 2},
    {"reputation shop", WindowId::reputationShop, [] { return gotoReputationShop(at); }, exitReputationShop},
    {"tower shop", WindowId::dragonTowerShop, [] { return gotoDragonTowerShop(at); }, exitDragonTowerShop},
    {"gift box", WindowId::giftBox, [] { return gotoGifiBox(at); }, exitGiftBox},
    {"quiz", WindowId::answerLayer, [] { return gotoAnswerLayer(at); }, exitAnswerLayer},
    {"bank", WindowId::bank, [] { return gotoBank(at); }, exitBank},
    {"wings", WindowId::wings, [] { return gotoWings(at); }, exitWings},
    {"colosseum", WindowId::colosseum, [] { return gotoColosseum(at); }, exitColosseum, SetUpOrder::initPlaceAdd},
    {"lottery", WindowId::lottery, [] { return gotoLottery(at); }, exitLottery, SetUpOrder::initPlaceAdd},
    {"soul star", WindowId::soulStar, [] { return gotoSoulStar(at); }, exitSoulStar},
    {"pet lottery", WindowId::petLottery, [] { return gotoPetLottery(at); }, exitPetLottery},
    {"flowers", WindowId::sendFlower, [] { return gotoSendFlower(at); }, exitSendFlower},
    {"recharge gift", WindowId::rechargeGift, [] { return gotoRechargeGift(at); }, exitRechargeGift},
    {"multi gift box", WindowId::multiGiftBox, [] { return gotoMultiGiftBox(at); }, exitMultiGiftBox},
    {"daily activity", WindowId::dailyActivity, [] { return gotoDailyActivity(at); }, exitDailyActivity},
    {"daily event", WindowId::dailyEvent, [] { return gotoDailyEvent(at); }, exitDailyEvent},
    {"daily schedule", WindowId::dailySchedule, [] { return gotoDailySchedule(at); }, exitDailySchedule},
    {"adventure helper", WindowId::adventureHelper, [] { return gotoAdventureHelper(at); }, exitAdventureHelper},
    {"rewards", WindowId::rewardRecieve, [] { return gotoRewardRecieve(2, at); }, exitRewardRecieve, SetUpOrder::addInitPlace, 2},
    {"arena", WindowId::arena, [] { return gotoArena(at); }, exitArena},
    {"arena room", WindowId::arenaRoom, [] { return gotoArenaRoom(at); }, exitArenaRoom},
    {"guild tasks", WindowId::consortiaTask, [] { return gotoConsortiaTask(at); }, exitConsortiaTask},
    {"dragon tower", WindowId::dragonTower, [] { return gotoDragonTower(at); }, exitDragonTower},
    {"skill", WindowId::skill, [] { return gotoSkill(at); }, exitSkill, SetUpOrder::addPlaceInit},
    {"tower defence", WindowId::towerDefend, [] { return gotoTowerDefend(); }, exitTowerDefend, SetUpOrder::addInitPlace, 0, false},
    {"silver exchange", WindowId::exchangeSliver, [] { return gotoExchangeSliver(); }, exitExchangeSliver, SetUpOrder::addInitPlace, 0, false},
    {"equipment preview", WindowId::equipPreview, [] { return gotoEquipPreview(at, -140); }, exitEquipPreview, SetUpOrder::addInit, 0, false},
    {"guild", WindowId::consortia, [] { return gotoConsortia(1, at); }, exitConsortia, SetUpOrder::addInit, 1, false},
    {"gold dungeon", WindowId::instanceGold, [] { return gotoInstanceGold(); }, exitInstanceGold, SetUpOrder::addInitPlace, 0, false},
    {"pet details", WindowId::petInfo, [] { return gotoPetInfo(-134, at); }, exitPetInfo},
    {"item details", WindowId::articleInfo, [] { return gotoArticleInfo(-134, at); }, exitArticleInfo},
    {"settings", WindowId::gameOption, [] { return gotoGameOption(); }, exitGameOption, SetUpOrder::addInitPlace, 0, false},
    {"auto-combat", WindowId::hangs, [] { return gotoHangs(); }, exitHangs, SetUpOrder::addInitPlace, 0, false},
    {"gem draw", WindowId::ldStoneView, [] { return gotoLdStoneView(); }, exitLdStoneView, SetUpOrder::addInitPlace, 0, false},
};
// clang-format on

/// Every window is a stub, set up in the order that its row names; what each saw is kept by its id.
class WindowRegistryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const Goto& row : gotos) stub(row.id, row.order);
        stub(WindowId::sevenDayGiftBox, SetUpOrder::addInitPlace);
        enterWorld();
    }

    void stub(WindowId id, SetUpOrder order) {
        WindowRegistry::getInstance().add({.id = id,
                                           .make = [this, id](const WindowArguments& arguments) -> WorldWindow* {
                                               seen[id] = std::make_shared<SetUpSeen>();
                                               return make<StubWindow>(arguments, seen[id]);
                                           },
                                           .setUp = order});
    }

    int windowsOpen() const {
        const GameOtherGui* container = windowContainer();
        return container ? static_cast<int>(container->children().size()) : 0;
    }

    std::map<WindowId, std::shared_ptr<SetUpSeen>> seen;
};

class EveryGoto : public WindowRegistryTest, public testing::WithParamInterface<Goto> {};

TEST_P(EveryGoto, AddsItsWindowUnderItsTagInItsOrderAndItsExitTakesItAway) {
    const Goto& row = GetParam();
    WorldWindow* window = row.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), windowContainer());
    EXPECT_EQ(window->tag(), static_cast<int>(row.id));
    EXPECT_EQ(window->z(), static_cast<int>(row.id));
    EXPECT_TRUE(isWindowOpen(row.id));

    const SetUpSeen& set = *seen.at(row.id);
    EXPECT_EQ(set.arguments.tab, row.tab);
    const bool addedFirst = row.order != SetUpOrder::initPlaceAdd;
    const bool placedFirst = row.order == SetUpOrder::addPlaceInit;
    EXPECT_EQ(set.inContainerAtInit, addedFirst);
    EXPECT_EQ(set.positionAtInit, placedFirst ? at : Point{});
    const bool placedByGoto = row.placed && row.order != SetUpOrder::addInit;
    EXPECT_EQ(window->position(), placedByGoto ? at : Point{});
    EXPECT_EQ(set.arguments.at, row.placed || row.order == SetUpOrder::addInit ? at : Point{});

    row.close();
    EXPECT_FALSE(isWindowOpen(row.id));
    EXPECT_EQ(windowContainer(), nullptr) << "the container goes with its last window";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryGoto, testing::ValuesIn(gotos), [](const auto& info) {
    std::string name(info.param.name);
    std::erase(name, ' ');
    std::erase(name, '-');
    return name;
});

TEST_F(WindowRegistryTest, EveryWindowHasAGoto) {
    std::set<WindowId> covered;
    for (const Goto& row : gotos) covered.insert(row.id);
    covered.insert(WindowId::sevenDayGiftBox);
    std::set<WindowId> all;
    for (int id = 1; id <= 65; ++id) {
        if (id != 14 && id != 29) all.insert(static_cast<WindowId>(id));
    }
    EXPECT_EQ(covered, all);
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
    otherGuiClear();
    EXPECT_EQ(windowContainer(), nullptr);
    EXPECT_FALSE(isWindowOpen(WindowId::mail));
}

TEST_F(WindowRegistryTest, ASecondGotoGivesTheOpenWindowAgainWithTheNewArguments) {
    WorldWindow* first = gotoPetBook(1, at);
    setOtherGuiStatus();
    WorldWindow* second = gotoPetBook(2, {50, 60});
    EXPECT_EQ(second, first);
    EXPECT_EQ(windowsOpen(), 1);
    EXPECT_TRUE(isWindowOpen(WindowId::petBook)) << "the flag is set again";
    EXPECT_EQ(first->position(), (Point{50, 60}));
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
    exitDuplicateExit();
    EXPECT_TRUE(isWindowOpen(WindowId::mail));
    EXPECT_EQ(windowsOpen(), 1);
}

TEST_F(WindowRegistryTest, TheSevenDayGiftBoxLiesOutsideTheContainer) {
    WorldWindow* box = gotoSevenDayGiftBox();
    EXPECT_EQ(gotoSevenDayGiftBox({5, 6}), box);
    EXPECT_EQ(box->position(), (Point{5, 6}));
    gotoMail();
    otherGuiClear();
    EXPECT_NE(worldChild(WorldChild::sevenDayGift), nullptr);
    exitSevenDayGiftBox();
    EXPECT_EQ(worldChild(WorldChild::sevenDayGift), nullptr);
}

TEST_F(WindowRegistryTest, DetailsRepliesOpenOneWindowAndFeedItEachReply) {
    push(1378, Fields().i8(0).i32(5));
    push(1402, Fields().i8(0).i32(5));
    push(1378, Fields().i8(0).i32(6));
    EXPECT_EQ(seen.at(WindowId::articleInfo)->forwarded, 3);
    EXPECT_EQ(windowsOpen(), 1);

    otherGuiClear();
    push(1530, Fields().i32(9));
    EXPECT_EQ(windowContainer(), nullptr) << "pet details open only over another window";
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

    push(1100, Fields().i16(52));
    EXPECT_THAT(takeSent(), testing::Contains(request(1690)));
    push(1690, Fields().i8(2).str("再问"));
    EXPECT_TRUE(isWindowOpen(WindowId::answerLayer)) << "a second quiz opens too";
}

}  // namespace
}  // namespace nimbo
