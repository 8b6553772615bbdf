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
class Value;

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

/// The trainable attributes as they are, and what the last training would make of them.
struct FosterValue {
    std::array<int16_t, 4> current{};
    std::array<int16_t, 4> delta{};
    int32_t counter = 0;
    bool showDelta = false;

    bool operator==(const FosterValue&) const = default;
};

/// What an item of a training option names; kept, not shown.
struct FosterItem {
    int32_t goodsUid = 0;
    int32_t icon = 0;
    int16_t count = 0;
    int16_t effect = 0;

    bool operator==(const FosterItem&) const = default;
};

/// One way to train, and its price.
struct FosterModel {
    int8_t costKind = 0;  ///< 0 in silver, else in gold.
    int32_t gameCurrencyCost = 0;
    int32_t goldCoinCost = 0;
    std::vector<FosterItem> items;

    bool inSilver() const { return costKind == 0; }
    int32_t cost() const { return inSilver() ? gameCurrencyCost : goldCoinCost; }
    static FosterModel read(BuffPacket& packet);
    bool operator==(const FosterModel&) const = default;
};

/// What each of the training replies brings: the attributes after it, the trainable values and the options.
struct FosterReply {
    PortraitInfo info;
    FosterValue value;
    std::vector<FosterModel> models;

    /// The tab opened, with a pending result when the server kept one.
    static FosterReply readOpened(BuffPacket& packet);
    /// A training result, still to be saved or dropped.
    static FosterReply readTrained(BuffPacket& packet);
    /// The result saved or dropped.
    static FosterReply readSaved(BuffPacket& packet);
};

/// A state that lies on the player, good or bad.
struct StatusModel {
    int32_t id = 0;
    std::string name;
    int16_t iconId = 0;  ///< "pic/buffer_%d".
    std::string description;

    static StatusModel read(BuffPacket& packet);
};

/// The player's states, the whole list each time.
struct StatusList {
    std::vector<StatusModel> statuses;

    static StatusList read(BuffPacket& packet);
};

/// A title that a player may wear over his name.
struct TitleModel {
    int16_t id = 0;  ///< Also names its picture, "title/%d".
    std::string name;
    int8_t type = 0;  ///< Its category.
    int8_t quality = 0;
    std::string description1;  ///< Mark-up, over the figure and under it.
    std::string description3;
    std::string time;

    static TitleModel read(BuffPacket& packet);
    /// An entry of the table of titles; none for one without an id.
    static std::optional<TitleModel> fromTable(const Value& entry);
};

/// The titles that the player holds.
struct TitleList {
    std::vector<TitleModel> titles;

    static TitleList read(BuffPacket& packet);
};

/// The title that the role wears now; 0 for none.
struct TitleWorn {
    int16_t title = 0;

    static TitleWorn read(BuffPacket& packet);
};

/// Whom the role may attack, as the server has set it.
struct PkMode {
    int8_t mode = 0;

    static PkMode read(BuffPacket& packet);
};

}  // namespace nimbo
