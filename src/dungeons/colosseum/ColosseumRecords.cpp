/*
 * Reads the server's replies nested as they are sent, a stage holding monsters and a monster
 * holding rewards, and updates the held monsters after a sweep.
 */
#include "dungeons/colosseum/ColosseumRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

ColosseumSwept ColosseumSwept::read(BuffPacket& packet) {
    packet.ReadInt8();
    return {.sweptTo = packet.ReadInt32()};
}

GoodsInfo readColosseumReward(BuffPacket& packet) {
    GoodsInfo goods;
    goods.goodsId = packet.ReadInt32();
    goods.name = packet.ReadString();
    goods.slot = packet.ReadInt16();
    goods.count = packet.ReadUInt8();
    goods.icon = packet.ReadInt16();
    goods.extraByte2 = packet.ReadInt8();
    goods.quality = packet.ReadInt8();
    goods.effectId = packet.ReadInt16();
    // Read and dropped, so that the next reward starts at its own first byte.
    packet.ReadString();
    goods.cellState = CellState::open;
    goods.isEmpty = false;
    return goods;
}

ColosseumInfo ColosseumInfo::read(BuffPacket& packet) {
    ColosseumInfo monster;
    monster.monsterId = packet.ReadInt32();
    monster.portraitId = packet.ReadInt16();
    monster.name = packet.ReadString();
    monster.state = packet.ReadInt8();
    monster.rewards = readList(packet, packet.ReadInt8(), readColosseumReward);
    return monster;
}

ColosseumView ColosseumView::read(BuffPacket& packet) {
    ColosseumView view;
    view.stage = packet.ReadInt8();
    view.monsters = readList(packet, packet.ReadInt8(), ColosseumInfo::read);
    view.stageCount = packet.ReadInt8();
    return view;
}

// Stops at the swept monster, so those further on keep their state. For ids 11, 12, 13 and sweptTo
// 12 the states become 0, 0, 1.
void applySweep(std::vector<ColosseumInfo>& monsters, int32_t sweptTo) {
    for (auto each = monsters.begin(); each != monsters.end(); ++each) {
        each->state = 0;
        if (each->monsterId != sweptTo) continue;
        // After the last monster there is none to open.
        if (std::next(each) != monsters.end()) std::next(each)->state = 1;
        return;
    }
}

}  // namespace nimbo
