#pragma once

#include "platform/Singleton.h"
#include "windows/WindowTab.h"

namespace nimbo {

class GamePortrait;

/// The tabs of the character sheet, in the order of its bar.
enum class SheetTab { attributes, equipment, foster, status, titles, achievements };
inline constexpr int sheetTabCount = 6;

/// One tab of the character sheet. Every full reply of the sheet makes each tab let go of what it holds.
class PortraitTab : public WindowTab<GamePortrait, SheetTab> {
public:
    using WindowTab::WindowTab;

protected:
    GamePortrait& sheet() const { return host(); }
};

/// How the sheet makes its tabs. The sheet's own are there from the start; another feature adds its tab as the game
/// is wired: `PortraitTabs::getInstance().add(SheetTab::achievements, [](GamePortrait& s) { ... })`.
class PortraitTabs : public Singleton<PortraitTabs>,
                     public TabMakers<PortraitTab, GamePortrait, SheetTab, sheetTabCount> {
public:
    PortraitTabs();
};

}  // namespace nimbo
