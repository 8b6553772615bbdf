#include "core/wire/MessageIds.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"
#include "world/MapInfo.h"

// What the town's people offer: the quiz, the escort and the falling-treasure event.

namespace nimbo {
namespace {

Fields question(int index) {
    return Fields().i8(index).str("一年有几个季节？").str("两个").str("四个").str("六个").i8(1);
}

const WindowRows townEventRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::answerLayer,
         .samples = {{.id = msg::quizView, .payload = question(3).bytes()}},
         .forwarded = {{.id = msg::quizView, .payload = question(0).bytes()}}},
        {.id = WindowId::convoy,
         .samples = {{.id = msg::escortView, .payload = Fields().i8(2).i8(3).i32(5000).i16(20).i16(0).bytes()},
                     {.id = msg::escortView, .payload = Fields().i8(1).i8(5).i32(9000).i16(40).i16(0).bytes()}},
         .idleSpot = {20, 160}},
    };
});

/// The falling treasure's map: its rewards come for the score.
const PanelRows townEventPanels([] {
    return std::vector<PanelRow>{
        {.mapType = MapInfoStruct::fallingTreasure,
         .samples =
             {{.id = msg::giftBubbleEnd,
               .payload =
                   writeGoods(Fields().i8(1), {.id = 7101, .icon = 380, .quality = 1}, goodsLayouts::brief).bytes()}},
         .startTap = Point{240, 23}},
    };
});

}  // namespace
}  // namespace nimbo
