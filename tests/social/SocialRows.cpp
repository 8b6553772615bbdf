#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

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

/// A list of two of a ranking kind in its layout, the player seventh.
sandbox::Reply rankingList(int8_t kind) {
    Fields list = Fields().i8(kind).i8(2);
    for (const auto& [id, name] : {std::pair{9001, "流浪剑客"}, std::pair{9002, "小法师"}}) {
        list.i32(id);
        if (kind == 2) list.i32(5000 + id % 10);
        list.str(name).i8(1);
        if (kind == 2 || kind == 4) list.str("灵狐");
        if (kind == 10) {
            list.i8(12).i8(3).i8(-1);
        } else {
            list.i32(80);
        }
    }
    return {.id = msg::rankList, .payload = list.i8(7).bytes()};
}

std::vector<sandbox::Reply> rankingLists() {
    std::vector<sandbox::Reply> lists;
    for (int8_t kind = 0; kind <= 10; ++kind) lists.push_back(rankingList(kind));
    return lists;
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

const WindowRows socialRows([] {
    return std::vector<WindowRow>{
        {WindowId::chat, {}},
        {.id = WindowId::social, .samples = {socialTabs()[1]}, .tabAnswers = socialTabs()},
        {.id = WindowId::mail,
         .samples = {{.id = msg::mailBox,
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
                                     .bytes()}},
         // Below the two mails of the list, which spans this point on every screen; the bar beneath has buttons.
         .idleSpot = {180, 160}},
        // Under the table, right of the own place.
        {.id = WindowId::ranking, .samples = {rankingList(0)}, .tabAnswers = rankingLists(), .idleSpot = {240, 22}},
    };
});

}  // namespace
}  // namespace nimbo
