#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/World.h"

// The treasure map: used from the bag it names a tile of the field, where digging finds the treasure.

namespace sandbox {
namespace {

constexpr int use = 1370, treasureMap = 1606, dig = 1613, notice = 1601;
constexpr int treasureCol = 38;

/// The tile, counted row by row from the top left, that the client finds the player in when he stands in that
/// column of flat ground, where the dig button shows.
int16_t treasureTile(Session& session) {
    const MapLayout* field = session.server().state<Atlas>().find(fieldMap);
    return field ? field->footBlock(treasureCol) : 0;
}

const Feature treasure([](Handlers& on) {
    on.after(use, [](Session& session, FieldReader& in) {
        if (in.i32() != treasureMapItem) return;
        session.push(treasureMap, Fields().i32(fieldMap).i32(treasureTile(session)).i16(60).i16(16));
    });
    on.message(dig, [](Session& session, FieldReader&) {
        const bool kept = giveItem(session, {.id = 6102,
                                             .name = "宝藏箱",
                                             .icon = 505,
                                             .quality = 3,
                                             .price = 500,
                                             .category = 5,
                                             .description = "藏宝图所指之处挖出的宝藏"});
        session.reply(Fields().i8(1));
        session.push(notice, Fields().str(kept ? "挖宝成功，获得宝藏箱" : "背包已满，宝藏未能带走"));
    });
});

}  // namespace
}  // namespace sandbox
