#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

/// A gem entry: a stack of rubies in bag slot 2.
Fields ruby(int count) {
    return Fields().i32(6022).str("红宝石").i16(2).i16(count).i16(400).i16(0).i8(0).i8(2).i8(3).i8(1).i16(0).str(
        "镶嵌后攻击+5");
}

const WindowRows gemRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::gemstone,
         .samples = {{.id = msg::gemSynthesisData, .payload = Fields().i8(0).i8(1).add(ruby(12)).bytes()}},
         .tabAnswers = {{.id = msg::gemInlayData, .payload = Fields().i8(0).i8(0).i8(0).i8(1).add(ruby(12)).bytes()},
                        {.id = msg::gemPurifyData, .payload = Fields().i8(0).i8(1).add(ruby(12)).i8(0).i8(0).bytes()},
                        {.id = msg::pureGemSynthesisData, .payload = Fields().i8(0).i8(0).bytes()}}},
        // Two free draws of three used, and five minutes and a second to the next.
        {.id = WindowId::ldStoneView,
         .samples = {{.id = msg::gemDrawView, .payload = Fields().i8(0).i8(2).i8(3).i32(301).bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
