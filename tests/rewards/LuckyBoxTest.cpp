/*
 * Tests the lucky box window, fed by pushed views and judged by its labels, cells and sent
 * requests. A view brings the counters, the jackpot, the prizes and the winners' records, and a
 * new one replaces the last. A box takes two taps, the first to choose it and the second to send
 * the opening, while a tap on a prize asks for its details. Most tests open the window alone; the
 * last one runs in the town, where notices rise over it.
 */
#include <functional>

#include <gmock/gmock.h>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "rewards/luckybox/GameLuckyBox.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Prizes with the ids 301 on, of kind 7, the quality before the variant.
Fields boxView(int prizes, std::vector<std::string> records, int free = 3, int bought = 2, int most = 5) {
    // The order is free openings, purchases, their limit, the jackpot, the price in gold and the
    // number of prizes. The prizes follow, then the records behind a count of their own.
    Fields fields = Fields().i8(free).i8(bought).i8(most).i32(123456).i16(20).i8(prizes);
    for (int prize = 0; prize < prizes; ++prize) {
        const std::string name = "宝物" + std::to_string(prize + 1);
        // Prize 4 counted from 0 has id 305, count 5 and icon 404, which the checks on the last
        // filled cell use.
        writeGoods(fields, {.id = 301 + prize,
                            .name = name,
                            .goodsType = 7,
                            .count = prize + 1,
                            .icon = 400 + prize,
                            .quality = 3,
                            .des = "描述"});
    }
    fields.i8(static_cast<int64_t>(records.size()));
    for (const std::string& record : records) fields.str(record);
    return fields;
}

class LuckyBoxTest : public WindowTest<GameLuckyBox> {
protected:
    LuckyBoxTest() : WindowTest({.id = WindowId::luckybox}) {}

    // Serves both grids: a prize cell knows its own selection, while a box counts as selected when
    // child(10) finds a node. A null cell fails the cast and then the test for null, giving false.
    static bool selected(Node* cell) {
        if (auto* goods = dynamic_cast<GoodsCell*>(cell)) return goods->selected();
        return cell && cell->child(10) != nullptr;
    }
};

TEST_F(LuckyBoxTest, ShowsTheBoxesTheJackpotThePrizesAndTheWinnersNewestInTheTitle) {
    GameLuckyBox& window = open();
    EXPECT_TRUE(showsText("0", window.jackpotLabel()));
    tap(window.prizeCell(0));
    EXPECT_THAT(takeSent(), IsEmpty()) << "nothing to show before the first view";

    push(msg::luckyBoxView, boxView(5, {"甲得宝", "乙得宝", "丙得宝"}));
    EXPECT_TRUE(showsText("丙得宝", window.newestWinner()));
    // Records are listed as they were sent, first on top. The last one sent is the newest, and it
    // is the one shown in the title.
    ASSERT_EQ(window.winners()->rowCount(), 3);
    EXPECT_TRUE(showsText("甲得宝", window.winners()->row(0)));
    EXPECT_TRUE(showsText("丙得宝", window.winners()->row(2)));
    EXPECT_GT(window.winners()->row(0)->position().y, window.winners()->row(2)->position().y);
    EXPECT_EQ(textOf(window.freeLabel()), "剩余免费开启宝箱次数:3");
    EXPECT_EQ(textOf(window.costLabel()), "花费20金币开启宝箱");
    ASSERT_NE(findText("20", window.costLabel()), nullptr);
    EXPECT_EQ(enclosing<TextLabel>(findText("20", window.costLabel()))->style().color, color::red)
        << "the price stands out in the colour that its text names";
    EXPECT_TRUE(showsPicture("npic/npic_1047", &window)) << "the title stands on a plate";
    EXPECT_EQ(textOf(window.purchasesLabel()), "剩余购买次数:2/5");
    EXPECT_TRUE(showsText("123456", window.jackpotLabel()));
    for (int box = 0; box < GameLuckyBox::boxCount; ++box) EXPECT_TRUE(showsPicture("pic/pic_6362", window.box(box)));
    EXPECT_TRUE(showsPicture("props/404", window.prizeCell(4)));
    EXPECT_TRUE(showsText("5", window.prizeCell(4)));
    EXPECT_THAT(shownTexts(window.prizeCell(0)), IsEmpty()) << "a count of 1 shows no number";
    EXPECT_FALSE(showsPicture("props", window.prizeCell(5)));
    EXPECT_NE(window.prizeCell(11), nullptr);
    expectReadable(*this, window, "lucky-box", screenshot("lucky-box"));

    // The cell is there, but the view brought five prizes, so a tap on it has nothing to ask
    // about.
    tap(window.prizeCell(7));
    EXPECT_THAT(takeSent(), IsEmpty());
    // Index 2 is id 301 + 2 = 303, the id in the command.
    tap(window.prizeCell(2));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&7&303&0"));
    EXPECT_EQ(awaitedReply(), msg::itemView);
}

