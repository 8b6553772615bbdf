/*
 * Drives the GameShop window with hand-built shopView replies and checks the rows it draws, the
 * taps it takes and the commands it sends. goodsRecord writes one record, shopWith strings several
 * into a reply for shop 3, and openShop pushes that reply and drains what was sent, so a later
 * sentCommands holds just what the test's own taps caused. From there a first tap on a row selects
 * it and a second opens its GameShopExt dialog, where a CountPicker sets how many the buy command
 * asks for. BuyDialogTest adds the step into that dialog; its last test makes one through
 * featureSeams without a shop window.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "shops/buy/GameShopExt.h"
#include "shops/npc/GameShop.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/FeatureSeams.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A goods record as the shop's reply carries it, with no demands unless asked.
Fields goodsRecord(int32_t id, std::string_view name, int32_t price, int demands = 0) {
    // The second price is ten above the first so that a test can tell the two apart: a price of
    // 120 comes back with an extraValue of 130.
    Fields fields = Fields().i32(id).str(name).i16(380).i8(2).i8(0).i32(price).i32(price + 10).i8(0).i8(0).i16(0);
    fields.str(fmt::format("{}的说明", name)).i8(demands > 0 ? 1 : 0);
    // The byte before this is 0 for a record that ends here, or 1 when a count and that many goods
    // follow. Two demands give 1, 2 and two goods, and a reader has to get past all of them to
    // stand at the record's end.
    if (demands > 0) {
        fields.i8(demands);
        for (int index = 0; index < demands; ++index)
            writeGoods(fields, {.id = 77, .name = "药引", .goodsType = 1, .count = 200, .quality = 1},
                       goodsLayouts::fullFrameFirst);
    }
    return fields;
}

// Row n holds goods 9001 + n, so row 2 is 药2 with id 9003. Type 0 has the cards price in silver
// (银币), type 1 in gold (金币).
Fields shopWith(int goods, int8_t type = 0) {
    Fields fields = Fields().i32(3).i8(type).i16(goods);
    for (int index = 0; index < goods; ++index) fields.add(goodsRecord(9001 + index, fmt::format("药{}", index), 30));
    return fields;
}

class NpcShopTest : public WindowTest<GameShop> {
protected:
    NpcShopTest() : WindowTest({.id = WindowId::shop}) {}

    GameShop& openShop(const Fields& contents) {
        GameShop& shop = open({.at = {10, 24}});
        push(msg::shopView, contents);
        takeSent();
        return shop;
    }

    // This spot selects the row, while a tap on the same row's iconButton asks for details
    // instead. The point is worked out from the card at the time of the tap, so it holds after the
    // list has scrolled.
    void tapCard(GameShop& shop, int index) { tap(shop.card(index)->toWorld({150, shop.card(index)->height() / 2})); }
};

TEST_F(NpcShopTest, TheScrollIndicatorStandsBesideTheCardsAndInsideTheFrame) {
    GameShop& shop = openShop(shopWith(8));
    ScrollIndicator* indicator = shop.list()->indicator();
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->visible()) << "eight cards do not fit";
    const Rect thumb = indicator->worldBounds();
    for (int index = 0; index < 8; ++index) EXPECT_GE(thumb.left(), shop.card(index)->worldBounds().right()) << index;
    const auto* frame = findNode<WindowFrame>(&shop);
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(thumb.right(), frame->inner().worldBounds().right() - 4) << "it keeps off the window's border";
}

TEST_F(NpcShopTest, ReadsDemandsAndStopsAtTheEndOfThePayload) {
    // The second record asks for goods in exchange, which are read past; the list ends with the payload.
    Fields contents = Fields().i32(3).i8(1).i16(5);
    // The header promises five records and the payload carries two, so the list must come out with
    // two rows.
    contents.add(goodsRecord(9001, "回春丹", 30)).add(goodsRecord(9002, "大还丹", 120, 2));
    GameShop& shop = openShop(contents);
    ASSERT_EQ(shop.contents().sGoodsVtr.size(), 2u);
    EXPECT_EQ(shop.contents().sGoodsVtr[1].name, "大还丹");
    EXPECT_EQ(shop.contents().sGoodsVtr[1].extraValue, 130);
    EXPECT_EQ(shop.getShopID(), 3);
    EXPECT_TRUE(showsText("金币:120", shop.card(1)));

    // A reply cut short in a record changes nothing.
    push(msg::shopView, Fields().i32(4).i8(0).i16(2).add(goodsRecord(9005, "清心散", 30)).i32(9006).str("半"));
    // The cut reply names shop 4 and its first record is whole, yet shop 3 and its rows stay:
    // neither the header nor the good record is taken on its own.
    EXPECT_EQ(shop.getShopID(), 3);
    EXPECT_TRUE(showsText("金币:120", shop.card(1)));

    // A name of any length is shown whole.
    const std::string longName = "传说中的上古神兵天下无双绝世好剑之最终形态";
    push(msg::shopView, Fields().i32(3).i8(0).i16(1).add(goodsRecord(9009, longName, 30)));
    EXPECT_TRUE(showsText(longName, shop.card(0)));

    // A count below zero makes an empty list. The reply itself is whole, so unlike the cut one it
    // does replace the rows.
    push(msg::shopView, Fields().i32(4).i8(0).i16(-3));
    EXPECT_EQ(shop.list()->rowCount(), 0);
    EXPECT_FALSE(shop.list()->indicator()->visible());
}

TEST_F(NpcShopTest, AFirstTapShowsTheTipAndASecondOpensTheBuyDialog) {
    GameShop& shop = openShop(shopWith(6));
    EXPECT_TRUE(showsText("银币:30", shop.card(0)));
    EXPECT_TRUE(shop.list()->indicator()->visible());
    screenshot("npc-shop");

    tapCard(shop, 1);
    EXPECT_EQ(shop.selected(), 1);
    EXPECT_TRUE(showsText("药1的说明", shop.synopsis()));
    // npic_1288 is the picture of the selected card and npic_1287 that of the others.
    EXPECT_TRUE(showsPicture("npic/npic_1288", shop.card(1)));
    EXPECT_EQ(shop.buyDialog(), nullptr);
    // The highlight moves with the tap.
    tapCard(shop, 0);
    EXPECT_EQ(shop.selected(), 0);
    EXPECT_TRUE(showsText("药0的说明", shop.synopsis()));
    EXPECT_TRUE(showsPicture("npic/npic_1288", shop.card(0)));
    EXPECT_FALSE(showsPicture("npic/npic_1288", shop.card(1)));
    EXPECT_TRUE(showsPicture("npic/npic_1287", shop.card(1)));

    // Row 0 is selected already, so a single tap opens its dialog.
    tapCard(shop, 0);
    ASSERT_NE(shop.buyDialog(), nullptr);
    EXPECT_EQ(shop.buyDialog()->goods().id, 9001);
    screenshot("npc-shop-buy");

    // A new list replaces the old one, yet the dialog keeps what it was opened for.
    push(msg::shopView, shopWith(1));
    // The selection is an index into the old list, so it falls back to -1 when a new one comes.
    EXPECT_EQ(shop.selected(), -1);
    EXPECT_EQ(shop.buyDialog()->goods().name, "药0");
}

TEST_F(NpcShopTest, TheTipStandsBesideItsRowAsTheListScrollsAndGoesWhenTheDialogOpens) {
    GameShop& shop = openShop(shopWith(8));
    // Whether the tip touches the row's top or bottom edge and covers none of it.
    const auto beside = [&](int row) {
        // World y grows upwards. A tip above the row has its bottom edge at the card's top, one
        // below has its top edge at the card's bottom, and a tip that overlaps the row by more
        // than the gap fails both comparisons.
        const Rect tip = worldBoundsOf(shop.synopsis());
        const Rect card = worldBoundsOf(shop.card(row));
        constexpr float gap = 5;
        return std::abs(tip.bottom() - card.top()) <= gap || std::abs(tip.top() - card.bottom()) <= gap;
    };
    tapCard(shop, 2);
    ASSERT_TRUE(showsText("药2的说明", shop.synopsis()));
    EXPECT_TRUE(beside(2));

    // A row and a half up: the tip goes with its row, not with the place where the row was.
    const Rect list = worldBoundsOf(shop.list());
    dragBy(list.center(), {0, worldBoundsOf(shop.card(2)).size.height * 1.5f});
    wait(2);
    EXPECT_TRUE(shop.synopsis()->visible());
    EXPECT_TRUE(beside(2));
    // Scrolled out of view, it says nothing beside another row.
    dragBy(list.center(), {0, list.size.height});
    wait(2);
    // Two outcomes pass here: the tip is hidden, or it stands with some other text.
    EXPECT_FALSE(shop.synopsis()->visible() && showsText("药2的说明", shop.synopsis()));

    dragBy(list.center(), {0, -list.size.height * 2});
    wait(2);
    // One tap is enough to open the dialog, which shows that row 2 stayed selected while it was
    // scrolled away and back.
    tapCard(shop, 2);
    ASSERT_NE(shop.buyDialog(), nullptr);
    EXPECT_FALSE(showsText("药2的说明", shop.synopsis())) << "the tip does not stand through the purchase";
}

TEST_F(NpcShopTest, AnIconAsksForTheDetailsOfItsGoods) {
    GameShop& shop = openShop(shopWith(6));
    tap(shop.iconButton(2));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&9003&0"));
    EXPECT_EQ(awaitedReply(), 1378);
}

TEST_F(NpcShopTest, ARowScrolledOutOfViewTakesNoTap) {
    GameShop& shop = openShop(shopWith(6));
    // Pushed on, the list brings its last card up from below the screen, to where a finger reaches it below the view.
    ScrollView& view = shop.list()->view();
    pushList(&view, view.height());
    // The search's callback notes the row it was last asked about, so that the row's body can be
    // tapped as well as its icon. The check that no part of the card is shown confirms that it is
    // the hidden one.
    int card = 0;
    ASSERT_NE(firstHiddenInReach(0, 5,
                                 [&](int each) {
                                     card = each;
                                     return shop.iconButton(each);
                                 }),
              nullptr);
    const Point hidden = shop.card(card)->toWorld({150, shop.card(card)->height() / 2});
    ASSERT_TRUE(shownPart(*shop.card(card)).empty());
    tap(hidden);
    EXPECT_EQ(shop.selected(), -1);
    tap(shop.iconButton(card));
    EXPECT_THAT(sentCommands(), IsEmpty());
}

class BuyDialogTest : public NpcShopTest {
protected:
    // Starts from a row that is in view and not selected: the first tap selects it, the second
    // opens the dialog. The result is dereferenced at once, so a row that takes no tap would end
    // the test badly.
    GameShopExt& openDialog(GameShop& shop, int index) {
        tapCard(shop, index);
        tapCard(shop, index);
        return *shop.buyDialog();
    }
};

TEST_F(BuyDialogTest, StepsTheCountWithinOneAndNinetyNineAndShowsTheTotal) {
    GameShop& shop = openShop(shopWith(1));
    GameShopExt& dialog = openDialog(shop, 0);
    // The name stands under the strip that the title is written on.
    const Node* title = dialog.panel().title();
    ASSERT_NE(title, nullptr);
    const Node* name = dialog.panel().child(2);
    ASSERT_NE(name, nullptr);
    EXPECT_LE(name->worldBounds().top(), title->worldBounds().bottom());
    CountPicker& picker = dialog.picker();
    // The count starts at 1, so a step of -1 or -10 would fall below the lowest count and both
    // buttons are off.
    EXPECT_TRUE(picker.stepper(-1)->disabled());
    EXPECT_TRUE(picker.stepper(-10)->disabled());
    EXPECT_FALSE(picker.stepper(10)->disabled());
    EXPECT_TRUE(showsText("总价:30", &dialog.totalLabel()));

    // A button takes one press in a third of a second.
    const auto press = [this](SkButton* button) {
        tap(button);
        // The pause outlasts that third of a second. Without it the loops below would lose presses
        // and the counts would fall short.
        wait(0.4f);
    };
    // Eight steps of ten lead from 1 to 81, and a ninth to 91.
    for (int i = 0; i < 8; ++i) press(picker.stepper(10));
    EXPECT_EQ(picker.count(), 81);
    press(picker.stepper(10));
    // Ten more would pass ninety-nine.
    EXPECT_EQ(picker.count(), 91);
    EXPECT_TRUE(picker.stepper(10)->disabled());
    press(picker.stepper(10));
    EXPECT_EQ(picker.count(), 91);
    // The total is the count times the price of 30: 91 × 30 = 2730, and further down 99 × 30 =
    // 2970.
    EXPECT_TRUE(showsText("总价:2730", &dialog.totalLabel()));
    for (int i = 0; i < 8; ++i) press(picker.stepper(1));
    EXPECT_EQ(picker.count(), 99);
    EXPECT_TRUE(picker.stepper(1)->disabled());
    EXPECT_TRUE(showsText("总价:2970", &dialog.totalLabel()));
    press(picker.stepper(-10));
    press(picker.stepper(-1));
    // 99 - 10 - 1 = 88, the count that the buy command carries after the shop's id and the goods'
    // id.
    EXPECT_EQ(picker.count(), 88);

    tap(&dialog.buyButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11351&3&9001&88"));
    EXPECT_EQ(awaitedReply(), msg::shopBuy);
    step();
    EXPECT_EQ(shop.buyDialog(), nullptr);
}

TEST_F(BuyDialogTest, AnEmptyOrZeroFieldBuysNothing) {
    GameShop& shop = openShop(shopWith(1));
    for (const char* typed : {"", "0"}) {
        GameShopExt& dialog = openDialog(shop, 0);
        // Setting the text goes past the steppers, which would not let the count fall below 1.
        // Both texts close the dialog without a command, and the step lets it go before the next
        // round opens another.
        dialog.picker().field().setTextFieldString(typed);
        tap(&dialog.buyButton());
        EXPECT_THAT(sentCommands(), IsEmpty()) << '"' << typed << '"';
        step();
        EXPECT_EQ(shop.buyDialog(), nullptr);
    }
}

TEST_F(BuyDialogTest, IsModalOverTheShopAndClosesByItsCross) {
    GameShop& shop = openShop(shopWith(3));
    GameShopExt& dialog = openDialog(shop, 0);
    // Its title stands on the dark strip along the frame's top (the strip's lower edge lies 19 points down), clear of
    // the corner.
    ASSERT_NE(dialog.panel().title(), nullptr);
    const Rect title = dialog.panel().title()->worldBounds(), frame = dialog.panel().worldBounds();
    // With y growing upwards, a frame whose top is at 300 wants the title's top below 300 and its
    // bottom at 281 or higher.
    EXPECT_LT(title.top(), frame.top());
    EXPECT_GE(title.bottom(), frame.top() - 19);
    EXPECT_GE(title.left(), frame.left() + 8);
    // The second row's icon lies under the dialog and would ask for details if the tap reached it.
    tap(shop.iconButton(1));
    EXPECT_THAT(sentCommands(), IsEmpty());
    tap(&dialog.closeButton());
    step();
    EXPECT_EQ(shop.buyDialog(), nullptr);
}

TEST_F(BuyDialogTest, TheMallsDialogTagsItsPartsAsLessonsFindThem) {
    ASSERT_TRUE(featureSeams().mallBuyDialog);
    sGoods offer{.id = 55, .name = "强化石", .icon = 400, .price = 10};
    auto* dialog = dynamic_cast<GameShopExt*>(featureSeams().mallBuyDialog(offer, 20));
    // The hook hands back a general node, and the cast makes sure that it is the same dialog the
    // NPC shop uses.
    ASSERT_NE(dialog, nullptr);
    scene().add(dialog);
    step();
    // The parts are looked up by number, 12 for the buy button and 8 for the picker, so
    // renumbering them breaks whoever finds them that way.
    EXPECT_EQ(dialog->panel().child(12), &dialog->buyButton());
    EXPECT_EQ(dialog->panel().child(8), &dialog->picker());
    tap(&dialog->buyButton());
    // The shop's id is the 20 given to the hook, and the count is the picker's starting 1.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11351&20&55&1"));
}

}  // namespace
}  // namespace nimbo
