#pragma once

#include <cstdint>
#include <type_traits>

#include "core/requests/GameApp.h"
#include "widgets/popup/GameGc.h"

namespace nimbo {

/// Sends a request by its builder, then holds the screen until the reply `awaited`:
/// `askAndWait(msg::guildList, &GameApp::send_Conf_List, page, 0)`. The arguments convert as in a call of the builder
/// itself. Of a builder with two forms, name the one meant by its parameters:
/// `askAndWait<int32_t>(msg::playerAttributes, &GameApp::send_Check_Player_Att, playerId)`.
template <class... Params>
void askAndWait(int awaited, void (*request)(Params...), std::type_identity_t<Params>... arguments) {
    request(arguments...);
    GameGc::show(awaited);
}

/// Sends a UI command, and holds the screen until the reply of the same id: `askAndWait(msg::teamJoin, leaderId)`.
/// A command refused for what the player typed goes nowhere, and leaves the screen free.
template <class... Args>
requires(!(std::is_function_v<std::remove_pointer_t<Args>> || ...)) void askAndWait(int16_t command,
                                                                                    const Args&... arguments) {
    if (GameApp::sendCommand(command, arguments...)) GameGc::show(command);
}

}  // namespace nimbo
