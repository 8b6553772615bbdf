#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/OptionColumn.h"

namespace nimbo {

class GameSocial;

/// What can be done to a player of a list, on a small panel over the social window. It keeps its own copy of the
/// player, whatever the list becomes meanwhile; a choice, or a touch anywhere else, closes it.
class GameSocialExt : public OptionMenu {
public:
    /// The player that the panel was opened for.
    struct Player {
        int32_t id = 0;
        std::string name;
    };

    /// The nearby tab's four: look at his sheet, ask him to be a friend, whisper to him, invite him to the team.
    static GameSocialExt* makeOptionForm(GameSocial& window, Player player, Point at);
    /// The team tab's two: his sheet, and a friend request that holds the screen until it is answered.
    static GameSocialExt* makeTeamOptionForm(GameSocial& window, Player player, Point at);

    /// Centres the options on `at`, a point of the window.
    GameSocialExt(Player player, std::vector<ColumnOption> options, Point at);

    const Player& player() const { return player_; }

private:
    Player player_;
};

}  // namespace nimbo
