/*
 * Keeps the player's pets and answers the client's requests to list, deploy, feed, train,
 * cultivate, evolve and merge them. A typical handler reads an id, finds the pet in the session's
 * Kennel, changes that record in place and answers with the new values. The Kennel starts with
 * three pets; hatching adds to it within the open slots, while releasing, fusing and raising
 * quality take from it. Pointers from Kennel::find lead into its vector, so a handler must be done
 * with them before a pet is added or erased. The helpers values and skillBlock write runs of
 * fields that several messages share.
 */
#include "sandbox/server/features/Pets.h"

#include <algorithm>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

// Message numbers. No handler is registered for evolved, skills and notice: they are only pushed
// to the client.
enum : int {
    list = 1500,
    deploy = 1501,
    release = 1502,
    train = 1504,
    feed = 1506,
    cultivate = 1508,
    cultivateSave = 1509,
    bookView = 1511,
    bookActivate = 1512,
    fusion = 1513,
    evolved = 1515,
    slotAdd = 1516,
    evolutionView = 1520,
    evolve = 1521,
    skillSlotOpen = 1525,
    skills = 1526,
    details = 1530,
    qualityData = 1535,
    qualityUp = 1536,
    notice = 1601,
};

constexpr int16_t petFood = 701;
// Models 11 to 14 are the young forms, and adding evolution gives the grown ones, 21 to 24. Any
// model above lastModel therefore counts as grown throughout.
constexpr uint8_t firstModel = 11, lastModel = 14, evolution = 10;
constexpr int mostSkillSlots = 5, mostQuality = 5;
constexpr int32_t allPurposePrice = 30;
/// What each cultivation changes, in turn.
constexpr std::array<std::array<int16_t, 4>, 3> cultivationRolls{{{3, -2, 0, 5}, {4, 1, -1, 2}, {-1, 3, 2, 0}}};

// Everything but the name and model follows from the level and quality passed in. At level 12 the
// aptitudes are 42, 38, 50 and 41, and the eight attributes run from 52 up to 101 in steps of 7.
Pet makePet(int32_t id, std::string name, uint8_t model, uint8_t quality, uint8_t level) {
    Pet pet{.id = id, .name = std::move(name), .model = model, .level = level, .quality = quality};
    pet.aptitudes = {static_cast<int16_t>(30 + level), 38, 50, 41};
    for (int index = 0; index < 8; ++index) pet.attributes[index] = 40 + 7 * index + level;
    pet.combat = {120 + level, 60, 35, 18};
    return pet;
}

// The number of open slots and the number of skills learnt are separate figures: a pet may have
// slots open with nothing in them.
Fields skillBlock(const Pet& pet) {
    Fields fields = Fields().i8(pet.openSkillSlots).i8(static_cast<int64_t>(pet.skills.size()));
    for (const PetSkill& skill : pet.skills) {
        fields.i16(skill.id).str(skill.name).i8(1).i16(skill.icon).i8(skill.level).str(skill.description);
    }
    return fields;
}

// The order is fixed: attributes, combat figures, then the total power. The pet list, the details
// and the evolution result all embed this run, so a change here alters all three messages.
Fields values(const Pet& pet) {
    Fields fields;
    for (const int32_t value : pet.attributes) fields.i32(value);
    for (const int32_t value : pet.combat) fields.i32(value);
    return fields.i32(pet.power());
}

Fields petList(const Kennel& kennel) {
    Fields fields = Fields().i8(static_cast<int64_t>(kennel.pets.size()));
    for (const Pet& pet : kennel.pets) fields.add(petEntry(pet));
    return fields.i8(kennel.openSlots);
}

