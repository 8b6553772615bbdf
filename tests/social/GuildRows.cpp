#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// What the own guild's tabs are answered: the guild, a page of members and one of applications.
std::vector<sandbox::Reply> guildTabs() {
    const Fields guild = Fields()
                             .str("云砂盟")
                             .i8(2)
                             .i32(300)
                             .i32(10000)
                             .i16(3)
                             .i16(50)
                             .i32(0)
                             .str("新公会成立，欢迎各位！")
                             .str("云游");
    Fields members = Fields().i8(1).i8(0).i8(2);
    members.i32(7).str("云游").i8(30).i8(0).i8(1).i8(0).i32(9001).str("流浪剑客").i8(28).i8(1).i8(0).i8(3);
    const Fields applicants = Fields().i8(1).i8(0).i8(1).i32(1).i32(0).str("新来的").i8(12).i8(0).i32(5);
    return {{.id = msg::guildAllInfo, .payload = guild.bytes()},
            {.id = msg::guildMembers, .payload = members.bytes()},
            {.id = msg::guildApplicants, .payload = applicants.bytes()}};
}

/// The guild window of a player who chairs 云砂盟, which it reads from his record.
WorldWindow* openAsChair(const WindowArguments& arguments) {
    if (auto& own = GameData::getInstance().ownPlayer) {
        own->confName = "云砂盟";
        own->confIcon = 1;
    }
    return openWindow(WindowId::consortia, arguments);
}

/// The guild's task, ready to be taken.
Fields guildMissions() {
    return Fields()
        .i8(1)
        .i8(9)
        .i32(103)
        .i8(0)
        .i8(0)
        .str("公会任务")
        .i8(0)
        .str("为公会出一份力。")
        .str("向公会捐献物资")
        .str("")
        .str("公会贡献 10")
        .i8(0)
        .i8(0)
        .i8(0);
}

const WindowRows guildRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::consortia, .samples = {guildTabs().front()}, .tabAnswers = guildTabs(), .open = openAsChair},
        {WindowId::consortiaTask, {{.id = msg::guildMissions, .payload = guildMissions().bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
