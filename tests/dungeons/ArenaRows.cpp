/*
 * Builds sample server replies that fill the arena, ladder, colosseum, tower and arena room
 * windows, as well as the panels of the brawl and duel maps. The helpers write their payloads
 * field by field in wire order, with a count ahead of the items it covers. The two row objects at
 * the end pair these payloads with a window or a map type, and each gets its rows from a lambda.
 * Nothing in a payload names its fields, so order and width of the writes must match what the
 * reader expects.
 */
#include "core/wire/MessageIds.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"
#include "world/MapInfo.h"

// The arenas' windows and the panels of their maps.

namespace nimbo {
namespace {

/// Three rooms: a walker waits in the first, the second fights.
Fields arenaRooms() {
    // Rooms in use, the hall's thirty, the low and high end of the range, then the count of rooms
    // that follow.
    Fields fields = Fields().i8(3).i8(30).i8(1).i8(60).i8(3);
    // A room's id and state come before its count of players: 1 here, 2 in room 102 and 0 in room
    // 103.
    fields.i16(101).i8(0).i8(1).i32(9001).str("流浪剑客");
    fields.i16(102).i8(1).i8(2).i32(9002).str("小法师").i32(9003).str("青衣客");
    return fields.i16(103).i8(0).i8(0);
}

/// The player and a walker seated.
Fields arenaSeats() {
    Fields fields = Fields().i8(2);
    for (const auto& [id, name] : {std::pair{7, "云游"}, std::pair{9001, "流浪剑客"}}) {
        fields.i32(id).str(name).i8(30).i32(2400).i8(0).i8(1).i8(4).i8(2).i8(0).i8(1).i8(1).i8(0).i8(0);
        fields.i8(3).i8(1).i8(0);
    }
    return fields;
}

/// Three at the top, two within reach, a line of the log and a cool-down running.
Fields ladder() {
    Fields fields = Fields().i16(38).i32(560).i32(120).i8(3).i32(40).i8(3);
    fields.i32(9001).i16(1).str("流浪剑客").i8(25).i8(0);
    fields.i32(9002).i16(2).str("小法师").i8(25).i8(2);
    fields.i32(9101).i16(3).str("剑圣").i8(60).i8(0);
    fields.i8(2).i32(9236).i16(36).str("白马郎").i8(22).i8(0).i32(9237).i16(37).str("铁拳").i8(21).i8(1);
    return fields.i8(1).str("你挑战了铁拳，挑战失败").i8(5);
}

/// A stage of five monsters, the second open, with their rewards.
Fields colosseumStage() {
    Fields fields = Fields().i8(1).i8(5);
    for (int index = 0; index < 5; ++index) {
        fields.i32(5001 + index).i16(1 + index).str("史莱姆王").i8(index == 1 ? 1 : 0).i8(2);
        // Two goods follow because the line above ends in a 2. A change to one without the other
        // would shift the fields read after it.
        writeGoods(
            fields,
            {.id = 700, .name = "兽王宝箱", .goodsType = 40, .count = 2, .icon = 405, .quality = 3, .des = "奖励"},
            goodsLayouts::fullFrameFirst);
        writeGoods(fields,
                   {.id = 701, .name = "宝石", .goodsType = 41, .count = 1, .icon = 420, .quality = 4, .des = "奖励"},
                   goodsLayouts::fullFrameFirst);
    }
    return fields.i8(3);
}

/// Twelve floors, the seventh current.
Fields towerFloors() {
    Fields fields = Fields().i8(2).i8(12);
    for (int floor = 1; floor <= 12; ++floor) {
        // Ids run from 3001 to 3012, and floor 3007 alone carries the 1 that marks it as current.
        fields.i32(3000 + floor).i16(0).str("层").i8(floor == 7 ? 1 : 0).i8(2);
        writeGoods(fields, {.id = 501, .count = 2, .icon = 380, .des = "恢复生命"});
        writeGoods(fields, {.id = 610, .name = "龙鳞", .icon = 445, .quality = 3, .des = "战利品"});
    }
    return fields;
}

// The arena's tab answers match what its tabs ask for: arenaWarView on the brawl, arenaList on the
// daily duel.
const WindowRows arenaRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::challenge, .samples = {{.id = msg::rankChallengeView, .payload = ladder().bytes()}}},
        {.id = WindowId::arena,
         .samples = {{.id = msg::arenaList, .payload = arenaRooms().bytes()}},
         .tabAnswers = {{.id = msg::arenaWarView, .payload = Fields().i8(1).i8(60).i32(12).bytes()},
                        {.id = msg::arenaList, .payload = arenaRooms().bytes()}},
         .idleSpot = {20, 160}},
        {.id = WindowId::colosseum,
         .samples = {{.id = msg::colosseumInfo, .payload = colosseumStage().bytes()}},
         .tabAnswers = {{.id = msg::colosseumInfo, .payload = colosseumStage().bytes()}}},
        {.id = WindowId::dragonTower, .samples = {{.id = msg::colosseumInfo, .payload = towerFloors().bytes()}}},
        {.id = WindowId::arenaRoom,
         .samples = {{.id = msg::arenaView, .payload = arenaSeats().bytes()}},
         .idleSpot = {20, 160}},
    };
});

// The two brawl samples take different paths: a named entry fills the line of its rank, while an
// empty name updates the player's own score and rank.
const PanelRows arenaPanels([] {
    return std::vector<PanelRow>{
        {.mapType = MapInfoStruct::brawl,
         .samples = {{.id = msg::brawlRank, .payload = Fields().i8(1).str("流浪剑客").i32(5).bytes()},
                     {.id = msg::brawlRank, .payload = Fields().i8(2).str("").i32(3).bytes()}}},
        {.mapType = MapInfoStruct::duel,
         .samples = {{.id = msg::arenaResult,
                      .payload = writeGoods(Fields().i8(1).i8(1), {.icon = 380}, goodsLayouts::brief).bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
