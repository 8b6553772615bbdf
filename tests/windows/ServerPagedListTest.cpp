/*
 * Checks a list that shows one server page of rows at a time, from the bytes of a reply up to
 * drags on the widget. Replies are written as hex text, parsed by pageOf and handed to show, while
 * the fixtures' callbacks record the pages asked for, so the tests play the server themselves.
 * Page numbers count from 0, though the page line counts from 1. Turning a page only asks; the
 * rows change when an accepted reply is shown.
 */
#include <gmock/gmock.h>

#include "support/engine/EngineTest.h"
#include "support/game/Messages.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/ScrollList.h"
#include "windows/ServerPagedList.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Guild {
    int32_t id = 0;
    std::string name;

    // Braced initialisers are evaluated left to right, so the id leaves the packet before the
    // name. Swapping the fields would misread each row.
    static Guild read(BuffPacket& packet) { return {.id = packet.ReadInt32(), .name = packet.ReadString()}; }
};

// The written form is page count, page and row count, one byte each, then the rows, each a
// four-byte id and a quoted name.
ServerPage<Guild> pageOf(std::string_view written) {
    const std::string bytes = hex(written).bytes();
    BuffPacket packet(1831, bytesOf(bytes));
    return ServerPage<Guild>::read(packet);
}

// At 30 high, at most four of these fit the 120 of the first fixture's list: three take 90, six
// take 180.
Node* rowOf(const Guild& guild) {
    auto* row = make<ColorLayer>(Rgba{90, 90, 200, 255}, Size{200, 30});
    row->add(make<SkLabelExtShadow>(guild.name), {.at = {100, 15}});
    return row;
}

TEST(ServerPage, ReadsItsPlaceAndTheRowsThatCame) {
    const ServerPage<Guild> page = pageOf("03 01 02  00000007 '青龙'  00000009 '白虎'");
    EXPECT_EQ(page.pageCount, 3);
    EXPECT_EQ(page.page, 1);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[1].id, 9);
    EXPECT_EQ(page.rows[1].name, "白虎");

    // The counts are unsigned, and a row cut short is dropped.
    const ServerPage<Guild> cut = pageOf("C8 81 02  00000007 '青龙'  0000");
    // C8 is 200 and 81 is 129; as signed bytes they would come out as -56 and -127. Two rows are
    // announced, but the second has only two of its id's four bytes.
    EXPECT_EQ(cut.pageCount, 200);
    EXPECT_EQ(cut.page, 129);
    EXPECT_EQ(cut.rows.size(), 1u);
}

TEST(ServerPages, AsksOnlyForPagesThatExistAndDropsARepliesOvertakenByALaterRequest) {
    ServerPages pages;
    EXPECT_FALSE(pages.want(1)) << "before the first reply there is one page";
    pages.restart();
    EXPECT_TRUE(pages.accept(3, 0));
    EXPECT_FALSE(pages.want(-1));
    EXPECT_TRUE(pages.want(1));
    EXPECT_TRUE(pages.want(2));
    EXPECT_FALSE(pages.want(3));

    // Page 1 answers a request that page 2 has replaced.
    EXPECT_FALSE(pages.accept(3, 1));
    EXPECT_EQ(pages.page(), 0);
    EXPECT_TRUE(pages.accept(3, 2));
    EXPECT_EQ(pages.page(), 2);

    // A page that the server chose itself, as after its list shrank, or sent unasked.
    EXPECT_TRUE(pages.want(1));
    // Page 1 is wanted, yet page 0 is taken: it does not answer a request that a later one
    // replaced. Its count of 1 takes the place of the 3.
    EXPECT_TRUE(pages.accept(1, 0));
    EXPECT_EQ(pages.pageCount(), 1);
    EXPECT_TRUE(pages.accept(2, 1));
    // Nonsense is held to what can be shown.
    EXPECT_TRUE(pages.accept(0, 7));
    // A count of 0 becomes one page, and page 7 is pulled back to 0, the last page there then is.
    EXPECT_EQ(pages.page(), 0);
    EXPECT_EQ(pages.pageCount(), 1);
}

class ServerPagedListTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = scene().add(make<ServerPagedList>(ServerPagedListOptions{
                               .size = {200, 120},
                               .onAsk = [this](int page) { asked.push_back(page); },
                               .mayAsk = [this] { return paging; },
                               .onTap = [this](int row) { tapped.push_back(row); },
                               .mark = [](Node& row, bool selected) { row.setOpacity(selected ? 255 : 128); }}),
                           {.at = {140, 100}});
    }

    bool show(std::string_view written) { return list->show<Guild>(pageOf(written), rowOf); }

    ServerPagedList* list = nullptr;
    std::vector<int> asked;
    std::vector<int> tapped;
    bool paging = true;
};

TEST_F(ServerPagedListTest, PullingPastAnEndAsksForTheNextOrPreviousPageAndTheLineFollowsTheReply) {
    list->askFirst();
    EXPECT_THAT(asked, ElementsAre(0));
    EXPECT_TRUE(show("03 00 02  00000007 '青龙'  00000009 '白虎'"));
    EXPECT_EQ(list->pageLine().getString(), "第1页/共3页");
    EXPECT_EQ(list->rowCount(), 2);
    // Showing a page already marks row 0, but that does not go through onTap: tapped holds just
    // this one tap.
    tap(list->row(0));
    EXPECT_THAT(tapped, ElementsAre(0));
    screenshot("server-paged-list");

    const Point middle = list->table().toWorld(list->table().size().center());
    dragBy(middle, {0, 60});  // Pulls the bottom up.
    wait(1);
    EXPECT_THAT(asked, ElementsAre(0, 1));
    EXPECT_EQ(list->pageLine().getString(), "第1页/共3页") << "the line waits for the reply";
    EXPECT_TRUE(show("03 01 01  0000000B '朱雀'"));
    EXPECT_EQ(list->pageLine().getString(), "第2页/共3页");
    EXPECT_EQ(list->rowCount(), 1);

    dragBy(middle, {0, -60});  // Pulls the top down.
    wait(1);
    EXPECT_THAT(asked, ElementsAre(0, 1, 0));
}

TEST_F(ServerPagedListTest, NoPageIsAskedForPastTheEndsAndAnOvertakenReplyLeavesTheRowsAsTheyAre) {
    list->askFirst();
    show("02 00 01  00000007 '青龙'");
    // From page 0 of two, previous would mean page -1 and is dropped. The first next asks for page
    // 1; the second adds nothing, since 1 is the last page and already wanted.
    list->previous();
    list->next();
    list->next();
    EXPECT_THAT(asked, ElementsAre(0, 1));

    // Asking for the first page anew overtakes the open request for page 1, so the reply for page
    // 1 is refused. It also sets the page count back to 1, which is why the line reads one page
    // although the last accepted reply said two. The old row stays until a new page is taken.
    list->askFirst();
    EXPECT_FALSE(show("02 01 01  0000000B '朱雀'"));
    EXPECT_EQ(list->pageLine().getString(), "第1页/共1页");
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_TRUE(show("04 00 00"));
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->pageLine().getString(), "第1页/共4页");
    asked.clear();
    list->next();
    EXPECT_THAT(asked, ElementsAre(1));
    EXPECT_NE(list->pages().wanted(), list->pages().page());
    tapped.clear();
    // The list covers x 140 to 340 and y 100 to 220, so this tap lands inside it, where no row is
    // left to report.
    tap(Point{240, 200});
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(ServerPagedListTest, TheFirstRowOfEachPageBearsTheMarkATapMovesItAndAnIndicatorShowsALongPage) {
    list->askFirst();
    show("02 00 03  00000007 '青龙'  00000009 '白虎'  0000000B '朱雀'");
    EXPECT_EQ(list->selected(), 0);
    tap(list->row(2));
    EXPECT_EQ(list->selected(), 2);
    EXPECT_EQ(list->row(0)->opacity(), 128);
    EXPECT_EQ(list->row(2)->opacity(), 255);
    ASSERT_NE(list->indicator(), nullptr);
    EXPECT_FALSE(list->indicator()->visible()) << "three rows fit";

    list->next();
    show("02 01 06  00000001 '甲' 00000002 '乙' 00000003 '丙' 00000004 '丁' 00000005 '戊' 00000006 '己'");
    // The mark stood on row 2; a new page puts it back on row 0 instead of keeping the index.
    EXPECT_EQ(list->selected(), 0);
    EXPECT_EQ(list->row(0)->opacity(), 255);
    EXPECT_TRUE(list->indicator()->visible()) << "six rows of 30 overflow 120";

    show("02 00 00");
    EXPECT_EQ(list->selected(), -1);
    EXPECT_FALSE(list->indicator()->visible());
}

