#pragma once

namespace nimbo {

/// Tells the lower layers about the higher ones: the scenes by number, the listeners, the windows by tag. Called once
/// for each engine, before the first scene is built; it shows nothing and sends nothing.
void wireGame();

}  // namespace nimbo
