/*
 * Keeps a player's letters in the session's Mailbox and answers requests to list, open, empty and
 * delete them. A single handler, operate, serves the operations on letters, and takeAttachment
 * moves silver and goods into the character's purse and bag. Whether a letter still has an
 * attachment is worked out from what is left on it, so the list is right again as soon as
 * something is taken. mailGoods lets other code look up goods that are still lying in the mail.
 */
#include "sandbox/server/features/Mail.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

// mailBox is both the request for the list and the message pushed after an operation on all
// letters; mailDeleted is only pushed.
constexpr int mailBox = 1361, mailOperate = 1362, mailDeleted = 1363;
enum Operation : int8_t { open = 0, take = 1, remove = 2, removeAll = 4, takeAll = 5 };

struct Letter {
    int32_t id = 0;
    std::string sender;
    std::string title;
    std::string note;
    std::string body;
    bool read = false;
    int32_t silver = 0;
    std::optional<Item> goods;

    // Derived rather than stored, so it turns false by itself once the silver is 0 and the goods
    // are reset.
    bool hasAttachment() const { return silver > 0 || goods; }
};

/// The player's mail: one read and one unread without an attachment, one with silver and one with potions.
struct Mailbox {
    std::vector<Letter> letters{{.id = 1,
                                 .sender = "系统",
                                 .title = "欢迎来到云砂镇",
                                 .note = "新手须知",
                                 .body = "<html><t>欢迎来到云砂镇！遇到困难可以向村长求助。<t/><html/>",
                                 .read = true},
                                {.id = 2,
                                 .sender = "流浪剑客",
                                 .title = "一起下副本",
                                 .note = "来自好友",
                                 .body = "<html><t>今晚幽影洞，带上药水。<t/><html/>"},
                                {.id = 3,
                                 .sender = "系统",
                                 .title = "登录奖励",
                                 .note = "附件：银两",
                                 .body = "<html><t>感谢您的支持，请收下这份银两。<t/><html/>",
                                 .silver = 5000},
                                {.id = 4,
                                 .sender = "系统",
                                 .title = "药水补给",
                                 .note = "附件：物品",
                                 .body = "<html><t>冒险路上难免受伤，这些药水请收好。<t/><html/>",
                                 .goods = Item{.id = 502,
                                               .name = "大还丹",
                                               .count = 12,
                                               .icon = 381,
                                               .price = 60,
                                               .batch = true,
                                               .description = "恢复500点生命"}}};
};

// The pointer leads into the vector, so it holds only until letters are erased or added. An
// unknown id gives null.
Letter* find(Mailbox& box, int32_t id) {
    const auto found = std::ranges::find(box.letters, id, &Letter::id);
    return found == box.letters.end() ? nullptr : &*found;
}

Fields list(const Mailbox& box) {
    Fields fields = Fields().i16(std::ssize(box.letters));
    return fields.each(box.letters, [](Fields& out, const Letter& letter) {
        out.i32(letter.id).str(letter.sender).str(letter.title).str(letter.note);
        out.i8(letter.read ? 1 : 0).i8(letter.hasAttachment() ? 1 : 0);
    });
}

// A goods id of 0 means that no goods fields follow. Letter 4 ends with silver 0, 502, its name,
// 12 and 381, while letter 2 ends with silver 0 and 0.
Fields detail(const Letter& letter) {
    Fields fields = Fields().i32(letter.id).str(letter.sender).str(letter.title).str(letter.body).i32(letter.silver);
    fields.i32(letter.goods ? letter.goods->id : 0);
    if (letter.goods) fields.str(letter.goods->name).i16(letter.goods->count).i16(letter.goods->icon);
    return fields;
}

/// Puts the attachment in the bag and the purse; goods stay on the mail while the bag is full, and the answer says
/// whether all of it came.
bool takeAttachment(Session& session, Letter& letter) {
    // Silver needs no room, so it is paid before the bag is looked at. Setting it to 0 at once
    // keeps a second try, after a full bag, from paying it again.
    if (letter.silver > 0) {
        session.state<Character>().money += letter.silver;
        letter.silver = 0;
        pushAssets(session);
    }
    if (!letter.goods) return true;
    Inventory& inventory = session.state<Inventory>();
    const std::optional<int16_t> slot = inventory.freeSlot(Place::bag);
    // The silver may already have been paid here; false speaks only of the goods, which stay on
    // the letter untouched.
    if (!slot) return false;
    Item item = *letter.goods;
    // The item in the bag gets an id of its own from the inventory; the one it had on the letter,
    // such as 502, served only for the mail.
    item.id = inventory.newId();
    inventory.bag[*slot] = item;
    pushAdded(session, Place::bag, *slot, item);
    // Comes last, once the copy is in the bag, so the goods leave the letter only when they have a
    // slot. From then on mailGoods no longer finds them.
    letter.goods.reset();
    return true;
}

void operate(Session& session, FieldReader& in) {
    // Both fields are read for every operation, though takeAll and removeAll make no use of the
    // id.
    const int8_t operation = in.i8();
    const int32_t id = in.i32();
    Mailbox& box = session.state<Mailbox>();
    Letter* letter = find(box, id);
    switch (operation) {
        case open:
            if (!letter) return session.reply();
            letter->read = true;
            return session.reply(detail(*letter));
        case take:
            // The client drops the attachment on this answer, so goods that stay are told as a refusal.
            if (letter && !takeAttachment(session, *letter)) {
                return session.push(1102, requestError(mailOperate, "背包已满，物品仍在邮件中"));
            }
            // Also the answer for an unknown id or a letter with nothing attached, since neither
            // leaves goods behind.
            return session.reply(Fields().i32(id));
        case remove:
            // The request is answered even when the letter is unknown; only a letter that was
            // found is followed by mailDeleted.
            session.reply();
            if (!letter) return;
            // Erasing leaves the letter pointer invalid, so the code from here on uses the id
            // alone. An attachment not yet taken goes with its letter.
            std::erase_if(box.letters, [id](const Letter& each) { return each.id == id; });
            return session.push(mailDeleted, Fields().i32(id));
        case takeAll:
            // The result is passed over so that a full bag does not end the loop: silver on later
            // letters is still paid. The list pushed below shows which letters keep their goods.
            for (Letter& each : box.letters) takeAttachment(session, each);
            session.reply();
            return session.push(mailBox, list(box));
        case removeAll:
            // Clears read and unread letters alike, along with attachments not yet taken; the list
            // pushed next is empty.
            box.letters.clear();
            session.reply();
            return session.push(mailBox, list(box));
        // Any other value, 3 among them, changes nothing and still gets an empty reply.
        default: return session.reply();
    }
}

const Feature mail([](Handlers& on) {
    on.message(mailBox, [](Session& session, FieldReader&) { session.reply(list(session.state<Mailbox>())); });
    on.message(mailOperate, operate);
});

}  // namespace

// Looks for the id of the goods, not of the letter: 502 finds the potions on letter 4. The pointer
// leads into the mailbox and must not be kept past a take or a removal. Null means that no letter
// holds such goods.
const Item* mailGoods(Session& session, int32_t goodsId) {
    for (const Letter& letter : session.state<Mailbox>().letters) {
        if (letter.goods && letter.goods->id == goodsId) return &*letter.goods;
    }
    return nullptr;
}

}  // namespace sandbox
