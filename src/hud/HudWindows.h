#pragma once

namespace nimbo {

/// The quest window and dialogues, the world map, the adventure helper, the settings and auto-combat options, and
/// the NPC and dungeon-story dialogues.
void registerHudWindows();

}  // namespace nimbo
