#pragma once

namespace nimbo {

/// The team dungeon lobby, a dungeon's exit panel and its result, the arenas, and the panels of the event maps.
void registerDungeonWindows();

}  // namespace nimbo
