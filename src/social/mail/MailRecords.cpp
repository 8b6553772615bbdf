/*
 * Reads mail records field by field, in the order in which the packet carries them. The list entry
 * and the opened mail have separate readers because only the latter carries the body and the
 * attachment.
 */
#include "social/mail/MailRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

MailInfo MailInfo::read(BuffPacket& packet) {
    MailInfo mail;
    mail.mailId = packet.ReadInt32();
    mail.header = packet.ReadString();
    mail.title = packet.ReadString();
    mail.note = packet.ReadString();
    mail.readFlag = packet.ReadInt8();
    mail.goodsFlag = packet.ReadInt8();
    return mail;
}

// Clears the id together with the goods, keeping the rule that goods is set only when goodsId is
// not 0.
void MailDetail::dropAttachment() {
    currency = 0;
    goodsId = 0;
    goods.reset();
}

MailDetail MailDetail::read(BuffPacket& packet) {
    MailDetail mail;
    mail.mailId = packet.ReadInt32();
    mail.header = packet.ReadString();
    mail.title = packet.ReadString();
    mail.body = packet.ReadString();
    mail.currency = packet.ReadInt32();
    mail.goodsId = packet.ReadInt32();
    // The goods' fields follow only a nonzero id.
    if (mail.goodsId != 0) {
        MailGoods goods;
        goods.goodsName = packet.ReadString();
        goods.count = packet.ReadInt16();
        goods.iconId = packet.ReadInt16();
        mail.goods = std::move(goods);
    }
    return mail;
}

MailBox MailBox::read(BuffPacket& packet) {
    return {.mails = readList(packet, packet.ReadInt16(), MailInfo::read)};
}

MailIdReply MailIdReply::read(BuffPacket& packet) {
    return {.mailId = packet.ReadInt32()};
}

}  // namespace nimbo
