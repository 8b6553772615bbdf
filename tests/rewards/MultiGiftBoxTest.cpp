/*
 * Tests the window that offers several gift packs in a list. A pushed message opens it with
 * placeholder rows, a view fills in the packs, and a tap on a pack's button sends its id with the
 * slot the box was opened for. The reply decides whether the window closes. Other tests cover wide
 * prices, packets cut short, rows scrolled out of reach and the VIP window that opens over the
 * box.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/multigift/GameMultiGiftBox.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/ScrollList.h"
#include "windows/Window.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// A nowPrice of 0 makes the pack free, and an oldPrice of 0 leaves it without a discount. `goods`
// is how many goods the pack holds, each with the same count.
struct Pack {
    int32_t id;
    int32_t nowPrice;
    int32_t oldPrice;
    int goods;
    uint8_t count = 1;
};

Fields packs(int16_t slot, const std::vector<Pack>& offered) {
    Fields fields = Fields().i16(slot).i8(static_cast<int64_t>(offered.size()));
    for (const Pack& pack : offered) {
        fields.i32(pack.id).i32(pack.nowPrice).i32(pack.oldPrice).i8(pack.goods);
        for (int goods = 0; goods < pack.goods; ++goods) {
            // Goods ids come from the pack's: the second good of pack 32 is 32 * 10 + 1 = 321, the
            // id expected in the command for its details.
            writeGoods(fields, {.id = pack.id * 10 + goods, .goodsType = 6, .count = pack.count, .icon = 380 + goods},
                       goodsLayouts::fullFrameFirst);
        }
    }
    return fields;
}

class MultiGiftBoxTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
    }

    GameMultiGiftBox& open() {
        // The message itself opens the window, so it is looked up here rather than opened. The 20
        // is the slot, which comes back in the take command.
        push(1100, Fields().i16(20));
        auto* box = findWindow<GameMultiGiftBox>(WindowId::multiGiftBox);
        EXPECT_NE(box, nullptr);
        takeSent();
        return *box;
    }
};

TEST_F(MultiGiftBoxTest, ListsThePacksFirstOnTopAndTakesOne) {
    GameMultiGiftBox& box = open();
    // Before the packs: four empty rows, whose buttons find nothing.
    ASSERT_EQ(box.list()->rowCount(), GameMultiGiftBox::placeholderRows);
    EXPECT_TRUE(showsPicture("npic_1827", box.row(0)));
    tap(box.takeButton(0));
    EXPECT_TRUE(sentCommands().empty());

    // The discount is ten times the new price over the old, cut to a whole number: 8 of 10 gives
    // 8, while 1 of 20 gives 0.5, so 0 and no mark.
    push(msg::multiGiftOpen, packs(20, {{31, 0, 0, 2}, {32, 8, 10, 2}, {33, 1, 20, 1, 200}}));
    ASSERT_EQ(box.list()->rowCount(), 3);
    EXPECT_GT(box.row(0)->worldBounds().bottom(), box.row(1)->worldBounds().bottom()) << "the first pack lies on top";
    // Free, a discount of 8, and a discount of 0 that draws no mark beside both prices.
    EXPECT_TRUE(showsPicture("npic_1827", box.row(0)));
    EXPECT_EQ(box.row(0)->child(4), nullptr);
    EXPECT_FALSE(showsPicture("npic_1827", box.row(1)));
    EXPECT_TRUE(showsText("8", box.row(1)->child(4)));
    EXPECT_EQ(box.row(2)->child(4), nullptr);
    EXPECT_TRUE(showsText("20", box.row(2)));
    EXPECT_TRUE(showsText("200", box.goodsButton(2, 0))) << "a count is read unsigned";
    EXPECT_EQ(box.goodsButton(2, 1), nullptr);
    // Each price plate stands wholly beside the paper that its pack lies on, never across its edge.
    for (int index = 0; index < 3; ++index) {
        Node* plate = box.row(index)->child(1);
        Node* paper = box.row(index)->child(0);
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(paper, nullptr);
        EXPECT_LT(plate->worldBounds().right(), paper->worldBounds().left() - 5) << "pack " << index;
    }
    expectReadable(*this, box, "multi-gift-box", screenshot("multi-gift-box"));

    tap(box.goodsButton(1, 1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&6&321&0"));
    takeSent();
    GameGc::disappear();
    tap(box.takeButton(1));
    // Pack 32 of slot 20: the row's index has been turned into the pack's id.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11633&32&20&0"));
    push(msg::multiGiftTake, Fields().i8(0));
    EXPECT_TRUE(isWindowOpen(WindowId::multiGiftBox)) << "a pack refused keeps the box open";
    push(msg::multiGiftTake, Fields().i8(1));
    wait(0.3f);
    EXPECT_FALSE(isWindowOpen(WindowId::multiGiftBox));
}

TEST_F(MultiGiftBoxTest, PricesAreWideAndASecondViewReplacesTheFirst) {
    GameMultiGiftBox& box = open();
    // 65536 has its low 16 bits at zero, so a price cut to 16 bits would read as 0. The discount
    // of the first pack is 400000 / 65536, about 6.1, shown as 6.
    push(msg::multiGiftOpen, packs(3, {{41, 40000, 65536, 1}, {42, 65536, 100000, 1}, {43, 5, 0, 1}}));
    // The same view again: if packs were appended, the list would have six rows.
    push(msg::multiGiftOpen, packs(3, {{41, 40000, 65536, 1}, {42, 65536, 100000, 1}, {43, 5, 0, 1}}));
    ASSERT_EQ(box.list()->rowCount(), 3);
    EXPECT_EQ(box.view().packs.size(), 3u);
    EXPECT_TRUE(showsText("40000", box.row(0)));
    EXPECT_TRUE(showsText("65536", box.row(0)));
    EXPECT_TRUE(showsText("6", box.row(0)->child(4)));
    EXPECT_FALSE(showsPicture("npic_1827", box.row(1))) << "65536 is a price, not a free pack";
    EXPECT_EQ(box.row(2)->child(4), nullptr) << "no old price, no discount";

    // Announces two packs but ends in the first one's only good, right after four bytes. Nothing
    // of it may reach the view, not even the prices already read.
    Fields cut = Fields().i16(3).i8(2).i32(51).i32(1).i32(2).i8(1).i32(7);
    push(msg::multiGiftOpen, cut);
    EXPECT_EQ(box.view().packs.size(), 3u) << "a view cut short changes nothing";
}

TEST_F(MultiGiftBoxTest, APackScrolledOutOfViewTakesNoTap) {
    GameMultiGiftBox& box = open();
    push(msg::multiGiftOpen, packs(3, std::vector<Pack>(8, Pack{61, 0, 0, 1})));
    ASSERT_EQ(box.list()->rowCount(), 8);
    // The list's foot is the window's: pushed on to its last rows, its first lie above the view, under the window.
    ScrollView& view = box.list()->view();
    pushList(&view, view.height());
    // Looks for a row whose button has left the view but still lies where a tap can reach it. A
    // button off the screen would prove nothing.
    Node* hidden = firstHiddenInReach(0, 7, [&](int row) { return box.takeButton(row); });
    ASSERT_NE(hidden, nullptr);
    // Makes sure the button found went out over the view's top, so the tap lands above the list
    // and not on a row that shows.
    ASSERT_GT(hidden->worldBounds().bottom(), view.worldBounds().top());
    tap(hidden->worldBounds().center());
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(MultiGiftBoxTest, TheRechargeButtonOpensTheVipWindowInsideOnItsPrivileges) {
    GameMultiGiftBox& box = open();
    push(msg::multiGiftOpen, packs(20, {{31, 0, 0, 2}, {32, 8, 10, 2}}));
    tap(box.rechargeButton());
    ASSERT_NE(box.over(), nullptr);
    EXPECT_THAT(sentIds(), testing::Contains(msg::vipView));
    EXPECT_THAT(sentIds(), testing::Contains(msg::rechargeView));
    push(msg::vipView, Fields().i8(1).i32(50).i32(100).i32(10).i32(60));
    settle();
    screenshot("multi-gift-box-vip");
    // The box waits under the VIP window: none of its packs shows beside it, nor takes a tap there.
    EXPECT_EQ(findNode<SkButton>(box.row(0)), nullptr);

    auto* vip = dynamic_cast<Window*>(box.over());
    ASSERT_NE(vip, nullptr);
    // Closing the upper window must bring the rows' buttons back without a new view from the
    // server.
    vip->close();
    settle();
    EXPECT_NE(findNode<SkButton>(box.row(0)), nullptr) << "the box shows again once the VIP window has gone";
}

}  // namespace
}  // namespace nimbo
