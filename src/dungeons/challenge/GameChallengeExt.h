#pragma once

#include "dungeons/challenge/ChallengeRecords.h"
#include "windows/PlayerMenu.h"

namespace nimbo {

class GameChallenge;

/// The choices for one top player beside his row: his sheet, a friendship, a whisper. It keeps its own copy of the
/// player, since the ladder may be sent anew while it is open, and stays on the screen whatever row it stands beside.
/// A touch outside its buttons closes it.
class GameChallengeExt : public PlayerMenu {
public:
    enum Option { viewSheet = 0, addFriend = 1, whisper = 2 };

    /// Centred on that point of the screen.
    GameChallengeExt(GameChallenge& ladder, const ChallengeRoleInfo& player, Point at);

    OptionColumn* options() const { return &column(); }
};

}  // namespace nimbo