/// The handbook: a card for each young form, with an entry for each quality.
Fields handbook(const Kennel& kennel) {
    // Indexed by model - firstModel, so the names must stay in model order and match the range
    // from firstModel to lastModel.
    static const std::array<std::string, 4> names{"火狐", "金羽鸡", "水灵", "青龙"};
    Fields fields = Fields().i8(1).i8(0).i8(lastModel - firstModel + 1);
    for (uint8_t model = firstModel; model <= lastModel; ++model) {
        fields.i8(model).i8(0).str(names[model - firstModel]).i8(mostQuality);
        for (int quality = 1; quality <= mostQuality; ++quality) {
            // The entry's id packs model and quality together: model 11 at quality 2 is 112. The
            // same number is the key in Kennel::activated, so both sides must keep to this
            // formula. Quality has to stay below 10, or ids of neighbouring models would collide.
            const auto id = static_cast<int16_t>(model * 10 + quality);
            // Qualities 1 to 4 alternate between targets 2 and 1, and the highest one gets 3.
            const int8_t target = quality == mostQuality ? 3 : quality % 2 + 1;
            const int8_t attribute = quality == mostQuality ? 99 : static_cast<int8_t>(quality);
            fields.i16(id).i8(quality).i8(target).i8(attribute).i32(40 * quality).i8(kennel.activated.contains(id));
        }
    }
    return fields;
}

Fields detailsOf(const Pet& pet, std::string_view owner) {
    Fields fields = Fields().str(owner).str(pet.name).i8(pet.model).i8(pet.level).i8(pet.quality).i8(1);
    return fields.add(values(pet)).i8(pet.model > lastModel ? 2 : 1);
}

// An id that is not there changes nothing. Erasing shifts the later pets down in the vector, so
// pointers taken from Kennel::find before this call must not be used after it.
void eraseId(Kennel& kennel, int32_t id) {
    std::erase_if(kennel.pets, [id](const Pet& pet) { return pet.id == id; });
}

void deployPet(Session& session, FieldReader& in) {
    Kennel& kennel = session.state<Kennel>();
    const int32_t id = in.i32();
    // A state outside the range is pulled in: -1 becomes 0 and 7 becomes 2.
    const auto state = static_cast<uint8_t>(std::clamp<int32_t>(in.i32(), 0, 2));
    Pet* pet = kennel.find(id);
    if (!pet) return session.reply(Fields().i8(0));
    // One pet at a time goes out.
    if (state != 0) {
        // This clears the chosen pet along with the others, so its own state has to be set after
        // the loop. Putting a pet to rest with state 0 leaves the others as they are.
        for (Pet& other : kennel.pets) other.state = 0;
    }
    pet->state = state;
    session.reply(Fields().i8(state));
}

// Each training is worth 40 points and 100 make a level, with the rest carried over: the fox
// starts at 70, reaches 110 and ends one level up with 10. Since exp is below 100 beforehand, the
// sum is at most 139, which fits the byte and never gives two levels at once.
void trainPet(Session& session, FieldReader& in) {
    Pet* pet = session.state<Kennel>().find(in.i32());
    if (!pet) return session.reply(Fields().i8(0));
    pet->exp = static_cast<uint8_t>(pet->exp + 40);
    if (pet->exp >= 100) {
        pet->exp = static_cast<uint8_t>(pet->exp - 100);
        pet->level = static_cast<uint8_t>(std::min(pet->level + 1, 255));
        for (int32_t& value : pet->attributes) value += 3;
    }
    session.reply(Fields().i8(1).i32(pet->id).i8(pet->level).i8(pet->exp));
}

/// One pet food from that cell of the bag makes the pet happier.
void feedPet(Session& session, FieldReader& in) {
    Pet* pet = session.state<Kennel>().find(in.i32());
    const int16_t slot = in.i16();
    auto& bag = session.state<Inventory>().bag;
    const auto food = bag.find(slot);
    // All the conditions are checked before anything changes, so a refused feeding costs no food.
    if (!pet || food == bag.end() || food->second.kind != petFood) return session.refuse();
    pet->happiness = static_cast<uint8_t>(std::min(pet->happiness + 15, 100));
    // The last piece empties the cell, so it is erased and reported as deleted; otherwise the
    // client is sent the smaller stack.
    if (--food->second.count > 0) {
        pushChanged(session, Place::bag, slot, food->second);
    } else {
        bag.erase(food);
        pushDeleted(session, Place::bag, slot);
    }
    session.reply(Fields().i32(pet->id).i8(pet->happiness));
}

