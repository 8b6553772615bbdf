#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

/// One goods of the cash shop, with the price it had before.
Fields mallGoods(int32_t shopId) {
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

const WindowRows shopRows([] {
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
    };
});

}  // namespace
}  // namespace nimbo
