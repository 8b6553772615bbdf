/*
 * Drives the small widgets that windows are built from, such as count pickers, tab bars, lists,
 * grids, price tags and currency strips. Each test puts a widget into the scene, works it by taps,
 * drags, typing or direct calls, and reads back its state, texts, pictures or world bounds. World
 * y grows upwards, so the top of a list or grid has the larger y. Where a change takes time, the
 * test lets frames pass with wait or step before it looks. The currency test also writes to the
 * shared GameData and clears it again.
 */
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/data/WorldRecords.h"
#include "support/engine/EngineTest.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/AvatarPreview.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/CurrencyStrip.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/PriceTag.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/Window.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

using SharedPiecesTest = EngineTest;
using testing::IsEmpty;

Node* block(Size size) {
    auto* node = make<ColorLayer>(Rgba{90, 90, 200, 255}, size);
    return node;
}

// One row of the table below: a picker is set to start, the steppers named in steps are tapped in
// order, and then the count must equal expected.
struct StepCase {
    CountPickerOptions options;
    int64_t start;
    std::vector<int> steps;
    int64_t expected;
    // The steppers that must be grey after the last tap; those of -10, -1, 1 and 10 not listed
    // must be enabled.
    std::vector<int> disabledSteps;
};

// The two tens differ. By default +10 works while the count is below the maximum and stops there,
// so 3 of 25 goes to 13, 23 and 25. But -10 is grey unless the full ten can be taken off: with a
// minimum of 1 it works at 11, which gives 1, and is grey at 10, which would give 0.
TEST_F(SharedPiecesTest, StepsHoldTheCountWithinItsLimitsAndGreyWhatCannotGoFurther) {
    constexpr int64_t billions = 5'000'000'000;
    // With whileTenFit, +10 needs room for all ten: of 15 it is enabled at 5, which gives 15, and
    // grey at 6, which would give 16.
    const CountPickerOptions wholeTens{.maximum = 15, .plusTen = PlusTen::whileTenFit};
    const CountPickerOptions fromNothing{.minimum = 0, .maximum = 2};
    const std::vector<StepCase> cases = {
        {{.maximum = 5}, 1, {10}, 5, {-10, 1, 10}},
        {{.maximum = 40}, 12, {-10}, 2, {-10}},
        {{.maximum = 25}, 25, {-10}, 15, {}},
        {{.maximum = 25}, 25, {-10, -10}, 5, {-10}},
        {{.maximum = 25}, 3, {10, 10, 10}, 25, {1, 10}},
        {{.maximum = 40}, 12, {-1, -1}, 10, {-10}},
        {{.maximum = 1}, 1, {}, 1, {-10, -1, 1, 10}},
        // Ten more only while they fit: at 11 of 15 a second +10 stays where it is.
        {wholeTens, 1, {10, 10}, 11, {10}},
        {wholeTens, 5, {}, 5, {-10}},
        {wholeTens, 6, {}, 6, {-10, 10}},
        {wholeTens, 11, {-10}, 1, {-10, -1}},
        // A dialog that may hold nothing, and one whose most is nothing.
        {fromNothing, 0, {}, 0, {-10, -1}},
        {fromNothing, 0, {10, -1}, 1, {-10}},
        {{.minimum = 0, .maximum = 0}, 0, {}, 0, {-10, -1, 1, 10}},
        {{.minimum = 0, .maximum = 40}, 15, {-10, -10}, 5, {-10}},
        // Counts past what 32 bits hold.
        {{.maximum = billions, .digits = 10}, billions - 15, {10, 10}, billions, {1, 10}},
    };
    for (const StepCase& test : cases) {
        auto* picker = scene().add(make<CountPicker>(test.options), {.at = {130, 150}});
        picker->setCount(test.start);
        for (int by : test.steps) {
            tap(picker->stepper(by));
            // Some cases tap one stepper several times running; the pause keeps those taps apart.
            wait(0.4f);
        }
        const std::string label = "from " + std::to_string(test.start) + " of " + std::to_string(test.options.maximum);
        EXPECT_EQ(picker->count(), test.expected) << label;
        EXPECT_EQ(picker->field().getTextFieldString(), std::to_string(test.expected)) << label;
        for (int by : {-10, -1, 1, 10}) {
            const bool expectDisabled = std::ranges::count(test.disabledSteps, by) > 0;
            EXPECT_EQ(picker->stepper(by)->disabled(), expectDisabled) << "step " << by << ", " << label;
        }
        // The next picker takes the same place, so this one leaves the scene, and a frame passes,
        // before another is added.
        picker->detach();
        step();
    }
}

