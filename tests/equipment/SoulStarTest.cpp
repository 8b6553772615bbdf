/*
 * Drives the soul star window with simulated touches and checks where the stars end up and which
 * layer lies over the window. No test here pushes a reply: the nine stars are there as soon as the
 * window opens, and a move between bag and ring is checked in the window's own two lists right
 * after the drop. Most checks come in pairs, one on the star records and one on the picture in the
 * cell, because a move has to change both. Each test opens the window itself through the fixture,
 * whose player record supplies the money on show.
 */
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/wire/MessageIds.h"
#include "equipment/soulstar/GameSoulStar.h"
#include "equipment/soulstar/GameSoulStarExt.h"
#include "support/engine/Find.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::IsEmpty;

class SoulStarTest : public WindowTest<GameSoulStar> {
protected:
    // The first test looks for 52000 and 300 as text in the window, so money and gold must stay in
    // step with it.
    SoulStarTest()
        : WindowTest({.id = WindowId::soulStar,
                      .opening = Opening::asPlayer,
                      .own = {.playerId = 7,
                              .nickname = "云游",
                              .weapon = 1,
                              .body = 1,
                              .hair = 1,
                              .level = 45,
                              .money = 52000,
                              .gold = 300}}) {}

    /// Lifts the star of that bag cell and lets go over that point.
    void dragStar(GameSoulStar& window, int cell, Point to) { drag(window.bagCell(cell), to); }
    // World coordinates, because the same point is handed to the simulated finger and compared
    // with the bounds of the dragged picture.
    static Point middleOf(const Node* node) { return node->worldBounds().center(); }
};

TEST_F(SoulStarTest, TheWindowShowsTheRingTheBagTheMoneyAndTheOffersAndAsksForNothing) {
    GameSoulStar& window = open();
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(awaitedReply(), std::nullopt);
    // The bag falls into three ranges: cells 0 to 8 hold a star, cell 9 is open and empty, and the
    // cells from 10 on are locked. Later tests pick their cells by this layout.
    for (int cell = 0; cell < 9; ++cell) EXPECT_TRUE(showsPicture("props/2", window.bagCell(cell))) << cell;
    EXPECT_FALSE(showsPicture("props", window.bagCell(9))) << "open and empty";
    for (int cell = 10; cell < GameSoulStar::bagCells; ++cell) {
        EXPECT_TRUE(showsPicture("npic_5263", window.bagCell(cell))) << "locked " << cell;
    }
    EXPECT_EQ(textOf(window.bagCell(3)->levelLabel()), "LV:3");
    // Slots 0 to 2 are open and the rest carry the same lock picture as the bag, so slot 0 can
    // take a star and slot 5 cannot.
    for (int slot = 0; slot < GameSoulStar::ringSlots; ++slot) {
        EXPECT_EQ(showsPicture("npic_5263", window.ringSlot(slot)), slot >= 3) << slot;
    }
    EXPECT_TRUE(showsText("52000"));
    EXPECT_TRUE(showsText("300"));
    // The record changes before the signal goes out, since a listener that reads the money on the
    // signal would otherwise still find 52000.
    GameData::getInstance().ownPlayer->money = 51000;
    worldEvents().assetsChanged.emit();
    EXPECT_TRUE(showsText("51000")) << "the money follows what is spent elsewhere";
    for (int index = 0; index < GameSoulStar::offers; ++index) {
        EXPECT_TRUE(showsText("银币10000", window.offer(index)));
        EXPECT_EQ(findNode<SkButton>(window.offer(index)) != nullptr, index < 3) << index;
    }
    // The offers stand frame to frame, and so their prices must leave a gap between them to read apart.
    for (int index = 0; index + 1 < GameSoulStar::offers; ++index) {
        // The prices are measured, not the frames around them. A price that starts at 100 and is
        // 60 wide ends at 160, so the next one may start at 169 at the earliest.
        const Rect price = worldBoundsOf(findNode<SkLabelExtHTML>(window.offer(index)));
        const Rect next = worldBoundsOf(findNode<SkLabelExtHTML>(window.offer(index + 1)));
        EXPECT_GE(next.origin.x - (price.origin.x + price.size.width), 9) << index;
    }
    wait(1.2f);
    screenshot("soulstar");
}

