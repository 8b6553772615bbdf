#pragma once

#include "windows/PlayerMenu.h"

namespace nimbo {

class GameSocial;

/// What can be done to a player of a list, on a small panel over the social window. It keeps its own copy of the
/// player, whatever the list becomes meanwhile; a choice, or a touch anywhere else, closes it.
class GameSocialExt : public PlayerMenu {
public:
    /// The nearby tab's four: look at his sheet, ask him to be a friend, whisper to him, invite him to the team.
    static GameSocialExt* makeOptionForm(GameSocial& window, MenuPlayer player, Point at);
    /// The team tab's two: his sheet, and a friend request that holds the screen until it is answered.
    static GameSocialExt* makeTeamOptionForm(GameSocial& window, MenuPlayer player, Point at);

    /// Centres the options on `at`, a point of the window.
    GameSocialExt(GameSocial& window, MenuPlayer player, const std::vector<PlayerMenuRow>& rows, Point at);
};

}  // namespace nimbo