TEST_F(SharedPiecesTest, ARowOfOnesHasNoTens) {
    auto* picker =
        scene().add(make<CountPicker>(CountPickerOptions{.maximum = 30, .steps = Steps::ones}), {.at = {130, 150}});
    // A stepper the row does not have is null, not a disabled button. The count starts at 1, so a
    // single +1 gives 2.
    EXPECT_EQ(picker->stepper(10), nullptr);
    EXPECT_EQ(picker->stepper(-10), nullptr);
    tap(picker->stepper(1));
    EXPECT_EQ(picker->count(), 2);
    screenshot("count-picker-ones");
}

TEST_F(SharedPiecesTest, ATypedCountIsHeldWithinItsLimitsWhenTheKeyboardGoes) {
    auto* dialog = scene().add(make<Node>(), {.at = {0, 0}});
    auto* picker =
        dialog->add(make<CountPicker>(CountPickerOptions{.maximum = 40, .lifted = dialog}), {.at = {130, 60}});
    // The node named as lifted moves up while the keyboard is out and comes back down when it
    // goes.
    tap(&picker->field());
    wait(0.5f);
    EXPECT_FLOAT_EQ(dialog->position().y, CountPicker::lift);

    // The backspace removes the initial 1, leaving 300. That is above the maximum of 40, but the
    // limit is applied only when the newline sends the keyboard away.
    type("\b300");
    // Until the keyboard goes the field holds what was typed.
    EXPECT_EQ(picker->typedCount(), 300);
    type("\n");
    wait(0.5f);
    EXPECT_EQ(picker->count(), 40);
    EXPECT_EQ(picker->field().getTextFieldString(), "40");
    EXPECT_FLOAT_EQ(dialog->position().y, 0);

    tap(&picker->field());
    // Two backspaces clear the 40. The typed 0 is below the minimum, so it settles at 1, where -1
    // has nowhere to go.
    type("\b\b0\n");
    wait(0.5f);
    EXPECT_EQ(picker->count(), 1);
    EXPECT_TRUE(picker->stepper(-1)->disabled());

    // No more digits than the row takes, and nothing typed is no count until it settles.
    auto* short_ = scene().add(make<CountPicker>(CountPickerOptions{.maximum = 500, .digits = 2}), {.at = {130, 200}});
    // With two digits allowed, the 5 of 345 is not taken and the field reads 34.
    tap(&short_->field());
    type("\b345");
    EXPECT_EQ(short_->field().getTextFieldString(), "34");
    type("\b\b");
    EXPECT_EQ(short_->typedCount(), 0);
    // Asking for the settled count also writes it: the empty field, still 0 as typed, now reads 1,
    // without the keyboard having to go first.
    EXPECT_EQ(short_->settledCount(), 1);
    EXPECT_EQ(short_->field().getTextFieldString(), "1");
}