TEST_F(ServerPagedListTest, AListThatMayNotAskTurnsNoPage) {
    list->askFirst();
    show("03 00 01  00000007 '青龙'");
    paging = false;
    list->next();
    paging = true;
    list->next();
    EXPECT_THAT(asked, ElementsAre(0, 1)) << "the refused pull leaves the page wanted as it was";
}

class ServerPagedListAcrossTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = scene().add(
            make<ServerPagedList>(ServerPagedListOptions{.size = {300, 100},
                                                         .direction = ScrollDirection::horizontal,
                                                         .waitingLine = "尚未收到",
                                                         .previousHint = "右滑显示上一页",
                                                         .nextHint = "左滑显示下一页",
                                                         .onAsk = [this](int page) { asked.push_back(page); }}),
            {.at = {90, 100}});
    }

    /// The whole page as one row, as wide as the view.
    bool show(std::string_view written) {
        // The builder gets the whole page and returns one node, even for a page without rows. The
        // return type is spelled out because the lambda would otherwise be deduced to return
        // ColorLayer*.
        return list->showWhole<Guild>(pageOf(written), [](const ServerPage<Guild>& page) -> Node* {
            auto* whole = make<ColorLayer>(Rgba{90, 90, 200, 255}, Size{300, 100});
            for (const Guild& guild : page.rows) whole->add(make<SkLabelExtShadow>(guild.name), {.at = {150, 50}});
            return whole;
        });
    }
    // A hint that does not exist counts as hidden.
    bool hintShown(SkLabelExtShadow* hint) const { return hint && hint->visible(); }

    ServerPagedList* list = nullptr;
    std::vector<int> asked;
};

TEST_F(ServerPagedListAcrossTest, SwipingLeftTurnsToTheNextPageAndTheHintsShowWhichWaysPagesLie) {
    list->askFirst();
    EXPECT_EQ(list->pageLine().getString(), "尚未收到");
    EXPECT_FALSE(hintShown(list->previousHint()));
    EXPECT_FALSE(hintShown(list->nextHint()));
    EXPECT_TRUE(show("03 00 01  00000007 '青龙'"));
    EXPECT_EQ(list->pageLine().getString(), "第1页/共3页");
    EXPECT_FALSE(hintShown(list->previousHint()));
    EXPECT_TRUE(hintShown(list->nextHint()));
    EXPECT_LT(list->pageLine().position().x, list->nextHint()->position().x);
    screenshot("server-paged-list-across");

    const Point middle = list->table().toWorld(list->table().size().center());
    dragBy(middle, {-200, 0});
    wait(1);
    EXPECT_THAT(asked, ElementsAre(0, 1));
    EXPECT_TRUE(show("03 01 01  00000009 '白虎'"));
    EXPECT_TRUE(hintShown(list->previousHint()));
    EXPECT_TRUE(hintShown(list->nextHint()));
    dragBy(middle, {200, 0});
    wait(1);
    EXPECT_THAT(asked, ElementsAre(0, 1, 0));
    // Page 0 was the last one asked for, yet page 2 is taken. It was not requested earlier and
    // then replaced, so it counts as the server's own choice and not as an overtaken reply.
    EXPECT_TRUE(show("03 02 00"));
    EXPECT_TRUE(hintShown(list->previousHint()));
    EXPECT_FALSE(hintShown(list->nextHint())) << "the last page";
}

}  // namespace
}  // namespace nimbo
