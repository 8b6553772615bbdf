#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// One line of a dungeon's story.
struct DialogueInfo {
    std::string name;
    int16_t portrait = 0;  ///< -1 is the own player.
    std::string text;
};

/// A dungeon's story: its kind, and the lines to tell.
struct DungeonStory {
    int8_t type = 0;
    std::vector<DialogueInfo> lines;

    static DungeonStory read(BuffPacket& packet);
};

}  // namespace nimbo
