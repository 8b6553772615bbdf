#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// A mail as the list shows it.
struct MailInfo {
    int32_t mailId = 0;
    std::string header;  ///< Carried, not shown in the list.
    std::string title;
    std::string note;
    int8_t readFlag = 0;  ///< 0 unread, 1 read.
    int8_t goodsFlag = 0;

    bool hasGoods() const { return goodsFlag != 0; }

    static MailInfo read(BuffPacket& packet);
};

/// The goods attached to a mail.
struct MailGoods {
    std::string goodsName;
    int16_t count = 0;
    int16_t iconId = 0;
};

/// An opened mail.
struct MailDetail {
    int32_t mailId = 0;
    std::string header;
    std::string title;  ///< Carried, not shown.
    std::string body;   ///< Mark-up.
    int32_t currency = 0;
    int32_t goodsId = 0;  ///< 0: no goods.
    std::optional<MailGoods> goods;

    /// Takes the attachment away, as after it has been taken.
    void dropAttachment();

    static MailDetail read(BuffPacket& packet);
};

/// 1361: the mailbox, in the server's order.
struct MailBox {
    std::vector<MailInfo> mails;

    static MailBox read(BuffPacket& packet);
};

/// What the last operation sent asked of a mail, which tells how the answer (1362) reads.
enum class MailOperation : int8_t { none = -1, open = 0, take = 1, remove = 2, takeAll = 3, removeAll = 4 };

/// 1362 after a take, and 1363: the mail concerned.
struct MailIdReply {
    int32_t mailId = 0;

    static MailIdReply read(BuffPacket& packet);
};

}  // namespace nimbo
