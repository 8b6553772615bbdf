/*
 * Checks the details window for items and equipment, first by handing it replies directly and then
 * through the world that opens it. The first byte of a reply picks the form, 0 for a plain item
 * and 1 for equipment, and an equipment reply goes on with a count and its records. The tests then
 * read the window's records, frame width, columns and shown text. Replies that are empty, unknown
 * or cut short are covered too, since they must neither leave a wait standing nor block the map.
 */
#include "character/CharacterRows.h"
#include "character/details/GameArticleInfo.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "support/game/Legibility.h"
#include "support/game/WindowRows.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/WindowFrame.h"
#include "world/WorldFixture.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// One piece of equipment in the reply's order: stars, their effect, the level and the worn flag come before the rest.
Fields equipment(int32_t id, std::string_view name, int8_t plus, int8_t worn, int8_t stars = 0, int attributes = 2,
                 int useLevel = 20) {
    Fields fields;
    // useLevel is an int, unlike plus and worn, so that a test can pass 200 and have it go out as
    // one byte.
    fields.i32(id).str(name).i16(101).i8(useLevel).i8(3).i16(0).i8(stars).i16(0).i8(plus).i8(worn).i32(1250);
    fields.str("武器").str("剑士").i8(attributes);
    // An attribute is a pair of strings, name and value, with values 10, 20, 30 and so on. The
    // count written before the loop must match the pairs, or the rest of the record is misread.
    for (int line = 0; line < attributes; ++line) fields.str("攻击+").str(std::to_string(10 * (line + 1)));
    fields.i8(1).i16(450).str("红宝石：攻击+5");
    fields.i8(1).str("套装：青锋");
    return fields.str("绑定").str("可强化").str("售价：400");
}

class ArticleInfoTest : public WindowTest<GameArticleInfo> {
protected:
    ArticleInfoTest() : WindowTest({.id = WindowId::articleInfo}) {}

    /// What the world does with an item-view reply: it opens a window and hands it the reply.
    GameArticleInfo* forward(const Fields& reply, int16_t id = msg::itemView) {
        // Starts the wait for this reply, so that a test can check with awaitedReply that the
        // window ended it.
        GameGc::show(id);
        GameArticleInfo& window = open({.priority = priority::window - 4});
        const std::string& bytes = reply.bytes();
        BuffPacket packet(id, bytesOf(bytes));
        window.receiveForwarded(packet);
        step();
        // A window opened by a reply it cannot show is closed again by now, so the tests of such
        // replies ask findWindow instead of using this pointer.
        return &window;
    }

    // Reads the whole label around the use text, so a test sees both use texts and the line break
    // between them. The result is empty if there is no such label.
    static std::string useText() {
        auto* label = enclosing<SkLabelExtHTML>(findText("双击使用"));
        return label ? label->getUrlString() : "";
    }
};

TEST_F(ArticleInfoTest, APlainItemShowsItsNameLevelDescriptionAndUse) {
    GameArticleInfo* window = forward(potionView("每日限用十次"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->form(), GameArticleInfo::Form::item);
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_TRUE(showsText("回春丹"));
    EXPECT_TRUE(showsText("使用等级:12"));
    EXPECT_TRUE(showsText("恢复少量生命"));
    EXPECT_EQ(useText(), "双击使用\n每日限用十次");
    EXPECT_TRUE(showsPicture("props/540"));
    EXPECT_TRUE(showsPicture("2@2x.png"));
    EXPECT_EQ(window->frame()->width(), 192);
    ASSERT_EQ(window->scrollBars().size(), 1u);
    EXPECT_EQ(window->scrollBars()[0], nullptr) << "a card that holds its lines shows no bar";
    screenshot("item_details");

    tap(window->frame()->closeButton());
    EXPECT_EQ(findWindow(WindowId::articleInfo), nullptr);
}

TEST_F(ArticleInfoTest, AnEmptySecondUseTextLeavesTheFirstAlone) {
    forward(potionView(""));
    EXPECT_TRUE(showsText("双击使用"));
    EXPECT_EQ(useText(), "双击使用");
}

TEST_F(ArticleInfoTest, TwoPiecesOfEquipmentStandSideBySideEachWithItsWornState) {
    // The two records differ on purpose in what fills a column: the first has ten stars and two
    // attributes, the second no stars and thirty attributes.
    GameArticleInfo* window =
        forward(Fields().i8(1).i8(2).add(equipment(900, "青锋剑", 0, 1, 10)).add(equipment(901, "玄铁剑", 4, 0, 0, 30)),
                msg::forgeView);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(awaitedReply(), std::nullopt);
    ASSERT_EQ(window->records().size(), 2u);
    EXPECT_EQ(window->records()[0].starCount, 10);
    EXPECT_EQ(window->records()[1].plusLevel, 4);
    EXPECT_EQ(window->records()[1].equipped, 0);
    EXPECT_EQ(window->frame()->width(), 370);
    ASSERT_EQ(window->columns().size(), 2u);
    EXPECT_LT(window->columns()[0]->position().x, window->columns()[1]->position().x);
    // The level is always shown behind equipment, also when it is 0.
    EXPECT_TRUE(showsText("青锋剑(+0)"));
    EXPECT_TRUE(showsText("玄铁剑(+4)"));
    EXPECT_TRUE(showsText("已装备"));
    EXPECT_TRUE(showsText("未装备"));
    EXPECT_TRUE(showsText("红宝石：攻击+5"));
    EXPECT_TRUE(showsText("攻击+10"));
    EXPECT_EQ(findSprites("npic_1293", window->columns()[0]).size(), 10u);
    EXPECT_TRUE(findSprites("npic_1293", window->columns()[1]).empty());
    // Thirty attribute lines do not fit: the column scrolls and shows its top first.
    ScrollView& tall = *window->columns()[1];
    EXPECT_GT(tall.contentSize().height, tall.height());
    EXPECT_TRUE(showsText("玄铁剑(+4)"));
    // A bar beside it says that it holds more, and follows a drag to the foot.
    ASSERT_EQ(window->scrollBars().size(), 2u);
    Node* bar = window->scrollBars()[1];
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->children().size(), 1u);
    const Node& thumb = *bar->children().front();
    EXPECT_LT(thumb.height(), bar->height());
    // y grows upwards, so the thumb is at the top when its y plus its height equals the bar's
    // height, and at the foot when its y is 0.
    EXPECT_FLOAT_EQ(thumb.position().y + thumb.height(), bar->height()) << "the top is shown first";
    tall.setOffset(tall.maxOffset());
    EXPECT_FLOAT_EQ(thumb.position().y, 0) << "the foot is shown";
    expectReadable(*this, *window, "item_details_compared", screenshot("item_details_compared"));
}

