/*
 * Drives the wings window and its two tabs with touches and hand-made replies, and checks both
 * what the window shows and what it sends. Opening the window or changing the tab sends a request
 * for that tab's list, and the tab fills when the reply is pushed. Putting on wings sends a
 * command, and its short reply changes the statuses in the list already held, with no new list
 * needed. The figure and the pressed row belong to the window and not to a tab, so several tests
 * check what a tab change does to them. The helpers take each request out of the sent messages
 * before answering it, which leaves a test with just the messages it caused itself.
 */
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "equipment/wings/GameWings.h"
#include "equipment/wings/MetamorphosisTab.h"
#include "equipment/wings/StrengtheningTab.h"
#include "support/engine/Find.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/PerfectionStars.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One wings as a reply carries it. The status is the raw byte: 0 is owned, 1 is in use, and 2 is
// the one that shows a price. The price goes into the metamorphosis list alone, so the other rows
// can leave it out.
struct Listed {
    int16_t id;
    std::string_view name;
    int8_t status;
    int16_t price = 0;
};

// The order of the calls is the order on the wire, so a field moved here shifts all that follow
// it. The icon is derived from the id: wings 1 get 359 + 1 = 360, which is the picture the tests
// look for. The default experience of 1234 shows as 123.4%.
Fields strengthening(const std::vector<Listed>& wings, int8_t stage = 3, int8_t perfect = 4, int16_t exp = 1234) {
    Fields fields = Fields().i8(static_cast<int64_t>(wings.size()));
    for (const Listed& one : wings) fields.i16(one.id).str(one.name).i16(359 + one.id).i8(one.status);
    return fields.i32(600).i32(800).i8(stage).i8(perfect).i16(exp).i32(3000).str("必定成功").i8(35);
}

// Each wings has a price after its status, even where it is 0, and no stage follows the list.
Fields metamorphosis(const std::vector<Listed>& wings) {
    Fields fields = Fields().i8(static_cast<int64_t>(wings.size()));
    for (const Listed& one : wings) fields.i16(one.id).str(one.name).i16(359 + one.id).i8(one.status).i16(one.price);
    return fields;
}

// In both lists wings 1 are in use, which agrees with the wings the fixture's player wears.
const std::vector<Listed> owned{{1, "天使之翼", 1}, {2, "暗夜之翼", 0}};
const std::vector<Listed> every{{1, "天使之翼", 1}, {2, "暗夜之翼", 0}, {3, "火凤之翼", 2, 300}};

class WingsTest : public WindowTest<GameWings> {
protected:
    WingsTest()
        : WindowTest(
              {.id = WindowId::wings,
               .opening = Opening::asPlayer,
               .own = {
                   .playerId = 7, .nickname = "云游", .weapon = 1, .body = 1, .wings = 1, .hair = 1, .level = 45}}) {}

    // Hides the fixture's own open. The request is checked and taken out first, then answered, so
    // that a later look at the sent messages starts empty.
    GameWings& open(const std::vector<Listed>& wings = owned) {
        GameWings& window = WindowTest::open();
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::wingsStrengthenData)));
        push(msg::wingsStrengthenData, strengthening(wings));
        return window;
    }
    // Expects the window to stand on the other tab with nothing left unread among the sent
    // messages. It returns the same window, so it can be wrapped around open.
    GameWings& toMetamorphosis(GameWings& window, const std::vector<Listed>& wings = every) {
        tap(window.tabBar().item(1));
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::wingsSunRealData)));
        push(msg::wingsSunRealData, metamorphosis(wings));
        return window;
    }

    // The tab must exist when this is called, as the pointer is dereferenced at once. The same
    // holds for the helper below.
    static StrengtheningTab& strong(GameWings& window) {
        return *window.tabAs<StrengtheningTab>(WingsTabId::strengthening);
    }
    static MetamorphosisTab& change(GameWings& window) {
        return *window.tabAs<MetamorphosisTab>(WingsTabId::metamorphosis);
    }
    // Passes a null cell on as null, so an assertion on the result is where a missing cell shows
    // up.
    static GoodsCell* goodsOf(Node* cell) { return cell ? cell->childAs<GoodsCell>(0) : nullptr; }
};

