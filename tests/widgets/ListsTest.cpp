/*
 * Puts the list widgets through taps, drags and flings at fixed world points and checks which
 * callbacks fire and where the content comes to rest. Most tests follow one path: build a list in
 * the fixture's scene, hook callbacks that record into local variables, move the finger, wait for
 * the slide to settle, then compare the record and the offset. The y axis points up, so an offset
 * of 0 shows the bottom of a column and a negative one shows what lies higher. Pages count from 1
 * in the paged view and from 0 in the paged layers.
 */
#include "engine/controls/ScrollView.h"
#include "support/engine/EngineTest.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollLayer.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/lists/SoTableView.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ListsTest = EngineTest;

/// A plain row of that size, tagged.
Node* row(Size size, int tag) {
    // The tag tells rows apart after they have moved, which the dragging test relies on.
    auto* node = make<ColorLayer>(Rgba{90, 60, 30, 255}, size);
    node->setTag(tag);
    return node;
}

SkScrollButton* tab(std::string title) {
    return getScrollButton({.normal = npic(1174), .pressed = npic(1173), .disabled = npic(1175), .title = title});
}

TEST_F(ListsTest, AListTapsTheRowUnderTheFingerButNotASlide) {
    std::vector<std::pair<int, int>> taps;
    auto* list = scene().add(
        make<GameTableView>(TableOptions{.frame = {40, 40, 200, 150}, .notifyForIndex = [&](int previous, int current) {
                                             taps.emplace_back(previous, current);
                                         }}));
    // In world coordinates the rows cover y from 140 to 180, 90 to 130 and 40 to 80, which leaves
    // gaps of 10 points between them.
    for (int index = 0; index < 3; ++index) list->add(row({200, 40}, index), {.at = {0, 100 - 50.f * index}});

    tap({140, 160});
    tap({140, 60});
    // Starts on the middle row, but the finger travels 60 points, so it counts as a slide and
    // selects nothing.
    dragBy({140, 110}, {0, 60});
    tap({140, 132});  // Between rows.
    list->isEnabled = false;
    tap({140, 160});
    // Each report pairs the former row with the new one, and -1 stands for no row before the first
    // tap. The slide, the gap and the disabled list add nothing.
    EXPECT_THAT(taps, ElementsAre(std::pair(-1, 0), std::pair(0, 2)));
    EXPECT_EQ(list->currentIndex, 2);
}

TEST_F(ListsTest, DraggedRowsSwapWhereTheyAreDroppedAndOtherwiseSlideHome) {
    std::vector<std::string> events;
    auto* list = scene().add(make<GameTableView>(TableOptions{.frame = {40, 40, 200, 150}}));
    list->shifty = true;
    list->shiftDidPress = [&](int row) { events.push_back(fmt::format("press {}", row)); };
    list->shiftForIndex = [&](int from, int to) { events.push_back(fmt::format("swap {} {}", from, to)); };
    list->shiftDidEnd = [&](int row) { events.push_back(fmt::format("end {}", row)); };
    Node* rows[3];
    for (int index = 0; index < 3; ++index) {
        rows[index] = list->add(row({200, 40}, index), {.at = {0, 100 - 50.f * index}});
    }
    rows[1]->setVisible(false);  // Hidden rows take part in dragging.

    // The finger goes from the slot of row 0 to that of row 1, which asks for a swap.
    drag({140, 160}, {140, 110});
    EXPECT_TRUE(list->running());
    tap({140, 110});  // Refused while the row slides home.
    wait(0.5f);
    // The swap trades tags as well as places, so a tag keeps naming the slot: the node now in the
    // top slot has tag 0.
    EXPECT_EQ(std::pair(rows[0]->tag(), rows[1]->tag()), std::pair(1, 0));
    EXPECT_EQ(rows[0]->position(), Point(0, 50));
    EXPECT_EQ(rows[1]->position(), Point(0, 100));

    // Row 2 covers y from 40 to 80, so a drop at 75 is still inside its own slot and the row
    // slides back.
    drag({140, 60}, {140, 75});  // Dropped on its own slot.
    wait(0.5f);
    EXPECT_EQ(rows[2]->position(), Point(0, 0));
    // A drag reports its press and then either a swap or an end, not both. The tap made during the
    // slide left no press behind.
    EXPECT_THAT(events, ElementsAre("press 0", "swap 0 1", "press 2", "end 2"));
}