TEST_F(LuckyBoxTest, TheBoxesAndThePrizesStandApartAndClearOfTheirPanelsEdges) {
    GameLuckyBox& window = open();
    // Twelve prizes fill the grid, so the same loop over twelve cells holds for boxes and prizes.
    push(msg::luckyBoxView, boxView(12, {"甲得宝"}));
    for (const auto& [name, cellAt] :
         {std::pair<const char*, std::function<Node*(int)>>{"box", [&](int index) { return window.box(index); }},
          {"prize", [&](int index) { return window.prizeCell(index); }}}) {
        Node* grid = enclosing<CellGrid>(cellAt(0));
        ASSERT_NE(grid, nullptr) << name;
        const Rect panel = grid->parent()->worldBounds();
        for (int index = 0; index < 12; ++index) {
            const Rect cell = cellAt(index)->worldBounds();
            EXPECT_GE(cell.left(), panel.left() + 1) << name << " " << index;
            EXPECT_LE(cell.right(), panel.right() - 1) << name << " " << index;
            EXPECT_GE(cell.bottom(), panel.bottom() + 1) << name << " " << index;
            // Rows have six cells. Indices 0 and 6 start a row and have no neighbour at their left
            // to keep clear of.
            if (index % 6 != 0) {
                EXPECT_GE(cell.left(), cellAt(index - 1)->worldBounds().right() + 1) << name << " " << index;
            }
        }
    }
}

TEST_F(LuckyBoxTest, ASecondTapOnABoxOpensItOnceWhileItsEffectRuns) {
    GameLuckyBox& window = open();
    push(msg::luckyBoxView, boxView(5, {"甲得宝"}));
    // Selects a prize first, so the box has a selection to take over. Its request is then answered
    // and cleared, which leaves no reply awaited when the box is tapped.
    tap(window.prizeCell(1));
    push(msg::itemView, Fields().i8(0));
    takeSent();

    tap(window.box(3));
    EXPECT_TRUE(selected(window.box(3)));
    EXPECT_FALSE(selected(window.prizeCell(1))) << "choosing a box lets the prize go";
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(window.box(3));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::luckyBoxOpen)));
    EXPECT_EQ(awaitedReply(), msg::luckyBoxOpen);
    Node* picture = window.box(3)->child(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->child(0), nullptr) << "the box opens with its effect";
    screenshot("lucky-box-opening");
    // The opening is answered before the third tap, so what holds that tap back is the running
    // effect and not an awaited reply.
    push(msg::luckyBoxOpen, Fields().i8(1));
    tap(window.box(3));
    EXPECT_THAT(takeSent(), IsEmpty()) << "the effect still runs";

    tap(window.prizeCell(0));
    EXPECT_FALSE(selected(window.box(3)));
    EXPECT_TRUE(selected(window.prizeCell(0)));
}

TEST_F(LuckyBoxTest, TheSandboxsWinnersReadOnTheDarkPlateAndOnTheLightList) {
    // The sandbox has to be in place before the request below. Its own answer supplies the winners
    // here, not a pushed view, and settling gives that answer time to arrive.
    useSandbox();
    GameLuckyBox& window = open();
    GameApp::send_LuckyBox_View();
    settle();
    ASSERT_GT(window.winners()->rowCount(), 1);
    expectReadable(*this, *window.winners(), "lucky-box-winners", screenshot("lucky-box-sandbox"));
    expectReadable(*this, *window.newestWinner(), "lucky-box-newest", screenshot("lucky-box-sandbox"));
}

TEST_F(LuckyBoxTest, AViewReplacesTheLastAndOneWithoutRecordsKeepsTheNewestWinner) {
    GameLuckyBox& window = open();
    push(msg::luckyBoxView, boxView(5, {"甲得宝", "乙得宝"}));
    // The second view has two prizes and no records. The list of winners empties, but the title
    // has no newer name to show and keeps the last one.
    push(msg::luckyBoxView, boxView(2, {}, 2, 0, 5));
    EXPECT_EQ(window.view()->Goods.size(), 2u);
    EXPECT_EQ(window.winners()->rowCount(), 0);
    EXPECT_TRUE(showsText("乙得宝", window.newestWinner()));
    EXPECT_EQ(textOf(window.purchasesLabel()), "剩余购买次数:0/5");
    // This cell held a prize in the first view, so its picture must be taken away.
    EXPECT_FALSE(showsPicture("props", window.prizeCell(2)));
}

TEST_F(LuckyBoxTest, APrizeCountsUpTo255) {
    GameLuckyBox& window = open();
    // Read as a signed byte, a count of 200 would come out as -56.
    Fields view = Fields().i8(3).i8(2).i8(5).i32(0).i16(20).i8(1);
    writeGoods(view,
               {.id = 301, .name = "宝物", .goodsType = 7, .count = 200, .icon = 400, .quality = 3, .des = "描述"})
        .i8(0);
    push(msg::luckyBoxView, view);
    EXPECT_EQ(window.view()->Goods.at(0).count, 200u);
    EXPECT_TRUE(showsText("200", window.prizeCell(0)));
}

class LuckyBoxInWorldTest : public WorldTest {};

// The first tap on a box tells what the second does; the opening's word that follows rises clear of it.
TEST_F(LuckyBoxInWorldTest, TheSecondTapsHintAndTheOpeningsWordRiseApart) {
    enterTown();
    auto* window = openWindowAs<GameLuckyBox>(WindowId::luckybox);
    ASSERT_NE(window, nullptr);
    push(msg::luckyBoxView, boxView(5, {"甲得宝"}));
    tap(window->box(3));
    wait(0.1f);
    EXPECT_TRUE(showsText("再次点击宝箱即可开启"));
    tap(window->box(3));
    push(msg::notice, Fields().str("开启宝箱获得回春丹x5"));
    // Both notices must still be on screen when their places are compared: the hint has had 0.7
    // seconds to rise by now, the word 0.6.
    wait(0.6f);
    Node* hint = findText("再次点击宝箱即可开启");
    Node* word = findText("开启宝箱获得回春丹x5");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(hint->worldBounds().intersects(word->worldBounds())) << "the two notices rise over one another";
}

}  // namespace
}  // namespace nimbo
