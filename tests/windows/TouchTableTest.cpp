/*
 * Compares the priority and swallowing that running nodes listen with against tables written out
 * by hand. Three parameterised suites walk the tables of map panels, windows and dialogs: a test
 * shows the HUD, steps, puts up the node under test and reads it through takenBy. Panels and
 * windows are also fed the sample pushes of their row, a panel after it has been read and a window
 * before. Two plain tests cover the HUD with the window container, and two dungeon dialogs. A node
 * that is gone or listens to no touch reads as an empty optional, which equals no Taken.
 */
#include <fmt/format.h>

#include "character/sheet/GamePortraitExt.h"
#include "dungeons/duel/GameArenaLayer.h"
#include "dungeons/gold/GameEventDuplicate_Gold.h"
#include "dungeons/lobby/GameMultiDuplicateExt.h"
#include "dungeons/towerdefence/GameEventDuplicate_TowerDefend.h"
#include "dungeons/towerlevels/GameTowerDefend.h"
#include "dungeons/worldboss/GameWorldBoss.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "equipment/soulstar/GameSoulStarExt.h"
#include "hud/GameQuickEquipment.h"
#include "hud/SmallMap.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "pets/food/GamePetLayerExt.h"
#include "shops/viprecharge/GameVipRecharge.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/TouchPriority.h"
#include "world/MapInfo.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

// Who hears a touch first, and whether those after it hear it too, for every panel of a map, every window and the
// layers of the world that decide whether the HUD beneath still answers. The figures are what each is meant to take,
// written out; the objects are read as the game has made them.

namespace nimbo {
namespace {

struct Taken {
    int priority = 0;
    bool swallows = false;

