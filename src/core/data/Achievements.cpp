/*
 * Joins the achievement definitions from a JSON table with the player's state from the server, and
 * files the result by type and sub-category. `apply` rebuilds everything from one reply: it sets
 * each definition's state, works out its progress and puts it into one of the groups that `clear`
 * has laid out. `take` then marks single achievements as taken between replies. The state lives
 * twice, in the reply's own map and in the filed copies, and both have to change together because
 * the counting methods read one or the other.
 */
#include "core/data/Achievements.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/wire/BuffPacket.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"

namespace nimbo {
namespace {

constexpr std::string_view tableFile = "pic/result.json";

/// The sub-categories of each type, in order.
const std::array<std::vector<int32_t>, achieveTypeCount> groupKeys{{
    {10, 30, 40, 50, 60, 70, 80, 90, 170, 180, 190, 200, 250, 290, 300},
    {10, 20, 30, 100, 110, 130, 209, 210, 211, 212},
    {10, 20, 30, 40, 50},
    {10, 30, 40},
    {10, 20, 30, 40, 50},
    {10, 20},
}};

bool isInteger(const Value& value) {
    // A number without a fraction passes even when it is written as 3.0, while 3.5 does not.
    return value.isNumber() && static_cast<double>(value.asInt64()) == value.asDouble();
}

int32_t integerOf(const Value& entry, std::string_view key) {
    const Value& value = entry[key];
    // A value that is not a whole number becomes 0 instead of being rounded, so 2.5 reads as 0.
    return isInteger(value) ? static_cast<int32_t>(value.asInt64()) : 0;
}

std::string textOf(const Value& entry, std::string_view key) {
    const Value& value = entry[key];
    return value.isString() ? value.asString() : std::string();
}

AchieveTableInfo definitionOf(const Value& entry) {
    return {.id = integerOf(entry, "id"),
            .name = textOf(entry, "name"),
            .achievementtype = integerOf(entry, "achievementtype"),
            .functiontype = integerOf(entry, "functiontype"),
            .complete1 = integerOf(entry, "complete1"),
            .condition1 = textOf(entry, "condition1"),
            .complete2 = integerOf(entry, "complete2"),
            .condition2 = textOf(entry, "condition2"),
            .update = integerOf(entry, "update"),
            .hp = integerOf(entry, "hp"),
            .coin = integerOf(entry, "coin"),
            .exp = integerOf(entry, "exp"),
            .reputation = integerOf(entry, "reputation"),
            .goods = integerOf(entry, "goods"),
            .label = integerOf(entry, "label"),
            .optime = integerOf(entry, "optime"),
            .edtime = integerOf(entry, "edtime"),
            .explain = textOf(entry, "explain"),
            .nullText = textOf(entry, "null")};
}

/// How far the player has come toward one achievement, by its type and sub-category.
int32_t progressOf(const AchieveTableInfo& achievement, const AchieveView& view, const OwnStanding& own) {
    // The pair of type and sub-category selects the figure. Pairs not handled below give 0, and
    // conditions that are simply met or not give 1 or 0.
    const int32_t kind = achievement.functiontype;
    const auto& s1 = view.section1;
    const auto& s2 = view.section2;
    switch (achievement.achievementtype) {
        case 1:
            switch (kind) {
                case 10: return own.level;
                case 30: return s1.c;
                case 40:
                case 50:
                case 60:
                case 70:
                // Sub-categories 40 to 80 map to `counts[0]` to `counts[4]`: 60 / 10 - 4 is 2.
                case 80: return s1.counts[static_cast<size_t>(kind / 10 - 4)];
                case 90: {
                    // Gives 1 only when counts 1 to 4 all equal `complete1` exactly: for a
                    // `complete1` of 5, the counts 5, 5, 5, 5 give 1 and 5, 5, 5, 4 give 0.
                    const uint16_t first = s1.counts[1];
                    return first == achievement.complete1 && s1.counts[2] == first && s1.counts[3] == first &&
                           s1.counts[4] == first;
                }
                case 170: return s1.a;
                case 180: return s1.b;
                case 190: return s1.q;
                case 200: return own.vipLevel;
                case 250:
                    // `complete2` chooses the counter here, 1 to 6 standing for `counts[5]` to
                    // `counts[10]`. The range check keeps a table value outside it from indexing
                    // elsewhere.
                    return achievement.complete2 >= 1 && achievement.complete2 <= 6
                               ? s1.counts[static_cast<size_t>(4 + achievement.complete2)]
                               : 0;
                case 290: return s1.o;
                case 300: return s1.p;
                default: return 0;
            }
        case 2:
            switch (kind) {
                case 10:
                    // `complete2` is the threshold and the result is the number of pieces that
                    // reach it: for a threshold of 3, pieces with 2, 3 and 5 give 2.
                    return static_cast<int32_t>(std::ranges::count_if(
                        s2.equipment, [&](const auto& piece) { return piece.value2 >= achievement.complete2; }));
                case 20:
                // The reply's figures are not consulted; the state alone decides. `apply`
                // therefore has to set the state before it asks for the progress.
                case 30: return achievement.state != AchieveTableInfo::notFinished;
                case 100: {
                    // Starting from 0 makes 0 the answer when there is no equipment.
                    int32_t best = 0;
                    for (const auto& piece : s2.equipment) best = std::max<int32_t>(best, piece.value0);
                    return best;
                }
                case 110: return s2.a;
                case 130:
                    return static_cast<int32_t>(std::ranges::count_if(
                        s2.equipment, [&](const auto& piece) { return piece.value1 >= achievement.complete2; }));
                case 209:
                case 210:
                case 211:
                // Sub-category 210 looks at `flags[1]`; a flag of 10 gives 1 and a flag of 9 gives
                // 0.
                case 212: return s2.flags[static_cast<size_t>(kind - 209)] > 9;
                default: return 0;
            }
        case 3:
            if (kind == 10) return view.section3.a;
            // 20 to 50 in steps of ten map to `counts[0]` to `counts[3]`; the remainder test turns
            // away values such as 25, which the division would otherwise fold into 20.
            if (kind >= 20 && kind <= 50 && kind % 10 == 0)
                return view.section3.counts[static_cast<size_t>(kind / 10 - 2)];
            return 0;
        case 4:
            if (kind == 10) return view.section4.a;
            if (kind == 30) return view.section4.b;
            return kind == 40 ? view.section4.c : 0;
        case 5:
            switch (kind) {
                case 10: return view.section5.a;
                case 20: return view.section5.b;
                case 30: return view.section5.c;
                case 40: return view.section5.d;
                case 50: return view.section5.e;
                default: return 0;
            }
        case 6: {
            if (kind == 10) return static_cast<int32_t>(view.qualities.size());
            if (kind != 20) return 0;
            // `complete1` names the quality to look for. Quality 2 has to occur at least twice, 3
            // to 5 once, and other values give 0 however many are held.
            const auto held = std::ranges::count(view.qualities, static_cast<int8_t>(achievement.complete1));
            if (achievement.complete1 == 2) return held > 1;
            return achievement.complete1 >= 3 && achievement.complete1 <= 5 && held > 0;
        }
        default: return 0;
    }
}

}  // namespace

int32_t AchieveTableInfo::target() const {
    // These are done or not.
    if (id == 26 || (id >= 59 && id <= 64) || (id >= 118 && id <= 121)) return 1;
    return complete1;
}

int32_t AchieveTableInfo::shownProgress() const {
    // Progress is capped at the target, so 15 of 10 shows 10. Once the state has left
    // `notFinished` the target is shown in full, even if the computed progress is only 3.
    return progress >= target() || state != notFinished ? target() : progress;
}

std::string achievementNumber(int64_t number) {
    // Integer division cuts off the rest instead of rounding: 12345 gives "1W", 9999 gives "9K"
    // and 999 stays "999".
    if (number >= 10000) return fmt::format("{}W", number / 10000);
    if (number >= 1000) return fmt::format("{}K", number / 1000);
    return fmt::format("{}", number);
}

std::string progressText(const AchieveTableInfo& achievement) {
    return achievementNumber(achievement.shownProgress()) + "/" + achievementNumber(achievement.target());
}

AchievementTaken AchievementTaken::read(BuffPacket& packet) {
    return {.id = packet.ReadInt16()};
}

AchieveView AchieveView::read(BuffPacket& packet) {
    AchieveView view;
    // Fields follow each other without tags, so the reads must keep this order and these widths;
    // one changed read would shift everything after it. Each list is preceded by its own one-byte
    // count.
    const auto states = readList(packet, packet.ReadUInt8(), [](BuffPacket& in) {
        const uint16_t id = in.ReadUInt16();
        return std::pair{id, in.ReadInt8()};
    });
    // The first word on an achievement holds.
    for (const auto& [id, state] : states) view.states.try_emplace(id, state);
    view.allHpAdded = packet.ReadInt32();

    auto& s1 = view.section1;
    s1.a = packet.ReadInt32();
    s1.b = packet.ReadInt32();
    s1.c = packet.ReadInt32();
    for (uint16_t& count : s1.counts) count = packet.ReadUInt16();
    s1.o = packet.ReadUInt8();
    s1.p = packet.ReadUInt8();
    s1.q = packet.ReadInt32();

    auto& s2 = view.section2;
    s2.equipment = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        EquipReinforcementInfo piece;
        piece.value0 = in.ReadInt8();
        piece.value1 = in.ReadInt8();
        piece.value2 = in.ReadInt8();
        return piece;
    });
    s2.a = packet.ReadUInt16();
    for (int8_t& flag : s2.flags) flag = packet.ReadInt8();

    view.section3.a = packet.ReadInt32();
    for (uint16_t& count : view.section3.counts) count = packet.ReadUInt16();
    view.section4.a = packet.ReadInt32();
    view.section4.b = packet.ReadUInt16();
    view.section4.c = packet.ReadUInt16();
    auto& s5 = view.section5;
    s5.a = packet.ReadUInt16();
    s5.b = packet.ReadUInt16();
    s5.c = packet.ReadUInt16();
    s5.d = packet.ReadInt8();
    s5.e = packet.ReadInt8();
    view.qualities = readList(packet, packet.ReadInt8(), &BuffPacket::ReadInt8);
    return view;
}

