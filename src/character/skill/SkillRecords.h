#pragma once

#include <cstdint>

namespace nimbo {

class BuffPacket;

/// A skill that the player has learnt.
struct SkillLearnt {
    int32_t id = 0;

    static SkillLearnt read(BuffPacket& packet);
};

/// A skill raised a level, which takes a new id.
struct SkillRaised {
    int32_t oldId = 0;
    int32_t newId = 0;
    int8_t level = 0;

    static SkillRaised read(BuffPacket& packet);
};

/// The server's agreement to a setting of the shortcut keys, of which kind.
struct SkillKeySet {
    enum Kind : int8_t { keysSet = 1, itemKey = 2 };

    int8_t kind = 0;

    static SkillKeySet read(BuffPacket& packet);
};

}  // namespace nimbo
