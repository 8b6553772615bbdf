/*
 * Holds the fixed table of ranking kinds and reads the ranking replies with its help. A reply
 * begins with its kind number, the table gives that kind's layout, and the layout decides which
 * fields each entry has on the wire. The window takes its lists, pictures and captions from the
 * same table.
 */
#include "social/ranking/RankingRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

using enum RankingLayout;
constexpr auto accumulative = RankingGroup::accumulative;

std::string npicName(int number) {
    return "npic/npic_" + std::to_string(number);
}

// The chosen picture is the one numbered after the normal one: item 1367 gives npic_1367 and
// npic_1368.
RankingKind kind(int8_t number, RankingLayout layout, std::optional<RankingGroup> group, int item,
                 std::vector<RankingCaption> captions) {
    return {.kind = number,
            .layout = layout,
            .group = group,
            .itemPicture = npicName(item),
            .selectedItemPicture = npicName(item + 1),
            .captions = std::move(captions)};
}

/// Rank and name head every table; the last caption names what is ranked.
std::vector<RankingCaption> plainCaptions(int quantity) {
    return {{1390, 0.1f}, {1391, 0.5f}, {quantity, 0.8f}};
}

// Built once on first use. Each entry must stand at the index equal to its number, because
// RankingKind::of looks kinds up by position; a further kind also needs room in GameRanking's
// array of eleven lists.
const std::vector<RankingKind>& kinds() {
    static const std::vector<RankingKind> table = [] {
        std::vector<RankingKind> all{
            kind(0, flagged, accumulative, 1367, plainCaptions(1399)),
            kind(1, flagged, accumulative, 1369, plainCaptions(1393)),
            kind(2, pet, accumulative, 1371, {{1390, 0.1f}, {1394, 0.35f}, {1395, 0.6f}, {1393, 0.85f}}),
            kind(3, plain, std::nullopt, 1373, {{1390, 0.1f}, {1394, 0.5f}, {1397, 0.8f}}),
            kind(4, wing, accumulative, 1375, {{1390, 0.1f}, {1394, 0.4f}, {1398, 0.65f}, {1399, 0.85f}}),
            kind(5, plain, accumulative, 1377, plainCaptions(1400)),
            kind(6, plain, accumulative, 1379, plainCaptions(1401)),
            kind(7, plain, accumulative, 1381, plainCaptions(1402)),
            kind(8, plain, RankingGroup::week, 0, plainCaptions(1406)),
            kind(9, plain, accumulative, 2070, plainCaptions(2073)),
            kind(10, arena, accumulative, 1383,
                 {{1390, 0.1f}, {1391, 0.35f}, {1403, 0.55f}, {1404, 0.7f}, {1405, 0.85f}}),
        };
        // The week's only item shows one picture whether chosen or not.
        all[8].itemPicture = all[8].selectedItemPicture = "pic/pic_5069";
        return all;
    }();
    return table;
}

}  // namespace

// Numbers 0 to 10 give an entry; -1 and 11 give null.
const RankingKind* RankingKind::of(int kind) {
    return kind >= 0 && kind < std::ssize(kinds()) ? &kinds()[kind] : nullptr;
}

std::span<const RankingKind> RankingKind::all() {
    return kinds();
}

std::vector<const RankingKind*> RankingKind::listed(RankingGroup group) {
    std::vector<const RankingKind*> listed;
    // A kind without a group equals no group, so kind 3 is left out of both lists though its
    // replies can still be read.
    for (const RankingKind& kind : kinds())
        if (kind.group == group) listed.push_back(&kind);
    return listed;
}

RankingEntry RankingEntry::read(BuffPacket& packet, RankingLayout layout) {
    RankingEntry entry;
    entry.playerId = packet.ReadInt32();
    // The pet id lies between the player's id and name and is present in this layout only; reading
    // it for another would shift every later field.
    if (layout == pet) entry.petId = packet.ReadUInt32();
    entry.playerName = packet.ReadString();
    entry.marker = packet.ReadInt8();
    switch (layout) {
        case pet:
        case wing:
            entry.itemName = packet.ReadString();
            entry.value = packet.ReadInt32();
            break;
        case arena:
            for (int8_t& stat : entry.stats) stat = packet.ReadInt8();
            break;
        case plain:
        case flagged: entry.value = packet.ReadInt32(); break;
    }
    return entry;
}

std::optional<RankingList> RankingList::read(BuffPacket& packet) {
    RankingList list{.kind = packet.ReadInt8()};
    const RankingKind* kind = RankingKind::of(list.kind);
    if (!kind) return std::nullopt;
    // Read as unsigned, so a count byte can announce up to 255 entries; the loop stops early once
    // the packet has run out.
    const int count = packet.ReadUInt8();
    for (int i = 0; i < count && !packet.overran(); ++i)
        list.entries.push_back(RankingEntry::read(packet, kind->layout));
    // The player's own place follows the entries, so all of them must be read first, even those
    // beyond the ten shown.
    list.ownRank = packet.ReadInt8();
    return list;
}

}  // namespace nimbo
