#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"

// The rank ladder: the player climbs it by challenging those just above him.

namespace sandbox {
namespace {

constexpr int view = 1451, challenge = 1452, buyAttempt = 1454, clearCoolDown = 1455;
constexpr int coolDownSeconds = 90;
constexpr int reachable = 5;

struct Rival {
    int32_t id;
    std::string name;
    uint8_t level;
    int8_t job;
};

/// Where the player stands, and what has happened on the ladder.
/// `times` is the attempts left and `timesBase` the day's allowance, the free five and those bought: the ladder's
/// third figure, times - timesBase + 10, is then what is left of the day's ten, bought or still to buy.
struct Ladder {
    static constexpr int8_t mostADay = 10;

    int16_t rank = 38;
    int32_t extraValue = 560;
    int32_t reputation = 120;
    int8_t times = 5;
    int8_t timesBase = 5;
    double coolUntil = 0;
    int fights = 0;
    std::vector<std::string> log{"流浪剑客挑战了剑圣，挑战失败", "小法师挑战了流浪剑客，挑战失败",
                                 "青衣客挑战了你，你守住了排名"};
};

/// The three at the top are the town's walkers and a master.
const std::vector<Rival>& topRivals() {
    static const std::vector<Rival> rivals{{9001, "流浪剑客", 22, 0}, {9002, "小法师", 24, 2}, {9501, "剑圣", 60, 0}};
    return rivals;
}

/// Those further down are strangers of levels that rise with the rank, but for one whom the friends know, who is of
/// his own card's level and career.
Rival rivalAt(int rank) {
    struct Name {
        const char* name;
        int32_t known = 0;
    };
    static const Name names[] = {{"青衣客"}, {"石敢当"}, {"夜行者", 9004}, {"白马郎"},
                                 {"铁拳"},   {"云中鹤"}, {"快刀手"}};
    const Name& name = names[static_cast<size_t>(rank) % std::size(names)];
    if (const Person* person = findPerson(name.known)) return {person->id, person->name, person->level, person->job};
    return {9600 + rank, name.name, static_cast<uint8_t>(40 - rank / 2), static_cast<int8_t>(rank % 3)};
}

Fields role(const Rival& rival, int rank) {
    return Fields().i32(rival.id).i16(rank).str(rival.name).i8(rival.level).i8(rival.job);
}

Fields ladderView(Session& session) {
    const Ladder& ladder = session.state<Ladder>();
    const int coolTime = std::max(0, static_cast<int>(ladder.coolUntil - session.now()));
    Fields fields = Fields().i16(ladder.rank).i32(ladder.extraValue).i32(ladder.reputation).i8(ladder.times);
    fields.i32(coolTime).i8(std::ssize(topRivals()));
    for (size_t index = 0; index < topRivals().size(); ++index) fields.add(role(topRivals()[index], index + 1));
    const int first = std::max(static_cast<int>(topRivals().size()) + 1, ladder.rank - reachable);
    fields.i8(std::max(0, ladder.rank - first));
    for (int rank = first; rank < ladder.rank; ++rank) fields.add(role(rivalAt(rank), rank));
    fields.i8(std::ssize(ladder.log));
    for (const std::string& line : ladder.log) fields.str(line);
    return fields.i8(ladder.timesBase);
}

void fight(Session& session, FieldReader& in) {
    Ladder& ladder = session.state<Ladder>();
    const int16_t rank = static_cast<int16_t>(in.i16());
    if (ladder.times <= 0) return session.push(1102, requestError(challenge, "今日挑战次数已用完"));
    if (session.now() < ladder.coolUntil) return session.push(1102, requestError(challenge, "挑战冷却中"));
    if (rank >= ladder.rank || rank < 1) return session.push(1102, requestError(challenge, "无法挑战该玩家"));
    // The player wins every other fight, the first among them.
    const bool won = ladder.fights++ % 2 == 0;
    --ladder.times;
    ladder.coolUntil = session.now() + coolDownSeconds;
    const std::string rival = rivalAt(rank).name;
    if (won) {
        ladder.log.insert(ladder.log.begin(), fmt::format("你挑战了{}，挑战成功，排名升至{}", rival, rank));
        ladder.rank = rank;
        ladder.reputation += 20;
    } else {
        ladder.log.insert(ladder.log.begin(), fmt::format("你挑战了{}，挑战失败", rival));
        ladder.reputation += 5;
    }
    if (ladder.log.size() > 9) ladder.log.pop_back();
    session.reply(Fields().i8(won ? 1 : 0));
    session.push(view, ladderView(session));
}

const Feature ladder([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(ladderView(session)); });
    on.message(challenge, fight);
    on.message(buyAttempt, [](Session& session, FieldReader&) {
        Ladder& ladder = session.state<Ladder>();
        if (ladder.timesBase >= Ladder::mostADay) {
            return session.push(1102, requestError(buyAttempt, "今日购买次数已用完"));
        }
        ++ladder.times;
        ++ladder.timesBase;
        session.reply(Fields().i8(ladder.times));
        session.push(view, ladderView(session));
    });
    on.message(clearCoolDown, [](Session& session, FieldReader&) {
        session.state<Ladder>().coolUntil = 0;
        session.reply(Fields().i32(0));
    });
});

}  // namespace
}  // namespace sandbox