TEST_F(WingsTest, TheStrengtheningTabShowsTheOwnedWingsTheTwoStagesAndWhatTheNextStrengtheningAsks) {
    // Six wings are one more than a page holds, which forces a second page. Cells 0 to 5 are
    // filled and 6 to 9 stay empty.
    GameWings& window = open({{1, "天使之翼", 1},
                              {2, "暗夜之翼", 0},
                              {3, "火凤之翼", 0},
                              {4, "霜华之翼", 0},
                              {5, "青鸾之翼", 0},
                              {6, "白泽之翼", 0}});
    StrengtheningTab& tab = strong(window);
    PagedGrid& list = *tab.list();
    ASSERT_EQ(list.cellCount(), 10) << "two pages of five";
    EXPECT_EQ(list.pageCount(), 2);
    EXPECT_TRUE(showsText("天使之翼", list.cell(0)));
    EXPECT_TRUE(showsText("使用中", list.cell(0)));
    EXPECT_TRUE(showsText("未使用", list.cell(1)));
    EXPECT_TRUE(showsPicture("props/360", list.cell(0)));
    EXPECT_FALSE(showsPicture("props", list.cell(6))) << "an empty cell past the wings";
    EXPECT_EQ(tab.curWings(), 0);
    EXPECT_TRUE(goodsOf(list.cell(0))->selected());

    // The reply carries stage 3 alone, and the right-hand side shows the stage after it.
    EXPECT_EQ(textOf(tab.stageLabel(0)), "第3阶");
    EXPECT_EQ(textOf(tab.stageLabel(1)), "第4阶");
    EXPECT_EQ(textOf(tab.attributeLine(0, 0)), "生命：600");
    EXPECT_EQ(textOf(tab.attributeLine(1, 0)), "生命：800");
    EXPECT_EQ(textOf(tab.attributeLine(1, 3)), "暂未开放");
    EXPECT_EQ(tab.stars()->perfection(), 4);
    EXPECT_EQ(textOf(tab.costLabel()), "本次强化需要3000银币，必定成功");
    EXPECT_EQ(textOf(tab.levelLimitLabel()), "人物等级限制：35级");
    EXPECT_EQ(textOf(tab.expLabel()), "经验值：123.4%");
    wait(1.2f);
    screenshot("wings-strengthening");
}

TEST_F(WingsTest, TheExperienceShowsTenthsOfAPerCentAndTheStarsTheirPerfection) {
    GameWings& window = open();
    struct Case {
        int16_t exp;
        int8_t perfect;
        std::string_view shown;
    };
    // Below ten tenths the whole part must still be written, so 5 gives 0.5%. 1000 gives 100.0%,
    // with its decimal kept.
    for (const Case& each :
         {Case{5, 0, "经验值：0.5%"}, Case{1000, 10, "经验值：100.0%"}, Case{0, 0, "经验值：0.0%"}}) {
        push(msg::wingsStrengthenData, strengthening(owned, 1, each.perfect, each.exp));
        EXPECT_EQ(textOf(strong(window).expLabel()), each.shown);
        PerfectionStars& stars = *strong(window).stars();
        // Stars are lit from the left: with a perfection of 4, stars 0 to 3 would be lit and star
        // 4 not.
        for (int star = 0; star < PerfectionStars::stars; ++star) EXPECT_EQ(stars.lit(star), star < each.perfect);
    }
}

