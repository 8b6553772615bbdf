/*
 * Keeps a player's friends, enemies and team in one Circle per session and answers the client's
 * requests about them. Invitations, removals, handing over the lead and the end of a team change
 * the Circle first and then go through pushTeam, which builds the state bits, the team view and
 * the HUD list from it. Friend and shield requests change the relation lists, which the client
 * sees when it asks for a list. The other people are looked up through People.h, and each is
 * copied into the list or team that takes him.
 */
#include "sandbox/server/features/Social.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Flowers.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int friendList = 1340, relationOperate = 1341, relationShield = 1342, nearbyPlayers = 1343;
constexpr int addCharm = 1207, playerChange = 1228, hudTeam = 1227, mapSwitch = 1220, requestFailed = 1102,
              notice = 1601;
constexpr int invite = 1460, leaveTeam = 1461, teamView = 1462, removeMember = 1463, handOver = 1464, disband = 1465;
constexpr int8_t stateBitsKind = 21;
// Single bits, so that they combine: a leader carries 2 | 4 = 6, a plain member 2.
constexpr int64_t inTeamBit = 2, leadingBit = 4;
constexpr int8_t enemies = 1;
constexpr int8_t addFriend = 0, deleteFriend = 1;
constexpr int pageSize = 6;
// Counts the own player, whom Circle::team leaves out, so that list holds three at most.
constexpr size_t largestTeam = 4;

/// Anyone whom the player can see listed somewhere may be befriended or whispered to.
const Person* findNearby(int32_t id) {
    // The search covers everyone findPerson knows, not just those in nearby(). The callers take
    // null to mean that there is no such player.
    return findPerson(id);
}

// The defaults are what a newly added friend starts with: online, not shielded, no charm given and
// an intimacy of 100.
struct Relation {
    Person person;
    bool online = true;
    bool shielded = false;
    bool charmGiven = false;
    int32_t intimacy = 100;
};

/// Whom the player knows, and his team.
struct Circle {
    // The starting friends need at least two people in nearby(), and findPerson must know 9003,
    // 9004 and 9201, for its results are dereferenced unchecked. Fields not named here keep
    // Relation's defaults.
    std::vector<Relation> friends{{.person = nearby()[0], .intimacy = 320},
                                  {.person = nearby()[1], .intimacy = 180},
                                  {.person = *findPerson(9003), .online = false},
                                  {.person = *findPerson(9004), .shielded = true}};
    std::vector<Relation> enemies{{.person = *findPerson(9201), .intimacy = 0}};
    /// Besides the own player; empty without a team.
    std::vector<Person> team;
    // True only while the team has members. When it is false and the team is not empty, the first
    // entry of team is the leader.
    bool leads = false;
};

Fields relationEntry(Session& session, const Relation& relation) {
    const Person& person = relation.person;
    // The first byte is 0 for someone online and 1 for someone offline, the reverse of the field's
    // own sense.
    return Fields()
        .i8(relation.online ? 0 : 1)
        .i32(person.id)
        .str(person.name)
        .i8(person.job)
        .i8(person.level)
        .i8(person.sex)
        .i8(relation.shielded ? 1 : 0)
        .i32(charmOf(session, person.id))
        .i32(relation.intimacy)
        .i8(0)
        .i8(relation.charmGiven ? 1 : 0);
}

Fields relations(Session& session, const std::vector<Relation>& list) {
    Fields fields = Fields().i8(std::ssize(list));
    return fields.each(list, [&](Fields& out, const Relation& each) { out.add(relationEntry(session, each)); });
}

// The pointer leads into the vector itself, so a change through it lasts, but adding to or erasing
// from that list may leave it dangling. Null means that the id is not in the list.
Relation* findRelation(std::vector<Relation>& list, int32_t id) {
    const auto found = std::ranges::find(list, id, [](const Relation& each) { return each.person.id; });
    return found == list.end() ? nullptr : &*found;
}

/// One page of the people nearby, with the count of pages; a page past the last gives the last.
Fields nearbyPage(const Circle& circle, int page) {
    const int count = static_cast<int>(nearby().size());
    // Rounds up: 13 people make (13 + 5) / 6 = 3 pages, and page 2, counted from 0, starts at
    // index 12 and holds one person. There must be someone nearby, since with no pages the clamp's
    // upper bound would fall below its lower one.
    const int pages = (count + pageSize - 1) / pageSize;
    page = std::clamp(page, 0, pages - 1);
    Fields fields = Fields().i8(pages).i8(page);
    const int first = page * pageSize, last = std::min(first + pageSize, count);
    fields.i8(last - first);
    for (int index = first; index < last; ++index) {
        const Person& person = nearby()[static_cast<size_t>(index)];
        const bool teamed = std::ranges::any_of(circle.team, [&](const Person& each) { return each.id == person.id; });
        fields.i32(person.id).str(person.name).i8(person.level).i8(0).i8(person.job).i8(teamed ? 1 : 0);
    }
    return fields;
}

