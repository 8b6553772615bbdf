#pragma once

#include "dungeons/challenge/ChallengeRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameChallenge;
class OptionColumn;

/// The choices for one top player beside his row: his sheet, a friendship, a whisper. It keeps its own copy of the
/// player, since the ladder may be sent anew while it is open. A touch outside its buttons closes it.
class GameChallengeExt : public Window {
public:
    enum Option { viewSheet = 0, addFriend = 1, whisper = 2 };

    GameChallengeExt(GameChallenge& ladder, ChallengeRoleInfo player);

    /// Centred on that point of the screen.
    void makeOptionForm(Point at);
    OptionColumn* options() const { return options_; }
    const ChallengeRoleInfo& player() const { return player_; }

private:
    void onSelectBtnCallBack(Option option);

    GameChallenge& ladder_;
    ChallengeRoleInfo player_;
    OptionColumn* options_ = nullptr;
};

}  // namespace nimbo
