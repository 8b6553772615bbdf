/*
 * Holds sample data for the event dungeons in two tables: `eventDungeonRows` for windows opened by
 * id, and `eventDungeonPanels` for what appears on a map of a given type. The functions above them
 * build the longer payloads, while short ones are written in place. In the payloads a list is
 * preceded by its count, and the two have to be changed together.
 */
#include <fmt/format.h>

#include "core/wire/MessageIds.h"
#include "dungeons/gold/GameInstanceGold.h"
#include "dungeons/treasure/GameTreasure.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "world/MapInfo.h"

// The event dungeons' windows and the panels of their maps.

namespace nimbo {
namespace {

// These goods use the `briefFrameFirst` layout, unlike the others here, which use `brief`; the two
// are not interchangeable on the wire.
Fields bossAwards() {
    return Fields()
        .i32(53000)
        .i32(2)
        .i32(2500)
        .i8(2)
        .add(goodsFields({.id = 610, .name = "龙鳞", .icon = 445, .quality = 3}, goodsLayouts::briefFrameFirst))
        .add(goodsFields({.id = 501, .name = "回春丹", .icon = 380, .quality = 2}, goodsLayouts::briefFrameFirst));
}

/// Seven levels, the third the player's.
Fields towerLevels() {
    // The 3 is the player's level and the 7 the number of levels written by the loop.
    Fields fields = Fields().i8(1).i8(3).i8(7);
    for (int level = 1; level <= 7; ++level) {
        // Levels stand 150 apart and start again at 40 after five, alternating between heights 60
        // and 200. As five is odd, level 6 lands at (40, 200) and not on level 1 at (40, 60).
        fields.i8(level).i16(40 + 150 * ((level - 1) % 5)).i16(level % 2 ? 60 : 200).str(fmt::format("第{}关", level));
        fields.i16(level).str("史莱姆王").i8(10 + level).i32(1000 * level).i32(500 * level).i8(3).i16(20).i8(1);
        writeGoods(fields.i8(1), {.id = 700, .name = "宝箱", .icon = 7, .quality = 0, .frame = 2}, goodsLayouts::brief);
    }
    return fields.i8(1);
}

/// A wave of three slimes, and the stage's end with two boxes.
Fields towerWave() {
    Fields fields = Fields().i8(1).i16(1).i8(1).str("史莱姆").i16(3).i32(60).i8(0).i8(0).i8(0);
    fields.i16(44).i8(0).i16(80).i8(0).i16(1).i8(3);
    // Two numbers share one 32-bit field: the first in the low 12 bits, the second shifted above
    // it. The shift binds tighter than the `|`, so the first entry is 600 + 640 * 4096 = 2622040.
    // The largest low value, 760, stays below 4096 and does not spill over.
    for (int index = 0; index < 3; ++index) fields.i16(1).i16(30 + index).i32((600 + 80 * index) | 640 << 12);
    return fields.i8(2);
}

// The last byte of the header, 2, counts the boxes written by the loop.
Fields towerGameEnd() {
    Fields fields = Fields().i8(1).i8(1).i8(0).i8(3).i8(0).i32(1500).i32(3000).i8(2);
    for (int index = 0; index < 2; ++index)
        writeGoods(fields, {.id = 700 + index, .name = "宝箱", .icon = 7, .quality = 0, .frame = 2},
                   goodsLayouts::brief);
    return fields;
}

// Two of the windows name their own close button. The cast is to a reference, so a row whose id
// opens another type of window throws and does not pass on a null.
const WindowRows eventDungeonRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::instanceGold,
         .samples = {{.id = msg::goldDungeonTimes, .payload = Fields().i8(1).i8(2).bytes()}},
         .closeControl = [](WorldWindow& window) -> Node* {
             return dynamic_cast<GameInstanceGold&>(window).closeButton();
         }},
        {WindowId::towerDefend, {{.id = msg::towerLevels, .payload = towerLevels().bytes()}}},
        {.id = WindowId::treasure,
         .samples = {},
         .arguments = {.treasure = {.mapId = 40002, .title = 754, .row = 16, .col = 60}},
         .closeControl = [](WorldWindow& window) -> Node* {
             return dynamic_cast<GameTreasure&>(window).closeButton();
         }},
    };
});

// The samples of a map build on one another: the wave precedes the monster's move and the end of
// the stage, and the ranks precede the boss result.
const PanelRows eventDungeonPanels([] {
    return std::vector<PanelRow>{
        {.mapType = MapInfoStruct::gold,
         .samples = {{.id = msg::goldDungeonResult, .payload = Fields().i32(12000).i32(53000).bytes()}}},
        {.mapType = MapInfoStruct::towerDefence,
         .samples = {{.id = msg::towerWave, .payload = towerWave().bytes()},
                     {.id = msg::towerMonsterX, .payload = Fields().i8(30).i16(400).bytes()},
                     {.id = msg::towerPoint, .payload = towerGameEnd().bytes()}}},
        {.mapType = MapInfoStruct::giftBubble,
         .samples = {{.id = msg::giftBubbleEnd,
                      .payload = writeGoods(Fields().i8(1), {.icon = 380}, goodsLayouts::brief).bytes()}}},
        {.mapType = MapInfoStruct::worldBoss,
         .samples = {{.id = msg::worldBossRank, .payload = Fields().i8(1).str("剑圣").i16(412).bytes()},
                     {.id = msg::worldBossRank, .payload = Fields().i8(2).str("").i16(310).bytes()},
                     {.id = msg::worldBossResult, .payload = bossAwards().bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
