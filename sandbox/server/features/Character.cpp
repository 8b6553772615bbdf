/*
 * Keeps the player's level, gauges, trained values, titles and look, answers the requests that
 * show or change them, and pushes the results to the client. The figures flow from derivedWith,
 * which combines the trained values with the worn equipment; the sheets, the training replies and
 * the rating build on it. A new level must pass through grow before anything is sent, as
 * pushOwnState and raiseLevel do. After a change of equipment, pushLook rebuilds the look and ends
 * with pushFigures, so one call brings the client up to date.
 */
#include "sandbox/server/features/Character.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int attributes = 1206, train = 1208, saveTraining = 1209, openTraining = 1210, attributesChanged = 1211;
constexpr int bagAttributes = 1214, playerChange = 1228, titleList = 1260, titleUpdate = 1261, statusList = 1265;
constexpr int checkIn = 1202, pkStatus = 1330;
// The first byte of a playerChange message, which tells the client what the rest of it carries.
constexpr int8_t lookChange = 8, assetsChange = 1, vipChange = 14;
constexpr int8_t wear = 0;
constexpr int8_t keep = 1;

struct TrainingOption {
    // Picks the purse that pays, gold or money, and is also written to the client as it stands.
    int8_t inGold;
    int32_t price;
};
// The client names an option by its index here, so the order matters: option 0 costs 2000 money,
// option 1 costs 20 gold.
constexpr std::array<TrainingOption, 4> trainingOptions{{{0, 2000}, {1, 20}, {1, 50}, {1, 100}}};

struct Title {
    int16_t id;
    std::string name;
    std::string description;
};

// A title is listed or put on only if the character's titles contain its id; this table supplies
// the names and texts.
const std::vector<Title> heldTitleNames{{1, "初出茅庐", "<html><t>踏上旅途的第一步<t/><c>80,29,12<c/><html/>"},
                                        {2, "小有名气", "<html><t>击败一百只怪物<t/><c>80,29,12<c/><html/>"},
                                        {8, "天下第一", "<html><t>竞技场第一名<t/><c>80,29,12<c/><html/>"}};

struct Status {
    int32_t id;
    std::string name;
    int16_t icon;
    std::string description;
};

// Sent alike to whoever asks; derivedWith and rating do not take them into account.
const std::vector<Status> statuses{
    {1, "狂暴", 1, "<html><t>攻击提升20%，持续30分钟<t/><html/>"},
    {2, "护盾", 0, "<html><t>吸收500点伤害<t/><html/>"},
    {3, "祝福", 8, "<html><t>经验获得提升50%<t/><c>255,255,0<c/><html/>"},
};

std::string roleName(Session& session) {
    const Role& role = session.state<Role>();
    return role.name.empty() ? "云游" : role.name;
}

/// The name of the title that the player wears, which the sheet shows beside the title's caption.
std::string wornTitleName(const Character& character) {
    // Id 0, which changeTitle stores when no title is worn, matches no entry and so gives the
    // fallback name.
    const auto worn = std::ranges::find(heldTitleNames, character.wornTitle, &Title::id);
    return worn != heldTitleNames.end() ? worn->name : "无";
}

// The opening fields of the own sheet and of the bag's attributes. strangersSheet writes the same
// fields by hand, so the two must change together.
Fields head(Session& session) {
    const Role& role = session.state<Role>();
    const Character& character = session.state<Character>();
    return Fields()
        .i32(role.playerId)
        .str(roleName(session))
        .i8(character.level)
        .i8(role.career)
        .str(wornTitleName(character))
        .i32(character.rating(session));
}

Fields gauges(const Character& character) {
    return Fields().i32(character.hp).i32(character.maxHp).i32(character.exp).i32(character.maxExp);
}

/// The four trained values, in the order 0, 3, 2, 1 that most replies use, or in their own.
Fields trainedValues(const std::array<int16_t, 4>& values, bool inIndexOrder = false) {
    Fields fields;
    // With derivedWith's naming, the usual order is strength, intellect, stamina, agility: values
    // 10, 20, 30, 40 go out as 10, 40, 30, 20.
    for (int index : inIndexOrder ? std::array{0, 1, 2, 3} : std::array{0, 3, 2, 1}) fields.i16(values[index]);
    return fields;
}

