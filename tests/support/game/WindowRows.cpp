#include "support/game/WindowRows.h"

#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "engine/input/Touch.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

Fields bagView(int cells, int open, int screen) {
    return Fields().i16(cells).i16(open).i16(screen).i32(0);
}

/// A quest the player has taken, with one reward to choose.
Fields questDetail() {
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
        .i32(501)
        .str("回春丹")
        .i16(3)
        .i8(2)
        .i16(540)
        .i8(2)
        .i8(0)
        .i16(0)
        .str("恢复少量生命")
        .i8(0);
}

/// One quest ready to hand in, one taken and two to take.
Fields questLists() {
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

Fields gaugesAndAttributes() {
    Fields fields;
    fields.i32(800).i32(1000).i32(300).i32(500);
    for (int value : {11, 14, 13, 12}) fields.i16(value);
    for (int value = 100; value < 108; ++value) fields.i32(value);
    return fields;
}

Fields sheetAttributes() {
    return Fields()
        .i32(7)
        .str("云游")
        .i8(30)
        .i8(0)
        .str("战神")
        .i32(1500)
        .add(gaugesAndAttributes())
        .i32(107)
        .i32(109)
        .i8(0)
        .raw(std::string(7, '\1'))
        .i8(0);
}

Fields training() {
    Fields fields = gaugesAndAttributes();
    fields.i16(11).i16(14).i16(13).i16(12).i8(1).i8(0).i32(2000).i32(0).i16(0).i16(0).i16(0);
    return fields.i8(0).i32(3).i32(107).i32(109);
}

/// Halfway through a dungeon, with two goods found.
Fields dungeonRun() {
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
        .i32(501)
        .str("回春丹")
        .i16(540)
        .i8(2)
        .i8(0)
        .i16(0)
        .i32(900)
        .str("青锋剑")
        .i16(101)
        .i8(3)
        .i8(0)
        .i16(0);
}

Fields friendEntry(int32_t id, std::string_view name, int level, bool online) {
    return Fields().i8(online ? 0 : 1).i32(id).str(name).i8(0).i8(level).i8(0).i8(0).i32(10).i32(100).i8(0).i8(0);
}

/// A page of two players nearby, of two pages.
Fields nearbyPage() {
    return Fields()
        .i8(2)
        .i8(0)
        .i8(2)
        .i32(9001)
        .str("流浪剑客")
        .i8(22)
        .i8(0)
        .i8(0)
        .i8(0)
        .i32(9002)
        .str("小法师")
        .i8(24)
        .i8(0)
        .i8(2)
        .i8(1);
}

/// What the social window's tabs ask for: the team of the player and a walker, the friends, and the players nearby.
std::vector<sandbox::Reply> socialTabs() {
    Fields team = Fields().i8(2);
    team.i32(7).str("云游").i8(80).i8(0).i8(0).i8(0).i8(1).i32(9001).str("流浪剑客").i8(65).i8(0).i8(0).i8(0).i8(0);
    return {{.id = msg::teamMembers, .payload = team.add(nearbyPage()).bytes()},
            {.id = msg::friendList,
             .payload = Fields()
                            .i8(2)
                            .add(friendEntry(9001, "流浪剑客", 22, true))
                            .add(friendEntry(9003, "铁匠之子", 19, false))
                            .bytes()},
            {.id = msg::nearbyPlayers, .payload = nearbyPage().bytes()}};
}

/// Two team dungeons on offer.
Fields teamDungeons() {
    return Fields().i8(2).i32(1).str("幽影洞").i8(0).i32(2).str("石魔窟").i8(0);
}

/// A team of two has cleared a dungeon.
Fields teamResult() {
    Fields fields = Fields().i8(1).i16(4).i32(5200).i8(0).i32(125).i8(2).i32(300).i32(900).i8(2);
    fields.i32(7).str("云游").str("输出第一").i16(3).i8(0).i8(0);
    return fields.i32(9001).str("流浪剑客").str("").i16(1).i8(2).i8(1);
}

/// A month of which four days are signed: the sign-in calendar's reading, with two gifts for signing.
Fields calendarMonth() {
    Fields fields = Fields().i8(1).i8(4).i8(0).i8(30).i8(3).i8(4).i8(1).i8(2).i8(3).i8(4);
    fields.i8(3).i8(0).i8(1).i8(2).i8(2).i32(501).str("回春丹").i16(540).i8(2).i8(0).i16(0).i8(5).i8(0).i32(800);
    fields.i8(1).i8(1).i32(20);
    fields.i8(7).i8(2).i8(1).str("七日礼包").i8(1).str("银两").i8(100);
    return fields.i8(30).i8(2).i8(1).str("全勤礼包").i8(1).str("元宝").i8(50);
}

/// The month as the rewards window reads it: silver on every day, and an item on the fifth.
Fields rewardsMonth() {
    Fields fields = Fields().i8(6).i8(3).i8(7);
    for (int day = 1; day <= 7; ++day) {
        fields.i8(day).i8(0);
        if (day == 5) {
            fields.i8(2).i32(501).str("回春丹").i16(540).i8(2).i8(0).i16(0).i8(2);
        } else {
            fields.i8(0).i32(100 * day);
        }
    }
    return fields;
}

/// What each tab of the rewards window asks for.
std::vector<sandbox::Reply> rewardsTabs() {
    const auto goods = [](Fields& fields, int id, std::string_view name) {
        fields.i32(id).str(name).i16(0).i8(2).i16(540).i8(2).i8(0).i16(0).str("");
    };
    Fields gifts = Fields().i8(0).i8(2);
    goods(gifts, 501, "回春丹");
    goods(gifts, 502, "大还丹");
    return {
        {.id = 1491, .payload = rewardsMonth().bytes()},
        {.id = 1680,
         .payload = Fields().i8(2).i8(1).i8(10).i8(1).i8(0).i32(2000).i8(2).i8(20).i8(1).i8(1).i32(50).bytes()},
        {.id = 1481, .payload = Fields().i8(0).i32(120).i32(300).bytes()},
        {.id = 1623, .payload = Fields().i16(1).i16(1000).i8(2).i8(10).i16(500).i8(1).i8(20).i16(1000).i8(0).bytes()},
        {.id = 1486, .payload = gifts.bytes()}};
}

/// One goods of the cash shop, with the price it had before.
Fields mallGoods(int32_t shopId) {
    return Fields()
        .i32(shopId)
        .i8(0)
        .i16(1)
        .i32(9101)
        .str("强化石")
        .i16(440)
        .i8(2)
        .i8(2)
        .i32(10)
        .i32(20)
        .i8(0)
        .i8(0)
        .i16(0)
        .str("限时八折")
        .i8(0);
}

}  // namespace