TEST_F(SoulStarTest, AStarDraggedOntoAnOpenEmptySlotMovesThereAndAnyOtherDropSendsItBack) {
    GameSoulStar& window = open();
    // The star of cell 3 has level 3, as its label shows in the test above, so the level found in
    // the ring tells which star arrived there.
    dragStar(window, 3, middleOf(window.ringSlot(0)));
    EXPECT_TRUE(window.getEquipVtr()[0].holdsStar());
    EXPECT_EQ(window.getEquipVtr()[0].level, 3);
    EXPECT_TRUE(showsPicture("props/2", window.ringSlot(0)));
    EXPECT_TRUE(window.getSoulStarVtr()[3].isEmpty);
    EXPECT_FALSE(showsPicture("props", window.bagCell(3)));
    EXPECT_EQ(window.dragPicture(), nullptr);

    struct Case {
        const char* where;
        Point to;
    };
    // These cases rely on the drop above, which filled slot 0. Each one must bring star 4 back to
    // its cell, or the next case would have nothing to lift. Level 3 in slot 0 shows that the star
    // already there was neither replaced nor swapped.
    for (const Case& each :
         {Case{"the filled slot", middleOf(window.ringSlot(0))}, Case{"a locked slot", middleOf(window.ringSlot(5))},
          Case{"the bag", middleOf(window.bagCell(12))}}) {
        dragStar(window, 4, each.to);
        EXPECT_TRUE(window.getSoulStarVtr()[4].holdsStar()) << each.where;
        EXPECT_TRUE(showsPicture("props/2", window.bagCell(4))) << each.where;
        EXPECT_EQ(window.getEquipVtr()[0].level, 3) << each.where;
        EXPECT_EQ(window.dragPicture(), nullptr) << each.where;
        EXPECT_FALSE(window.getIsDrag()) << each.where;
    }
}

TEST_F(SoulStarTest, ALiftedStarFollowsTheFingerAndACancelledTouchPutsItBack) {
    GameSoulStar& window = open();
    const Point from = middleOf(window.bagCell(2));
    // The finger stays down until the release at the end, so the checks in between see the star in
    // mid-air.
    press(from);
    step();
    moveTo(from + Point{30, 40});
    step();
    ASSERT_NE(window.dragPicture(), nullptr);
    const Point moved = from + Point{30, 40};
    EXPECT_EQ(window.dragPicture()->worldBounds().center(), moved);
    // The cell is emptied when the star is lifted and not when it lands, which is why a cancelled
    // touch has to put the star back.
    EXPECT_TRUE(window.getSoulStarVtr()[2].isEmpty);

    Touch touch;
    touch.location = from + Point{30, 40};
    // The cancel goes straight to the window, while the simulated finger is still pressed. The
    // release after it ends that press and must not move the star again.
    window.touchCancelled(touch);
    release();
    step();
    EXPECT_EQ(window.dragPicture(), nullptr);
    EXPECT_TRUE(window.getSoulStarVtr()[2].holdsStar());
    EXPECT_TRUE(showsPicture("props/2", window.bagCell(2)));
}

TEST_F(SoulStarTest, ATapOnAStarShowsItsDetailWhichAnyTouchCloses) {
    GameSoulStar& window = open();
    tap(window.bagCell(4));
    GameSoulStarExt* detail = window.layer();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->detail(), nullptr);
    EXPECT_TRUE(showsText("nil", detail));
    EXPECT_TRUE(showsText("LV:4", detail->detail()));
    EXPECT_FALSE(window.getIsDrag());
    screenshot("soulstar-detail");
    // The tap aims at the window's own cross, the place where a touch passing through the detail
    // would do the most: it would close the whole window.
    tap(window.frame().closeButton());
    EXPECT_EQ(window.layer(), nullptr);
    EXPECT_NE(findWindow(WindowId::soulStar), nullptr) << "the touch closed the detail only";

    // Cell 9 is open and empty, cell 12 is locked, and neither has a star to describe.
    for (int cell : {9, 12}) {
        tap(window.bagCell(cell));
        EXPECT_EQ(window.layer(), nullptr) << "cell " << cell;
    }
    tap(window.ringSlot(0));
    EXPECT_EQ(window.layer(), nullptr) << "an empty slot";
}

TEST_F(SoulStarTest, TheStoreListsSevenEntriesAndClosesOnlyByItsCross) {
    GameSoulStar& window = open();
    tap(window.button(2));
    GameSoulStarExt* store = window.layer();
    ASSERT_NE(store, nullptr);
    // The store and the star detail share one layer type, so the list being there is what tells
    // that button 2 opened the store.
    ASSERT_NE(store->storeList(), nullptr);
    EXPECT_EQ(store->storeList()->rowCount(), 7);
    EXPECT_TRUE(showsText("LV:0", store->storeList()->row(0)));
    EXPECT_TRUE(showsPicture("props/0", store->storeList()->row(0)));
    screenshot("soulstar-store");
    tap(Point{20, 20});
    // Comparing with the same pointer also rules out a store that closed and was opened anew.
    EXPECT_EQ(window.layer(), store) << "a touch beside it";
    tap(store->closeButton());
    EXPECT_EQ(window.layer(), nullptr);
}

TEST_F(SoulStarTest, ReopeningStartsFromTheSameStars) {
    GameSoulStar& first = open();
    dragStar(first, 0, middleOf(first.ringSlot(1)));
    ASSERT_TRUE(first.getEquipVtr()[1].holdsStar());
    // No layer lies over the window here, so this time the cross closes the window itself. The
    // reference to the first window is not used after this.
    tap(first.frame().closeButton());
    EXPECT_EQ(findWindow(WindowId::soulStar), nullptr);
    GameSoulStar& again = open();
    // The move lived only as long as the window: slot 1 is empty again and the star is back in
    // cell 0.
    EXPECT_FALSE(again.getEquipVtr()[1].holdsStar());
    EXPECT_TRUE(again.getSoulStarVtr()[0].holdsStar());
}

}  // namespace
}  // namespace nimbo