Fields derivedToEight(const std::array<int32_t, 10>& derived) {
    Fields fields;
    // Indexes 7 and 9 are left out because the messages carry them later; callers add them on
    // their own.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 8}) fields.i32(derived[index]);
    return fields;
}

Fields avatarFields(const Character& character) {
    Fields fields;
    // No count goes before the parts, so the length of the avatar is itself part of the message's
    // layout.
    for (int8_t part : character.avatar) fields.i8(part);
    return fields;
}

/// Another player's sheet: his own name, level, career and figure, with figures that grow with his level, in a
/// stranger's equipment. One whom the rankings know has the power that they give him.
Fields strangersSheet(const Person& person, std::optional<int32_t> ranked) {
    // A throwaway Character, filled by hand rather than through grow, so that the helpers for the
    // own sheet serve here too.
    Character stranger;
    stranger.level = static_cast<int8_t>(person.level);
    stranger.maxHp = 640 + 30 * person.level;
    // A person's hp is a percentage, held to 1 to 100 here. At level 25 maxHp is 640 + 750 = 1390,
    // and an hp of 50 gives 695.
    stranger.hp = stranger.maxHp * std::clamp<int>(person.hp, 1, 100) / 100;
    stranger.maxMp = 200 + 15 * person.level;
    stranger.mp = stranger.maxMp;
    stranger.maxExp = 1000 + 200 * person.level;
    stranger.exp = stranger.maxExp / 3;
    const int16_t base = static_cast<int16_t>(6 + person.level);
    stranger.trained = {base, base, base, base};
    // The career's main value gets half the level on top: intellect for job 2, agility for job 1,
    // strength otherwise. At level 25 the base is 31 and the main value 43.
    stranger.trained[person.job == 2 ? 3 : person.job == 1 ? 1 : 0] = static_cast<int16_t>(base + person.level / 2);
    const auto derived = stranger.derivedWith(strangerEquipment());
    const Look look = careerLook(person.job, person.sex, 2);
    stranger.avatar = {look.weapon, look.cloth, 0, look.hair, look.face, 0, 0};
    // The same sum as Character::rating, used when no ranked power was given. The loop starts at 1
    // because derived[0] is maxHp, which already counts here at a fifth.
    int64_t power = int64_t{person.level} * 40 + stranger.maxHp / 5;
    for (size_t index = 1; index < derived.size(); ++index) power += derived[index];
    Fields reply = Fields()
                       .i32(person.id)
                       .str(person.name)
                       .i8(stranger.level)
                       .i8(person.job)
                       .str("行者")
                       .i32(ranked.value_or(static_cast<int32_t>(power)));
    // From here on the order must match the own sheet that sendAttributes builds, since both
    // answer the same request.
    reply.add(gauges(stranger)).add(trainedValues(stranger.trained)).add(derivedToEight(derived));
    reply.i32(derived[7]).i32(derived[9]).i8(person.sex).add(avatarFields(stranger));
    return reply;
}

/// The sheet's slots, in the order of its cases.
constexpr std::array<int16_t, 18> sheetSlots{11, 16, 19, 12, 14, 17, 13, 15, 18, 21, 26, 24, 25, 27, 22, 23, 20, 28};

void sendAttributes(Session& session, FieldReader& in) {
    const Role& role = session.state<Role>();
    // A request too short to hold an id asks for the player's own sheet.
    const int32_t asked = in.remaining() >= 4 ? in.i32() : role.playerId;
    Character& character = session.state<Character>();
    // Someone whom the sandbox does not know is a passer-by of a middling level.
    const Person passerBy{.id = asked, .name = "路人", .job = 0, .sex = 0, .level = 25};
    const Person* other = asked == role.playerId ? nullptr : findPerson(asked);
    // Points at the local passerBy, which therefore has to live until the reply is built.
    if (asked != role.playerId && !other) other = &passerBy;
    Fields reply;
    if (other) {
        // The passer-by is recognised by address and gets no ranked power, so strangersSheet works
        // one out from his figures.
        reply = strangersSheet(*other, other == &passerBy ? std::nullopt : std::optional{powerOf(session, asked)});
    } else {
        const auto derived = character.derived(session);
        reply = head(session).add(gauges(character)).add(trainedValues(character.trained)).add(derivedToEight(derived));
        reply.i32(derived[7]).i32(derived[9]).i8(role.sex).add(avatarFields(character));
    }
    const auto& worn = session.state<Inventory>().equipment;
    const auto& shown = other ? strangerEquipment() : worn;
    // Every slot of the sheet, an empty one too: the sheet draws its silhouette.
    reply.i8(static_cast<int8_t>(sheetSlots.size()));
    for (const int16_t slot : sheetSlots) {
        const auto item = shown.find(slot);
        reply.add(listedItem(slot, item == shown.end() ? nullptr : &item->second));
    }
    session.reply(reply);
}

