#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int draw = 1635, view = 1636, requestFailed = 1102;
enum Kind : int8_t { freeChest = 1, smallChest = 2, largeChest = 3 };
constexpr int8_t freeDraws = 3;
constexpr float freeWait = 600;
constexpr int32_t smallGold = 50, largeGold = 500;
/// A large draw brings ten and a prize.
constexpr int largeCount = 11;

struct Gem {
    const char* name;
    int16_t icon;
    int8_t gemKind;
    int8_t grade;
    int8_t quality;
};
// The pack colours an item's icon by its number: 400 red, 401 blue, 402 green, 403 orange, 406 purple.
constexpr std::array<Gem, 6> gems{{
    {"红宝石", 400, 1, 1, 3},
    {"蓝宝石", 401, 2, 1, 3},
    {"绿宝石", 402, 3, 1, 3},
    {"紫宝石", 406, 4, 1, 4},
    {"3级红宝石", 400, 1, 3, 4},
    {"5级橙宝石", 403, 4, 5, 5},
}};

/// The chests of one player; the wait for a free draw runs with the sandbox's clock.
struct Chests {
    int8_t freeUsed = 0;
    float wait = 0;
    uint32_t draws = 0;
};

Fields state(const Chests& chests) {
    return Fields().i8(0).i8(chests.freeUsed).i8(freeDraws).i32(static_cast<int32_t>(chests.wait + 0.999f));
}

void answerView(Session& session, FieldReader&) {
    session.reply(state(session.state<Chests>()));
}

/// The gems of a draw, the same way for every run of the sandbox; the rarest come from the large chest.
std::vector<Gem> drawn(Chests& chests, int count, bool large) {
    std::vector<Gem> won;
    for (int index = 0; index < count; ++index) {
        const uint32_t roll = (chests.draws++ * 7 + 3) % (large ? gems.size() : 4);
        won.push_back(gems[roll]);
    }
    return won;
}

void drawGems(Session& session, FieldReader& in) {
    const int8_t kind = in.i8();
    Chests& chests = session.state<Chests>();
    Character& character = session.state<Character>();
    bool allowed = false;
    if (kind == freeChest) {
        allowed = chests.freeUsed < freeDraws && chests.wait <= 0;
        if (allowed) {
            ++chests.freeUsed;
            chests.wait = freeWait;
        }
    } else if (kind == smallChest || kind == largeChest) {
        const int32_t price = kind == smallChest ? smallGold : largeGold;
        // A paid draw that the purse cannot pay for is refused in words, as the client leaves it to the server.
        if (character.gold < price) return session.push(requestFailed, requestError(draw, "金币不足"));
        allowed = true;
        character.gold -= price;
    }
    if (!allowed) return session.refuse();
    const std::vector<Gem> won = drawn(chests, kind == largeChest ? largeCount : 2, kind == largeChest);
    Fields reply = Fields().i8(static_cast<int64_t>(won.size()));
    for (const Gem& gem : won) {
        giveItem(session, {.name = gem.name,
                           .icon = gem.icon,
                           .quality = gem.quality,
                           .price = 80,
                           .category = 3,
                           .description = "镶嵌后属性提升",
                           .gemKind = gem.gemKind,
                           .grade = gem.grade});
        const uint8_t rarity = gem.quality >= 5 ? 2 : 1;
        reply.i32(0).str(gem.name).i8(1).i16(gem.icon).i8(gem.quality).i8(0).i8(rarity).i16(rarity >= 2 ? 1019 : 0);
    }
    pushAssets(session);
    session.reply(reply);
    // The draw itself leaves the chests as they were; the state that follows tells of the free draws and the wait.
    session.push(view, state(chests));
}

const Feature gemDraw([](Handlers& on) {
    on.message(view, answerView);
    on.message(draw, drawGems);
    on.tick([](Session& session, float seconds) {
        Chests& chests = session.state<Chests>();
        if (chests.wait > 0) chests.wait = std::max(0.0f, chests.wait - seconds);
    });
});

}  // namespace
}  // namespace sandbox