int8_t ownHealth(Session& session) {
    const Character& character = session.state<Character>();
    // Health as a whole percentage, rounded down: 250 of 1000 gives 25. The product is widened to
    // 64 bits so that a large hp cannot overflow, and a maxHp of zero gives 0 instead of a
    // division by zero.
    return static_cast<int8_t>(character.maxHp > 0 ? int64_t{character.hp} * 100 / character.maxHp : 0);
}

Fields teamFields(Session& session) {
    const Circle& circle = session.state<Circle>();
    const Role& role = session.state<Role>();
    Fields fields;
    // Without a team the count is 0 and the page of nearby people follows at once. With one, the
    // count takes in the own player, whose entry comes before the others'.
    if (circle.team.empty()) return fields.i8(0).add(nearbyPage(circle, 0));
    fields.i8(std::ssize(circle.team) + 1);
    fields.i32(role.playerId).str(role.name).i8(ownHealth(session)).i8(role.sex).i8(0).i8(role.career);
    fields.i8(circle.leads ? 1 : 0);
    for (size_t index = 0; index < circle.team.size(); ++index) {
        const Person& member = circle.team[index];
        fields.i32(member.id).str(member.name).i8(member.hp).i8(member.sex).i8(0).i8(member.job);
        // Exactly one entry carries the leader's mark: the own player's if he leads, else the
        // first member's. This relies on handOverLead putting the new leader at the front.
        fields.i8(!circle.leads && index == 0 ? 1 : 0);
    }
    return fields.add(nearbyPage(circle, 0));
}

/// The HUD's list of the others in the team.
Fields hudTeamFields(const Circle& circle) {
    Fields fields = Fields().i8(std::ssize(circle.team));
    return fields.each(circle.team, [](Fields& out, const Person& member) {
        // The order differs from a member's entry in teamFields: here the sex comes last, after
        // the job, and not straight after the health.
        out.i32(member.id).str(member.name).i8(member.hp).i8(0).i8(member.job).i8(member.sex);
    });
}

void pushStateBits(Session& session) {
    const Circle& circle = session.state<Circle>();
    Population& population = session.state<Population>();
    // The bits are stored in Population before stateBits reads it, so the pushed value already
    // holds the team's part.
    population.teamBits = circle.team.empty() ? 0 : inTeamBit | (circle.leads ? leadingBit : 0);
    session.push(playerChange,
                 Fields().i8(stateBitsKind).i32(session.state<Role>().playerId).i64(stateBits(population)));
}

/// Tells the player of his team as it now is: his state bits, the team tab's view and the HUD's list.
void pushTeam(Session& session) {
    pushStateBits(session);
    session.push(teamView, teamFields(session));
    session.push(hudTeam, hudTeamFields(session.state<Circle>()));
}

void endTeam(Session& session) {
    Circle& circle = session.state<Circle>();
    // Leaving or disbanding without a team sends nothing.
    if (circle.team.empty()) return;
    circle.team.clear();
    circle.leads = false;
    pushTeam(session);
}

void operate(Session& session, FieldReader& in) {
    // The first byte is not used, but must be read to bring the reader to the operation.
    in.i8();
    const int8_t operation = in.i8();
    const int32_t id = in.i32();
    Circle& circle = session.state<Circle>();
    // Only the deletion of an actual friend is answered with 1 and the id. Deleting anyone else
    // falls through to the plain 0 reply and changes nothing.
    if (operation == deleteFriend && findRelation(circle.friends, id)) {
        std::erase_if(circle.friends, [id](const Relation& each) { return each.person.id == id; });
        return session.reply(Fields().i8(1).i32(id));
    }
    const Person* person = findNearby(id);
    session.reply(Fields().i8(0));
    if (operation != addFriend) return;
    // Whoever is asked takes the request at once; the player is told what came of it.
    if (!person) return session.push(notice, Fields().str("找不到该玩家"));
    if (findRelation(circle.friends, id)) {
        return session.push(notice, Fields().str(fmt::format("{}已经是你的好友", person->name)));
    }
    circle.friends.push_back({.person = *person});
    session.push(notice, Fields().str(fmt::format("已添加{}为好友", person->name)));
}

void shield(Session& session, FieldReader& in) {
    const int8_t flag = in.i8();
    const int32_t id = in.i32();
    Circle& circle = session.state<Circle>();
    Relation* relation = findRelation(circle.friends, id);
    // Friends are searched before enemies, so an id in both lists has only its friend entry
    // changed. An id in neither is answered with 0.
    if (!relation) relation = findRelation(circle.enemies, id);
    if (relation) relation->shielded = flag == 1;
    session.reply(Fields().i32(id).i8(relation && relation->shielded ? 1 : 0));
}