TEST_F(SharedPiecesTest, ATabBarSelectsByTapAndPassesOverADisabledTab) {
    std::vector<int> chosen;
    auto* window = scene().add(make<Node>(), {.at = {40, 40}});
    window->setSize({300, 200});
    TabBar* tabs =
        addTabBar(*window, {.captions = {1065, 1066, 1067}, .onSelect = [&](int tab) { chosen.push_back(tab); }});
    ASSERT_EQ(tabs->itemCount(), 3);
    // The first tab is selected from the start without a call to onSelect, so chosen below begins
    // with the tapped 2.
    EXPECT_EQ(tabs->selected(), 0);
    EXPECT_LE(tabs->worldBounds().top(), window->worldBounds().top());

    tap(tabs->item(2));
    tabs->setEnabled(1, false);
    // A tap on a disabled tab neither calls back nor moves the selection.
    tap(tabs->item(1));
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(tabs->selected(), 2);

    tabs->setEnabled(1, true);
    tap(tabs->item(1));
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

TEST_F(SharedPiecesTest, AListStacksItsRowsFromTheTopAndShowsItsIndicatorOnlyWhenTheyOverflow) {
    std::vector<int> tapped;
    auto* list = scene().add(
        make<ScrollList>(ScrollListOptions{.size = {200, 100}, .onTap = [&](int row) { tapped.push_back(row); }}),
        {.at = {100, 100}});
    // The list stands at y 100 and is 100 high, so its top is 200 and the second row begins 40
    // lower, at 160. Two rows take 80 and fit; the four set next take 160 and overflow.
    list->setRows({block({180, 40}), block({180, 40})});
    EXPECT_FLOAT_EQ(list->row(0)->worldBounds().top(), 200);
    EXPECT_FLOAT_EQ(list->row(1)->worldBounds().top(), 160);
    EXPECT_FALSE(list->indicator()->visible());

    list->setRows({block({180, 40}), block({180, 40}), block({180, 40}), block({180, 40})});
    EXPECT_TRUE(list->indicator()->visible());
    const float thumbAtTop = list->indicator()->thumb()->worldBounds().top();
    EXPECT_NEAR(thumbAtTop, list->indicator()->worldBounds().top(), 0.5f);

    tap(Point{150, 180});
    EXPECT_EQ(tapped, std::vector<int>{0});
    // Dragging the content up brings lower rows into view, so the thumb moves down from its place
    // at the top. The wait lets the list settle first.
    drag(Point{150, 110}, Point{150, 190});
    wait(1);
    EXPECT_LT(list->indicator()->thumb()->worldBounds().top(), thumbAtTop);
}

TEST_F(SharedPiecesTest, AGridFillsItsFirstPageFirstAndTurnsToTheNext) {
    std::vector<int> tapped;
    auto* grid = scene().add(make<PagedGrid>(PagedGridOptions{
                                 .columns = 2, .rows = 2, .onTap = [&](int index) { tapped.push_back(index); }}),
                             {.at = {150, 100}});
    std::vector<Node*> cells;
    // Pages hold 2 by 2 cells, so six cells make a full page of four and a second page of two.
    for (int i = 0; i < 6; ++i) cells.push_back(block({55, 55}));
    grid->setCells(cells);
    EXPECT_EQ(grid->pageCount(), 2);
    EXPECT_EQ(grid->page(), 0);
    // Cells run across, then down, so cell 0 is top left and cell 3 bottom right. They are 55 wide
    // but stand 56 apart: 150 to 206 across, 156 to 100 down.
    EXPECT_EQ(grid->cell(0)->worldBounds().origin, Point(150, 156));
    EXPECT_EQ(grid->cell(3)->worldBounds().origin, Point(206, 100));

    tap(grid->cell(3));
    grid->showPage(1);
    step();
    EXPECT_EQ(grid->page(), 1);
    EXPECT_EQ(grid->cell(4)->worldBounds().origin, Point(150, 156));
    // Cells are numbered through all the pages: the second cell of page 1 reports 5, not its place
    // on the page.
    tap(grid->cell(5));
    EXPECT_EQ(tapped, (std::vector<int>{3, 5}));

    grid->setCells({});
    // An empty grid still counts as one page, so page 0 stays a valid page.
    EXPECT_EQ(grid->pageCount(), 1);
}

TEST_F(SharedPiecesTest, ACaptionedButtonSaysItsCaptionOnTheBackgroundOfEachState) {
    int clicks = 0;
    // The pair names the normal and the disabled caption. The pressed caption is the picture
    // numbered one after the normal one, here 1564 after 1563.
    SkButton* take =
        scene().add(makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1563, 1654), [&] { ++clicks; }),
                    {.at = {240, 160}});
    for (const auto& [state, background, caption] : {std::tuple{ButtonState::normal, "npic_1151", "npic_1563"},
                                                     std::tuple{ButtonState::pressed, "npic_1152", "npic_1564"},
                                                     std::tuple{ButtonState::disabled, "npic_1295", "npic_1654"}}) {
        EXPECT_TRUE(showsPicture(background, take->imageForState(state))) << background;
        EXPECT_TRUE(showsPicture(caption, take->imageForState(state))) << caption;
    }
    tap(take);
    EXPECT_EQ(clicks, 1);

    // Other captions leave a disabled button disabled, and show at once.
    take->setDisable(true);
    recaption(*take, ButtonLook::accept, ButtonCaptions::pair(1563, 1656));
    EXPECT_TRUE(take->disabled());
    EXPECT_TRUE(showsPicture("npic_1656", take));
    EXPECT_FALSE(showsPicture("npic_1654", take));

    // Without a disabled caption a button keeps its look as it is disabled.
    SkButton* plain =
        scene().add(makeCaptionedButton(ButtonLook::plain, {.normal = npic(1629)}, {}), {.at = {100, 160}});
    // With only a normal caption given, the pressed state shows that same caption.
    EXPECT_TRUE(showsPicture("npic_1629", plain->imageForState(ButtonState::pressed)));
    plain->setDisable(true);
    EXPECT_TRUE(showsPicture("npic_1149", plain));
}

