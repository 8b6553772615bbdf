/*
 * Supplies sample data for six windows of the HUD, pairing each window's id with the server
 * replies it is to be fed. Two builders write the quest payloads field by field, and the quest
 * window and the quest dialogue share the same detail. The quest window also gets opening
 * arguments and a reply for its tabs.
 */
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

/// A quest the player has taken, with one reward to choose.
Fields questDetail() {
    // The id 42 is that of the first quest in questLists(), so list and detail describe the same
    // quest. The reward's count of 1 must match the one goods record added after it.
    return Fields()
        .i32(42)
        .i8(1)
        .i8(1)
        .str("")
        .i8(1)
        .str("村外的野狼越来越多了。")
        .str("")
        .str("击败野狼 0/3")
        .str("经验 500")
        .i8(0)
        .i8(1)
        .add(goodsFields({.id = 501, .goodsType = 3, .count = 2, .icon = 540, .des = "恢复少量生命"}))
        .i8(0);
}

/// One quest ready to hand in, one taken and two to take.
Fields questLists() {
    // Three groups, each led by its own count: 1, 1 and 2. Every quest is an id, a name and three
    // single bytes, so a quest added to a group needs that group's count raised too.
    return Fields()
        .i8(1)
        .i32(42)
        .str("清剿野狼")
        .i8(3)
        .i8(0)
        .i8(0)
        .i8(1)
        .i32(43)
        .str("采集药草")
        .i8(5)
        .i8(0)
        .i8(0)
        .i8(2)
        .i32(44)
        .str("拜访铁匠")
        .i8(4)
        .i8(0)
        .i8(0)
        .i32(45)
        .str("护送商队")
        .i8(10)
        .i8(0)
        .i8(0);
}

// Nothing else here names this object; its constructor receives the rows as a function that builds
// them when called.
const WindowRows hudRows([] {
    return std::vector<WindowRow>{
        {WindowId::gameOption, {}},
        {WindowId::hangs, {}},
        {.id = WindowId::task,
         .samples = {{.id = 1550, .payload = questLists().bytes()}, {.id = 1551, .payload = questDetail().bytes()}},
         .arguments = {.task = {.type = -1, .id = -1, .isFinished = 1, .fuc = true}},
         .tabAnswers = {{.id = 1551, .payload = questDetail().bytes()}}},
        {WindowId::worldMap, {{.id = 1800, .payload = Fields().i8(3).i8(3).i8(1).i8(3).i8(0).bytes()}}},
        {WindowId::adventureHelper,
         {{.id = 1660,
           .payload = Fields()
                          .i8(1)
                          .i8(5)
                          .i32(10)
                          .i8(1)
                          .i8(0)
                          .str("日常")
                          .i8(1)
                          .str("每天一次的冒险。")
                          .str("")
                          .str("击败史莱姆")
                          .str("银两 100")
                          .i8(0)
                          .i8(0)
                          .i8(0)
                          .bytes()}}},
        {WindowId::taskDialogue, {{.id = 1551, .payload = questDetail().bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
