/*
 * Turns the messages behind the character sheet and its tabs into plain records: the character,
 * training, states, titles and attack mode. Each reader takes its fields from the shared packet
 * strictly in sequence, so the order of the statements is the message format. The three training
 * replies go through one function that branches on the kind of answer. Titles can also come from a
 * table entry, where absent fields are tolerated.
 */
#include "character/sheet/SheetRecords.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"
#include "engine/services/Value.h"

namespace nimbo {
namespace {

constexpr std::array<int, PortraitInfo::primaryCount> wireOrder{0, 3, 2, 1};
constexpr std::array<int, PortraitInfo::primaryCount> indexOrder{0, 1, 2, 3};

// The order lists target indices, not source positions: with {0, 3, 2, 1} the second value read
// lands in values[3].
void readInto(std::array<int16_t, 4>& values, BuffPacket& packet, const std::array<int, 4>& order) {
    for (int index : order) values[index] = packet.ReadInt16();
}

// Both a value that is no string and the literal text "null" become empty, so neither reaches the
// screen as a word.
std::string textOf(const Value& value) {
    return value.isString() && value.asString() != "null" ? value.asString() : std::string();
}

}  // namespace

AvatarParts AvatarParts::read(BuffPacket& packet) {
    AvatarParts parts;
    // The sequence of these pointers is the sequence of the bytes; it must not be rearranged.
    for (int8_t* part :
         {&parts.weapon, &parts.cloth, &parts.wings, &parts.head, &parts.face, &parts.hairAcc, &parts.faceAcc}) {
        *part = packet.ReadInt8();
    }
    return parts;
}

void PortraitInfo::readIdentity(BuffPacket& packet) {
    playerId = packet.ReadInt32();
    roleName = packet.ReadString();
    level = packet.ReadUInt8();
    job = packet.ReadInt8();
    infoText = packet.ReadString();
    rating = packet.ReadInt32();
}

void PortraitInfo::readGauges(BuffPacket& packet) {
    upperGauge = packet.ReadInt32();
    upperGaugeMax = packet.ReadInt32();
    lowerGauge = packet.ReadInt32();
    lowerGaugeMax = packet.ReadInt32();
}

void PortraitInfo::readPrimary(BuffPacket& packet, bool inIndexOrder) {
    for (int index : inIndexOrder ? indexOrder : wireOrder) primaryAttr[index] = packet.ReadInt16();
}

void PortraitInfo::readSecondaryToEight(BuffPacket& packet) {
    for (int index : {0, 1, 2, 3, 4, 5, 6, 8}) secondaryAttr[index] = packet.ReadInt32();
}

void PortraitInfo::readChange(BuffPacket& packet) {
    rating = packet.ReadInt32();
    // A change brings its primary attributes in index order, unlike the full sheet, which uses the
    // default order.
    readGauges(packet);
    readPrimary(packet, true);
    readSecondaryToEight(packet);
    secondaryAttr[7] = packet.ReadInt32();
    secondaryAttr[9] = packet.ReadInt32();
    avatar = AvatarParts::read(packet);
}

PortraitChange PortraitChange::read(BuffPacket& packet) {
    PortraitChange change;
    change.figures.readChange(packet);
    return change;
}

PortraitInfo PortraitChange::appliedTo(const PortraitInfo& before) const {
    // Rating, gauges, attributes and avatar stay as the change brought them; the six fields below
    // are restored from the earlier record.
    PortraitInfo after = figures;
    after.playerId = before.playerId;
    after.roleName = before.roleName;
    after.level = before.level;
    after.job = before.job;
    after.infoText = before.infoText;
    after.sex = before.sex;
    return after;
}

CharacterSheet CharacterSheet::read(BuffPacket& packet) {
    CharacterSheet sheet;
    PortraitInfo& info = sheet.info;
    info.readIdentity(packet);
    info.readGauges(packet);
    info.readPrimary(packet);
    info.readSecondaryToEight(packet);
    info.secondaryAttr[7] = packet.ReadInt32();
    info.secondaryAttr[9] = packet.ReadInt32();
    info.sex = packet.ReadInt8();
    info.avatar = AvatarParts::read(packet);
    // The count is one unsigned byte, read before readList starts on the entries, so up to 255
    // records can follow.
    sheet.worn = readList(packet, packet.ReadUInt8(), GoodsInfo::readListed);
    return sheet;
}

PortraitInfo readBagAttributes(BuffPacket& packet) {
    PortraitInfo info;
    info.readIdentity(packet);
    info.sex = packet.ReadInt8();
    info.avatar = AvatarParts::read(packet);
    return info;
}

FosterModel FosterModel::read(BuffPacket& packet) {
    FosterModel model;
    // Has to be known before the price, as it picks the field that receives it. Kind 0 with price
    // 500 fills gameCurrencyCost and leaves goldCoinCost at 0.
    model.costKind = packet.ReadInt8();
    (model.inSilver() ? model.gameCurrencyCost : model.goldCoinCost) = packet.ReadInt32();
    FosterItem first;
    first.goodsUid = packet.ReadInt32();
    first.icon = packet.ReadInt16();
    first.count = packet.ReadInt16();
    first.effect = packet.ReadInt16();
    // The message describes one item; three default ones fill the list up to four.
    model.items = {first, {}, {}, {}};
    return model;
}

namespace {

enum class Answer { opened, trained, saved };

/// The three replies share all but where the deltas stand and in which order the primary attributes come.
FosterReply readFoster(BuffPacket& packet, Answer answer) {
    const bool trained = answer == Answer::trained, opened = answer == Answer::opened;
    FosterReply reply;
    FosterValue& value = reply.value;
    // A training result puts its deltas at the very front, before the gauges.
    if (trained) readInto(value.delta, packet, wireOrder);
    reply.info.readGauges(packet);
    // Index order holds for the training result only; the current values below come in wire order
    // in all three replies.
    reply.info.readPrimary(packet, trained);
    reply.info.readSecondaryToEight(packet);
    readInto(value.current, packet, wireOrder);
    reply.models = readList(packet, packet.ReadInt8(), FosterModel::read);
    // The flag byte is read only for the opened reply, thanks to the order of the condition;
    // reading it for the others would eat the first byte of the counter. A zero flag means no
    // deltas follow, and they stay 0.
    if (opened && packet.ReadInt8() != 0) readInto(value.delta, packet, indexOrder);
    value.counter = packet.ReadInt32();
    reply.info.secondaryAttr[7] = packet.ReadInt32();
    reply.info.secondaryAttr[9] = packet.ReadInt32();
    // A fresh result is shown even if it changed nothing. On opening, one non-zero delta is
    // needed: {0, 0, -2, 0} shows, four zeros do not. After saving or dropping, nothing is
    // pending.
    value.showDelta = trained || (opened && std::ranges::any_of(value.delta, [](int16_t d) { return d != 0; }));
    return reply;
}

}  // namespace

FosterReply FosterReply::readOpened(BuffPacket& packet) {
    return readFoster(packet, Answer::opened);
}

FosterReply FosterReply::readTrained(BuffPacket& packet) {
    return readFoster(packet, Answer::trained);
}

FosterReply FosterReply::readSaved(BuffPacket& packet) {
    return readFoster(packet, Answer::saved);
}

StatusModel StatusModel::read(BuffPacket& packet) {
    StatusModel status;
    status.id = packet.ReadInt32();
    status.name = packet.ReadString();
    status.iconId = packet.ReadInt16();
    status.description = packet.ReadString();
    return status;
}

StatusList StatusList::read(BuffPacket& packet) {
    return {readList(packet, packet.ReadInt8(), StatusModel::read)};
}

// Texts are kept as they arrive, while fromTable blanks the word "null".
TitleModel TitleModel::read(BuffPacket& packet) {
    TitleModel title;
    title.id = packet.ReadInt16();
    title.name = packet.ReadString();
    title.type = packet.ReadInt8();
    title.quality = packet.ReadInt8();
    title.description1 = packet.ReadString();
    title.description3 = packet.ReadString();
    title.time = packet.ReadString();
    return title;
}

// Only the id is required. An entry with ID 12 and a name but no quality gives title 12 with
// quality 0 and empty texts for whatever else is absent.
std::optional<TitleModel> TitleModel::fromTable(const Value& entry) {
    // An entry without an id would name no picture and take the place of title 0.
    if (!entry["ID"].isNumber()) return std::nullopt;
    TitleModel title;
    title.id = static_cast<int16_t>(entry["ID"].asInt());
    title.type = static_cast<int8_t>(entry["type"].isNumber() ? entry["type"].asInt() : 0);
    title.name = textOf(entry["name"]);
    title.quality = static_cast<int8_t>(entry["quality"].isNumber() ? entry["quality"].asInt() : 0);
    title.description1 = textOf(entry["Description1"]);
    title.description3 = textOf(entry["Description3"]);
    title.time = textOf(entry["time"]);
    return title;
}

TitleWorn TitleWorn::read(BuffPacket& packet) {
    return {.title = packet.ReadInt16()};
}

TitleList TitleList::read(BuffPacket& packet) {
    return {readList(packet, packet.ReadInt8(), TitleModel::read)};
}

PkMode PkMode::read(BuffPacket& packet) {
    return {.mode = packet.ReadInt8()};
}

}  // namespace nimbo
