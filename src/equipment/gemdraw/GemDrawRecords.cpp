#include "equipment/gemdraw/GemDrawRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

bool Gem_Draw_Data::tick() {
    if (waitSeconds > 0) {
        --waitSeconds;
    } else if (waitMinutes > 0) {
        --waitMinutes;
        waitSeconds = 59;
    }
    return counting();
}

Gem_Draw_Data Gem_Draw_Data::read(BuffPacket& packet) {
    Gem_Draw_Data data{.markFlag = packet.ReadInt8()};
    data.freeUsed = packet.ReadInt8();
    data.freeTotal = packet.ReadInt8();
    const auto seconds = static_cast<int32_t>(packet.ReadUInt32());
    data.waitMinutes = seconds > 0 ? seconds / 60 : 0;
    data.waitSeconds = seconds > 0 ? seconds % 60 : 0;
    return data;
}

sGems sGems::read(BuffPacket& packet) {
    sGems gem{.id = packet.ReadInt32()};
    gem.name = packet.ReadString();
    gem.count = packet.ReadInt8();
    gem.icon = packet.ReadInt16();
    gem.quality = packet.ReadInt8();
    gem.extraByte = packet.ReadInt8();
    gem.rarity = packet.ReadUInt8();
    gem.effectId = packet.ReadInt16();
    return gem;
}

GemDrawResult GemDrawResult::read(BuffPacket& packet) {
    GemDrawResult result;
    for (sGems& gem : readList(packet, packet.ReadInt8(), sGems::read)) {
        auto& gems = result.gems;
        // Each one from the third on is weighed against the one that is last, by rarity and then quality: the better
        // goes last, the other just before it.
        const bool better = gems.size() < 2 || gem.rarity > gems.back().rarity ||
                            (gem.rarity == gems.back().rarity && gem.quality > gems.back().quality);
        gems.insert(better ? gems.end() : gems.end() - 1, std::move(gem));
    }
    return result;
}

}  // namespace nimbo
