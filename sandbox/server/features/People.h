#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

/// Someone other than the player: one record a person, so that his card, the rankings, the guild, the friends and the
/// town all show him alike.
struct Person {
    int32_t id = 0;
    std::string name;
    int8_t job = 0;
    int8_t sex = 0;
    uint8_t level = 0;
    int8_t hp = 100;  ///< Per cent.
};

/// The town's two walkers first, then a crowd about them: those whom the nearby list shows.
const std::vector<Person>& nearby();
/// Anyone the sandbox knows: the crowd, the friends and enemies, the guild's members and the rankings' leaders.
const Person* findPerson(int32_t id);
/// Those who lead the level rankings, highest first.
const std::vector<Person>& leaders();
/// Those who belong to the guilds that the player may join.
const std::vector<Person>& guildFolk();
/// The chairs of the guilds that the list shows.
const std::vector<Person>& guildChairs();

/// The figure of a career and sex, as the pack draws them: weapon, cloth, wings, hair, face, tiara, mask. `tier` is
/// the weapon's of the career's three, 0 for none.
struct Look {
    int8_t weapon = 0;
    int8_t cloth = 1;
    int8_t hair = 1;
    int8_t face = 1;
};
Look careerLook(int8_t career, int8_t sex, int tier);

class Session;
/// Someone's charm as the session's world has it: the friends, the flowers and the rankings all read this one figure,
/// and whatever raises it raises it here.
int32_t& charmOf(Session& session, int32_t id);
/// Someone's combat power, which the power ranking lists; the player's own is his rating.
int32_t powerOf(Session& session, int32_t id);

}  // namespace sandbox
