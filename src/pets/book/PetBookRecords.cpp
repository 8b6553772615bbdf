/*
 * Decodes the pet handbook's messages from a packet into plain records, and turns one entry into
 * its line of bonus text. A page reads its cards through readCard, which reads its entries through
 * PetBookInfo::read. The readers take their fields in sequence from the same packet, so a field
 * added, dropped or moved shifts whatever is read after it.
 */
#include "pets/book/PetBookRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/texts/CharacterTexts.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

PetBookVtr readCard(BuffPacket& packet) {
    PetBookVtr card;
    card.model = packet.ReadUInt8();
    // This byte is read and dropped: the name begins after it, and without the read the string
    // would start one byte early.
    packet.ReadInt8();
    card.name = packet.ReadString();
    card.entries = readList(packet, packet.ReadInt8(), &PetBookInfo::read);
    return card;
}

std::string_view targetWord(int8_t target) {
    switch (static_cast<BonusTarget>(target)) {
        case BonusTarget::player: return text::targetPlayer;
        case BonusTarget::pet: return text::targetPet;
        case BonusTarget::playerAndPet: return text::targetPlayerAndPet;
    }
    return {};
}

std::string_view attributeWord(int8_t attribute) {
    switch (attribute) {
        case 1: return text::hpName;
        case 2: return text::maxAttackName;
        case 3: return text::physicalDefenceName;
        case 4: return text::magicDefenceName;
        case 5: return text::hitName;
        case 6: return text::dodgeName;
        case 7: return text::critName;
        case 99: return text::allAttributesName;
        default: return {};
    }
}

}  // namespace

PetBookInfo PetBookInfo::read(BuffPacket& packet) {
    PetBookInfo entry;
    entry.id = packet.ReadInt16();
    entry.quality = packet.ReadInt8();
    entry.target = packet.ReadInt8();
    entry.attribute = packet.ReadInt8();
    entry.value = packet.ReadInt32();
    entry.active = packet.ReadInt8() != 0;
    return entry;
}

const PetBookInfo* PetBookVtr::entry(int quality) const {
    const auto found = std::ranges::find(entries, quality, &PetBookInfo::quality);
    return found == entries.end() ? nullptr : &*found;
}

// Casting const away is sound because this overload runs on a non-const object; both overloads
// thus share one search, and null for a quality that is not there.
PetBookInfo* PetBookVtr::entry(int quality) {
    return const_cast<PetBookInfo*>(std::as_const(*this).entry(quality));
}

PetSlotsAdded PetSlotsAdded::read(BuffPacket& packet) {
    return {.openSlots = packet.ReadInt8()};
}

PetReleased PetReleased::read(BuffPacket& packet) {
    return {.petId = packet.ReadInt32()};
}

PetBookPage PetBookPage::read(BuffPacket& packet) {
    PetBookPage page;
    page.allPages = packet.ReadInt8();
    page.curPage = packet.ReadInt8();
    for (PetBookVtr& card : readList(packet, packet.ReadInt8(), &readCard)) {
        page.cards.try_emplace(card.model, std::move(card));
    }
    return page;
}

// An unknown target or attribute gives an empty word, not an error: target 2 with attribute 50 and
// value 30 reads as the pet word followed by +30.
std::string bonusText(const PetBookInfo& entry) {
    return fmt::format("{}{}+{}", targetWord(entry.target), attributeWord(entry.attribute), entry.value);
}

}  // namespace nimbo