TEST_F(ListsTest, ATabStripSelectsOneTabAndIgnoresADisabledOne) {
    std::vector<int> chosen;
    auto* menu = scene().add(make<SkScrollMenu>(ScrollMenuOptions{
        .frame = {20, 200, 180, 30}, .padding = 4, .onSelect = [&](int index) { chosen.push_back(index); }}));
    menu->addMenuItems({tab("装备"), tab("宝石"), tab("坐骑"), tab("时装"), tab("称号")});
    // Selecting from code is silent: the list of choices below holds only what was tapped.
    menu->setMenuItemSelected(0);
    menu->item(2)->setDisable(true);

    tap(menu->item(1));
    tap(menu->item(1));
    tap(menu->item(2));
    // One entry for three taps: the second hits the tab that is already selected and the third a
    // disabled one.
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(menu->getMenuItemSelected(), 1);
    EXPECT_EQ(menu->item(0)->getState(), ButtonState::normal);
    EXPECT_TRUE(menu->item(2)->disabled());

    // Five tabs of 58 do not fit in 180: the strip scrolls, and a slide chooses nothing.
    const float before = worldBoundsOf(menu->item(4)).left();
    // The tabs alone need 5 x 58 = 290 points, at least 110 more than the frame, so there is ample
    // room to scroll by the 50 that is checked. This also brings the last tab into reach for the
    // tap below.
    drag({180, 215}, {60, 215});
    EXPECT_LT(worldBoundsOf(menu->item(4)).left(), before - 50);
    EXPECT_THAT(chosen, ElementsAre(1));
    tap(menu->item(4));
    EXPECT_THAT(chosen, ElementsAre(1, 4));
}

/// Three pages of 100 points, side by side or stacked.
CTPageScrollView* pagedView(Scene& scene, ScrollDirection direction) {
    const bool across = direction == ScrollDirection::horizontal;
    auto* view = scene.add(make<CTPageScrollView>(Size{100, 100}, direction), {.at = {100, 100}});
    view->setContentSize(across ? Size{300, 100} : Size{100, 300});
    for (int page = 0; page < 3; ++page) {
        // Stacked pages are placed from y = 0 upwards, so the first page is the lowest.
        view->add(row({100, 100}, page), {.at = across ? Point{100.f * page, 0} : Point{0, 100.f * page}});
    }
    return view;
}