// The rolls come in a fixed cycle of three, so the fourth cultivation brings the first roll again.
// The result only waits in pending until saveCultivation, and cultivating again before that
// replaces it. The extra aptitude grows at once, whether or not the roll is kept.
void cultivatePet(Session& session, FieldReader& in) {
    Pet* pet = session.state<Kennel>().find(in.i32());
    if (!pet) return session.refuse();
    pet->pending = cultivationRolls[pet->cultivations++ % cultivationRolls.size()];
    pet->hasPending = true;
    ++pet->extraAptitude;
    Fields fields = Fields().i32(pet->id);
    for (const int16_t change : pet->pending) fields.i16(change);
    session.reply(fields);
}

// Only choice 1 adds the waiting roll; any other answer drops it. Either way hasPending is
// cleared, so one roll cannot be added twice. The choice comes before the pet's id in the message,
// so the two reads must keep this order.
void saveCultivation(Session& session, FieldReader& in) {
    const int8_t choice = in.i8();
    Pet* pet = session.state<Kennel>().find(in.i32());
    if (!pet) return session.refuse();
    if (pet->hasPending && choice == 1) {
        for (size_t index = 0; index < pet->aptitudes.size(); ++index) pet->aptitudes[index] += pet->pending[index];
    }
    pet->hasPending = false;
    Fields fields = Fields().i32(pet->id);
    for (const int16_t aptitude : pet->aptitudes) fields.i16(aptitude);
    session.reply(fields.i32(pet->power()).i16(pet->extraAptitude));
}

void showEvolution(Session& session, FieldReader& in) {
    const Pet* pet = session.state<Kennel>().find(in.i32());
    if (!pet) return session.refuse();
    const bool young = pet->model <= lastModel;
    // A young model 11 is shown growing into 21; a grown pet has no further form and is shown as
    // itself.
    const uint8_t next = young ? pet->model + evolution : pet->model;
    session.reply(Fields()
                      .i8(1)
                      .i8(next)
                      .i8(0)
                      .i8(0)
                      .i16(0)
                      .str("")
                      .i8(young ? 1 : 2)
                      .i8(young ? 5 : 10)
                      .i8(0)
                      .i8(0)
                      .i8(60)
                      .i16(4)
                      .i16(0)
                      .i16(2)
                      .i16(1));
}

/// The young form grows into its next one, and gains what the view promised.
void evolvePet(Session& session, const Command& command) {
    Pet* pet = session.state<Kennel>().find(command.number(1));
    if (!pet) return session.refuse();
    // Only a young form changes its model, so a pet cannot move past the grown range.
    if (pet->model <= lastModel) pet->model = static_cast<uint8_t>(pet->model + evolution);
    const std::array<int16_t, 4> gains{1, 2, 0, 4};
    for (size_t index = 0; index < gains.size(); ++index) pet->aptitudes[index] += gains[index];
    for (int32_t& value : pet->attributes) value += 10;
    Fields fields = Fields().i8(pet->model);
    for (const int16_t aptitude : pet->aptitudes) fields.i16(aptitude);
    session.push(evolved, fields.add(values(*pet)));
}

// The count stops at mostSkillSlots. The reply carries just the new count, and the skills message
// after it resends the whole block.
void openSkillSlot(Session& session, const Command& command) {
    Pet* pet = session.state<Kennel>().find(command.number(1));
    if (!pet) return session.refuse();
    pet->openSkillSlots = static_cast<int8_t>(std::min(pet->openSkillSlots + 1, mostSkillSlots));
    session.reply(Fields().i8(pet->openSkillSlots));
    session.push(skills, skillBlock(*pet));
}

/// The partners that a pet can be raised with: the others of its quality.
void showQualityUp(Session& session, FieldReader& in) {
    Kennel& kennel = session.state<Kennel>();
    const Pet* pet = kennel.find(in.i32());
    if (!pet) return session.refuse();
    // The count stands before the candidates but is known only after the walk, so they are
    // gathered apart and added behind it. At the start the fox and the chick, both of quality 2,
    // are each other's only candidate, and the dragon has none.
    Fields candidates;
    int8_t count = 0;
    for (const Pet& other : kennel.pets) {
        if (other.id == pet->id || other.quality != pet->quality) continue;
        candidates.i32(other.id).i8(other.model).i8(other.level).i8(0).i32(other.power());
        ++count;
    }
    session.reply(Fields().i8(pet->perfection).i8(count).add(candidates).i32(allPurposePrice).i8(50));
}

