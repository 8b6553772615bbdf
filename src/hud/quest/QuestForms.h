#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace nimbo {

class GameWorld;
class GoodsCell;
struct CommonGoodsInfo;

/// The world on stage, or null; a stand-in layer that only hangs windows is none.
GameWorld* liveWorld();

/// A reward as the quest windows draw it: the item's picture with its quality border and effect, whatever its kind,
/// and its count from two up.
GoodsCell* makeQuestGoodsForm(const CommonGoodsInfo& goods, bool selected = false);

/// The quest just accepted or chosen becomes the one that the HUD tracks.
void markAcceptedQuest(int32_t questId);
/// The quest handed in is tracked no longer; `forget` also drops the kind and the change.
void unmarkAcceptedQuest(bool forget);

/// The effects of an accepted and a finished quest, played once over the world.
enum class QuestCheer { accepted = 1028, finished = 1027 };
void playQuestCheer(QuestCheer cheer, Point at, int tag);
/// Where the own role stands in the world, or the middle of the screen.
Point ownRoleInWorld();

/// The detail command, and the others that name a quest: "S:11551&0&42".
void askQuestDetail(int32_t questId);

}  // namespace nimbo
