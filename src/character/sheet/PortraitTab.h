#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/Singleton.h"
#include "windows/WindowTab.h"

namespace nimbo {

class GamePortrait;

/// The tabs of the character sheet, in the order of its bar.
enum class SheetTab { attributes, equipment, foster, status, titles, achievements };
inline constexpr int sheetTabCount = 6;

/// One tab of the character sheet. Every full reply of the sheet makes each tab forget what its replies brought.
class PortraitTab : public WindowTab<GamePortrait, SheetTab> {
public:
    using WindowTab::WindowTab;

protected:
    GamePortrait& sheet() const { return host(); }
};

/// How the sheet makes its tabs: one maker for each. The sheet's own are there from the start; another feature adds
/// its tab as the game is wired: `PortraitTabs::getInstance().add(SheetTab::achievements, makerOf<AchievementsTab>())`.
/// A tab without a maker can still be chosen, and shows nothing.
class PortraitTabs : public Singleton<PortraitTabs> {
public:
    using Maker = std::function<std::unique_ptr<PortraitTab>(GamePortrait&)>;

    PortraitTabs();

    template <class T>
    static Maker makerOf() {
        return [](GamePortrait& sheet) { return std::make_unique<T>(sheet); };
    }

    void add(SheetTab id, Maker maker) { makers_[static_cast<size_t>(id)] = std::move(maker); }
    const Maker& maker(SheetTab id) const { return makers_[static_cast<size_t>(id)]; }

private:
    std::array<Maker, sheetTabCount> makers_;
};

}  // namespace nimbo
