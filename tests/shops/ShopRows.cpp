/*
 * Builds the table that describes the shop windows to the window tests: for each window the
 * message that fills it and, where it has tabs to answer for, the message that replies to a tab.
 * Three shared sources supply the payloads: mallGoods() and exchangePage() for pages that differ
 * only in their leading number, and chains of Fields written out in the row. A payload is a plain
 * sequence of values with no names in it, so the order and width of each call are the format. The
 * rows leave through the WindowRows constructor, which takes the lambda that makes them.
 */
#include "core/wire/MessageIds.h"
#include "shops/exchangesilver/GameExchangeSliver.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

/// One goods of the cash shop, with the price it had before.
Fields mallGoods(int32_t shopId) {
    // Values go out in the order of the calls, so an i16 turned into an i32, or a call left out,
    // shifts what follows it. The i16 after the first two values counts the goods: 1 here, 2 in
    // exchangePage(). The 10 and 20 are the two prices, where the plain shop's goods in the table
    // carries 30 twice. The description is the last string, and the closing 0 says that nothing is
    // asked for in exchange.
    return Fields()
        .i32(shopId)
        .i8(0)
        .i16(1)
        .i32(9101)
        .str("强化石")
        .i16(440)
        .i8(2)
        .i8(2)
        .i32(10)
        .i32(20)
        .i8(0)
        .i8(0)
        .i16(0)
        .str("限时八折")
        .i8(0);
}

/// A page of a shop that takes goods for goods: one offer that asks for a goods, one that asks for nothing.
Fields exchangePage(int32_t code) {
    // The count of 2 must agree with the two goods written below. Both start alike, from the id to
    // the description, and part at the next byte. For 8101 it is 1, so the goods asked for
    // follows, 8002 with its own name, numbers and description, and then the line about the
    // exchange. For 8102 it is 0 and the page ends there. A 1 without that block, or the block
    // after a 0, would put a reader out of step with the rest of the page.
    return Fields()
        .i32(code)
        .i8(0)
        .i16(2)
        .i32(8101)
        .str("大还丹")
        .i16(381)
        .i8(2)
        .i8(2)
        .i32(0)
        .i32(0)
        .i8(0)
        .i8(0)
        .i16(0)
        .str("消耗声望:100")
        .i8(1)
        .i8(1)
        .i32(8002)
        .str("回春丹")
        .i16(2)
        .i32(5)
        .i16(380)
        .i8(1)
        .i8(1)
        .i16(0)
        .str("恢复200点生命")
        .str("用1样材料兑换")
        .i32(8102)
        .str("幸运符")
        .i16(460)
        .i8(3)
        .i8(3)
        .i32(0)
        .i32(0)
        .i8(0)
        .i8(0)
        .i16(0)
        .str("")
        .i8(0);
}

