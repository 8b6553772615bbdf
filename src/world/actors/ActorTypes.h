#pragma once

#include <algorithm>
#include <cstdint>

namespace nimbo {

enum class ActionType : uint8_t {
    stand,
    walk,
    holdLadder,
    climbUp,
    climbDown,
    jump,
    fall,
    attack,
    hit,
    vanish,  ///< Death, or leaving to reappear elsewhere.
    none,
};

/// Numbered as on the wire.
enum class Direction : int8_t { none = -1, left, right, up, down };

enum class ActorKind : uint8_t { player = 0, monster = 1, collectable = 2, npc = 3, pet = 4, other = 255 };

/// The bits of an actor's state word, as the server sets them.
namespace actorState {
inline constexpr int dead = 0, team = 1, autoCombat = 11, convoy = 12, headIcon = 16, stun = 22, slow = 23;
}

enum class AvatarPart { body, weapon, wings, hair, face, tiara, mask, bodyLight, weaponLight };

/// A damage number that waits for its turn to float.
struct DelHpInfo {
    int kind = 0;
    int32_t value = 0;
    int blinkEffectID = 0;
};

/// For amounts from the server, which may be anything.
constexpr int32_t saturatedSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

/// Turns server pixels into map points. An odd pixel is rounded the way the actor faces; an unknown direction leaves
/// both as they are.
template <class Int>
constexpr void correctPosition(Direction dir, Int& x, Int& y) {
    constexpr int pixelsPerPoint = 2;
    if (dir < Direction::left || dir > Direction::down) return;
    const auto halve = [](Int value, bool backwards) {
        const auto rest = value % pixelsPerPoint;
        return static_cast<Int>(value / pixelsPerPoint + (backwards ? -rest : rest));
    };
    x = halve(x, dir == Direction::left);
    y = halve(y, dir == Direction::up);
}

/// A position as the server sends it, in map points.
struct MapPosition {
    int x = 0;
    int y = 0;
    Direction dir = Direction::left;

    /// The word has x in bits 0-11, y in bits 12-23 and the direction in bits 24-31.
    static constexpr MapPosition fromWord(uint32_t word) {
        MapPosition position{static_cast<int>(word & 0xFFF), static_cast<int>(word >> 12 & 0xFFF),
                             static_cast<Direction>(static_cast<int8_t>(word >> 24))};
        correctPosition(position.dir, position.x, position.y);
        return position;
    }

    bool operator==(const MapPosition&) const = default;
};

}  // namespace nimbo