TEST_F(ListsTest, APagedViewSnapsToTheNearestPageAndStopsAtItsEnds) {
    std::vector<int> pages;
    CTPageScrollView* view = pagedView(scene(), ScrollDirection::horizontal);
    view->onPageChanged = [&](int page) { pages.push_back(page); };
    EXPECT_EQ(view->getPages(), 3);

    // Pages are 100 points long, so the turning point is at 50: a drag of 40 falls back and one of
    // 60 goes on to the next page.
    dragBy({190, 150}, {-40, 0});  // Less than half a page.
    wait(0.5f);
    EXPECT_EQ(view->offset(), Point(0, 0));
    dragBy({190, 150}, {-60, 0});
    wait(0.5f);
    EXPECT_EQ(view->offset(), Point(-100, 0));
    // The second drag starts before the first has been given time to settle. Together they still
    // end on the last page, at -200, and page 3 is reported once.
    dragBy({190, 150}, {-80, 0});
    dragBy({190, 150}, {-80, 0});
    wait(0.5f);
    EXPECT_EQ(view->offset(), Point(-200, 0));
    EXPECT_THAT(pages, ElementsAre(2, 3));

    // Takes effect at once, with no wait before the offset is read.
    view->scrollToPage(1);
    EXPECT_EQ(view->offset(), Point(0, 0));
    dragBy({110, 150}, {80, 0});  // Past the first page.
    wait(0.5f);
    EXPECT_EQ(view->offset(), Point(0, 0));
    EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(ListsTest, AColumnOfPagesCountsFromTheBottomAndAPagelessViewScrollsFreely) {
    CTPageScrollView* column = pagedView(scene(), ScrollDirection::vertical);
    column->scrollToPage(3);
    EXPECT_EQ(column->offset(), Point(0, -200));  // The top.
    // Moves the offset from -200 to -130, which is nearer to -100 than to -200, so page 2 is
    // chosen.
    dragBy({150, 110}, {0, 70});
    wait(0.5f);
    EXPECT_EQ(column->currentPage(), 2);
    EXPECT_EQ(column->offset(), Point(0, -100));

    // An empty page size switches the snapping off: the view counts as one page and stays where
    // the finger leaves it, at about -100 + 30 = -70.
    column->setPageSize({});
    dragBy({150, 150}, {0, 30});
    wait(0.5f);
    EXPECT_EQ(column->getPages(), 1);
    EXPECT_NEAR(column->offset().y, -70, 1);
}

TEST_F(ListsTest, APulledTableAsksForMoreAtEitherEnd) {
    auto* table = scene().add(make<SoTableView>(Size{200, 150}), {.at = {100, 100}});
    for (int index = 0; index < 8; ++index) table->addItem(row({200, 40}, index));
    // How far the table has to be pulled past an end before it asks for more: the pull of 60 below
    // does, the one of 10 does not.
    table->reBoundOffset = {0, 30};
    table->reload();
    int previous = 0, next = 0, selected = -1;
    table->onPrevious = [&] { ++previous; };
    table->onNext = [&] { ++next; };
    table->onSelect = [&](Node&, int index) { selected = index; };
    // Eight rows of 40 make 320 points, a little over two views of 150, and the remainder counts
    // as a third page.
    EXPECT_EQ(table->calAllPage(), 3);

    // The table starts at its top, where the last row covers world y from 210 to 250.
    tap({200, 230});  // The top row is the last item.
    EXPECT_EQ(selected, 7);
    dragBy({200, 150}, {0, -60});  // Pulls the top down.
    wait(1);
    EXPECT_EQ(std::pair(previous, next), std::pair(1, 0));
    dragBy({200, 150}, {0, -10});  // Not far enough.
    wait(1);
    EXPECT_EQ(previous, 1);

    // Page 3 is the bottom end, so an upward pull from there asks for the next rows. The wait lets
    // the table arrive before it is pulled.
    table->turnToPage(3);
    wait(1);
    dragBy({200, 150}, {0, 60});
    wait(1);
    EXPECT_EQ(std::pair(previous, next), std::pair(1, 1));
}

TEST_F(ListsTest, APullIsMeasuredByTheFingersWayPastTheEnd) {
    // Each list holds two views of rows and is pulled at a quarter of its length: 40 points of the finger's way.
    struct Case {
        ScrollDirection direction;
        bool fromFarEnd;  ///< The bottom of a column, or the right end of a row.
        Point way;
        std::pair<int, int> asked;  ///< Previous and next.
    };
    for (const Case& pull : {
             // The threshold is 40 points, so a way of 45 asks and one of 30 does not. Pulling
             // down at the top or right at the left end asks for previous rows, the opposite ways
             // for next ones.
             Case{ScrollDirection::vertical, false, {0, -45}, {1, 0}},
             Case{ScrollDirection::vertical, false, {0, -30}, {0, 0}},
             Case{ScrollDirection::vertical, true, {0, 45}, {0, 1}},
             Case{ScrollDirection::horizontal, false, {45, 0}, {1, 0}},
             Case{ScrollDirection::horizontal, true, {-45, 0}, {0, 1}},
             Case{ScrollDirection::horizontal, true, {-30, 0}, {0, 0}},
         }) {
        const bool across = pull.direction == ScrollDirection::horizontal;
        auto* table = scene().add(make<SoTableView>(Size{160, 160}, pull.direction), {.at = {100, 100}});
        for (int index = 0; index < 8; ++index) table->addItem(row(across ? Size{40, 160} : Size{160, 40}, index));
        table->reBoundOffset = across ? Point{40, 0} : Point{0, 40};
        table->reload();
        std::pair<int, int> asked;
        table->onPrevious = [&] { ++asked.first; };
        table->onNext = [&] { ++asked.second; };
        // The far end has a different number in each direction: page 2 is the bottom of a column,
        // but page 1 is the right end of a row.
        if (pull.fromFarEnd) table->turnToPage(across ? 1 : 2);
        wait(1);

        dragBy({180, 180}, pull.way);
        wait(1);
        EXPECT_EQ(asked, pull.asked) << (across ? "across " : "down ") << pull.way.x << ", " << pull.way.y;
        // The next case puts its table in the same place, so this one must go first. Its callbacks
        // also refer to the local pair of counts, which ends with this round of the loop.
        scene().remove(table);
    }
}

TEST_F(ListsTest, AScrollViewTakesADragOrAFlingThatBeginsOnAButtonInIt) {
    auto* view = scene().add(make<ScrollView>(Size{200, 100}, ScrollDirection::vertical), {.at = {100, 100}});
    view->setTouchPriority(priority::window);
    view->setContentSize({200, 300});
    int clicks = 0;
    for (int line = 0; line < 6; ++line) {
        view->add(getButton({.normal = npic(1057), .onClick = [&] { ++clicks; }}), {.at = {100, 25 + 50 * line}});
    }
    view->scrollToTop();
    // At the top the offset is -200, so this point is at 75 + 200 = 275 in the content, the centre
    // of the sixth button.
    tap(Point{200, 175});
    EXPECT_EQ(clicks, 1);

    wait(1);
    flick(Point{200, 175}, {0, 60});
    wait(2);
    EXPECT_EQ(view->offset(), Point(0, 0)) << "a fling coasts to the end";
    EXPECT_EQ(clicks, 1) << "the button under the finger takes no click";

    // The view is already at its lower end, so pulling further up springs back to 0. The opposite
    // drag moves it by exactly the finger's 50 points, and neither clicks the button it began on.
    drag(Point{200, 120}, Point{200, 170});
    wait(1);
    EXPECT_EQ(view->offset(), Point(0, 0));
    drag(Point{200, 170}, Point{200, 120});
    wait(1);
    EXPECT_EQ(view->offset(), Point(0, -50));
    EXPECT_EQ(clicks, 1);
}

/// Two pages of a 2 x 3 grid, with the first button of each page chosen as it shows.
class GridPagesTest : public ListsTest {
protected:
    void SetUp() override {
        // The base fixture comes first because scene() is used right after it.
        ListsTest::SetUp();
        layer_ = scene().add(
            make<SkMultiGridScrollLayer>(MultiGridOptions{
                .size = {240, 120},
                .rows = 2,
                .cols = 3,
                .pages = 2,
                .defaultSelect = true,
                .makeButton = [](int page, int index) -> SkScrollButton* {
                    // A null button leaves its cell empty, here the last one on the second page.
                    if (page == 1 && index == 5) return nullptr;
                    return getScrollButton({.normal = npic(1057), .pressed = pic(1012)});
                },
                .onSelect = [this](SkScrollButton&, int page, int index) { chosen_.emplace_back(page, index); }}),
            {.at = {120, 100}});
        layer_->onPageChanged = [this](int page) { pages_.push_back(page); };
    }

    SkMultiGridScrollLayer* layer_;
    // Page and index of each reported choice, oldest first.
    std::vector<std::pair<int, int>> chosen_;
    std::vector<int> pages_;
};

TEST_F(ListsTest, APagedLayerWithoutPagesTakesNoTouch) {
    auto* layer = scene().add(make<SkScrollLayer>(Size{200, 100}, std::vector<Node*>{}), {.at = {100, 100}});
    // The point lies inside the layer, so only the lack of pages can be the reason for the
    // refusal.
    EXPECT_FALSE(layer->touchBegan({.location = {150, 150}}));
    layer->addPage(row({200, 100}, 0));
    EXPECT_TRUE(layer->touchBegan({.location = {150, 150}}));
    // The touch begun above has not ended when its page is taken away. The drag that follows must
    // cope with a layer that has no current page.
    layer->removePageWithNumber(0);
    dragBy({150, 150}, {-100, 0});
    EXPECT_EQ(layer->getCurrentLayer(), nullptr);
}

TEST_F(GridPagesTest, SpreadsTheButtonsOverTheirCells) {
    // Gaps of (240 - 3 x 55) / 4 across and (120 - 2 x 55) / 3 down.
    EXPECT_EQ(positionOf(layer_->buttonForIndex(0, 0)), Point(18.75f + 27.5f, 120 - 10 / 3.f - 27.5f));
    // Indices run along a row and then down, so 4 is the middle button of the lower row: 2 x 18.75
    // + 1.5 x 55 = 120.
    EXPECT_EQ(positionOf(layer_->buttonForIndex(0, 4)).x, 120);
    // An empty cell and a page that does not exist both answer null.
    EXPECT_EQ(layer_->buttonForIndex(1, 5), nullptr);
    EXPECT_EQ(layer_->buttonForIndex(2, 0), nullptr);
    EXPECT_THAT(chosen_, ElementsAre(std::pair(0, 0)));
}

TEST_F(GridPagesTest, SlidesAPageAtATimeAndChoosesWithATap) {
    tap(layer_->buttonForIndex(0, 4));
    tap(layer_->buttonForIndex(0, 4));
    // The second tap on the same button is not reported again, and the button chosen by default
    // has gone back to normal.
    EXPECT_THAT(chosen_, ElementsAre(std::pair(0, 0), std::pair(0, 4)));
    EXPECT_EQ(layer_->buttonForIndex(0, 0)->getState(), ButtonState::normal);

    dragBy({300, 160}, {-30, 0});  // Too short to turn the page.
    wait(0.5f);
    EXPECT_EQ(layer_->currentScreen(), 0);
    dragBy({300, 160}, {-60, 0});
    wait(0.5f);
    EXPECT_EQ(layer_->currentScreen(), 1);
    EXPECT_THAT(pages_, ElementsAre(1));
    // Once the slide is over the page left behind is hidden, and the new one sits exactly at the
    // layer's origin.
    EXPECT_FALSE(layer_->page(0)->visible());
    EXPECT_EQ(worldBoundsOf(layer_->page(1)).origin, Point(120, 100));

    dragBy({200, 160}, {-120, 0});  // No page after the last.
    wait(0.5f);
    EXPECT_EQ(layer_->currentScreen(), 1);
    tap(layer_->buttonForIndex(1, 1));
    // Turning the page added no choice of its own: the record goes straight from (0, 4) to the
    // tapped (1, 1).
    EXPECT_THAT(chosen_, ElementsAre(std::pair(0, 0), std::pair(0, 4), std::pair(1, 1)));
}

}  // namespace
}  // namespace nimbo
