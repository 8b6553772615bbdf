/*
 * Decodes the server's answer about an item into records held by value. ArticleReply::read() takes
 * the form byte first and picks the record reader by it; both readers start with readHead(). Each
 * read moves the packet on, so the statements must keep the order of the fields on the wire.
 */
#include "character/details/DetailsRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

/// Name and value side by side, as the lines of attributes come.
void readAttributeLine(BuffPacket& packet, ArticleInfo& info) {
    // Both lists grow together, and the window pairs them by index.
    info.attrNames.push_back(packet.ReadString());
    info.attrValues.push_back(packet.ReadString());
}

/// Both forms open with the same fields.
ArticleInfo readHead(BuffPacket& packet, ArticleInfo::Kind kind) {
    ArticleInfo info;
    info.kind = kind;
    info.id = packet.ReadInt32();
    info.name = packet.ReadString();
    info.icon = packet.ReadInt16();
    info.useLevel = packet.ReadUInt8();
    info.quality = packet.ReadInt8();
    info.effectId = packet.ReadInt16();
    return info;
}

}  // namespace

ArticleInfo ArticleInfo::readItem(BuffPacket& packet) {
    ArticleInfo info = readHead(packet, Kind::item);
    info.des = packet.ReadString();
    info.use = packet.ReadString();
    info.useExt = packet.ReadString();
    return info;
}

ArticleInfo ArticleInfo::readEquipment(BuffPacket& packet) {
    ArticleInfo info = readHead(packet, Kind::equipment);
    // The stars come before the enhancement level and the worn flag.
    info.starCount = packet.ReadInt8();
    info.starEffectId = packet.ReadInt16();
    info.plusLevel = packet.ReadInt8();
    info.equipped = packet.ReadInt8();
    info.propertyValue = packet.ReadInt32();
    info.part = packet.ReadString();
    info.job = packet.ReadString();
    // A count of zero or less reads nothing. The overrun test ends the loop early when a short
    // packet promises more lines than it holds.
    for (int8_t line = packet.ReadInt8(); line > 0 && !packet.overran(); --line) readAttributeLine(packet, info);
    for (int8_t gem = packet.ReadInt8(); gem > 0 && !packet.overran(); --gem) {
        info.gemIcons.push_back(packet.ReadInt16());
        info.gemTexts.push_back(packet.ReadString());
    }
    for (int8_t line = packet.ReadInt8(); line > 0 && !packet.overran(); --line) {
        info.extraLines.push_back(packet.ReadString());
    }
    info.otherDes1 = packet.ReadString();
    info.otherContent = packet.ReadString();
    info.otherDes2 = packet.ReadString();
    return info;
}

ArticleReply ArticleReply::read(BuffPacket& packet) {
    ArticleReply reply;
    const int8_t form = packet.ReadInt8();
    // A form that matches neither branch keeps known false and form at its default, item, so known
    // has to be checked before form.
    if (form == static_cast<int8_t>(Form::item)) {
        reply.form = Form::item;
        reply.known = true;
        // This form has no count byte on the wire; the one record follows directly.
        reply.records = readList(packet, 1, &ArticleInfo::readItem);
    } else if (form == static_cast<int8_t>(Form::equipment)) {
        reply.form = Form::equipment;
        reply.known = true;
        // The count byte is read as an argument, before the first record.
        reply.records = readList(packet, packet.ReadInt8(), &ArticleInfo::readEquipment);
    }
    return reply;
}

}  // namespace nimbo
