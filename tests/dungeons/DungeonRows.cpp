/*
 * Supplies sample replies for three dungeon windows, each row pairing a window's id with the
 * message that fills it. The payloads are written field by field in wire order, so a changed
 * reader needs the same change here.
 */
#include "core/wire/MessageIds.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

/// Halfway through a dungeon, with two goods found.
Fields dungeonRun() {
    // The byte before the two `add` calls is the number of goods and must match them.
    return Fields()
        .str("幽灵洞穴")
        .i16(2)
        .i16(4)
        .i8(0)
        .i8(1)
        .str("石魔像")
        .i32(120)
        .i32(80)
        .i8(2)
        .add(goodsFields({.id = 501, .icon = 540}, goodsLayouts::brief))
        .add(goodsFields({.id = 900, .name = "青锋剑", .icon = 101, .quality = 3}, goodsLayouts::brief));
}

/// Two team dungeons on offer.
Fields teamDungeons() {
    return Fields().i8(2).i32(1).str("幽影洞").i8(0).i32(2).str("石魔窟").i8(0);
}

/// A team of two has cleared a dungeon.
Fields teamResult() {
    // The closing 2 is the number of member records that follow.
    Fields fields = Fields().i8(1).i16(4).i32(5200).i8(0).i32(125).i8(2).i32(300).i32(900).i8(2);
    fields.i32(7).str("云游").str("输出第一").i16(3).i8(0).i8(0);
    return fields.i32(9001).str("流浪剑客").str("").i16(1).i8(2).i8(1);
}

// The score window alone names an `idleSpot` of its own.
const WindowRows dungeonRows([] {
    return std::vector<WindowRow>{
        {WindowId::duplicateExit, {{.id = msg::teamInfo, .payload = dungeonRun().bytes()}}},
        {WindowId::multiDuplicate, {{.id = msg::teamDungeonList, .payload = teamDungeons().bytes()}}},
        {.id = WindowId::duplicateScore,
         .samples = {{.id = msg::dungeonStatistics, .payload = teamResult().bytes()}},
         .idleSpot = {470, 160}},
    };
});

}  // namespace
}  // namespace nimbo