Achievements::Achievements() {
    // Lays out the empty groups at once, so that they can be shown before the first reply.
    clear();
}

std::vector<AchieveTableInfo> Achievements::parseAchieveJson(std::string_view json) {
    const Value root = parseJson(json);
    std::vector<AchieveTableInfo> definitions;
    const auto take = [&](const Value& entry) {
        // An entry without a whole-number `id` is dropped, since the id is what ties a definition
        // to its state.
        if (isInteger(entry["id"])) definitions.push_back(definitionOf(entry));
    };
    // Definitions may stand in an array or as the values of an object. In an object the keys are
    // ignored and the `id` inside the entry counts.
    for (const Value& entry : root.items()) take(entry);
    for (const auto& [key, entry] : root.entries()) take(entry);
    return definitions;
}

std::vector<AchieveTableInfo> Achievements::loadDefinitions() {
    const std::optional<std::string> text = files().readText(tableFile);
    // A table that cannot be read gives an empty list, not an error.
    return text ? parseAchieveJson(*text) : std::vector<AchieveTableInfo>{};
}

const std::vector<int32_t>& Achievements::functionTypes(int type) {
    // The type counts from 0 here, one less than `achievementtype`. Out-of-range values go to the
    // nearest end: -1 gives the first list and 9 the last.
    return groupKeys[static_cast<size_t>(std::clamp(type, 0, achieveTypeCount - 1))];
}

