#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Singleton.h"

namespace nimbo {

class BuffPacket;
class GamePortrait;
class Node;

/// The tabs of the character sheet, in the order of its bar.
enum class SheetTab { attributes, equipment, foster, status, titles, achievements };
inline constexpr int sheetTabCount = 6;

/// One tab of the character sheet. Chosen, it asks for its data; its replies store what they bring and, while it is
/// the tab shown, draw it into the sheet's content. A tab listens for its replies from its constructor on.
class PortraitTab {
public:
    PortraitTab(GamePortrait& sheet, SheetTab tab) : sheet_(sheet), tab_(tab) {}
    virtual ~PortraitTab() = default;
    PortraitTab(const PortraitTab&) = delete;
    PortraitTab& operator=(const PortraitTab&) = delete;

    /// The tab has been chosen: ask the server for what it shows.
    virtual void request() = 0;
    /// Let go of what the replies brought; every full reply of the sheet makes each tab do so first.
    virtual void clear() {}

protected:
    GamePortrait& sheet() const { return sheet_; }
    bool shown() const;
    /// The node that the tab shown draws into; emptied by whoever draws.
    Node& content() const;
    /// Handles that reply while the sheet is on stage; the wait overlay for it goes first.
    void onReply(int16_t messageId, std::function<void(BuffPacket&)> handler);

private:
    GamePortrait& sheet_;
    SheetTab tab_;
};

/// Makes one tab for a sheet.
using PortraitTabMaker = std::function<std::unique_ptr<PortraitTab>(GamePortrait&)>;

/// How the sheet makes its tabs. The sheet's own are there from the start; another feature adds its tab as the game
/// is wired: `PortraitTabs::getInstance().add(SheetTab::achievements, [](GamePortrait& s) { ... })`. A tab without a
/// maker can still be chosen, and shows nothing.
class PortraitTabs : public Singleton<PortraitTabs> {
public:
    PortraitTabs();

    void add(SheetTab tab, PortraitTabMaker maker);
    const PortraitTabMaker& maker(SheetTab tab) const { return makers_[static_cast<int>(tab)]; }

private:
    std::array<PortraitTabMaker, sheetTabCount> makers_;
};

}  // namespace nimbo