TEST_F(WingsTest, ACellTriesItsWingsOnTheFigureAndEmptyOrChosenCellsDoNothing) {
    GameWings& window = open();
    StrengtheningTab& tab = strong(window);
    EXPECT_EQ(window.shownWings(), 1) << "the own wings";
    tap(tab.list()->cell(1));
    // One is the index of the cell and the other the id of the wings: cell 1 holds wings 2.
    EXPECT_EQ(tab.curWings(), 1);
    EXPECT_EQ(window.shownWings(), 2);
    EXPECT_TRUE(goodsOf(tab.list()->cell(1))->selected());
    EXPECT_FALSE(goodsOf(tab.list()->cell(0))->selected());

    // Two wings still fill a page of five cells, so cell 3 exists and can be tapped, but has no
    // wings behind it.
    tap(tab.list()->cell(3));
    EXPECT_EQ(tab.curWings(), 1) << "an empty cell";
    EXPECT_EQ(window.shownWings(), 2);
    // Covers both taps: trying wings on is a local matter and sends nothing.
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(WingsTest, StrengtheningSendsTheAutoUseSwitchAndItsResultOnlyChangesTheFigure) {
    GameWings& window = open();
    StrengtheningTab& tab = strong(window);
    tap(tab.strengthenButton());
    // The last field is the auto-use switch. It is 0 here and 1 after the option has been tapped.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11441&0&0")));
    EXPECT_EQ(awaitedReply(), msg::wingsStrengthen);
    // Result 1 is followed by the id of the wings to show. The experience stays as it was, because
    // this reply holds no stage.
    push(msg::wingsStrengthen, Fields().i8(1).i16(2));
    EXPECT_EQ(window.shownWings(), 2);
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(textOf(tab.expLabel()), "经验值：123.4%") << "the form waits for the list";

    tap(tab.autoUseOption());
    EXPECT_TRUE(showsPicture("npic_1041", tab.autoUseOption()));
    wait(0.4f);
    tap(tab.strengthenButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11441&0&1")));
    // A failed result is the single byte 0 with no id after it, so the figure keeps the wings 2 it
    // got from the success before.
    push(msg::wingsStrengthen, Fields().i8(0));
    EXPECT_EQ(window.shownWings(), 2) << "a failure shows nothing";

    wait(0.4f);
    tap(tab.autoUseOption());
    EXPECT_TRUE(showsPicture("npic_1040", tab.autoUseOption()));
}

TEST_F(WingsTest, TheUseButtonPutsOnTheChosenWingsAndDoesNothingWithoutAny) {
    GameWings& window = open();
    tap(strong(window).list()->cell(1));
    tap(window.useButton());
    // The third field is the id of the chosen wings. The last is 0 from this button and 1 from a
    // row of the metamorphosis tab.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11446&0&2&0")));
    push(msg::wingsSunReal, Fields().i16(2));
    // Taken after the reply, with no new list pushed in between: both statuses were changed in the
    // list the tab already had.
    const auto& list = strong(window).wings();
    EXPECT_EQ(list[0].status, WingsStatus::owned);
    EXPECT_EQ(list[1].status, WingsStatus::inUse);
    EXPECT_TRUE(showsText("使用中", strong(window).list()->cell(1)));
    EXPECT_TRUE(showsText("未使用", strong(window).list()->cell(0)));
    // The figure wears them, and the cell chosen is still theirs: the button means what the figure shows.
    EXPECT_EQ(window.shownWings(), 2);
    EXPECT_EQ(strong(window).curWings(), 1);
    wait(0.4f);
    tap(window.useButton());
    // Wings already in use are sent again, as the button goes by the chosen cell and not by its
    // status.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11446&0&2&0")));
    push(msg::wingsSunReal, Fields().i16(2));

    // An empty list takes the cells away while cell 1 is chosen. The choice falls back to 0, which
    // is no valid row either, so the button has to look at the list itself before it takes an id
    // from it.
    push(msg::wingsStrengthenData, strengthening({}));
    EXPECT_EQ(strong(window).list()->cellCount(), 0);
    EXPECT_EQ(strong(window).curWings(), 0);
    tap(window.useButton());
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(WingsTest, WingsPutOnWithoutAnyWornBeforeShowOnTheFigureAtOnce) {
    // The fixture's player wears wings 1. This is cleared before the window opens, so that the
    // figure starts bare, and the list below marks its wings as not in use to match.
    GameData::getInstance().ownPlayer->wings = 0;
    GameWings& window = open({{1, "天使之翼", 0}});
    EXPECT_EQ(window.shownWings(), 0) << "the first cell is chosen, and the figure shows what is worn: none";
    // Nothing was tapped before, so the id 1 in the command comes from the cell chosen by default.
    tap(window.useButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11446&0&1&0")));
    push(msg::wingsSunReal, Fields().i16(1));
    EXPECT_EQ(window.shownWings(), 1);
    EXPECT_TRUE(showsText("使用中", strong(window).list()->cell(0)));
}

TEST_F(WingsTest, TheMetamorphosisTabListsEveryWingsWithItsButtonAndPrice) {
    GameWings& window = toMetamorphosis(open());
    EXPECT_FALSE(window.useButton().shown());
    MetamorphosisTab& tab = change(window);
    ASSERT_EQ(tab.list()->cellCount(), 3);
    EXPECT_EQ(window.curIndex, 0) << "the row in use";
    // The button picture follows the status: 5368 and disabled for the wings in use, 5285 for
    // owned ones, 5277 for those with a price.
    EXPECT_TRUE(tab.rowButton(0)->disabled());
    EXPECT_TRUE(showsPicture("npic_5368", tab.rowButton(0)));
    EXPECT_TRUE(showsPicture("npic_5285", tab.rowButton(1)));
    EXPECT_TRUE(showsPicture("npic_5277", tab.rowButton(2)));
    EXPECT_EQ(textOf(tab.priceLabel(2)), "价格: 300");
    EXPECT_EQ(textOf(tab.priceLabel(1)), "");
    // Two to a line, the first line on top.
    const Rect first = tab.list()->cell(0)->worldBounds();
    EXPECT_LT(first.origin.x, tab.list()->cell(1)->worldBounds().origin.x);
    EXPECT_EQ(first.origin.y, tab.list()->cell(1)->worldBounds().origin.y);
    // World y grows upwards, so the first line has the greater y and cell 2 begins the line below
    // it.
    EXPECT_GT(first.origin.y, tab.list()->cell(2)->worldBounds().origin.y);
    wait(1.2f);
    screenshot("wings-metamorphosis");

    // This tap lands on the row and not on its button, so it changes the figure and sends no
    // command.
    tap(tab.list()->cell(2));
    EXPECT_EQ(window.shownWings(), 3) << "a row only tries it on";
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(WingsTest, ActivatingARowMarksItInUseAndFreesTheOneWornBefore) {
    GameWings& window = toMetamorphosis(open());
    MetamorphosisTab& tab = change(window);
    tap(tab.rowButton(2));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11446&0&3&1")));
    // The pressed row is noted at the press, before any reply. It is needed when the reply names
    // an id that is not in the list.
    EXPECT_EQ(window.curIndex, 2);
    push(msg::wingsSunReal, Fields().i16(3));
    EXPECT_EQ(tab.wings()[2].status, WingsStatus::inUse);
    EXPECT_EQ(tab.wings()[0].status, WingsStatus::owned);
    EXPECT_TRUE(tab.rowButton(2)->disabled());
    // The freed row must become usable again, or its wings could not be put back on from this tab.
    EXPECT_FALSE(tab.rowButton(0)->disabled());
    EXPECT_TRUE(showsPicture("npic_5285", tab.rowButton(0)));
    EXPECT_EQ(textOf(tab.priceLabel(2)), "") << "no price once active";
    EXPECT_EQ(window.shownWings(), 3);

    // An id that no row has still marks the row pressed.
    tap(tab.rowButton(1));
    // Row 1 was pressed and no row has id 9, so the noted index alone decides. Row 2, in use until
    // now, is freed as usual.
    push(msg::wingsSunReal, Fields().i16(9));
    EXPECT_EQ(tab.wings()[1].status, WingsStatus::inUse);
    EXPECT_EQ(tab.wings()[2].status, WingsStatus::owned);
}

TEST_F(WingsTest, EachListIsItsOwnAndASecondReplyReplacesTheFirst) {
    GameWings& window = toMetamorphosis(open());
    // Appending would give six cells here.
    push(msg::wingsSunRealData, metamorphosis(every));
    EXPECT_EQ(change(window).list()->cellCount(), 3) << "not appended";

    tap(window.tabBar().item(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::wingsStrengthenData)));
    EXPECT_TRUE(window.useButton().shown());
    // The tab change resets the pressed row to -1, meaning none, and takes the figure back to what
    // the player wears.
    EXPECT_EQ(window.curIndex, -1);
    EXPECT_EQ(window.shownWings(), 1) << "the own wings again";
    // Replies can arrive after their tab has been left. The late list is pushed before the right
    // one, so wings it had added would show in the counts below.
    push(msg::wingsSunRealData, metamorphosis(every));
    push(msg::wingsStrengthenData, strengthening(owned));
    // Five cells are one page, of which two hold wings.
    EXPECT_EQ(strong(window).list()->cellCount(), 5);
    EXPECT_EQ(strong(window).wings().size(), 2u) << "the late metamorphosis list joins nothing";
    EXPECT_EQ(strong(window).curWings(), 0);
}

TEST_F(WingsTest, ARowPressedOnTheOtherTabIsForgottenWhenTheTabChanges) {
    GameWings& window = toMetamorphosis(open());
    tap(change(window).rowButton(1));
    // The failure leaves the pressed row at 1, and so the tab change is what has to clear it.
    pushFailure(msg::wingsSunReal);
    EXPECT_EQ(window.curIndex, 1);
    tap(window.tabBar().item(0));
    push(msg::wingsStrengthenData, strengthening(owned));
    tap(strong(window).list()->cell(1));
    tap(window.useButton());
    // The reply names wings 1 although cell 1, with wings 2, was chosen. The two differ on
    // purpose: a row 1 left over from the other tab would put the second wings in use as well,
    // next to those of the id.
    push(msg::wingsSunReal, Fields().i16(1));
    EXPECT_EQ(strong(window).wings()[0].status, WingsStatus::inUse);
    EXPECT_EQ(strong(window).wings()[1].status, WingsStatus::owned) << "row 1 of the other list is no row here";
}

TEST_F(WingsTest, AStatusThatTheGameDoesNotKnowShowsNoTextAndNoButton) {
    // Neither tab may fail on the unknown status 7: the first leaves out the status text, and the
    // second makes no button for the row, hence the null below.
    GameWings& window = open({{1, "天使之翼", 7}});
    EXPECT_FALSE(showsText("未", strong(window).list()->cell(0)));
    toMetamorphosis(window, {{1, "天使之翼", 7}});
    EXPECT_EQ(change(window).rowButton(0), nullptr);
}

TEST_F(WingsTest, AListCutShortChangesNothingAndStillTakesTheOverlayDown) {
    GameWings& window = open();
    // The list announces three wings and ends after the first. The two wings from the opening must
    // stay, so nothing of a record that overran may reach the tab.
    push(msg::wingsStrengthenData, Fields().i8(3).i16(1).str("天使之翼").i16(360).i8(1));
    EXPECT_EQ(strong(window).wings().size(), 2u);
    // The reply counts as received even though it was cut short. Otherwise the window would go on
    // waiting for it.
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(logged("reply 1440 ended before its record"));
}

TEST_F(WingsTest, TheCloseButtonClosesTheWindow) {
    open();
    tap(findWindow<GameWings>(WindowId::wings)->frame().closeButton());
    EXPECT_EQ(findWindow(WindowId::wings), nullptr);
}

}  // namespace
}  // namespace nimbo
