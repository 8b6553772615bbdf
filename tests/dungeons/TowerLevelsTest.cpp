/*
 * Drives the tower window with made-up messages and checks what it draws and sends. Each test
 * pushes a level list, built by hand or by levels(), then reads the map through the children of
 * levelList() or taps buttons and level marks, and compares the requests collected by takeSent().
 * A tap on a mark opens a popup, which popup() looks up by tag at each call, so a closed one shows
 * up as null.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/towerlevels/GameTowerDefend.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "windows/CheckBox.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Levels 1 to `count`, the player at `current`; level n's goods are n - 1 boxes.
Fields levels(int count, int current, int8_t badge = 1, int goods = -1, int8_t guide = 0) {
    Fields fields = Fields().i8(1).i8(current).i8(count);
    // The order and widths of these fields are the layout the window reads, so moving one shifts
    // all that follow. Level 3, for example, gets x 340, y 60, monster level 13, 3000 experience,
    // 1500 silver and by default two boxes; the popup test relies on these numbers.
    for (int level = 1; level <= count; ++level) {
        fields.i8(level).i16(40 + 150 * ((level - 1) % 5)).i16(level % 2 ? 60 : 200).str(fmt::format("第{}关", level));
        fields.i16(level).str("史莱姆王").i8(10 + level).i32(1000 * level).i32(500 * level).i8(3).i16(20).i8(badge);
        const int boxes = goods < 0 ? level - 1 : goods;
        fields.i8(boxes);
        for (int box = 0; box < boxes; ++box)
            writeGoods(fields, {.id = 700 + box, .name = "宝箱", .icon = 7, .frame = 9}, goodsLayouts::briefFrameFirst);
    }
    return fields.i8(guide);
}

class TowerLevelsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        window = openWindowAs<GameTowerDefend>(WindowId::towerDefend);
    }

    // Level marks carry a zero-based index over the whole list, not over the page, so level 6 is
    // tag 5 on the second page. The order counts too: the flag comes after the marks.
    std::vector<int> markers() const {
        std::vector<int> tags;
        for (const auto& child : window->levelList()->children()) tags.push_back(child->tag());
        return tags;
    }

    GameTowerDefendExt* popup() const { return window->childAs<GameTowerDefendExt>(GameTowerDefend::popupTag); }

    GameTowerDefend* window = nullptr;
};

TEST_F(TowerLevelsTest, SevenLevelsLieOnTwoPagesWithTheFlagOnTheCurrentOne) {
    ASSERT_NE(window, nullptr);
    push(msg::towerLevels, levels(7, 3));
    EXPECT_THAT(markers(), ElementsAre(0, 1, 2, 3, 4, GameTowerDefend::flagTag));
    EXPECT_TRUE(showsText("第5关"));
    screenshot("tower-levels");

    // The first page has none before it, so this tap leaves the stage at 0; the next arrow behaves
    // alike on the last page.
    tap(window->arrow(GameTowerDefend::previousTag));
    EXPECT_EQ(window->stage(), 0);
    tap(window->arrow(GameTowerDefend::nextTag));
    EXPECT_THAT(markers(), ElementsAre(5, 6)) << "no flag on the page without the player's level";
    wait(0.4f);
    tap(window->arrow(GameTowerDefend::nextTag));
    EXPECT_EQ(window->stage(), 1);

    // A second list takes the place of the first.
    push(msg::towerLevels, levels(7, 6));
    // Seven entries, not fourteen: the new list replaced the old one.
    EXPECT_EQ(window->levels().size(), 7u);
    EXPECT_THAT(markers(), ElementsAre(5, 6, GameTowerDefend::flagTag));
    // The reset moves the flag without a new list: it leaves the second page, which stays open,
    // and turns up on the first after paging back.
    push(msg::towerReset, Fields().i8(1));
    EXPECT_THAT(markers(), ElementsAre(5, 6));
    wait(0.4f);
    tap(window->arrow(GameTowerDefend::previousTag));
    EXPECT_THAT(markers(), ElementsAre(0, 1, 2, 3, 4, GameTowerDefend::flagTag));
}

TEST_F(TowerLevelsTest, HalfPointsRoundTowardZeroAndTheFirstBadgeShowsOnTheMap) {
    // Positions are halved with the fraction cut off: -3 and 61 become -1 and 30, where rounding
    // down would give -2 for the first.
    Fields fields = Fields().i8(1).i8(0).i8(2);
    fields.i8(1).i16(-3).i16(61).str("一").i16(1).str("怪").i8(1).i32(1).i32(1).i8(1).i16(1).i8(0).i8(0);
    fields.i8(2).i16(201).i16(100).str("二").i16(1).str("怪").i8(1).i32(1).i32(1).i8(1).i16(1).i8(-1).i8(0);
    push(msg::towerLevels, fields.i8(0));
    Node* first = window->levelList()->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position(), (Point{-1, 30}));
    EXPECT_EQ(window->levelList()->child(1)->position(), (Point{100, 50}));
    EXPECT_TRUE(showsPicture("npic/npic_1441"));
    // Child 2 of a mark is its badge: value 0 already has one, while -1 stands for none.
    EXPECT_EQ(first->child(2) != nullptr, true);
    EXPECT_EQ(window->levelList()->child(1)->child(2), nullptr) << "badge -1 has none";
}

TEST_F(TowerLevelsTest, ChallengeCarriesTheNextLevelAndTheTickAndResetAsksAnew) {
    push(msg::towerLevels, levels(7, 3));
    tap(window->button(GameTowerDefend::autoTag));
    EXPECT_TRUE(window->autoClear());
    EXPECT_TRUE(checkBoxOf(*window->button(GameTowerDefend::autoTag))->checked());
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(window->button(GameTowerDefend::challengeTag));
    // The two bytes are level 4, one past the current level 3, and 1 for the ticked box. Once the
    // box is tapped again the last byte is 0.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerEnter, "04 01")));
    EXPECT_EQ(awaitedReply(), msg::towerEnter);
    GameGc::disappear();

    wait(0.4f);
    tap(window->button(GameTowerDefend::autoTag));
    tap(window->button(GameTowerDefend::challengeTag));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerEnter, "04 00")));
    GameGc::disappear();

    tap(window->button(GameTowerDefend::resetTag));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::towerReset)));
    EXPECT_EQ(awaitedReply(), msg::towerReset);
    push(msg::towerReset, Fields().i8(0));
    // The reply ends the wait that the request began.
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(window->mapIdx(), 0);
}

TEST_F(TowerLevelsTest, TheGuideFlagPointsAtTheChallengeOnce) {
    push(msg::towerLevels, levels(2, 1, 1, 0, 1));
    push(msg::towerLevels, levels(2, 1, 1, 0, 1));
    EXPECT_TRUE(showsPicture("guide/arrow"));
    int arrows = 0;
    // The same list came twice, so a count of 1 shows that the second did not add another arrow.
    for (const auto& child : window->button(GameTowerDefend::challengeTag)->children()) arrows += child->tag() == 100;
    EXPECT_EQ(arrows, 1);
    // It points at the button from beside it, off the map, where no level's mark could be taken for it.
    const Node* arrow = window->button(GameTowerDefend::challengeTag)->child(100);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(worldBoundsOf(arrow).intersects(worldBoundsOf(window->levelList())));
    const Rect button = worldBoundsOf(window->button(GameTowerDefend::challengeTag));
    const Rect shown = worldBoundsOf(arrow);
    EXPECT_GT(shown.left(), button.center().x) << "right of the button";
    wait(0.5f);
    screenshot("tower-levels-guide");
}

TEST_F(TowerLevelsTest, ALevelsPopupShowsItsMonsterAndFiveGoodsAndClosesOnATapOutside) {
    push(msg::towerLevels, levels(7, 3));
    tap(window->levelList()->child(2));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getData().levelName, "第3关");
    EXPECT_TRUE(showsText("经验：3000"));
    EXPECT_TRUE(showsText("银币：1500"));
    EXPECT_TRUE(showsText("怪物：史莱姆王"));
    EXPECT_TRUE(showsText("等级：13"));
    EXPECT_TRUE(showsPicture("props/07"));
    // Level 3 has two goods, yet the fifth cell exists: the row of cells does not shrink with the
    // goods.
    EXPECT_EQ(popup()->goodsCell(4) != nullptr, true);
    screenshot("tower-level-popup");

    // The window's list is replaced while it is open; the popup keeps its own level.
    push(msg::towerLevels, levels(1, 1));
    EXPECT_EQ(popup()->getData().levelName, "第3关");
    tap(worldBoundsOf(popup()->frame()).center());
    EXPECT_NE(popup(), nullptr) << "a tap inside stays";
    tap(Point{4, 4});
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(TowerLevelsTest, ThePopupShowsAtMostFiveGoodsAndNoStampForTheFirstBadge) {
    push(msg::towerLevels, levels(1, 1, 0, 7));
    tap(window->levelList()->child(0));
    ASSERT_NE(popup(), nullptr);
    // The data keeps all seven goods; the limit applies to the cells, whose last index is 4.
    EXPECT_EQ(popup()->getData().goods.size(), 7u);
    EXPECT_EQ(popup()->goodsCell(5), nullptr);
    // Badge 0 shows on the map but gets no stamp in the popup.
    EXPECT_EQ(popup()->frame()->child(5)->child(2), nullptr);
}

}  // namespace
}  // namespace nimbo
