#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// How a kind's rows are laid out on the wire and on screen.
enum class RankingLayout { plain, flagged, pet, wing, arena };

/// The two groups of the window's tabs.
enum class RankingGroup { accumulative = 0, week = 1 };

/// One caption of a table's header, centred at a fraction of its width.
struct RankingCaption {
    int picture = 0;
    float at = 0;
};

/// One kind of leaderboard: its number on the wire, where it is listed, and how its table looks.
struct RankingKind {
    int8_t kind = 0;
    RankingLayout layout = RankingLayout::plain;
    std::optional<RankingGroup> group;  ///< None for a kind that no list offers.
    std::string itemPicture, selectedItemPicture;
    std::vector<RankingCaption> captions;

    /// Null for a number that is no kind.
    static const RankingKind* of(int kind);
    static std::span<const RankingKind> all();
    /// The kinds that a group's list offers, in its order.
    static std::vector<const RankingKind*> listed(RankingGroup group);
};

inline constexpr int8_t petRankingKind = 2;

/// A ranked player, or a ranked pet with its owner. What a layout lacks stays empty.
struct RankingEntry {
    int32_t playerId = 0;
    uint32_t petId = 0;
    std::string playerName;
    int8_t marker = 0;
    /// The pet's or the wing's name.
    std::string itemName;
    int32_t value = 0;
    /// The arena's three figures, which are signed.
    std::array<int8_t, 3> stats{};

    static RankingEntry read(BuffPacket& packet, RankingLayout layout);
};

/// The reply with one kind's list: its ten best and the player's own place, 0 when not on it.
struct RankingList {
    int8_t kind = 0;
    std::vector<RankingEntry> entries;
    int8_t ownRank = 0;

    /// Empty for a kind that is not known, whose rows cannot be read.
    static std::optional<RankingList> read(BuffPacket& packet);
};

}  // namespace nimbo
