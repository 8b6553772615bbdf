#include "rewards/giftbox/GameGiftBox.h"
#include "rewards/multigift/GameMultiGiftBox.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// A month of which four days are signed: the sign-in calendar's reading, with two gifts for signing.
Fields calendarMonth() {
    Fields fields = Fields().i8(1).i8(4).i8(0).i8(30).i8(3).i8(4).i8(1).i8(2).i8(3).i8(4);
    writeGoods(fields.i8(3).i8(0).i8(1).i8(2), {.count = 5}, goodsLayouts::kindedWithCount);
    writeGoods(fields, {.kind = CommonGoodsInfo::silverKind, .id = 800}, goodsLayouts::kindedWithCount);
    fields.i8(1).i8(1).i32(20);
    fields.i8(7).i8(2).i8(1).str("七日礼包").i8(1).str("银两").i8(100);
    return fields.i8(30).i8(2).i8(1).str("全勤礼包").i8(1).str("元宝").i8(50);
}

/// The month as the rewards window reads it: silver on every day, and an item on the fifth.
Fields rewardsMonth() {
    Fields fields = Fields().i8(6).i8(3).i8(7);
    for (int day = 1; day <= 7; ++day) {
        fields.i8(day).i8(0);
        if (day == 5) {
            writeGoods(fields, {.count = 2}, goodsLayouts::kindedWithCount);
        } else {
            writeGoods(fields, {.kind = CommonGoodsInfo::silverKind, .id = 100 * day}, goodsLayouts::kindedWithCount);
        }
    }
    return fields;
}

/// What each tab of the rewards window asks for.
std::vector<sandbox::Reply> rewardsTabs() {
    const auto goods = [](Fields& fields, int id, std::string_view name) {
        writeGoods(fields, {.id = id, .name = name, .count = 2});
    };
    Fields gifts = Fields().i8(0).i8(2);
    goods(gifts, 501, "回春丹");
    goods(gifts, 502, "大还丹");
    return {
        {.id = 1491, .payload = rewardsMonth().bytes()},
        {.id = 1680,
         .payload = Fields().i8(2).i8(1).i8(10).i8(1).i8(0).i32(2000).i8(2).i8(20).i8(1).i8(1).i32(50).bytes()},
        {.id = 1481, .payload = Fields().i8(0).i32(120).i32(300).bytes()},
        {.id = 1623, .payload = Fields().i16(1).i16(1000).i8(2).i8(10).i16(500).i8(1).i8(20).i16(1000).i8(0).bytes()},
        {.id = 1486, .payload = gifts.bytes()}};
}

/// The next online gift: three goods, of which one a stack.
Fields onlineGift() {
    Fields fields = Fields().i8(3);
    for (int goods = 0; goods < 3; ++goods) {
        writeGoods(fields, {.id = 501 + goods, .count = goods + 1, .icon = 381 + goods, .quality = 2 + goods},
                   goodsLayouts::fullFrameFirstSignedCount);
    }
    return fields.i32(0).i32(0);
}

/// A week's streak on its third day, whose gift waits: an amount of silver and an item a day.
Fields sevenDays() {
    Fields fields = Fields().i8(2).i8(1).i8(7);
    for (int day = 0; day < 7; ++day) {
        fields.i32(381 + day).str("第" + std::to_string(day + 1) + "天").i8(2);
        writeGoods(fields, {.kind = CommonGoodsInfo::silverKind, .id = 500 * (day + 1)},
                   goodsLayouts::kindedFrameFirst);
        writeGoods(fields, {.id = 7001 + day, .icon = 380 + day}, goodsLayouts::kindedFrameFirst);
    }
    return fields;
}

/// The welfare page's view, as the welfare window reads it: 120 minutes offline, and three goods of the day.
Fields welfareDay() {
    Fields fields = Fields().i8(0).i8(0).i32(120).i32(300).i8(3);
    for (int goods = 0; goods < 3; ++goods) {
        writeGoods(fields, {.id = 501 + goods, .count = goods + 1, .icon = 380 + goods});
    }
    return fields;
}

/// A box's three packs: a free one, one at a discount, and one whose goods are a stack.
Fields giftPacks() {
    Fields fields = Fields().i16(20).i8(3);
    const auto goods = [&fields](int id, int count) {
        writeGoods(fields, {.id = id, .count = count, .icon = 380}, goodsLayouts::fullFrameFirst);
    };
    fields.i32(1).i32(0).i32(0).i8(2);
    goods(11, 5);
    goods(12, 1);
    fields.i32(2).i32(80).i32(100).i8(2);
    goods(21, 2);
    goods(22, 10);
    fields.i32(3).i32(388).i32(888).i8(1);
    goods(31, 200);
    return fields;
}

/// The online gift box's close button, which no frame holds.
Node* giftBoxButton(WorldWindow& window) {
    auto* box = dynamic_cast<GameGiftBox*>(&window);
    return box ? box->closeButton() : nullptr;
}

const WindowRows rewardRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::checkin, .samples = {{.id = 1491, .payload = calendarMonth().bytes()}}},
        {.id = WindowId::giftBox,
         .samples = {{.id = 1380, .payload = onlineGift().bytes()}},
         .arguments = {.tab = 1},
         .closeControl = giftBoxButton},
        {.id = WindowId::welfare, .samples = {{.id = 1481, .payload = welfareDay().bytes()}}},
        {.id = WindowId::multiGiftBox,
         .samples = {{.id = 1632, .payload = giftPacks().bytes()}},
         .closeControl = [](WorldWindow& window) -> Node* {
             auto* box = dynamic_cast<GameMultiGiftBox*>(&window);
             return box ? box->closeButton() : nullptr;
         }},
        // Outside the container, over everything; a tap beside its panel closes it.
        {.id = WindowId::sevenDayGiftBox,
         .samples = {{.id = 1616, .payload = sevenDays().bytes()}},
         .closeTap = Point{2, 160},
         .open = [](const WindowArguments& arguments) { return gotoSevenDayGiftBox(arguments.at); },
         .find = []() -> WorldWindow* {
             Node* holder = worldChild(WorldChild::sevenDayGift);
             return holder ? holder->childAs<WorldWindow>(static_cast<int>(WindowId::sevenDayGiftBox)) : nullptr;
         }},
        {.id = WindowId::rewardRecieve, .samples = {rewardsTabs().front()}, .tabAnswers = rewardsTabs()},
    };
});

}  // namespace
}  // namespace nimbo
