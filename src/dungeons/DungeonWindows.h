#pragma once

namespace nimbo {

/// The team dungeon lobby, a dungeon's exit panel and its result.
void registerDungeonWindows();

}  // namespace nimbo
