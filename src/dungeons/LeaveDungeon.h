#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

/// Who asks to be taken off a dungeon's map; the server sees which.
enum class LeaveFrom : int8_t { exitPanel = 0, eventEnd = 1 };

/// Asks the server to take the player off the dungeon's map, back where he came from. The map switch that follows
/// takes the dungeon's panels down.
void leaveDungeon(LeaveFrom from);
/// The same request, for a pop-up's button to send.
std::string leaveDungeonCommand(LeaveFrom from);

}  // namespace nimbo
