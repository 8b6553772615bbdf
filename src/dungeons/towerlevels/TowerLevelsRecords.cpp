/*
 * Reads the tower's levels and the reset's answer from packets, in the order of the wire, and
 * turns goods and badges into the pictures that the windows draw.
 */
#include "dungeons/towerlevels/TowerLevelsRecords.h"

#include <fmt/format.h>

#include "core/wire/BuffPacket.h"
#include "widgets/Pictures.h"
#include "windows/GoodsCell.h"

namespace nimbo {
namespace {

// Badge 0 has this picture and the others follow it, so badge 2 is 1443.
constexpr int firstBadge = 1441;

}  // namespace

LevelData LevelData::read(BuffPacket& packet) {
    LevelData level;
    level.levelIndex = packet.ReadInt8();
    level.posX = packet.ReadInt16();
    level.posY = packet.ReadInt16();
    level.levelName = packet.ReadString();
    level.monsterPortrait = packet.ReadInt16();
    level.monsterName = packet.ReadString();
    level.monsterLevel = packet.ReadUInt8();
    level.rewardExp = packet.ReadInt32();
    level.rewardSilver = packet.ReadInt32();
    level.waves = packet.ReadInt8();
    level.monsterCount = packet.ReadInt16();
    level.badgeIndex = packet.ReadInt8();
    level.goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShortFrameFirst);
    return level;
}

TowerLevels TowerLevels::read(BuffPacket& packet) {
    TowerLevels levels;
    levels.resetState = packet.ReadInt8();
    levels.mapIdx = packet.ReadInt8();
    levels.levels = readList(packet, packet.ReadInt8(), LevelData::read);
    levels.guide = packet.ReadInt8() != 0;
    return levels;
}

TowerReset TowerReset::read(BuffPacket& packet) {
    return {.mapIdx = packet.ReadInt8()};
}

GoodsLook levelGoodsLook(const LevelGoods& goods) {
    GoodsLook look = GoodsLook::ofIcon(goods);
    // Replaces the picture that ofIcon chose. The number has at least two digits: icon 7 gives
    // props/07, and 123 gives props/123.
    look.picture = fmt::format("props/{:02d}", goods.icon);
    return look;
}

// Does not check the index: a negative one would name a picture before the first badge, so callers
// test it first.
std::string badgePicture(int8_t badgeIndex) {
    return npic(firstBadge + badgeIndex);
}

}  // namespace nimbo