Fields trainingOptionsFields() {
    Fields fields;
    fields.i8(static_cast<int8_t>(trainingOptions.size()));
    // The zeros fill places in the layout that these options have no value for; they must stay, or
    // the fields behind them would shift.
    for (const TrainingOption& option : trainingOptions)
        fields.i8(option.inGold).i32(option.price).i32(0).i16(0).i16(0).i16(0);
    return fields;
}

/// What every training reply ends with.
Fields trainingTail(Session& session) {
    Character& character = session.state<Character>();
    const auto derived = character.derived(session);
    // Values 7 and 9 are the two that derivedToEight leaves out.
    return Fields().i32(character.trainings).i32(derived[7]).i32(derived[9]);
}

void openTrainingTab(Session& session, FieldReader&) {
    Character& character = session.state<Character>();
    Fields reply = gauges(character).add(trainedValues(character.trained));
    reply.add(derivedToEight(character.derived(session))).add(trainedValues(character.trained));
    // The flag tells the client whether four pending values follow. A result not yet decided on
    // survives closing the tab, because it stays in the character.
    reply.add(trainingOptionsFields()).i8(character.hasPending ? 1 : 0);
    if (character.hasPending) reply.add(trainedValues(character.pending, true));
    session.reply(reply.add(trainingTail(session)));
}

void trainOnce(Session& session, FieldReader& in) {
    Character& character = session.state<Character>();
    // An index outside the list falls to the nearest end, so 9 means option 3 and a negative one
    // option 0.
    const int option = std::clamp<int>(in.i8(), 0, static_cast<int>(trainingOptions.size()) - 1);
    const TrainingOption& price = trainingOptions[option];
    (price.inGold ? character.gold : character.money) -= price.price;
    // Raised before the pattern below reads it, so a repeat of the same option gives another
    // result.
    ++character.trainings;
    // A fixed pattern that changes with each try, so that a test can tell one result from the next.
    for (int index = 0; index < 4; ++index) {
        // The remainder, 0 to 8, less 3 gives changes from -3 to 5. With trainings at 1 and option
        // 0, the four are 0, 1, 2 and 3.
        character.pending[index] = static_cast<int16_t>((character.trainings * (index + 3) + option) % 9 - 3);
    }
    // The result replaces an earlier one that was not saved. The trained values stay as they are
    // until saveTrainingResult adds it.
    character.hasPending = true;
    Fields reply = trainedValues(character.pending).add(gauges(character));
    reply.add(trainedValues(character.trained, true)).add(derivedToEight(character.derived(session)));
    reply.add(trainedValues(character.trained)).add(trainingOptionsFields());
    session.reply(reply.add(trainingTail(session)));
    pushAssets(session);
}

void saveTrainingResult(Session& session, FieldReader& in) {
    Character& character = session.state<Character>();
    // Any byte other than keep drops the result; the reply has the same form either way.
    if (in.i8() == keep && character.hasPending) {
        for (int index = 0; index < 4; ++index) {
            // A change may be negative, so keeping a result can lower a value: 10 with -3 becomes
            // 7.
            character.trained[index] = static_cast<int16_t>(character.trained[index] + character.pending[index]);
        }
    }
    // Cleared whether kept or dropped, so that a second save cannot add the same result again.
    character.pending = {};
    character.hasPending = false;
    Fields reply = gauges(character).add(trainedValues(character.trained));
    reply.add(derivedToEight(character.derived(session))).add(trainedValues(character.trained));
    session.reply(reply.add(trainingOptionsFields()).add(trainingTail(session)));
}

void listTitles(Session& session, FieldReader&) {
    const Character& character = session.state<Character>();
    // The entries gather here first, because the count of held titles goes before them and is
    // known only after the loop.
    Fields reply;
    int8_t count = 0;
    for (const Title& title : heldTitleNames) {
        if (!character.titles.contains(title.id)) continue;
        reply.i16(title.id).str(title.name).i8(0).i8(2).str(title.description).str("").str("永久");
        ++count;
    }
    session.reply(Fields().i8(count).add(reply));
}