// A const object in an unnamed namespace cannot be named from another source file, so the rows
// reach their users through what its constructor does with the lambda. Nothing here calls the
// lambda directly.
const WindowRows shopRows([] {
    // Designated initialisers must follow the order in which WindowRow declares its members, so a
    // new entry keeps id, samples, then the optional ones. Where a window has tabAnswers, the
    // answer differs from the sample in its first number: 10 and 11 for the mall, 30 and 31 for
    // the exchange, 40 and 41 for the reputation shop. Lists carry their count in front: the
    // gift's i8(2) stands before two goodsFields(), and the bank's before two records of ten
    // values each, so a record added or removed changes the count too.
    return std::vector<WindowRow>{
        {.id = WindowId::shop,
         .samples = {{.id = msg::shopView,
                      .payload = Fields()
                                     .i32(3)
                                     .i8(0)
                                     .i16(1)
                                     .i32(9001)
                                     .str("回春丹")
                                     .i16(380)
                                     .i8(1)
                                     .i8(0)
                                     .i32(30)
                                     .i32(30)
                                     .i8(0)
                                     .i8(0)
                                     .i16(0)
                                     .str("恢复200点生命")
                                     .i8(0)
                                     .bytes()}},
         .place = leftOfBag},
        {.id = WindowId::shoppingMall,
         .samples = {{.id = msg::shopView, .payload = mallGoods(10).bytes()}},
         .tabAnswers = {{.id = msg::shopView, .payload = mallGoods(11).bytes()}}},
        {.id = WindowId::vip,
         .samples = {{.id = msg::vipView, .payload = Fields().i8(1).i32(50).i32(100).i32(10).i32(60).bytes()}}},
        {.id = WindowId::exchange,
         .samples = {{.id = msg::shopView, .payload = exchangePage(30).bytes()}},
         .tabAnswers = {{.id = msg::shopView, .payload = exchangePage(31).bytes()}}},
        {.id = WindowId::reputationShop,
         .samples = {{.id = msg::shopView, .payload = exchangePage(40).bytes()}},
         .tabAnswers = {{.id = msg::shopView, .payload = exchangePage(41).bytes()}}},
        {.id = WindowId::dragonTowerShop, .samples = {{.id = msg::shopView, .payload = exchangePage(35).bytes()}}},
        {.id = WindowId::businessman,
         .samples = {{.id = msg::merchantView,
                      .payload = Fields()
                                     .i16(1057)
                                     .i8(1)
                                     .i8(5)
                                     .i32(1200)
                                     .i32(30000)
                                     .i32(50000)
                                     .i32(300)
                                     .i8(1)
                                     .i32(1)
                                     .str("村长")
                                     .str("主城：")
                                     .i8(1)
                                     .i32(7001)
                                     .str("丝绸")
                                     .i16(0)
                                     .i32(1)
                                     .i16(520)
                                     .i8(0)
                                     .i8(0)
                                     .i16(0)
                                     .str("")
                                     .i32(120)
                                     .i8(0)
                                     .i8(0)
                                     .i8(0)
                                     .bytes()}}},
        {.id = WindowId::rechargeGift,
         .samples = {{.id = msg::firstTopUpView,
                      .payload =
                          Fields()
                              .i8(2)
                              .add(goodsFields({.id = 6101,
                                                .name = "红宝石",
                                                .goodsType = 2,
                                                .count = 2,
                                                .icon = 400,
                                                .quality = 3,
                                                .des = "镶嵌后攻击+5"},
                                               goodsLayouts::fullFrameFirst))
                              .add(goodsFields(
                                  {.id = 6102, .name = "金币", .goodsType = 1, .count = 1, .icon = 10000, .quality = 0},
                                  goodsLayouts::fullFrameFirst))
                              .bytes()}}},
        {.id = WindowId::bank,
         .samples = {{.id = msg::fundView,
                      .payload = Fields()
                                     .i8(2)
                                     .i16(12)
                                     .str("定期存款")
                                     .i8(0)
                                     .i32(100)
                                     .i32(0)
                                     .i8(7)
                                     .str("存入100金币7天")
                                     .i8(0)
                                     .i8(0)
                                     .i32(0)
                                     .i16(23)
                                     .str("活期存款")
                                     .i8(1)
                                     .i32(1000)
                                     .i32(0)
                                     .i8(30)
                                     .str("存入1000金币30天")
                                     .i8(1)
                                     .i8(4)
                                     .i32(1150)
                                     .bytes()}}},
        {.id = WindowId::exchangeSliver,
         .samples = {{.id = msg::silverExchangeView, .payload = Fields().i16(10).i16(3).i32(20).i32(50000).bytes()}},
         .closeControl = [](WorldWindow& window) -> Node* {
             // This row alone names its close control, so the lambda has to know the concrete
             // class. The cast is to a reference: a window of another type throws std::bad_cast
             // here rather than yielding a null button.
             return dynamic_cast<GameExchangeSliver&>(window).closeButton();
         }},
    };
});

}  // namespace
}  // namespace nimbo
