#pragma once

#include "windows/WindowTab.h"

namespace nimbo {

class GameConsortia;

/// The own guild's tabs, in the order of its column: `GuiType`. None is shown while the window lists the guilds.
enum class GuildPage { none = -1, information, affairs, members, management, notOpen };
inline constexpr int guildPageCount = 5;

/// One tab of the own guild. Chosen, it builds its page and asks for its data; its replies store what they bring and
/// draw it while the tab is the one shown.
class GuildTab : public WindowTab<GameConsortia, GuildPage> {
public:
    using WindowTab::WindowTab;

    /// The own guild's record has come again.
    virtual void infoChanged() {}
};

}  // namespace nimbo
