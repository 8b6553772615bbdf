// The day's activities and their schedule by kind, with the walks to them.

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Quests.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int featureMenu = 1750, activityCount = 1244, activityView = 1660, activityPath = 1662,
              latestActivities = 1665;
constexpr int8_t toNpc = 1, toMap = 2;
constexpr int32_t chief = 1;

struct Activity {
    Hours hours;
    uint8_t iconType;  ///< 0 an item's picture, 1 a monster's portrait.
    int16_t icon;
    const char* detail;
    const char* note;
    int8_t pathKind;
    int32_t target;
    std::vector<Goods> goods;
};

const std::vector<Activity>& activities() {
    static const std::vector<Activity> all{
        {hours::wolfHunt,
         1,
         4,
         "落霞原的灰狼越发凶猛，每日按时前往讨伐，击败狼王可得丰厚奖励。",
         "等级10级以上可参加",
         toMap,
         fieldMap,
         {{1, 50}, {0, 5000}, ware::potion.goods(501), {2, 131, "青锋剑", 101, 3}}},
        {hours::quiz,
         0,
         484,
         "每日答题时间内与村长交谈，回答问题赢取经验与银两。答对越多，奖励越多。",
         "每日可参加一次",
         toNpc,
         chief,
         {{0, 3000}, ware::experienceBook.goods(481)}},
        {hours::slimeTide,
         1,
         1,
         "史莱姆在野外成群出没，清剿它们可以获得强化石。",
         "组队参加效果更佳",
         toMap,
         fieldMap,
         {ware::enhancementStone.goods(561, 5)}},
        {hours::convoy,
         0,
         530,
         "护送镖车安全抵达目的地，可获得大量银两。镖车品质越高，银两越多。",
         "与村长交谈开始护送",
         toNpc,
         chief,
         // The best cart's pay, which is what a player can reach.
         {{0, reward::convoySilver.back()}}},
    };
    return all;
}

const bool rewardsHaveDetails = [] {
    for (const Activity& activity : activities()) describe(activity.goods, "参加日常活动可得");
    return true;
}();

Fields latest() {
    Fields fields = Fields().i8(std::ssize(activities()));
    for (const Activity& activity : activities()) {
        // Yellow with a dark outline: the name stands on the dark list and on the light details alike.
        fields.str(fmt::format("<html><t>{}<t/><c>255,255,0<c/><m>60,30,10<m/><html/>", activity.hours.name))
            .i8(activity.iconType)
            .i16(activity.icon)
            .str(activity.detail)
            .str(activity.hours.open)
            .str(activity.note)
            .i8(activity.pathKind)
            .i32(activity.target)
            .i8(std::ssize(activity.goods));
        for (const Goods& goods : activity.goods) goodsEntry(fields, goods);
    }
    return fields;
}

/// One row of the schedule; its id is its kind times 100 and its place.
struct Entry {
    std::string name;
    std::string text;
    int8_t done;
    int8_t limit;
    int8_t state;  ///< 0 go, 1 go on, 2 over for the day.
    int8_t pathKind;
    int32_t target;
};

constexpr std::array<const char*, 10> firstKinds{"日常", "副本", "野外", "答题", "押镖",
                                                 "竞技", "帮会", "宠物", "采集", "限时"};
constexpr std::array<const char*, 5> secondKinds{"周末", "节日", "擂台", "宝藏", "攻城"};

const char* kindName(int8_t kind) {
    if (kind >= 1 && kind <= 10) return firstKinds[static_cast<size_t>(kind - 1)];
    if (kind >= 21 && kind <= 25) return secondKinds[static_cast<size_t>(kind - 21)];
    return nullptr;
}

/// What a player reads in a row: the first kind's seven, then a few of each other kind's.
constexpr std::array<Hours, 7> everyDay{{{"悬赏任务", "全天"},
                                         hours::wolfHunt,
                                         hours::quiz,
                                         hours::slimeTide,
                                         {"每日签到", "全天"},
                                         {"材料收集", "全天"},
                                         {"帮会捐献", "全天"}}};
constexpr std::array<const char*, 4> otherDays{"挑战", "巡逻", "争夺", "试炼"};

std::string entryName(int8_t kind, int row) {
    if (kind == 1) return everyDay[static_cast<size_t>(row) % everyDay.size()].name;
    return std::string(kindName(kind)) + otherDays[static_cast<size_t>(row) % otherDays.size()];
}

/// The first kind's rows keep the hours of their activities.
const char* entryHours(int8_t kind, int row) {
    if (kind == 1) return everyDay[static_cast<size_t>(row) % everyDay.size()].open;
    return row % 2 == 0 ? "全天" : "20:00";
}

/// The first kind has the longest list, so that it scrolls; the rest have three rows or four.
std::vector<Entry> schedule(int8_t kind) {
    if (!kindName(kind)) return {};
    const int rows = kind == 1 ? 7 : 3 + kind % 2;
    std::vector<Entry> entries;
    for (int row = 0; row < rows; ++row) {
        const auto state = static_cast<int8_t>(kind <= 10 && row == 1 ? 2 : row % 3 == 2 ? 1 : 0);
        entries.push_back({.name = entryName(kind, row),
                           .text = entryHours(kind, row),
                           .done = static_cast<int8_t>(state == 2 ? 3 : row % 3),
                           .limit = static_cast<int8_t>(row == 3 ? 0 : 3),
                           .state = state,
                           .pathKind = row % 2 == 0 ? toNpc : toMap,
                           .target = row % 2 == 0 ? chief : fieldMap});
    }
    return entries;
}

Fields scheduleView(int8_t kind) {
    const std::vector<Entry> entries = schedule(kind);
    Fields fields = Fields().i8(kind).i8(std::ssize(entries));
    for (size_t row = 0; row < entries.size(); ++row) {
        const Entry& entry = entries[row];
        fields.i16(kind * 100 + static_cast<int>(row))
            .str(entry.name)
            .str(entry.text)
            .i8(entry.done)
            .i8(entry.limit)
            .i8(entry.state)
            .str(entry.state == 2 ? "<html><t>已完成<t/><c>0,128,0<c/><html/>" : "");
    }
    return fields;
}

const Feature daily([](Handlers& on) {
    // The daily icon shows that there is something to do today, once the player has it.
    on.after(featureMenu, [](Session& session) { session.push(activityCount, Fields().i8(std::ssize(activities()))); });
    on.message(latestActivities, [](Session& session, FieldReader&) { session.reply(latest()); });
    on.message(activityView, [](Session& session, FieldReader& in) { session.reply(scheduleView(in.i8())); });
    on.message(activityPath, [](Session& session, FieldReader& in) {
        const int16_t id = in.i16();
        session.reply();
        const std::vector<Entry> entries = schedule(static_cast<int8_t>(id / 100));
        if (id < 0 || id % 100 >= std::ssize(entries)) return;
        const Entry& entry = entries[static_cast<size_t>(id % 100)];
        walkTo(session, entry.pathKind, entry.target);
    });
});

}  // namespace
}  // namespace sandbox