    // Both fields count, so a row with the right priority and the wrong swallowing still fails.
    bool operator==(const Taken&) const = default;
};

// GoogleTest finds this overload through the type's namespace and uses it for the values of a
// failed comparison, also inside the optional that takenBy returns. Without it the message would
// show raw bytes.
void PrintTo(const Taken& taken, std::ostream* out) {
    *out << "priority " << taken.priority << (taken.swallows ? ", swallowing" : ", not swallowing");
}

/// What a running node takes: nothing, when it listens to no touch.
std::optional<Taken> takenBy(const Node* node) {
    // A window or panel that has gone leaves its Weak empty, and the null ends here as an empty
    // optional: the comparison fails with a message instead of reading a dead node.
    if (!node || !node->listensForTouches()) return std::nullopt;
    return Taken{node->touchRule().priority, node->touchRule().swallows};
}

// claims and shields are heard at the same priority and differ only in whether those after them
// still get the touch; modal swallows too, but at the priority of dialogs.
constexpr Taken claims{priority::window, false};
constexpr Taken shields{priority::window, true};
constexpr Taken modal{priority::dialog, true};

class TouchTableTest : public HudTest {};

struct PanelTouch {
    int8_t mapType;
    Taken panel;
    /// The end that the server's last push brings over the panel, where it has one.
    std::optional<Taken> result = {};
    // Null where the map has no end to check; the test then only pushes the samples. A row that
    // sets this needs a result as well, since an empty one would demand an end that listens to no
    // touch.
    Node* (*findResult)() = nullptr;
};

// An int8_t streams as a character, so it is widened to print as a number.
void PrintTo(const PanelTouch& row, std::ostream* out) {
    *out << "map type " << int{row.mapType};
}

class EveryMapPanel : public TouchTableTest, public testing::WithParamInterface<PanelTouch> {};

TEST_P(EveryMapPanel, TakesTouchesAsItIsMeantToAndLeavesTheHudItsOwn) {
    const PanelTouch& expected = GetParam();
    showHud({.mapType = expected.mapType});
    step();
    const auto& makePanel = worldPlugins().instancePanels[expected.mapType];
    ASSERT_TRUE(makePanel);
    Weak<Node> panel = addToWorld(makePanel(), WorldChild::instanceHud);
    step();
    EXPECT_EQ(takenBy(panel.get()), expected.panel);
    // The small map in the corner, which the panel lies over, still opens the world map.
    tap(hud().smallMap());
    EXPECT_TRUE(isWindowOpen(WindowId::worldMap)) << "the small map answers over the panel";
    // The tap has opened the world map. It is cleared away so that the pushes below meet the panel
    // without a window left over from the first half of the test.
    otherGuiClear();
    step();

    // The iterator found here is compared with the end taken from a second call, so panelRows()
    // has to hand out the same container both times. A map type without sample pushes stops the
    // test at the assertion.
    const auto samples = std::ranges::find(panelRows(), expected.mapType, &PanelRow::mapType);
    ASSERT_NE(samples, panelRows().end());
    pushAll(samples->samples);
    settle();
    if (expected.findResult) {
        Node* result = expected.findResult();
        ASSERT_NE(result, nullptr) << "the end shows";
        EXPECT_EQ(takenBy(result), expected.result);
    }
}

// The casts give the lambdas the exact return type Node*: a captureless lambda converts to the
// function pointer findResult only when the types match, and a pointer to a derived class would
// not do.
const PanelTouch panelTouches[] = {
    {MapInfoStruct::brawl, claims},
    {MapInfoStruct::towerDefence, claims, modal, [] { return (Node*)findNode<GameEventDuplicate_TowerDefendExt>(); }},
    // Claims only what bursts a bubble, and keeps it from walking the role there.
    {MapInfoStruct::giftBubble, {priority::panel, true}},
    {MapInfoStruct::fallingTreasure, {priority::panel, false}},
    {MapInfoStruct::gold, claims, modal, [] { return (Node*)findNode<GameEventDuplicate_GoldExt>(); }},
    {MapInfoStruct::worldBoss, claims, modal, [] { return (Node*)findNode<GameWorldBossExt>(); }},
    {MapInfoStruct::duel, claims, modal, [] { return (Node*)findNode<GameArenaLayerExt>(); }},
};

// The map type becomes part of the test's name, and names within a suite must differ, so a map
// type can have only one row.
INSTANTIATE_TEST_SUITE_P(Table, EveryMapPanel, testing::ValuesIn(panelTouches),
                         [](const auto& info) { return fmt::format("mapType{}", int{info.param.mapType}); });

struct WindowTouch {
    WindowId id;
    Taken window;
};

void PrintTo(const WindowTouch& row, std::ostream* out) {
    *out << "window " << static_cast<int>(row.id);
}

class EveryWindow : public TouchTableTest, public testing::WithParamInterface<WindowTouch> {};

// The window is read after its sample pushes have settled, so the figures are those of a filled
// window. If a push closed it, the Weak is empty and the comparison fails.
TEST_P(EveryWindow, TakesTouchesAsItIsMeantTo) {
    const WindowTouch& expected = GetParam();
    showHud({.mapType = 0});
    step();
    const auto row = std::ranges::find(windowRows(), expected.id, &WindowRow::id);
    ASSERT_NE(row, windowRows().end());
    Weak<WorldWindow> window = openRow(*row);
    ASSERT_NE(window.get(), nullptr);
    pushAll(row->samples);
    settle();
    EXPECT_EQ(takenBy(window.get()), expected.window);
}

// A smaller figure stands higher: priority::window - 4 is heard before priority::window. An id
// listed here also needs an entry in windowRows(), or its test stops before opening anything.
const WindowTouch windowTouches[] = {
    {WindowId::social, claims},
    {WindowId::portrait, claims},
    {WindowId::knapsack, claims},
    {WindowId::mail, claims},
    {WindowId::ranking, claims},
    {WindowId::shop, claims},
    {WindowId::chat, claims},
    {WindowId::storage, claims},
    {WindowId::worldMap, claims},
    {WindowId::gemstone, shields},
    {WindowId::shoppingMall, shields},
    {WindowId::challenge, claims},
    {WindowId::multiDuplicate, claims},
    {WindowId::duplicateExit, modal},
    {WindowId::duplicateScore, claims},
    {WindowId::task, claims},
    // The quest dialogue stands over the NPC's box and still lets what lies beneath it answer.
    {WindowId::taskDialogue, {priority::window - 3, false}},
    {WindowId::achieve, claims},
    {WindowId::vip, claims},
    {WindowId::welfare, claims},
    {WindowId::checkin, claims},
    {WindowId::luckybox, claims},
    {WindowId::treasure, claims},
    {WindowId::convoy, claims},
    {WindowId::businessman, shields},
    {WindowId::exchange, claims},
    {WindowId::reputationShop, claims},
    {WindowId::dragonTowerShop, claims},
    {WindowId::giftBox, claims},
    {WindowId::bank, claims},
    {WindowId::wings, shields},
    {WindowId::colosseum, shields},
    {WindowId::lottery, shields},
    {WindowId::soulStar, shields},
    {WindowId::petLottery, shields},
    {WindowId::sendFlower, shields},
    {WindowId::rechargeGift, shields},
    {WindowId::multiGiftBox, shields},
    {WindowId::sevenDayGiftBox, {priority::reconnect, true}},
    {WindowId::dailyActivity, claims},
    {WindowId::dailyEvent, claims},
    {WindowId::dailySchedule, claims},
    {WindowId::adventureHelper, claims},
    {WindowId::rewardRecieve, claims},
    {WindowId::arena, claims},
    {WindowId::arenaRoom, claims},
    {WindowId::consortiaTask, modal},
    {WindowId::dragonTower, claims},
    {WindowId::skill, shields},
    {WindowId::towerDefend, claims},
    {WindowId::exchangeSliver, shields},
    // The item and pet windows open four above the window that asked for them; the pet's layer sits as a dialog's.
    {WindowId::equipPreview, {priority::window - 4, true}},
    {WindowId::articleInfo, {priority::window - 4, true}},
    {WindowId::petInfo, modal},
    {WindowId::consortia, shields},
    {WindowId::instanceGold, shields},
    {WindowId::ldStoneView, shields},
};

INSTANTIATE_TEST_SUITE_P(Table, EveryWindow, testing::ValuesIn(windowTouches),
                         [](const auto& info) { return fmt::format("window{}", static_cast<int>(info.param.id)); });

TEST_F(TouchTableTest, TheHudHidesNoTouchAndTheWindowContainerShieldsIt) {
    showHud({.mapType = 0});
    step();
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(takenBy(&hud()), (Taken{priority::panel, false}));
    // By the table above the treasure window itself only claims its touches, so the swallowing
    // expected below is the container's own doing.
    openRow(*std::ranges::find(windowRows(), WindowId::treasure, &WindowRow::id));
    step();
    EXPECT_EQ(takenBy(windowContainer()), shields);
}

TEST_F(TouchTableTest, TheDialogsOfTheDungeonWindowsAreModal) {
    showHud({.mapType = 0});
    step();
    // std::function accepts lambdas that return pointers to derived classes, so no casts or return
    // types are needed here, unlike in the tables of plain function pointers.
    const std::function<Node*()> dialogs[] = {[] { return make<GameMultiDuplicateExt>(); },
                                              [] { return make<GameTowerDefendExt>(LevelData{.monsterPortrait = 1}); }};
    for (const auto& makeDialog : dialogs) {
        Node* dialog = scene().add(makeDialog());
        step();
        EXPECT_EQ(takenBy(dialog), modal);
    }
}

struct DialogTouch {
    // Serves as the test's name too, so it has to be unique and made of letters, digits or
    // underscores. The view does not own its text; the rows use literals, which outlive it.
    std::string_view name;
    Node* (*make)();
    Taken dialog;
};

void PrintTo(const DialogTouch& row, std::ostream* out) {
    *out << row.name;
}

class EveryDialog : public TouchTableTest, public testing::WithParamInterface<DialogTouch> {};

TEST_P(EveryDialog, TakesTouchesAsItIsMeantTo) {
    showHud({.mapType = 0});
    step();
    Node* dialog = scene().add(GetParam().make());
    step();
    EXPECT_EQ(takenBy(dialog), GetParam().dialog);
}

// The return type is spelled out because the pointer make takes only a lambda that returns exactly
// Node*. The whisper window is given its priority as an argument, so its row expects the same
// priority::scene that it passes in. The gem draw's result sits one step ahead of the other
// dialogs.
const DialogTouch dialogTouches[] = {
    {"wornItemMenu", []() -> Node* { return make<GamePortraitExt>(); }, modal},
    {"soulStarStore", []() -> Node* { return make<GameSoulStarExt>(); }, modal},
    {"petFoodPicker", []() -> Node* { return make<GamePetLayerExt>(); }, modal},
    {"rechargeAmounts", []() -> Node* { return make<GameVipRecharge>(); }, modal},
    {"gemDrawResult", []() -> Node* { return make<GemdrawExt>(GemDrawResult{}); }, {priority::dialog - 1, true}},
    {"dungeonStory", []() -> Node* { return make<GameInstanceDialogue>(); }, shields},
    {"quickEquip", []() -> Node* { return make<GameQuickEquipment>(Garbage{}, [](int32_t) {}); }, claims},
    {"whisper", []() -> Node* { return make<GamePrivateChat>(7, "路人", priority::scene); }, {priority::scene, true}},
};

INSTANTIATE_TEST_SUITE_P(Table, EveryDialog, testing::ValuesIn(dialogTouches),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nimbo
