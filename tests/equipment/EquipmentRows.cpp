/*
 * Supplies ready-made server replies for the windows rein, wings and soulStar. Each row ties a
 * window id to its sample messages and, where given, to the answers for its other tabs; soulStar
 * has neither.
 */
#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

// Nothing below uses this object by name: constructing it is what hands the rows over. It is given
// a function that builds them, not a finished list.
const WindowRows equipmentRows([] {
    // Each payload has to match its message's layout field by field. In the rein row the level-up
    // list marks one kind, 19, the refine and synthesis lists have a mark count of 0, and the wash
    // and inherit lists are the kind byte alone. In both wings payloads the leading 2 is followed
    // by two wings, so adding a wing means raising that number.
    return std::vector<WindowRow>{
        {.id = WindowId::rein,
         .samples = {{.id = msg::equipLevelUpData, .payload = Fields().i8(0).i8(1).i8(19).bytes()}},
         .tabAnswers = {{.id = msg::equipRefineData, .payload = Fields().i8(0).i8(0).bytes()},
                        {.id = msg::equipSynthesisData, .payload = Fields().i8(0).i8(0).bytes()},
                        {.id = msg::equipBaptizeData, .payload = Fields().i8(0).bytes()},
                        {.id = msg::equipInheritData, .payload = Fields().i8(0).bytes()}}},
        {.id = WindowId::wings,
         .samples = {{.id = msg::wingsStrengthenData,
                      .payload = Fields()
                                     .i8(2)
                                     .i16(1)
                                     .str("天使之翼")
                                     .i16(360)
                                     .i8(1)
                                     .i16(2)
                                     .str("暗夜之翼")
                                     .i16(361)
                                     .i8(0)
                                     .i32(200)
                                     .i32(400)
                                     .i8(1)
                                     .i8(2)
                                     .i16(250)
                                     .i32(1000)
                                     .str("每次增加12.5%经验")
                                     .i8(25)
                                     .bytes()}},
         .tabAnswers = {{.id = msg::wingsSunRealData,
                         .payload = Fields()
                                        .i8(2)
                                        .i16(1)
                                        .str("天使之翼")
                                        .i16(360)
                                        .i8(1)
                                        .i16(100)
                                        .i16(3)
                                        .str("火凤之翼")
                                        .i16(362)
                                        .i8(2)
                                        .i16(300)
                                        .bytes()}}},
        {WindowId::soulStar, {}},
    };
});

}  // namespace
}  // namespace nimbo