/// A friend's charm grows by one a day from the player; anyone else's, as after a dungeon, by one each time.
void giveCharm(Session& session, const Command& command) {
    if (command.number(1) == flowerGift) return sendFlower(session, command);
    const int32_t id = command.number(0);
    Circle& circle = session.state<Circle>();
    // A reference to the stored count, so the increments below last and show in the friend list
    // too, which reads the same charmOf.
    int32_t& charm = charmOf(session, id);
    if (Relation* relation = findRelation(circle.friends, id)) {
        // A second gift to the same friend leaves the count alone, yet is still answered with the
        // current total.
        if (!relation->charmGiven) ++charm;
        relation->charmGiven = true;
        return session.reply(Fields().i32(id).i32(charm));
    }
    session.reply(Fields().i32(id).i32(++charm));
}

/// Whoever is asked takes the invitation at once; the player is told what came of it either way.
void inviteToTeam(Session& session, const Command& command) {
    Circle& circle = session.state<Circle>();
    const int32_t id = command.number(1);
    // A friend's own entry is preferred because only it tells whether he is online; someone found
    // by findNearby alone is not checked for that.
    const Relation* known = findRelation(circle.friends, id);
    const Person* person = known ? &known->person : findNearby(id);
    session.reply();
    const auto refuse = [&](std::string_view why) { session.push(requestFailed, requestError(invite, why)); };
    if (!person) return refuse("找不到该玩家");
    if (known && !known->online) return refuse(fmt::format("{}不在线", person->name));
    if (std::ranges::any_of(circle.team, [&](const Person& each) { return each.id == person->id; })) {
        return refuse(fmt::format("{}已在队伍中", person->name));
    }
    if (!circle.team.empty() && !circle.leads) return refuse("只有队长可以邀请");
    // With two others the team numbers three and one more may join; with three others, 3 + 1
    // reaches the limit of four and the invitation is refused.
    if (circle.team.size() + 1 >= largestTeam) return refuse("队伍已满");
    // The first invitation founds the team with the player as its leader. This comes before
    // pushTeam, so that the leading bit goes out with it.
    if (circle.team.empty()) circle.leads = true;
    circle.team.push_back(*person);
    pushTeam(session);
    session.push(notice, Fields().str(fmt::format("{}加入了队伍", person->name)));
}

void removeFromTeam(Session& session, const Command& command) {
    Circle& circle = session.state<Circle>();
    const int32_t id = command.number(1);
    session.reply();
    // The erasure runs only for a leader, and its count of 0 for an unknown id ends the call
    // without a push.
    if (!circle.leads || !std::erase_if(circle.team, [id](const Person& each) { return each.id == id; })) return;
    // When the last member goes the team is over, and the lead must go with it, or the flag would
    // outlast the team.
    if (circle.team.empty()) circle.leads = false;
    pushTeam(session);
}

/// The player hands the lead to a member, who goes first among the others.
void handOverLead(Session& session, const Command& command) {
    Circle& circle = session.state<Circle>();
    const int32_t id = command.number(1);
    session.reply();
    const auto found = std::ranges::find(circle.team, id, &Person::id);
    if (!circle.leads || found == circle.team.end()) return;
    // Moves the chosen member to the front and keeps the order of the rest: handing over to C
    // turns A, B, C into C, A, B.
    std::rotate(circle.team.begin(), found, found + 1);
    circle.leads = false;
    pushTeam(session);
}

const Feature social([](Handlers& on) {
    on.message(friendList, [](Session& session, FieldReader& in) {
        Circle& circle = session.state<Circle>();
        // Any list number other than 1 gets the friends.
        session.reply(relations(session, in.i8() == enemies ? circle.enemies : circle.friends));
    });
    on.message(relationOperate, operate);
    on.message(relationShield, shield);
    on.message(nearbyPlayers, [](Session& session, FieldReader& in) {
        in.i8();
        session.reply(nearbyPage(session.state<Circle>(), in.i8()));
    });
    on.command(addCharm, giveCharm);
    on.command(invite, inviteToTeam);
    on.command(teamView, [](Session& session, const Command&) { session.reply(teamFields(session)); });
    on.command(removeMember, removeFromTeam);
    on.command(handOver, handOverLead);
    // The dungeon lobby answers these; they end the player's team too.
    on.after(leaveTeam, endTeam);
    on.after(disband, endTeam);
    // A new map's role starts without the team's bits; they follow once it stands.
    on.after(mapSwitch, [](Session& session) {
        if (session.state<Circle>().team.empty()) return;
        // The team is checked again when the delay is over, since it may have ended in the
        // meantime.
        session.after(3, [](Session& later) {
            if (!later.state<Circle>().team.empty()) pushStateBits(later);
        });
    });
});

}  // namespace

// Stands outside the unnamed namespace so that other features can call it; leader and member both
// count.
bool inATeam(Session& session) {
    return !session.state<Circle>().team.empty();
}

}  // namespace sandbox
