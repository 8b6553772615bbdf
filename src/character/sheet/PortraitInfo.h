#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The seven parts that dress a figure, in the order of the records that carry them.
struct AvatarParts {
    int8_t weapon = 0;
    int8_t cloth = 0;
    int8_t wings = 0;
    int8_t head = 0;
    int8_t face = 0;
    int8_t hairAcc = 0;
    int8_t faceAcc = 0;

    static AvatarParts read(BuffPacket& packet);
    bool operator==(const AvatarParts&) const = default;
};

/// A character as its sheet shows it. The attributes come in a different order from message to message, so each
/// reader names its own.
struct PortraitInfo {
    static constexpr int primaryCount = 4, secondaryCount = 10;

    int32_t playerId = 0;
    std::string roleName;
    uint8_t level = 0;
    int8_t job = 0;
    std::string infoText;
    int32_t rating = 0;
    int32_t upperGauge = 0;
    int32_t upperGaugeMax = 1;
    int32_t lowerGauge = 0;
    int32_t lowerGaugeMax = 1;
    /// The four that training changes.
    std::array<int16_t, primaryCount> primaryAttr{};
    std::array<int32_t, secondaryCount> secondaryAttr{};
    int8_t sex = 0;
    AvatarParts avatar;

    /// Who it is: the id, name, level, career, the line under the name and the rating.
    void readIdentity(BuffPacket& packet);
    /// The upper and the lower gauge, each value then maximum.
    void readGauges(BuffPacket& packet);
    /// The four trainable attributes, most often in the order 0, 3, 2, 1.
    void readPrimary(BuffPacket& packet, bool inIndexOrder = false);
    /// The derived attributes 0 to 6, then 8.
    void readSecondaryToEight(BuffPacket& packet);
    /// The change that the server pushes while the sheet is open (no sex byte).
    void readChange(BuffPacket& packet);

    bool operator==(const PortraitInfo&) const = default;
};

/// What the server pushes while the sheet is open: every figure and the avatar, but not who the character is.
struct PortraitChange {
    PortraitInfo figures;

    static PortraitChange read(BuffPacket& packet);
    /// The character as it was, with the new figures.
    PortraitInfo appliedTo(const PortraitInfo& before) const;
};

/// A character's sheet: what it says, and what it wears.
struct CharacterSheet {
    PortraitInfo info;
    std::vector<GoodsInfo> worn;  ///< One record for each entry, worn or empty.

    /// The full attributes of the own character or of another player.
    static CharacterSheet read(BuffPacket& packet);
};

/// The head of the own sheet beside the bag, without gauges, attributes or worn items.
PortraitInfo readBagAttributes(BuffPacket& packet);

/// The equipment slots in the order of the sheet's cases: the first ten on the first page, the next seven on the
/// second, and the last on neither.
inline constexpr std::array<int16_t, 18> equipmentSlots{11, 16, 19, 12, 14, 17, 13, 15, 18,
                                                        21, 26, 24, 25, 27, 22, 23, 20, 28};
inline constexpr int casesPerPage = 10;
inline constexpr int drawnCases = 17;

/// The position of a slot in that table, or none.
std::optional<int> caseIndexOf(int16_t slot);

}  // namespace nimbo