/// Raising always succeeds here; the partner is given up whatever happens.
void raiseQuality(Session& session, const Command& command) {
    Kennel& kennel = session.state<Kennel>();
    Pet* pet = kennel.find(command.number(0));
    const int32_t partner = command.number(1);
    const bool autoBuy = command.number(2) != 0;
    const Pet* other = kennel.find(partner);
    // A pet cannot be its own partner, as it would be erased by the merge. A partner missing from
    // the kennel is accepted only when autoBuy is set.
    if (!pet || partner == pet->id || (!other && !autoBuy)) return session.refuse();
    pet->quality = static_cast<uint8_t>(std::min(pet->quality + 1, mostQuality));
    // The stars count towards the next quality from none.
    pet->perfection = 0;
    // This comes after the last use of pet, because erasing the partner may move the raised pet's
    // record within the vector.
    if (other) eraseId(kennel, partner);
    session.reply(Fields().i8(1));
    session.push(notice, Fields().str("升品成功"));
}

// Unlike raising quality, fusion needs a partner that is really in the kennel. The pet gains 20 on
// each attribute, whatever the partner's own values are.
void fusePets(Session& session, const Command& command) {
    Kennel& kennel = session.state<Kennel>();
    Pet* pet = kennel.find(command.number(1));
    const int32_t partner = command.number(2);
    const Pet* other = kennel.find(partner);
    if (!pet || partner == pet->id || !other) return session.refuse();
    for (int32_t& value : pet->attributes) value += 20;
    // The text is put together before the partner is erased, since both names are read through
    // pointers that the erasure would spoil.
    const std::string notice_ = pet->name + "融合了" + other->name + "，各项属性+20";
    eraseId(kennel, partner);
    session.reply(Fields().i8(1));
    session.push(notice, Fields().str(notice_));
}

/// An own pet, or the pet of whoever else is named last: the chat's link and the ranking put the owner there.
void showDetails(Session& session, const Command& command) {
    const Pet* own = session.state<Kennel>().find(command.number(0));
    const int32_t owner = command.arguments.empty() ? 0 : command.number(command.arguments.size() - 1);
    const Role& role = session.state<Role>();
    // The own pet is shown only if the kennel has it and the owner given is 0 or the player.
    // Otherwise the answer is the one fixed stranger's pet, whichever id was asked for.
    if (own && (owner == 0 || owner == role.playerId)) return session.reply(detailsOf(*own, role.name));
    session.reply(detailsOf(strangersPet(), "流浪剑客"));
}

// Handlers registered with on.message read their fields from the raw message in order, while those
// with on.command pick numbered arguments. Moving a handler from one kind to the other means
// changing how it reads its input.
const Feature pets([](Handlers& on) {
    on.message(list, [](Session& session, FieldReader&) { session.reply(petList(session.state<Kennel>())); });
    on.message(deploy, deployPet);
    on.command(release, [](Session& session, const Command& command) {
        eraseId(session.state<Kennel>(), command.number(0));
        session.reply(Fields().i32(command.number(0)));
    });
    on.message(train, trainPet);
    on.message(feed, feedPet);
    on.message(cultivate, cultivatePet);
    on.message(cultivateSave, saveCultivation);
    on.message(bookView, [](Session& session, FieldReader&) { session.reply(handbook(session.state<Kennel>())); });
    on.message(bookActivate, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        session.state<Kennel>().activated.insert(static_cast<int16_t>(id));
        session.reply(Fields().i32(id));
    });
    on.command(fusion, fusePets);
    on.message(slotAdd, [](Session& session, FieldReader&) {
        Kennel& kennel = session.state<Kennel>();
        // Opening stops at 12 slots. This figure is also the limit that hatchEgg checks before it
        // adds a pet.
        kennel.openSlots = static_cast<int8_t>(std::min(kennel.openSlots + 1, 12));
        session.reply(Fields().i8(kennel.openSlots));
    });
    on.message(evolutionView, showEvolution);
    on.command(evolve, evolvePet);
    on.command(skillSlotOpen, openSkillSlot);
    on.command(details, showDetails);
    on.message(qualityData, showQualityUp);
    on.command(qualityUp, raiseQuality);
});

}  // namespace