void Achievements::clear() {
    for (int type = 0; type < achieveTypeCount; ++type) {
        types_[type].clear();
        // Indexing creates the empty group. `apply` files only into groups that exist, so a
        // sub-category missing from `groupKeys` never appears.
        for (const int32_t key : groupKeys[type]) types_[type][key];
    }
    view_ = {};
    curHpAdded_ = 0;
}

void Achievements::apply(AchieveView view, const std::vector<AchieveTableInfo>& definitions, OwnStanding own) {
    clear();
    view_ = std::move(view);
    // The loop works on a copy, which leaves the loaded table unchanged for the next reply.
    for (AchieveTableInfo achievement : definitions) {
        if (const auto state = view_.states.find(static_cast<uint16_t>(achievement.id)); state != view_.states.end()) {
            achievement.state = state->second;
        }
        // The bonus is added before the type and group are checked, so a taken achievement counts
        // even when it is not filed anywhere.
        if (achievement.state == AchieveTableInfo::taken) curHpAdded_ += achievement.hp;
        achievement.progress = progressOf(achievement, view_, own);
        // The table counts types from 1 and the array from 0: type 6 goes to index 5, while 0 and
        // 7 are skipped.
        const int type = achievement.achievementtype - 1;
        if (type < 0 || type >= achieveTypeCount) continue;
        const auto group = types_[type].find(achievement.functiontype);
        if (group == types_[type].end()) continue;
        // If two definitions in a group share an id, the first one stays.
        group->second.try_emplace(achievement.id, std::move(achievement));
    }
}

