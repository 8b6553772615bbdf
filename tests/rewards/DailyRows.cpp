#include "core/wire/MessageIds.h"
#include "rewards/lottery/GameLottery.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

/// Two of the day's activities, one with rewards and a way there.
Fields dayActivities() {
    Fields fields = Fields().i8(2);
    fields.str("讨伐灰狼").i8(1).i16(2).str("击败狼王可得丰厚奖励。").str("12:00-14:00").str("").i8(2).i32(40002);
    writeGoods(fields.i8(2), {.kind = CommonGoodsInfo::goldKind, .id = 50}, goodsLayouts::kinded);
    writeGoods(fields, {.id = 501}, goodsLayouts::kinded);
    return fields.str("押镖").i8(0).i16(530).str("护送镖车。").str("周末").str("").i8(0).i32(0).i8(0);
}

/// Three activities of a kind of the schedule, one of them over for the day.
Fields scheduleOfKind(int kind) {
    Fields fields = Fields().i8(kind).i8(3);
    for (int row = 0; row < 3; ++row) {
        fields.i16(kind * 100 + row).str("活动").str("20:00").i8(1).i8(3).i8(row == 1 ? 2 : 0).str("已完成");
    }
    return fields;
}

/// The ladder before a run: three prizes on each of its seven floors.
Fields ladderWithoutRun() {
    Fields fields = Fields().i8(0).i8(7);
    for (int floor = 0; floor < 7; ++floor) {
        fields.i8(3);
        for (int prize = 0; prize < 3; ++prize) {
            writeGoods(fields, {.id = floor * 10 + prize, .count = prize + 1, .icon = 381},
                       goodsLayouts::fullFrameFirst);
        }
    }
    return fields;
}

/// Two free openings, two prizes and one winner.
Fields luckyBoxes() {
    Fields fields = Fields().i8(2).i8(5).i8(5).i32(88888).i16(20).i8(2);
    writeGoods(fields, {.id = 2001, .count = 5, .icon = 381, .quality = 1});
    writeGoods(fields, {.id = 2002, .name = "紫水晶", .icon = 421, .quality = 4});
    return fields.i8(1).str("风清扬开启宝箱获得紫水晶");
}

/// Half the day's activeness, two of five boxes (the first taken, the second reached), and a row in each list.
Fields dayActiveness() {
    Fields fields = Fields().i16(50).i16(100).i8(1).i16(1).str("日常任务").i8(10).i8(1).i8(3).i8(2);
    writeGoods(fields.i16(1).str("20活跃"), {.id = 501, .count = 2, .icon = 381, .quality = 1}).i8(2);
    writeGoods(fields.i16(2).str("40活跃"), {.id = 502, .name = "大还丹", .icon = 382}).i8(1);
    fields.i8(1).i16(1).str("除暴安良").i8(1).i8(3).i8(10).i32(1).str("前往");
    fields.i8(1).i16(2).str("幽影洞").i8(0).i8(1).i8(20).i32(40003).str("前往");
    return fields.i8(1).i16(3).str("答题").str("全天").i8(5).i32(1).str("前往");
}

/// The pack's first achievement taken and the fifth ready, with no counters.
Fields achievements() {
    Fields fields = Fields().i8(2).i16(1).i8(1).i16(5).i8(0).i32(500).i32(0).i32(0).i32(0);
    for (int count = 0; count < 11; ++count) fields.i16(0);
    fields.i8(0).i8(0).i32(0).i8(0).i16(0).i8(0).i8(0).i8(0).i8(0);
    fields.i32(0).i16(0).i16(0).i16(0).i16(0).i32(0).i16(0).i16(0).i16(0).i16(0).i16(0).i8(0).i8(0);
    return fields.i8(0);
}

const WindowRows dailyRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::dailyActivity, .samples = {{.id = msg::latestActivities, .payload = dayActivities().bytes()}}},
        // Without a run in progress, so that the window may be closed; a run ends by the end button.
        {.id = WindowId::lottery,
         .samples = {{.id = msg::wheelView, .payload = ladderWithoutRun().bytes()}},
         .closeControl = [](WorldWindow& window) -> Node* {
             auto* ladder = dynamic_cast<GameLottery*>(&window);
             SkButton* end = ladder ? ladder->button(GameLottery::Control::end) : nullptr;
             return end && !end->disabled() ? end : nullptr;
         }},
        {.id = WindowId::luckybox, .samples = {{.id = msg::luckyBoxView, .payload = luckyBoxes().bytes()}}},
        // Fed in the activeness's own reading of the view, which the sandbox does not send.
        {.id = WindowId::dailyEvent, .samples = {{.id = msg::activityView, .payload = dayActiveness().bytes()}}},
        {.id = WindowId::achieve, .samples = {{.id = msg::achievementView, .payload = achievements().bytes()}}},
        {.id = WindowId::dailySchedule,
         .samples = {{.id = msg::activityView, .payload = scheduleOfKind(1).bytes()}},
         .tabAnswers = {{.id = msg::activityView, .payload = scheduleOfKind(21).bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
