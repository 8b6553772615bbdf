#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Social.h"

namespace sandbox {
namespace {

constexpr int chatLine = 1600, insertList = 1604, viewPlayer = 1206, told = 1601;
constexpr int8_t world = 1, team = 2, guild = 3, personal = 6;

/// A sender's name as lines carry it: a link to his sheet.
std::string nameLink(std::string_view name, int32_t id) {
    return fmt::format("<html><t>[{}]<t/><c>255,255,13<c/><u>1<u/><i>{}<i/><v>{}<v/><html/>:", name, viewPlayer, id);
}

Fields line(int8_t channel, std::string_view name, int32_t sender, int32_t other, std::string_view content) {
    return Fields().i8(channel).str(nameLink(name, sender)).i32(sender).i32(other).str(content);
}

/// Lines come back to their sender as everyone on the channel sees them; whoever walks the town answers a whisper.
void say(Session& session, FieldReader& in) {
    const int8_t channel = in.i8();
    const int32_t target = static_cast<int32_t>(in.i32());
    const std::string text = in.str();
    const Role& role = session.state<Role>();
    if (text.empty()) return;
    // A line for a team or a guild that the player does not have goes to no one, and he is told so.
    if (channel == team && !inATeam(session))
        return session.push(told, Fields().str("你还没有队伍，无法在队伍频道发言"));
    if (channel == guild && !inAGuild(session)) {
        return session.push(told, Fields().str("你还没有加入公会，无法在公会频道发言"));
    }
    if (channel != personal) {
        session.push(chatLine, line(channel, role.name, role.playerId, 0, text));
        // Whoever walks the town greets a line on the world channel.
        const auto& walkers = session.state<Population>().walkers;
        if (channel == world && !walkers.empty()) {
            session.after(1, [walker = walkers.front()](Session& later) {
                later.push(chatLine, line(world, walker.name, walker.id, 0, "欢迎来到云砂镇！有空一起下副本。"));
            });
        }
        return;
    }

    session.push(chatLine, line(personal, role.name, role.playerId, target, text));
    for (const Walker& walker : session.state<Population>().walkers) {
        if (walker.id != target) continue;
        session.after(1, [walker, player = role.playerId](Session& later) {
            later.push(chatLine, line(personal, walker.name, walker.id, player, "收到，一会儿组队下副本吧！"));
        });
    }
}

/// What the bag holds, and the pets that the player has.
void offerLinks(Session& session, FieldReader&) {
    const Inventory& inventory = session.state<Inventory>();
    Fields reply;
    reply.i16(static_cast<int64_t>(inventory.bag.size()));
    for (const auto& [slot, item] : inventory.bag) {
        const int8_t amount = item.category == 2 ? 1 : static_cast<int8_t>(std::min<int>(item.count, 127));
        reply.i32(item.id).str(item.name).i16(slot).i8(amount).i16(item.icon).i8(0).i8(item.quality).i16(0);
        reply.str(item.description.empty() ? item.name : item.description);
    }
    const std::vector<Pet>& pets = session.state<Kennel>().pets;
    reply.i16(static_cast<int64_t>(pets.size()));
    for (const Pet& pet : pets) reply.i32(pet.id).i16(pet.model).str(pet.name).i8(0);
    session.reply(reply);
}

const Feature chat([](Handlers& on) {
    on.message(chatLine, say);
    on.message(insertList, offerLinks);
});

}  // namespace
}  // namespace sandbox
