/*
 * Builds one leave request, sent at once or returned as a command string; both forms must carry
 * the same arguments.
 */
#include "dungeons/LeaveDungeon.h"

#include "core/requests/GameApp.h"
#include "core/requests/UiCommand.h"
#include "core/wire/MessageIds.h"

namespace nimbo {

void leaveDungeon(LeaveFrom from) {
    GameApp::sendCommand(msg::leaveDungeon, static_cast<int8_t>(from), 0);
}

std::string leaveDungeonCommand(LeaveFrom from) {
    return uiCommand(msg::leaveDungeon, static_cast<int8_t>(from), 0);
}

}  // namespace nimbo
