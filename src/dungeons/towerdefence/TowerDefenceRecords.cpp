/*
 * Reads the tower defence's messages from a packet into plain records. The reads follow the order
 * of the fields on the wire, so one that is moved, dropped or given another width shifts
 * everything after it.
 */
#include "dungeons/towerdefence/TowerDefenceRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {

TowerWave TowerWave::read(BuffPacket& packet) {
    TowerWave wave;
    wave.kinds = readList(packet, packet.ReadInt8(), MemberOfMonster::readKind);
    wave.monsters = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        MonsterInfo info;
        info.typeId = in.ReadUInt16();
        info.monsterId = in.ReadUInt16();
        info.position = in.ReadUInt32();
        return info;
    });
    wave.waves = packet.ReadInt8();
    return wave;
}

TowerMonsterX TowerMonsterX::read(BuffPacket& packet) {
    TowerMonsterX update;
    update.monsterId = packet.ReadUInt8();
    update.x = packet.ReadInt16();
    return update;
}

TowerEnd TowerEnd::read(BuffPacket& packet) {
    TowerEnd end;
    end.passed = packet.ReadInt8() != 0;
    // Nothing more is read for a stage that was not passed: kind stays 0, which is neither end,
    // and the other fields keep their defaults.
    if (!end.passed) return end;
    end.kind = packet.ReadInt8();
    if (end.kind == gameEnd) {
        // Read only to step over it; without this the level would come from the wrong byte.
        packet.ReadInt8();
        end.level = packet.ReadInt8();
        end.rating = packet.ReadInt8();
        end.silver = packet.ReadInt32();
        end.experience = packet.ReadInt32();
        end.goods = readList(packet, packet.ReadInt8(), CommonGoodsInfo::readShortFrameFirst);
    } else if (end.kind == taskEnd) {
        // The level comes first here, before a byte that the game end has before it.
        end.level = packet.ReadInt8();
        packet.ReadInt8();
        end.silver = packet.ReadInt32();
        end.experience = packet.ReadInt32();
        end.items = packet.ReadString();
        end.nextSilver = packet.ReadInt32();
        end.nextExperience = packet.ReadInt32();
        end.nextItems = packet.ReadString();
    }
    return end;
}

}  // namespace nimbo
