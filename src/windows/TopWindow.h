#pragma once

namespace nimbo {

class WorldWindow;

/// The open window that is drawn over every other, where a dialog goes that its asker may not cover; null while none
/// is open. A window opened later over the asker would otherwise hide the dialog and take its touches.
WorldWindow* topWindow();

}  // namespace nimbo
