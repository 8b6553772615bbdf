// The wings: each strengthening spends silver for a share of the stage, which lights the perfection's stars, and a
// full stage gives more life; other wings are activated for gold, and whatever is put on is worn in the world.

#include <algorithm>
#include <array>
#include <set>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int strengthenData = 1440, strengthen = 1441, metamorphosisData = 1445, putOn = 1446;
constexpr int requestFailed = 1102;
constexpr int16_t expPerStrengthening = 125;  ///< Tenths of a per cent of a stage.
constexpr int16_t fullStage = 1000;
constexpr int8_t topStage = 10;
enum Status : int8_t { owned = 0, inUse = 1, inactive = 2 };

struct Kind {
    int16_t id;  ///< Also the figure's wings.
    const char* name;
    int16_t icon;
    int16_t price;  ///< Gold.
};
/// Named for the colour that their picture and the figure's wings share: green, purple, frost blue and fire orange.
constexpr std::array<Kind, 4> kinds{
    {{1, "翠羽之翼", 360, 100}, {2, "暗夜之翼", 364, 200}, {3, "霜华之翼", 362, 300}, {4, "火凤之翼", 361, 500}}};

struct Wings {
    std::set<int16_t> owned{1};
    int16_t worn = 0;
    int8_t stage = 1;
    int16_t exp = 0;
};

int32_t life(int stage) {
    return 200 * stage;
}
int32_t silverCost(const Wings& wings) {
    return 1000 * wings.stage;
}
uint8_t levelLimit(const Wings& wings) {
    return static_cast<uint8_t>(20 + 5 * wings.stage);
}

int8_t status(const Wings& wings, const Kind& kind) {
    if (wings.worn == kind.id) return inUse;
    return wings.owned.contains(kind.id) ? owned : inactive;
}

Fields strengthening(const Wings& wings) {
    Fields fields;
    fields.i8(std::ssize(wings.owned));
    for (const Kind& kind : kinds) {
        if (wings.owned.contains(kind.id)) fields.i16(kind.id).str(kind.name).i16(kind.icon).i8(status(wings, kind));
    }
    return fields.i32(life(wings.stage))
        .i32(life(wings.stage + 1))
        .i8(wings.stage)
        .i8(wings.exp / (fullStage / 10))
        .i16(wings.exp)
        .i32(silverCost(wings))
        .str("每次增加12.5%经验")
        .i8(levelLimit(wings));
}

Fields metamorphosis(const Wings& wings) {
    Fields fields;
    fields.i8(std::ssize(kinds));
    for (const Kind& kind : kinds) {
        fields.i16(kind.id).str(kind.name).i16(kind.icon).i8(status(wings, kind)).i16(kind.price);
    }
    return fields;
}

void raise(Session& session) {
    Wings& wings = session.state<Wings>();
    Character& character = session.state<Character>();
    const char* refusal = nullptr;
    if (wings.stage >= topStage)
        refusal = "翅膀已到最高阶";
    else if (character.level < levelLimit(wings))
        refusal = "人物等级不足";
    else if (character.money < silverCost(wings))
        refusal = "银币不足";
    if (refusal) return session.push(requestFailed, requestError(strengthen, refusal));

    character.money -= silverCost(wings);
    wings.exp = static_cast<int16_t>(wings.exp + expPerStrengthening);
    if (wings.exp >= fullStage) {
        wings.exp = 0;
        ++wings.stage;
        if (wings.worn != 0) {
            character.wearWingsLife(life(wings.stage));
            pushFigures(session);
        }
    }
    pushAssets(session);
    const int16_t shown = wings.worn != 0 ? wings.worn : *wings.owned.begin();
    session.reply(Fields().i8(1).i16(shown));
    session.push(strengthenData, strengthening(wings));
}

/// Puts on wings that are owned, or activates others for their price in gold first.
void wear(Session& session, const Command& command) {
    Wings& wings = session.state<Wings>();
    const auto kind = std::ranges::find(kinds, command.number(1), &Kind::id);
    if (kind == kinds.end()) return session.push(requestFailed, requestError(putOn, "没有这个翅膀"));
    Character& character = session.state<Character>();
    if (!wings.owned.contains(kind->id)) {
        if (character.gold < kind->price) return session.push(requestFailed, requestError(putOn, "金币不足"));
        character.gold -= kind->price;
        wings.owned.insert(kind->id);
        pushAssets(session);
    }
    wings.worn = kind->id;
    character.avatar[2] = static_cast<int8_t>(kind->id);
    character.wearWingsLife(life(wings.stage));
    pushLook(session);
    session.reply(Fields().i16(kind->id));
}

const Feature wingsFeature([](Handlers& on) {
    on.message(strengthenData,
               [](Session& session, FieldReader&) { session.reply(strengthening(session.state<Wings>())); });
    on.command(strengthen, [](Session& session, const Command&) { raise(session); });
    on.message(metamorphosisData,
               [](Session& session, FieldReader&) { session.reply(metamorphosis(session.state<Wings>())); });
    on.command(putOn, wear);
});

}  // namespace
}  // namespace sandbox
