#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, countdown = 1603, giftView = 1380, giftGet = 1381, notice = 1601;
constexpr int8_t onlineGiftKind = 3;
/// Short enough to see the gift come while playing.
constexpr float waitSeconds = 20;

struct GiftGoods {
    const char* name;
    int16_t icon;
    int8_t quality;
    int8_t count;
};

constexpr GiftGoods gift(const Ware& ware, int8_t count) {
    return {ware.name, ware.icon, ware.quality, count};
}

/// One gift after another, the last one again and again.
const std::array<std::vector<GiftGoods>, 3> gifts{{
    {gift(ware::potion, 2), gift(ware::greatPotion, 1)},
    {gift(ware::experienceBook, 3), gift(ware::ruby, 1), gift(ware::amethyst, 1)},
    {gift(ware::mysteryChest, 1)},
}};

const bool giftsHaveDetails = [] {
    for (const auto& gift : gifts) {
        for (const GiftGoods& goods : gift)
            describe(std::array{Prize{goods.icon, goods.name, goods.icon, goods.quality}}, "在线礼包所得");
    }
    return true;
}();

struct OnlineGift {
    size_t next = 0;
    float left = waitSeconds;
};

const std::vector<GiftGoods>& current(const OnlineGift& gift) {
    return gifts[std::min(gift.next, gifts.size() - 1)];
}

void tellCountdown(Session& session) {
    const OnlineGift& gift = session.state<OnlineGift>();
    // Rounded up, so that the player's clock never ends before the server's.
    session.push(countdown, Fields().i8(onlineGiftKind).i16(0).i32(static_cast<int32_t>(std::ceil(gift.left))));
}

Fields view(const OnlineGift& gift) {
    const std::vector<GiftGoods>& goods = current(gift);
    Fields fields = Fields().i8(static_cast<int64_t>(goods.size()));
    for (const GiftGoods& entry : goods) {
        fields.i32(entry.icon).str(entry.name).i16(0).i8(entry.count).i16(entry.icon).i8(0).i8(entry.quality).i16(0);
        fields.str("在线礼包");
    }
    return fields.i32(0).i32(0);
}

void give(Session& session) {
    OnlineGift& gift = session.state<OnlineGift>();
    if (gift.left > 0) return;
    Inventory& inventory = session.state<Inventory>();
    // Each goods takes a cell of its own: a gift that the bag cannot hold whole waits, rather than being half lost.
    const auto freeCells = inventory.bagOpenCells - std::ranges::count_if(inventory.bag, [&](const auto& cell) {
                               return cell.first < inventory.bagOpenCells;
                           });
    if (freeCells < std::ssize(current(gift))) {
        return session.push(notice, Fields().str("背包已满，请整理后再领取"));
    }
    for (const GiftGoods& entry : current(gift)) {
        const auto slot = inventory.freeSlot(Place::bag);
        if (!slot) break;
        Item& item = inventory.bag[*slot] = {.id = inventory.newId(),
                                             .name = entry.name,
                                             .count = entry.count,
                                             .icon = entry.icon,
                                             .quality = entry.quality,
                                             .batch = true,
                                             .description = "在线礼包所得"};
        pushAdded(session, Place::bag, *slot, item);
    }
    ++gift.next;
    gift.left = waitSeconds;
    tellCountdown(session);
    // The box shows the next gift at once: only a word tells the player that this one came.
    session.push(notice, Fields().str("领取成功，在线礼包已放入背包"));
}

const Feature onlineGift([](Handlers& on) {
    on.after(checkIn, tellCountdown);
    on.tick([](Session& session, float seconds) {
        OnlineGift& gift = session.state<OnlineGift>();
        gift.left = std::max(gift.left - seconds, 0.f);
    });
    on.message(giftView, [](Session& session, FieldReader&) { session.reply(view(session.state<OnlineGift>())); });
    on.message(giftGet, [](Session& session, FieldReader&) { give(session); });
});

}  // namespace
}  // namespace sandbox
