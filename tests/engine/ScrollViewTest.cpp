/*
 * Drives a scroll view and a table with simulated fingers and checks the offset, the clipping and
 * the reported taps. The offset is that of the content inside the view: 0 shows its bottom, and a
 * negative y shows what lies higher up. A released flick goes on moving in later frames, so tests
 * wait before they read the resting offset. The table asks its source for count, sizes and
 * contents, and the fixture's vectors stand behind those answers.
 */
#include "engine/controls/TableView.h"
#include "engine/text/TextLabel.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The view covers (100, 100) to (200, 200) in the scene. With content 1000 high its offset
        // rests between 100 - 1000 = -900 and 0.
        view = scene().add(make<ScrollView>(Size{100, 100}, ScrollDirection::vertical), {.at = {100, 100}});
        view->setContentSize({100, 1000});
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ChildrenGoToTheContainerAndAreClipped) {
    auto* row = view->add(make<ColorLayer>(withAlpha(color::red), Size{100, 150}), {.tag = 3});
    EXPECT_EQ(row->parent(), &view->container());
    EXPECT_EQ(view->child(3), row);
    // The row reaches up to y = 250 but the view ends at 200, so this point is inside the row and
    // still hidden.
    EXPECT_TRUE(row->clippedAt({150, 220}));
    EXPECT_EQ(pixelAt({150, 190}), color::red);
    EXPECT_EQ(pixelAt({150, 220}), color::black);
    view->removeTagged(3);
    EXPECT_EQ(row->parent(), nullptr);
}

TEST_F(ScrollViewTest, FollowsADragThatBeginsInsideAlongItsDirection) {
    // Starts left of the view, and the next drag is too short to count as one. Neither may move
    // the content.
    dragBy({50, 150}, {0, -40});
    dragBy(view, {0, -4});
    EXPECT_EQ(view->offset(), Point(0, 0));
    // Only the vertical part is followed; the 24 points sideways are dropped.
    dragBy(view, {24, -80});
    wait(1);
    EXPECT_EQ(view->offset(), Point(0, -80));

    view->setTouchEnabled(false);
    // A change of priority must not bring back the touches that were just switched off.
    view->setTouchPriority(-130);
    dragBy(view, {0, -80});
    EXPECT_EQ(view->offset(), Point(0, -80));
}

TEST_F(ScrollViewTest, AFlickCoastsSlowsAndCanBeCaught) {
    flick(view, {0, -60});
    // Larger than any real step, so the first frame passes; after that each stride must be shorter
    // than the one before.
    float stride = 1000;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = view->offset().y;
        step();
        EXPECT_LT(before - view->offset().y, stride);
        stride = before - view->offset().y;
        EXPECT_GT(stride, 0);
    }
    press(view);
    // Catching a moving view counts as a move, though the finger itself stays still.
    EXPECT_TRUE(view->touchHasMoved());
    const Point caught = view->offset();
    step();
    release();
    wait(1);
    EXPECT_EQ(view->offset(), caught);
}

TEST_F(ScrollViewTest, PassesAnEndOnlyWhenItBouncesAndComesBack) {
    float highest = 0;
    view->onScroll = [&] { highest = std::max(highest, view->offset().y); };
    // The case without bounce has to come first, since highest is never reset and must still be 0
    // after it.
    for (const bool bounces : {false, true}) {
        view->setBounces(bounces);
        view->setOffset({0, -150});
        flick(view, {0, 90});
        wait(1);
        EXPECT_EQ(view->offset(), Point(0, 0));
        EXPECT_EQ(highest > 0, bounces);
    }
    EXPECT_LT(highest, 40);
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTop) {
    view->setContentSize({100, 30});
    view->scrollToTop();
    wait(1);
    // Content of 30 in a view of 100 rests at 100 - 30 = 70, with its top at the view's top.
    EXPECT_EQ(view->offset(), Point(0, 70));
    dragBy(view, {0, -40});
    wait(1);
    EXPECT_EQ(view->offset(), Point(0, 70));
}

TEST_F(ScrollViewTest, AListenerCanHoldAPullAndSeeItLetGo) {
    int loads = 0;
    view->onScroll = [&] {
        if (view->offset().y < 25) return;
        // Holds the content at 25 while the finger is down; past that point with no finger means
        // it was let go. Since 25 itself passes the check above, a notice for an unchanged offset
        // would recurse without end.
        view->dragging() ? view->setOffset({0, 25}) : void(++loads);
    };
    dragBy(view, {0, 120});
    wait(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(view->offset(), Point(0, 0));
}

TEST_F(ScrollViewTest, LeavingTheStageEndsADrag) {
    press(view, 1);
    // Adding the view again takes it off the stage while finger 1 is down. If that drag were
    // remembered, the next finger would be ignored.
    scene().add(view);
    dragBy(view, {0, -40});
    EXPECT_EQ(view->offset(), Point(0, -40));
}

// Shows a table of 50 items over vectors the tests may change; a change of sizes counts once the
// table is reloaded.
class TableViewTest : public EngineTest {
protected:
    void show(ScrollDirection direction) {
        TableView::Source source{.count = [this] { return static_cast<int>(sizes.size()); },
                                 .cellSize = [this](int index) { return sizes.at(index); },
                                 .fill =
                                     [this](TableCell& cell, int index) {
                                         cellsUsed.insert(&cell);
                                         // Cells are used again for other items, so the old label
                                         // has to go first.
                                         cell.removeChildren();
                                         cell.add(make<TextLabel>(std::to_string(index)), {.at = cell.size().center()});
                                     },
                                 .tapped = [this](TableCell& cell) { taps.push_back(cell.index()); }};
        table = scene().add(make<TableView>(Size{100, 100}, direction, source));
        table->reload();
    }

    TableView* table = nullptr;
    std::vector<Size> sizes = std::vector<Size>(50, {40, 40});
    std::set<TableCell*> cellsUsed;
    std::vector<int> taps;
};

TEST_F(TableViewTest, ItemZeroIsAtTheBottomUnlessTopDown) {
    show(ScrollDirection::vertical);
    EXPECT_THAT(shownTexts(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(worldBoundsOf(table->cellAt(0)), Rect(0, 0, 40, 40));
    // Brings the last item to the top edge, so the same tap hits 49 here and 0 once the table runs
    // downwards.
    table->scrollToTop();
    tap({20, 90});

    table->setTopDown(true);
    table->reload();
    tap({20, 90});
    EXPECT_THAT(taps, ElementsAre(49, 0));
}

TEST_F(TableViewTest, ReusesCellsAndTellsOfTapsOnly) {
    // An item without size takes no room but is still shown.
    sizes[11] = {};
    show(ScrollDirection::horizontal);
    // Five drags move 400 points. Items 0 to 10 fill 440, so 10 lies at 0 to 40 in the view and 12
    // at 40 to 80, where the tap at x = 50 lands.
    for (int i = 0; i < 5; ++i) dragBy({90, 20}, {-80, 0});
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("10", "11", "12", "13"));
    EXPECT_LE(cellsUsed.size(), 5u);
    tap({50, 20});
    EXPECT_THAT(taps, ElementsAre(12));
}

TEST_F(TableViewTest, TheItemsMayGoWhileAFingerIsDown) {
    show(ScrollDirection::vertical);
    press({20, 20});
    // The pressed cell has no item behind it any more. The release must not report a tap, nor may
    // the table ask for a size, as at() would throw.
    sizes.clear();
    table->reload();
    release();
    flick(table, {0, -50});
    wait(1);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(shownTexts().empty());
}

}  // namespace
}  // namespace nimbo
