/*
 * Decodes a dungeon story in wire order: an 8-bit type, an 8-bit line count, then per line a name,
 * a 16-bit portrait and a text.
 */
#include "hud/dialogue/DialogueRecords.h"

#include "core/wire/BuffPacket.h"

namespace nimbo {
namespace {

DialogueInfo readLine(BuffPacket& packet) {
    DialogueInfo line;
    line.name = packet.ReadString();
    line.portrait = packet.ReadInt16();
    line.text = packet.ReadString();
    return line;
}

}  // namespace

DungeonStory DungeonStory::read(BuffPacket& packet) {
    DungeonStory story{.type = packet.ReadInt8()};
    story.lines = readList(packet, packet.ReadInt8(), readLine);
    return story;
}

}  // namespace nimbo