void changeTitle(Session& session, FieldReader& in) {
    Character& character = session.state<Character>();
    const int8_t action = in.i8();
    const int16_t id = in.i16();
    // Asking for a title that is not held also takes off the one worn: the result is 0, not the
    // former title.
    character.wornTitle = action == wear && character.titles.contains(id) ? id : 0;
    // The reply alone: the sheet asks for its title line again as its tabs open, and an unasked sheet's
    // attributes would make the sheet let go of the titles that the tab shows.
    session.reply(Fields().i16(character.wornTitle));
}

void listStatuses(Session& session, FieldReader&) {
    Fields reply = Fields().i8(static_cast<int8_t>(statuses.size()));
    for (const Status& status : statuses)
        reply.i32(status.id).str(status.name).i16(status.icon).str(status.description);
    session.reply(reply);
}

/// The level, gauges, money and look that the world shows of the own player.
void pushOwnState(Session& session) {
    Character& character = session.state<Character>();
    // The exchange marks the check-in and returns the former mark, so the server's first level
    // applies once; later check-ins keep the level reached since.
    if (!std::exchange(character.checkedIn, true)) character.level = session.server().state<FirstLevel>().level;
    // Must come before the pushes, which would otherwise send figures of the former level.
    character.grow();
    session.push(playerChange, ownStats(session));
    pushAssets(session);
    pushLook(session);
    session.push(playerChange, Fields().i8(vipChange).i32(session.state<Role>().playerId).i8(character.vipLevel));
}

const Feature character([](Handlers& on) {
    on.after(checkIn, pushOwnState);
    on.message(attributes, sendAttributes);
    on.message(bagAttributes, [](Session& session, FieldReader&) {
        session.reply(head(session).i8(session.state<Role>().sex).add(avatarFields(session.state<Character>())));
    });
    on.message(pkStatus, [](Session& session, FieldReader& in) {
        Character& character = session.state<Character>();
        // Stays as chosen even on an arena's map, where the arena afterwards pushes its own mode
        // to the client without changing this one.
        character.pkMode = in.i8();
        session.reply(Fields().i8(character.pkMode));
    });
    on.message(openTraining, openTrainingTab);
    on.message(train, trainOnce);
    on.message(saveTraining, saveTrainingResult);
    on.message(titleList, listTitles);
    on.message(titleUpdate, changeTitle);
    on.message(statusList, listStatuses);
});

}  // namespace

std::array<int32_t, 10> Character::derived(Session& session) const {
    return derivedWith(session.state<Inventory>().equipment);
}

std::array<int32_t, 10> Character::derivedWith(const std::map<int16_t, Item>& worn) const {
    int32_t bonus = 0;
    for (const auto& [slot, item] : worn) {
        // The pieces add up to one bonus. Quality 3, count 1 and refine 2 give 36 + 5 + 16 = 57.
        bonus += item.quality * 12 + item.count * 5 + item.refine * 8;
    }
    // This fixes what the four trained indexes mean; strangersSheet relies on the same order when
    // it raises the main value.
    const auto [strength, agility, stamina, intellect] = trained;
    // Callers pick these by position, so the order must hold. Divisions round down: stamina 10
    // with a bonus of 57 gives 30 + 28 = 58 at index 2.
    return {maxHp,
            strength * 6 + bonus,
            stamina * 3 + bonus / 2,
            intellect * 3 + bonus / 2,
            agility * 2,
            agility * 2,
            agility + strength,
            intellect,
            stamina + bonus / 4,
            strength / 2 + bonus / 4};
}

int32_t Character::rating(Session& session) const {
    const auto values = derived(session);
    // Level 12 with maxHp 640 starts at 480 + 128 = 608. The sum is kept in 64 bits and capped on
    // return, so large figures cannot wrap round.
    int64_t power = int64_t{level} * 40 + maxHp / 5;
    for (size_t index = 1; index < values.size(); ++index) power += values[index];
    return static_cast<int32_t>(std::min<int64_t>(power, INT32_MAX));
}

