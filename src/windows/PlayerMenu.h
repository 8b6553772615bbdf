#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/TouchPriority.h"
#include "windows/OptionColumn.h"

namespace nimbo {

class SkButton;
class Window;

/// The player that a menu acts on. The menu keeps its own copy, whatever the list it was opened from becomes.
struct MenuPlayer {
    int32_t id = 0;
    std::string name;
};

/// What a window that shows another player offers to do to him.
enum class PlayerAction {
    sheet,     ///< His character sheet, over the window.
    befriend,  ///< Asks him to be a friend.
    whisper,   ///< The whisper window with him, over the window.
    invite,    ///< Invites him to the own team.
};

/// One row of a player menu. Its captions are picture numbers; a pressed caption of 0 is the normal one.
struct PlayerMenuRow {
    PlayerAction action = PlayerAction::sheet;
    int caption = 0;
    int pressedCaption = 0;
    /// A friend request that holds the screen until the server has answered it.
    bool waits = false;
    /// Where the window does the row's action its own way, as the pet rankings show the pet rather than its owner, or
    /// does what only it offers, as the guild's office changes.
    std::function<void(const MenuPlayer&)> instead;
};

/// What a window adds to the row of an action, beside the captions that every window gives it.
struct PlayerRowOptions {
    bool waits = false;
    std::function<void(const MenuPlayer&)> instead;
};
/// The row of that action with the captions that the player menus share: the sheet 1153 (pressed 1154), a friend
/// request 1277, a whisper 1279 and a team invitation 1707 (pressed 1708).
PlayerMenuRow playerRow(PlayerAction action, PlayerRowOptions options = {});

/// What a menu's rows need of the window that opened it: the window, over which the sheet and the whisper open, and
/// their touch priority.
struct PlayerMenuHost {
    Window& window;
    int priority = priority::dialog;
};

/// Does what the row says to the player, over the host.
void actOnPlayer(const PlayerMenuHost& host, const PlayerMenuRow& row, const MenuPlayer& player);
/// Another player's sheet over the window, in place of what was over it; it asks for the player at once.
void showPlayerSheet(Window& window, int32_t playerId, int priority = priority::dialog);

/// The rows of what can be done to a player, as a column centred on a point over the whole screen: it goes once a row
/// is chosen, and at a touch anywhere beside it. Each window gives its own rows, in its own order, and may give the
/// column a look of its own.
class PlayerMenu : public OptionMenu {
public:
    PlayerMenu(PlayerMenuHost host, MenuPlayer player, const std::vector<PlayerMenuRow>& rows, Point centre,
               const ColumnLook& look = {});

    const MenuPlayer& player() const { return player_; }
    /// Moves the column wholly onto the screen, for a menu that stands beside a row near an edge.
    void keepOnScreen();

private:
    MenuPlayer player_;
};

/// The same rows as buttons of that look and touch priority, side by side along a strip of that size, the first at its
/// left end and the last at its right, for a window that shows them among its own controls. Each button is tagged
/// with its row's index.
Node* makePlayerButtons(const PlayerMenuHost& host, const MenuPlayer& player, const std::vector<PlayerMenuRow>& rows,
                        Size strip, const ButtonLook& look, int touchPriority);

}  // namespace nimbo
