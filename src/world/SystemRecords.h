#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// A countdown that the server starts.
struct MemberOfCDMessage {
    int8_t kind = 0;
    int16_t value = 0;
    int32_t seconds = -1;

    static MemberOfCDMessage read(BuffPacket& packet);
};

/// One line of the quest lists that the HUD's quest panel shows.
struct MemberOfMission {
    int32_t missionId = -1;
    int8_t acceptType = -1;
    int8_t listKind = 0;
    std::string text;
};

/// By list kind: 0, 1 and 4.
using MissionLists = std::map<int8_t, std::vector<MemberOfMission>>;

/// What an NPC says, and what the player may answer.
struct GameDialogueData {
    struct Option {
        std::string text;
        std::string command;  ///< A command string, sent when the option is chosen.
        int16_t value = 0;
        int8_t kind = 0;

        static Option read(BuffPacket& packet);
    };

    int16_t npcId = 0;
    std::string name;
    int8_t kind = 0;
    std::string body;  ///< Mark-up.
    std::vector<Option> options;

    static GameDialogueData read(BuffPacket& packet);
};

/// The server starts a lesson: its number, and the number that the lesson sends back with its steps.
struct GuideStart {
    int16_t guideId = 0;
    int16_t echo = 0;

    static GuideStart read(BuffPacket& packet);
};

}  // namespace nimbo