TEST_F(SharedPiecesTest, ACurrencyStripShowsTheOwnAmountsAndFollowsThemWhileOnStage) {
    // A reference into the shared GameData, so the amounts set here outlast the test unless they
    // are reset, as the last line does.
    std::optional<MemberOfPlayer>& own = GameData::getInstance().ownPlayer;
    auto* none = scene().add(make<CurrencyStrip>(), {.at = {20, 20}});
    EXPECT_EQ(none->amount(Currency::gold)->text(), "0") << "before the world knows the player";
    EXPECT_EQ(none->amount(Currency::points), nullptr);

    own = MemberOfPlayer{.money = 52000, .gold = 300, .point = 75};
    auto* spread = scene().add(make<CurrencyStrip>(CurrencyStripOptions{
                                   .currencies = {Currency::gold, Currency::silver, Currency::points}, .width = 360}),
                               {.at = {60, 200}});
    // The strip starts at x 60 and its thirds are 120 wide, so their middles lie at 120, 240 and
    // 360.
    EXPECT_EQ(spread->width(), 360);
    for (const auto& [currency, text, middle] :
         {std::tuple{Currency::gold, "300", 120.f}, std::tuple{Currency::silver, "52000", 240.f},
          std::tuple{Currency::points, "75", 360.f}}) {
        EXPECT_EQ(spread->amount(currency)->text(), text);
        // Each emblem and field stand in the middle of a third.
        EXPECT_NEAR(spread->amount(currency)->parent()->worldBounds().center().x, middle, 0.5f) << text;
    }
    // Without a given width the strip packs its two currencies into equal halves, so silver begins
    // half the width from the left end at 20.
    const float packed = none->width();
    EXPECT_NEAR(none->amount(Currency::silver)->parent()->worldBounds().left(), 20 + packed / 2, 0.5f)
        << "side by side";
    screenshot("currency-strip");

    // Writing to the record changes no text by itself; the strips read it again when assetsChanged
    // is emitted. The first strip, made before there was a player, catches up in the same way.
    own->gold = 280;
    own->point = 0;
    worldEvents().assetsChanged.emit();
    EXPECT_EQ(spread->amount(Currency::gold)->text(), "280");
    EXPECT_EQ(spread->amount(Currency::points)->text(), "0");
    EXPECT_EQ(none->amount(Currency::silver)->text(), "52000");

    // Off stage it hears nothing, and back on it is told again.
    none->detach();
    // The detached strip misses this change and keeps 52000. Adding it back makes it read the
    // record at once, with no further event. No frame passes in between, as a detached node lives
    // only to the end of its frame.
    own->money = 51000;
    worldEvents().assetsChanged.emit();
    EXPECT_EQ(none->amount(Currency::silver)->text(), "52000");
    scene().add(none);
    EXPECT_EQ(none->amount(Currency::silver)->text(), "51000");
    own.reset();
}

TEST_F(SharedPiecesTest, AWindowHoldsOneNodeOverItselfWhoeverPutThemThere) {
    auto* window = scene().add(make<Window>());
    // Without a z the node goes to coverZ. Putting a second one over the window detaches the
    // first, so there is no need to close it beforehand.
    Node* menu = window->putOver(block({40, 40}));
    EXPECT_EQ(window->over(), menu);
    EXPECT_EQ(menu->z(), Window::coverZ);
    auto* dialog = window->putOver(make<ColorLayer>(Rgba{200, 90, 90, 255}, Size{60, 60}), 5);
    EXPECT_EQ(menu->parent(), nullptr) << "the menu makes way for the dialog";
    EXPECT_EQ(window->overAs<ColorLayer>(), dialog);
    EXPECT_EQ(dialog->z(), 5);

    // A dialog that closes itself lives to the end of the frame, but is over the window no more.
    dialog->detach();
    EXPECT_EQ(window->over(), nullptr);
    Node* sheet = window->putOver(block({80, 80}));
    window->closeOver();
    EXPECT_EQ(sheet->parent(), nullptr);
    EXPECT_EQ(window->over(), nullptr);
}