// Aptitudes weigh four times, attributes once and each level ten; the combat figures are left out.
// The fox at level 12 starts with 4 * 171 + 612 + 120 = 1416. It is computed on demand, so it
// follows every change to the pet.
int32_t Pet::power() const {
    int32_t total = 0;
    for (const int16_t aptitude : aptitudes) total += 4 * aptitude;
    for (const int32_t value : attributes) total += value;
    return total + 10 * level;
}

// Returns false and changes nothing when the pets already fill the open slots, so the caller can
// tell whether the egg hatched.
bool hatchEgg(Session& session) {
    Kennel& kennel = session.state<Kennel>();
    if (std::ssize(kennel.pets) >= kennel.openSlots) return false;
    // The search starts after the three starting pets and takes the first free id, so the id of a
    // released hatchling can be given out again. Ids must stay unique, because find returns the
    // first match and eraseId removes every match.
    int32_t id = 504;
    while (kennel.find(id)) ++id;
    kennel.pets.push_back(makePet(id, "小水灵", 13, 1, 1));
    session.push(notice, Fields().str("孵化成功，获得了小水灵"));
    return true;
}

Kennel::Kennel() {
    // All rest at first: the pet lesson has the player send the fox to fight.
    Pet fox = makePet(501, "小狐", 11, 2, 12);
    fox.happiness = 45;
    fox.exp = 70;
    fox.openSkillSlots = 3;
    fox.skills = {{.id = 21,
                   .name = "撕咬",
                   .icon = 601,
                   .level = 2,
                   .description = "<html><t>撕咬：对目标造成120%的物理伤害<t/><html/>"}};
    Pet chick = makePet(502, "小鸡", 12, 2, 8);
    chick.skills = {{.id = 22,
                     .name = "啄击",
                     .icon = 604,
                     .level = 1,
                     .description = "<html><t>啄击：降低目标10%防御<t/><html/>"}};
    Pet dragon = makePet(503, "小龙", 14, 3, 15);
    dragon.openSkillSlots = 2;
    // The list copies the three pets, so any change to them has to be made above this line.
    pets = {fox, chick, dragon};
}

// The pointer is good only until the vector changes; null means that the player has no such pet.
Pet* Kennel::find(int32_t id) {
    const auto found = std::ranges::find(pets, id, &Pet::id);
    return found == pets.end() ? nullptr : &*found;
}

// State 1 is the fighting one. Deploying rests all other pets, so there is at most one to find;
// null means that none is fighting.
const Pet* Kennel::fighting() const {
    const auto found = std::ranges::find(pets, uint8_t{1}, &Pet::state);
    return found == pets.end() ? nullptr : &*found;
}

// Built once and shared by all sessions, hence const. It has the shape of any other pet, so
// detailsOf can show it in the same way.
const Pet& strangersPet() {
    static const Pet pet = [] {
        Pet spirit = makePet(901, "水灵", 13, 4, 20);
        spirit.state = 1;
        return spirit;
    }();
    return pet;
}

// One pet's full entry, of which petList sends one for each pet. The fields follow each other
// without names, so their order and widths are part of the message.
Fields petEntry(const Pet& pet) {
    Fields fields = Fields().i32(pet.id).str(pet.name).i8(1).i8(pet.model).i8(pet.state).i8(pet.happiness);
    fields.i8(pet.level).i8(pet.exp).i8(pet.quality);
    for (const int16_t aptitude : pet.aptitudes) fields.i16(aptitude);
    fields.add(values(pet)).i8(0).i32(5000).i8(10).i8(20);
    return fields.add(skillBlock(pet)).i16(pet.extraAptitude);
}

}  // namespace sandbox
