#pragma once

namespace nimbo {

/// Hands every lesson whose windows the game has to the tutorial manager.
void registerLessons();

}  // namespace nimbo
