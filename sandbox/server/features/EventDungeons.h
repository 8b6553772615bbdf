#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "sandbox/server/features/Items.h"

namespace sandbox {

class FieldReader;
class Session;

/// What entering an event dungeon does, by the dungeon that command 1700 names; false when the player may not enter,
/// once it has told him why. Each event's feature adds its own as it installs.
using EventEntrance = std::function<bool(Session&)>;
std::map<int32_t, EventEntrance>& eventEntrances();

/// What a timed game's score (1760) is paid in, by the event map on which the player stands; each event's feature
/// adds its own, and the one reply on every map is sent by it.
using ScorePayer = std::function<void(Session&, FieldReader&)>;
std::map<int32_t, ScorePayer>& eventScorePayers();

/// Pays what a result names: the experience and the silver, and each of the goods into the bag as the table draws
/// and describes it, each told to the player as it lands.
void payWinnings(Session& session, int32_t experience, int32_t silver, std::span<const Goods> goods = {});
/// The goods as the events' results list them: id, name, icon, a frame of 0, quality, and no effect.
Fields& resultGoods(Fields& fields, const Goods& goods);

}  // namespace sandbox
