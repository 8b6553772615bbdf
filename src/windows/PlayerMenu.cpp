/*
 * Turns rows that name an action into a pop-up column or a strip of buttons, and carries the
 * chosen action out on a player. Both forms end in actOnPlayer(), which prefers a row's own
 * handler, then opens something over the host window or sends a request. Sheet and whisper come
 * through the feature seams and do nothing where those are empty. The host holds its window by
 * reference, so the window must outlive the controls.
 */
#include "windows/PlayerMenu.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/CaptionedButton.h"
#include "windows/FeatureSeams.h"
#include "windows/Window.h"

namespace nimbo {
namespace {

int pressedOf(const PlayerMenuRow& row) {
    return row.pressedCaption != 0 ? row.pressedCaption : row.caption;
}

}  // namespace

PlayerMenuRow playerRow(PlayerAction action, PlayerRowOptions options) {
    struct Captions {
        int normal, pressed;
    };
    // By `PlayerAction`.
    static constexpr Captions captions[] = {{1153, 1154}, {1277, 0}, {1279, 0}, {1707, 1708}};
    // The table is indexed by the enum's value, so a new action needs its pair at the same
    // position.
    const Captions& shared = captions[static_cast<size_t>(action)];
    return {.action = action,
            .caption = shared.normal,
            .pressedCaption = shared.pressed,
            .waits = options.waits,
            .instead = std::move(options.instead)};
}

void showPlayerSheet(Window& window, int32_t playerId, int priority) {
    if (const auto& sheet = featureSeams().otherPlayerSheet) window.putOver(sheet(playerId, priority));
}

void actOnPlayer(const PlayerMenuHost& host, const PlayerMenuRow& row, const MenuPlayer& player) {
    // A row's own handler replaces the action altogether, and then waits has no effect either.
    if (row.instead) return row.instead(player);
    switch (row.action) {
        case PlayerAction::sheet: return showPlayerSheet(host.window, player.id, host.priority);
        case PlayerAction::befriend:
            // Only a friend request looks at waits; both ways send the same arguments.
            if (row.waits)
                return askAndWait(msg::relationOperate, &GameApp::send_Social_RelationOperate, 0, 0, player.id);
            return GameApp::send_Social_RelationOperate(0, 0, player.id);
        case PlayerAction::whisper:
            if (const auto& whisper = featureSeams().openWhisper)
                whisper(host.window, player.id, player.name, host.priority);
            return;
        case PlayerAction::invite: GameApp::sendCommand(msg::teamInvitePlayer, 0, player.id); return;
    }
}

namespace {

// Host and row are copied into each action, but the player is held by reference and must outlive
// the options. Nothing here may read the player: PlayerMenu passes its own member before that
// member is constructed.
std::vector<ColumnOption> optionsOf(const PlayerMenuHost& host, const std::vector<PlayerMenuRow>& rows,
                                    const MenuPlayer& player) {
    std::vector<ColumnOption> options;
    for (const PlayerMenuRow& row : rows) {
        options.push_back({row.caption, pressedOf(row), [host, row, &player] { actOnPlayer(host, row, player); }});
    }
    return options;
}

}  // namespace

// The rows act on the menu's own copy of the player, which is made just after them and lives as long as they do.
PlayerMenu::PlayerMenu(PlayerMenuHost host, MenuPlayer player, const std::vector<PlayerMenuRow>& rows, Point centre,
                       const ColumnLook& look)
    : OptionMenu(optionsOf(host, rows, player_), centre, look), player_(std::move(player)) {}

void PlayerMenu::keepOnScreen() {
    OptionColumn& shown = column();
    const Size screen = windowSize(), own = shown.size();
    const Point corner = shown.position();
    // On a screen 480 wide, a column 100 wide has its left edge held between 0 and 380. std::clamp
    // needs its bounds in order, so the column must be no larger than the screen.
    shown.setPosition(
        {std::clamp(corner.x, 0.f, screen.width - own.width), std::clamp(corner.y, 0.f, screen.height - own.height)});
}

Node* makePlayerButtons(const PlayerMenuHost& host, const MenuPlayer& player, const std::vector<PlayerMenuRow>& rows,
                        Size strip, const ButtonLook& look, int touchPriority) {
    auto* buttons = make<Node>();
    buttons->setSize(strip);
    const int last = static_cast<int>(rows.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        const PlayerMenuRow& row = rows[static_cast<size_t>(index)];
        // A pressed caption of 0 is passed on as an empty name here, where the column repeats the
        // normal picture. The action holds its own copy of the player, as the strip keeps none.
        SkButton* button = makeCaptionedButton(
            look, {.normal = npic(row.caption), .pressed = row.pressedCaption != 0 ? npic(row.pressedCaption) : ""},
            [host, row, player] { actOnPlayer(host, row, player); }, touchPriority);
        const float half = button->width() / 2;
        // Inner buttons are centred at equal fractions of the strip: for 4 rows on 300 points, at
        // 100 and 200, with the outer two flush with the ends. A single row takes the first case,
        // so last is never 0 in the division.
        const float x = index == 0      ? half
                        : index == last ? strip.width - half
                                        : strip.width * static_cast<float>(index) / static_cast<float>(last);
        buttons->add(button, {.at = {x, strip.height / 2}, .tag = index});
    }
    return buttons;
}

}  // namespace nimbo