TEST_F(SharedPiecesTest, APriceTagKeepsItsCoinBesideTheAmountAndItsLeftEndAsTheAmountGrows) {
    auto* before = scene().add(make<PriceTag>(PriceTagOptions{.coin = Currency::silver, .gap = 4}, 5));
    // The point given to placeAt is the tag's left end and its middle line, not a corner. The
    // amount grows to the right from there.
    before->placeAt({100, 200});
    const Rect coin = before->coin()->worldBounds();
    EXPECT_FLOAT_EQ(coin.left(), 100);
    EXPECT_FLOAT_EQ(coin.center().y, 200) << "the coin's middle is the tag's line";
    EXPECT_FLOAT_EQ(before->amount()->worldBounds().left(), coin.right() + 4);
    EXPECT_NEAR(before->amount()->worldBounds().center().y, 200, 0.5f);
    const float narrow = before->width();
    before->setAmount(1234567);
    EXPECT_FLOAT_EQ(before->worldBounds().left(), 100);
    EXPECT_GT(before->width(), narrow);
    EXPECT_TRUE(showsText("1234567", before));

    auto* after = scene().add(make<PriceTag>(
        PriceTagOptions{
            .coin = Currency::gold, .coinAfter = true, .gap = 10, .plate = npic(1321), .text = PriceText::shadowed},
        880));
    after->placeAt({100, 100});
    const Rect plate = after->plate()->worldBounds();
    EXPECT_FLOAT_EQ(plate.left(), 100);
    EXPECT_FLOAT_EQ(plate.center().y, 100);
    // With the coin after the amount, the gap of 10 runs from the plate's right edge to the coin's
    // middle. With the coin first, the gap of 4 above runs from edge to edge.
    EXPECT_FLOAT_EQ(after->coin()->worldBounds().center().x, plate.right() + 10)
        << "the coin's middle, after the plate";
    EXPECT_TRUE(showsText("880", after));
    // The %s takes the path of the currency's picture and the %d the amount.
    EXPECT_EQ(priceMarkup("<html><p>%s<p/><html/><html><t>X%d<t/><html/>", Currency::gold, 50),
              "<html><p>pic/goldCoins<p/><html/><html><t>X50<t/><html/>");
    screenshot("price-tags");
}

TEST_F(SharedPiecesTest, AGridsIndicatorFollowsThePageShownAndHidesWithOnePage) {
    auto* grid =
        scene().add(make<PagedGrid>(PagedGridOptions{
                        .columns = 2, .rows = 2, .indicator = PageIndicatorPlace{.at = {114, 4}, .length = 100}}),
                    {.at = {150, 100}});
    std::vector<Node*> cells;
    // Ten cells at four to a page make three pages, 0 to 2, so page 2 puts the thumb at the very
    // bottom and page 1 somewhere between.
    for (int i = 0; i < 10; ++i) cells.push_back(block({55, 55}));
    grid->setCells(cells);
    ScrollIndicator* indicator = grid->indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->visible());
    // The indicator's place is counted from the grid's corner: 150 + 114 is 264 and 100 + 4 is
    // 104.
    EXPECT_EQ(indicator->worldBounds().origin, Point(264, 104));
    const auto thumbTop = [&] { return indicator->thumb()->worldBounds().top(); };
    const float atTop = thumbTop();
    EXPECT_NEAR(atTop, indicator->worldBounds().top(), 0.5f);

    grid->showPage(2);
    EXPECT_NEAR(indicator->thumb()->worldBounds().bottom(), indicator->worldBounds().bottom(), 0.5f);
    grid->showPage(1);
    const float middle = thumbTop();
    EXPECT_LT(middle, atTop);
    // A finger turns back to the first page.
    drag(Point{200, 200}, Point{200, 110});
    wait(1);
    EXPECT_EQ(grid->page(), 0);
    EXPECT_NEAR(thumbTop(), atTop, 0.5f);

    grid->setCells({block({55, 55})});
    EXPECT_FALSE(indicator->visible());
}