Fields potionView(std::string_view useExt) {
    return Fields()
        .i8(0)
        .i32(501)
        .str("回春丹")
        .i16(540)
        .i8(12)
        .i8(2)
        .i16(0)
        .str("<html><t>恢复少量生命<t/><html/>")
        .str("双击使用")
        .str(useExt);
}

void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << "window " << static_cast<int>(row.id);
}

const std::vector<WindowRow>& windowRows() {
    static const std::vector<WindowRow> rows = {
        {WindowId::knapsack, {{.id = msg::bagView, .payload = bagView(30, 10, 8).bytes()}}},
        {.id = WindowId::portrait,
         .samples = {{.id = msg::playerAttributes, .payload = sheetAttributes().bytes()}},
         .tabAnswers = {{.id = msg::bagAttributes,
                         .payload = Fields()
                                        .i32(7)
                                        .str("云游")
                                        .i8(30)
                                        .i8(0)
                                        .str("战神")
                                        .i32(1500)
                                        .i8(0)
                                        .raw(std::string(7, '\1'))
                                        .bytes()},
                        {.id = msg::bagView, .payload = bagView(30, 10, 6).bytes()},
                        {.id = msg::cultivateView, .payload = training().bytes()},
                        {.id = msg::buffList,
                         .payload = Fields().i8(1).i32(1).str("狂暴").i16(2).str("攻击提升").bytes()},
                        {.id = msg::titleList, .payload = Fields().i8(0).bytes()},
                        {.id = msg::achievementView,
                         .payload = Fields().i8(1).i16(1).i8(1).i32(100).raw(std::string(75, '\0')).i8(0).bytes()}}},
        {WindowId::storage, {{.id = msg::storageView, .payload = Fields().i16(30).i16(20).bytes()}}},
        {.id = WindowId::rein,
         .samples = {{.id = msg::equipLevelUpData, .payload = Fields().i8(0).i8(1).i8(19).bytes()}},
         .tabAnswers = {{.id = msg::equipRefineData, .payload = Fields().i8(0).i8(0).bytes()},
                        {.id = msg::equipSynthesisData, .payload = Fields().i8(0).i8(0).bytes()},
                        {.id = msg::equipBaptizeData, .payload = Fields().i8(0).bytes()},
                        {.id = msg::equipInheritData, .payload = Fields().i8(0).bytes()}}},
        {WindowId::articleInfo, {}, {{.id = msg::itemView, .payload = potionView().bytes()}}},
        {WindowId::skill, {}},
        {.id = WindowId::equipPreview,
         .samples = {},
         .forwarded = {{.id = msg::fittingRoom,
                        .payload = Fields().raw(std::string(8, '\0')).i32(0).i32(0).i32(9).i16(1).i16(0).bytes()}},
         .arguments = {.at = {130, 20}, .priority = priority::window - 4},
         .closeTap = Point{5, 300}},
        {WindowId::gameOption, {}},
        {WindowId::hangs, {}},
        {WindowId::task,
         {{.id = 1550, .payload = questLists().bytes()}, {.id = 1551, .payload = questDetail().bytes()}},
         {},
         {.task = {.type = -1, .id = -1, .isFinished = 1, .fuc = true}},
         {{.id = 1551, .payload = questDetail().bytes()}}},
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
        {.id = WindowId::social, .samples = {socialTabs()[1]}, .tabAnswers = socialTabs()},
        {WindowId::chat, {}},
        {WindowId::mail,
         {{.id = msg::mailBox,
           .payload = Fields()
                          .i16(2)
                          .i32(1)
                          .str("系统")
                          .str("欢迎来到云砂镇")
                          .str("新手须知")
                          .i8(1)
                          .i8(0)
                          .i32(4)
                          .str("系统")
                          .str("药水补给")
                          .str("附件：物品")
                          .i8(0)
                          .i8(1)
                          .bytes()}}},
        {WindowId::duplicateExit, {{.id = msg::teamInfo, .payload = dungeonRun().bytes()}}},
        {WindowId::multiDuplicate, {{.id = msg::teamDungeonList, .payload = teamDungeons().bytes()}}},
        {WindowId::shop,
         {{.id = msg::shopView,
           .payload = Fields()
                          .i32(3)
                          .i8(0)
                          .i16(1)
                          .i32(9001)
                          .str("回春丹")
                          .i16(380)
                          .i8(1)
                          .i8(0)
                          .i32(30)
                          .i32(30)
                          .i8(0)
                          .i8(0)
                          .i16(0)
                          .str("恢复200点生命")
                          .i8(0)
                          .bytes()}}},
        {.id = WindowId::shoppingMall,
         .samples = {{.id = msg::shopView, .payload = mallGoods(10).bytes()}},
         .tabAnswers = {{.id = msg::shopView, .payload = mallGoods(11).bytes()}}},
        {.id = WindowId::vip,
         .samples = {{.id = msg::vipView, .payload = Fields().i8(1).i32(50).i32(100).i32(10).i32(60).bytes()}}},
        {.id = WindowId::checkin, .samples = {{.id = 1491, .payload = calendarMonth().bytes()}}},
        {.id = WindowId::rewardRecieve, .samples = {rewardsTabs().front()}, .tabAnswers = rewardsTabs()},
        {.id = WindowId::duplicateScore,
         .samples = {{.id = msg::dungeonStatistics, .payload = teamResult().bytes()}},
         .idleSpot = {470, 160}},
    };
    return rows;
}

MapProbe::MapProbe() {
    listenForTouches({.priority = priority::scene, .swallows = false});
}

bool MapProbe::touchBegan(const Touch&) {
    ++taps;
    return false;
}

std::set<int> listenedIds() {
    std::set<int> ids;
    for (int id = 1000; id < 3000; ++id) {
        if (GameNetEngine::getInstance().hasListener(static_cast<MessageId>(id))) ids.insert(id);
    }
    return ids;
}

}  // namespace nimbo