void Character::grow() {
    // What each level adds; level 12's figures are the defaults.
    constexpr int32_t lifePerLevel = 30, manaPerLevel = 15, baseExp = 400, expPerLevel = 50;
    // Counts from the level last grown to, so a second call changes nothing and a lower level
    // gives negative steps. From 12 to 15 is 3 steps: 90 more life, 45 more mana and 3 on each
    // trained value.
    const int steps = level - std::exchange(grownTo, level);
    if (steps == 0) return;
    // The share of life in thousandths, taken before maxHp moves. At 320 of 640 it is 500, so a
    // new maximum of 730 leaves 365.
    const int64_t lifeShare = maxHp > 0 ? int64_t{hp} * 1000 / maxHp : 1000;
    maxHp = std::max(1, maxHp + lifePerLevel * steps);
    hp = static_cast<int32_t>(std::clamp<int64_t>(lifeShare * maxHp / 1000, 1, maxHp));
    maxMp = std::max(1, maxMp + manaPerLevel * steps);
    // Mana is only capped at its new maximum, not scaled as life is.
    mp = std::min(mp, maxMp);
    for (int16_t& value : trained) value = static_cast<int16_t>(std::max(1, value + steps));
    // Set from the level itself rather than by steps: level 15 needs 400 + 750 = 1150.
    maxExp = baseExp + expPerLevel * level;
    // Keeps the experience short of a full bar when a lower level shrinks it.
    exp = std::min(exp, maxExp - 1);
}

void Character::wearWingsLife(int32_t life) {
    // Swaps the former wings' share for the new one, so repeated calls do not pile up: going from
    // 100 to 250 adds 150, and passing 0 takes the share away.
    maxHp += life - wingsLife;
    wingsLife = life;
    // Life is cut to a lower maximum but not raised with a higher one.
    hp = std::min(hp, maxHp);
}

int8_t weaponModel(const Item& weapon, int8_t career) {
    // The icon's last two digits choose model 1, 2 or 3: icon 1205 gives 5, then remainder 2, so
    // model 3.
    return careerLook(career, 0, 1 + (weapon.icon % 100) % 3).weapon;
}

void pushLook(Session& session) {
    Character& character = session.state<Character>();
    const Role& role = session.state<Role>();
    const auto& worn = session.state<Inventory>().equipment;
    constexpr int16_t weaponSlot = 11;
    const auto weapon = worn.find(weaponSlot);
    // An empty weapon slot clears the model, so a weapon taken off also disappears from the
    // figure.
    character.avatar[0] = weapon == worn.end() ? 0 : weaponModel(weapon->second, role.career);
    // The figure that was chosen at the role's creation, as the pack draws each career and sex.
    const Look look = careerLook(role.career, role.sex, 0);
    // Parts 2, 5 and 6 are not touched here and keep what was last set in them.
    character.avatar[1] = look.cloth;
    character.avatar[3] = look.hair;
    character.avatar[4] = look.face;
    const int32_t own = session.state<Role>().playerId;
    session.push(playerChange, Fields().i8(lookChange).i32(own).add(avatarFields(character)));

    // Worn equipment feeds the derived values as well as the look, so both go out together.
    pushFigures(session);
}

void pushFigures(Session& session) {
    Character& character = session.state<Character>();
    session.push(playerChange, ownStats(session));
    const auto derived = character.derived(session);
    Fields change =
        Fields().i32(character.rating(session)).add(gauges(character)).add(trainedValues(character.trained, true));
    // The layout ends as the own sheet does: eight derived values, then 7 and 9, then the look,
    // but without the sex.
    change.add(derivedToEight(derived)).i32(derived[7]).i32(derived[9]).add(avatarFields(character));
    session.push(attributesChanged, change);
}

void raiseLevel(Session& session, int8_t level) {
    Character& character = session.state<Character>();
    // The former level is kept for the last call, which receives both ends of the climb.
    const int8_t old = std::exchange(character.level, level);
    // Needs the new level already stored, and has to run before pushFigures so that the client
    // gets the grown values.
    character.grow();
    pushFigures(session);
    openFeaturesOnTheWay(session, old, level);
}

// Only reports the purses, so call it after changing money, gold or repute, as trainOnce and
// sellToShop do.
void pushAssets(Session& session) {
    const Character& character = session.state<Character>();
    session.push(playerChange, Fields()
                                   .i8(assetsChange)
                                   .i32(session.state<Role>().playerId)
                                   .i32(character.money)
                                   .i32(character.gold)
                                   .i32(0)
                                   .i32(character.repute));
}

}  // namespace sandbox