const TypeGroupMap& Achievements::getDataMapWithType(int type) const {
    return types_[type >= 0 && type < achieveTypeCount ? type : 0];
}

int16_t Achievements::getCanRecieveNumWithMap(const BasicAchieveMap& group) {
    return static_cast<int16_t>(
        std::ranges::count_if(group, [](const auto& entry) { return entry.second.state == AchieveTableInfo::ready; }));
}

bool Achievements::isFullRecieveWithMap(const BasicAchieveMap& group) {
    // An empty group counts as fully taken, because `all_of` is true for an empty range.
    return std::ranges::all_of(group, [](const auto& entry) { return entry.second.state == AchieveTableInfo::taken; });
}

int16_t Achievements::getCanRecieveNumWithBasicMap(int type) const {
    int sum = 0;
    for (const auto& [key, group] : getDataMapWithType(type)) sum += getCanRecieveNumWithMap(group);
    return static_cast<int16_t>(sum);
}

int16_t Achievements::getAllCanRecieveNum() const {
    // Counts the states of the reply, including ids that have no definition or group, so it can
    // exceed the sum of `getCanRecieveNumWithBasicMap` over the types.
    return static_cast<int16_t>(readyIds().size());
}

std::vector<uint16_t> Achievements::readyIds() const {
    std::vector<uint16_t> ids;
    for (const auto& [id, state] : view_.states) {
        if (state == AchieveTableInfo::ready) ids.push_back(id);
    }
    return ids;
}

std::optional<Achievements::Place> Achievements::take(int32_t id) {
    // The reply's map is updated as well, or `readyIds` would go on offering the achievement.
    if (const auto state = view_.states.find(static_cast<uint16_t>(id)); state != view_.states.end()) {
        state->second = AchieveTableInfo::taken;
    }
    for (int type = 0; type < achieveTypeCount; ++type) {
        for (auto& [key, group] : types_[type]) {
            const auto found = group.find(id);
            if (found == group.end()) continue;
            // A repeated word gives the bonus once.
            if (found->second.state != AchieveTableInfo::taken) {
                found->second.state = AchieveTableInfo::taken;
                curHpAdded_ += found->second.hp;
            }
            // The place is returned for a repeated call too, so the caller can still find the
            // group. An id that is not filed gives `nullopt` and leaves the bonus as it was.
            return Place{type, key};
        }
    }
    return std::nullopt;
}

}  // namespace nimbo
