#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

// The flower window.

namespace nimbo {
namespace {

/// The walker with the three kinds, the middle one in the bag, and two lines of his history.
Fields flowersFor() {
    Fields fields = Fields().i32(9001).str("流浪剑客").i8(3);
    fields.i32(7001).str("玫瑰").i16(0).i16(9).i16(1).i32(10);
    fields.i32(7002).str("玫瑰花束").i16(5).i16(99).i16(10).i32(90);
    fields.i32(7003).str("玫瑰花海").i16(0).i16(999).i16(100).i32(880);
    fields.i8(2).str("<html><t>小法师<t/><u>1<u/><i>1<i/><v>9002<v/><html/><html><t>送了9朵鲜花<t/><html/>").str("无");
    return fields.i32(520).i8(0).i8(0);
}

const WindowRows flowerRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::sendFlower,
         .samples = {{.id = msg::playerFlowers, .payload = flowersFor().bytes()},
                     {.id = msg::flowerSent, .payload = Fields().i8(0).bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
