#pragma once

#include "world/actors/GameAction.h"

namespace nimbo {

/// A non-player character, with its name and the mark of its quests.
class GameNpc : public GameAction {
public:
    static constexpr int noMark = -1;

    GameNpc(std::string_view model, std::string_view prefix, std::string_view name, Size npcSize, int32_t assMapID,
            int states);

    /// A state without pictures shows no mark.
    void updateNpcStatus(int newStates);

    int npcID = 0;
    int npcLevel = 0;
    int aniID = 0;
    Size npcSize;
    int32_t assMapID = 0;
    int states = noMark;
};

}  // namespace nimbo