TEST_F(ArticleInfoTest, AUseLevelAboveAHundredAndTwentySevenReadsTheSameInTheGridAndBesideTheName) {
    // 200 does not fit a signed byte: its bits would read back as 200 - 256 = -56. Both places
    // that show the level have to take the byte as unsigned.
    GameArticleInfo* window = forward(Fields().i8(1).i8(1).add(equipment(900, "青锋剑", 0, 0, 0, 2, 200)));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(showsText("使用等级:200"));
    EXPECT_TRUE(showsText("200"));
    EXPECT_FALSE(showsText("-56"));
}

TEST_F(ArticleInfoTest, AnEquipmentReplyWithoutRecordsDrawsTheNarrowFrameAlone) {
    // With a count of 0 the frame keeps the one-column width of 192 instead of the 370 used for
    // two.
    GameArticleInfo* window = forward(Fields().i8(1).i8(0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frame()->width(), 192);
    EXPECT_TRUE(window->columns().empty());
}

TEST_F(ArticleInfoTest, AnUnknownFormOpensNothingThatWouldSwallowTouches) {
    // An unknown form still has to end the wait, and the container goes along with the window, as
    // an empty one would lie over the map.
    forward(Fields().i8(7).i32(1));
    EXPECT_EQ(findWindow(WindowId::articleInfo), nullptr);
    EXPECT_EQ(windowContainer(), nullptr);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(ArticleInfoTest, ACountPastThePayloadShowsWhatCameAndARecordCutShortShowsNothing) {
    // The count says 3 but one record follows. The payload ends between two records, so the one
    // that came is kept.
    Fields first = Fields().i8(1).i8(3).add(equipment(900, "青锋剑", 1, 1));
    GameArticleInfo* window = forward(first);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->records().size(), 1u);
    EXPECT_TRUE(showsText("青锋剑"));

    // Cut in the middle of a record, the reply leaves the details shown as they were.
    const std::vector<std::string> before = sightOf(window);
    // The first record here is whole and the second stops after its name. The broken one rejects
    // the reply as a whole, so the first must not appear either.
    Fields cut = Fields().i8(1).i8(2).add(equipment(902, "玄铁刀", 1, 1)).i32(901).str("半截");
    ASSERT_EQ(forward(cut), window);
    EXPECT_THAT(sightChanges(before, sightOf(window)), testing::IsEmpty());
    EXPECT_EQ(awaitedReply(), std::nullopt);

    // Opened by it, the window goes again rather than stand empty over the world.
    exitArticleInfo();
    // Lets the close take effect, so that the next reply meets no open window.
    step();
    forward(cut);
    EXPECT_EQ(findWindow(WindowId::articleInfo), nullptr);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

/// The item details as the world opens them for the server's item views.
class ItemViewTest : public WorldTest {};

TEST_F(ItemViewTest, ASecondViewRefreshesTheOpenDetailsAndOneCloseLeavesTheWorldLive) {
    enterTown();
    auto* probe = scene().add(make<MapProbe>());
    push(msg::itemView, potionView());
    auto* details = findWindow<GameArticleInfo>(WindowId::articleInfo);
    ASSERT_NE(details, nullptr);

    push(msg::itemView, Fields()
                            .i8(0)
                            .i32(502)
                            .str("大还丹")
                            .i16(541)
                            .i8(20)
                            .i8(3)
                            .i16(0)
                            .str("<html><t>恢复大量生命<t/><html/>")
                            .str("双击使用")
                            .str(""));
    EXPECT_EQ(findAll<GameArticleInfo>().size(), 1u);
    // The same pointer shows that the open window took the second reply, which is why one close is
    // enough below.
    EXPECT_EQ(findWindow<GameArticleInfo>(WindowId::articleInfo), details);
    EXPECT_TRUE(showsText("大还丹"));
    EXPECT_FALSE(showsText("回春丹"));

    tap(details->frame()->closeButton());
    step();
    EXPECT_EQ(windowContainer(), nullptr);
    // The count is read after the window has closed, so the tap on its close button cannot affect
    // the difference of one.
    const int taps = probe->taps;
    tap(Point{240, 160});
    EXPECT_EQ(probe->taps, taps + 1) << "the world takes taps again";
}

}  // namespace
}  // namespace nimbo