TEST_F(SharedPiecesTest, AListKeepsOneMarkOverItsCellsAndRowsAndForgetsItWithNewOnes) {
    auto* grid = scene().add(make<PagedGrid>(PagedGridOptions{.columns = 2, .rows = 2}), {.at = {150, 100}});
    std::vector<Node*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(make<GoodsCell>());
    grid->setCells(cells);
    // Looks through the cells of all pages, so a mark left behind on a page out of sight would be
    // found too.
    const auto marked = [&] {
        std::vector<int> found;
        for (int i = 0; i < grid->cellCount(); ++i) {
            if (dynamic_cast<GoodsCell*>(grid->cell(i))->selected()) found.push_back(i);
        }
        return found;
    };
    grid->select(1);
    grid->select(4);
    EXPECT_EQ(grid->selected(), 4);
    EXPECT_EQ(marked(), std::vector<int>{4});
    // The cell that takes the place of the chosen one is chosen; another is not.
    grid->replaceCell(4, make<GoodsCell>());
    grid->replaceCell(0, make<GoodsCell>());
    EXPECT_EQ(marked(), std::vector<int>{4});
    // There are six cells, so 99 names none of them; the mark is taken away and the selection
    // becomes -1.
    grid->select(99);
    EXPECT_EQ(grid->selected(), -1);
    EXPECT_THAT(marked(), IsEmpty());
    grid->select(2);
    grid->setCells({make<GoodsCell>(), make<GoodsCell>(), make<GoodsCell>()});
    EXPECT_EQ(grid->selected(), -1);
    EXPECT_THAT(marked(), IsEmpty());

    // Rows that are not goods cells show the mark in their own way.
    std::vector<int> shown;
    auto* list = scene().add(make<ScrollList>(ScrollListOptions{.size = {100, 100},
                                                                .mark =
                                                                    [&](Node& row, bool chosen) {
                                                                        // The callback runs for the row that loses the mark
                                                                        // as well as the one that gains it, which is how row
                                                                        // 0 gets back to 128. The tags read 0 and 2, the
                                                                        // rows' own indices, and setRows alone chooses no
                                                                        // row.
                                                                        row.setOpacity(chosen ? 255 : 128);
                                                                        if (chosen) shown.push_back(row.tag());
                                                                    }}),
                             {.at = {10, 10}});
    list->setRows({block({90, 30}), block({90, 30}), block({90, 30})});
    list->select(0);
    list->select(2);
    EXPECT_EQ(list->selected(), 2);
    EXPECT_EQ(list->row(0)->opacity(), 128);
    EXPECT_EQ(list->row(2)->opacity(), 255);
    EXPECT_EQ(shown, (std::vector<int>{0, 2}));
    list->clear();
    EXPECT_EQ(list->selected(), -1);
}

TEST_F(SharedPiecesTest, APreviewDressesTheFigureInTheRecordsParts) {
    const MemberOfPlayer player{.job = 2, .sex = 1, .weapon = 8, .body = 3, .wings = 2, .hair = 5, .face = 1};
    auto* preview = scene().add(make<AvatarPreview>(AvatarLook::of(player)), {.at = {165, 85}});
    wait(1.2f);
    // The reference is used again after dress, which changes the parts on the same figure and does
    // not make a new one.
    GameAction& figure = *preview->figure();
    EXPECT_EQ(figure.avatar(AvatarPart::weapon), 8);
    EXPECT_EQ(figure.avatar(AvatarPart::body), 3);
    EXPECT_EQ(figure.avatar(AvatarPart::wings), 2);
    EXPECT_EQ(figure.avatar(AvatarPart::hair), 5);
    EXPECT_TRUE(figure.isStand());
    screenshot("avatar-preview");

    // The only 2 in this list stands sixth, and it is read back as the tiara.
    preview->dress({1, 3, 0, 5, 1, 2, 0});
    EXPECT_EQ(figure.avatar(AvatarPart::weapon), 1);
    EXPECT_EQ(figure.avatar(AvatarPart::tiara), 2);
}

}  // namespace
}  // namespace nimbo
