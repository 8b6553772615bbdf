#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "social/guild/GuildRecords.h"
#include "social/guild/GuildTab.h"
#include "windows/ServerPagedList.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class GuildList;
class GuildPages;
class SkScrollMenu;
class TabBar;
class WindowFrame;

/// The guild window. A player without a guild sees the list of guilds, may apply to one or found his own; a member
/// sees his guild on five tabs, each a class of its own. Which of the two it shows it reads from the own player's
/// record alone, as it opens, as it is opened again and when the world tells it that the player's guild has changed.
class GameConsortia : public Window, public TabHost<GuildPage, GuildTab> {
public:
    static constexpr Size frameSize{480, 290};
    /// What the window shows: `ForGui`.
    enum class Mode { none = -1, list = 0, ownGuild = 1 };

    GameConsortia();
    ~GameConsortia() override;

    void gameInit() override;
    /// Opened again, it builds its mode anew.
    void reopen(const WindowArguments& arguments) override;
    /// The own guild for a player who has one, else the list.
    static Mode ownMode();
    /// The list of guilds asks for its first page again, when it is shown.
    void askForGuilds();

    Mode ForGui() const { return ForGui_; }
    /// The own-guild tab shown; -1 while the list is shown.
    int GuiType() const { return static_cast<int>(currentTab()); }
    /// The management sub-tab chosen last; -1 before the management page is built.
    int MGuiType() const { return MGuiType_; }
    void setMGuiType(int subTab) { MGuiType_ = subTab; }
    const ConstortiaInfo& Info() const { return Info_; }
    /// Null while the list is not shown.
    GuildList* guildList() const;
    /// Null while the own guild is not shown.
    TabBar* tabBar() const;

    /// The own player's office; none without a guild.
    static std::optional<GuildOffice> ownOffice();
    /// Whether the own player holds that office or a higher one.
    static bool isGetConfPermission(GuildOffice office);

private:
    void showMode(Mode mode);
    void onGetConsoriaAllInfoCallback(const ConstortiaInfo& info);
    void makeConsortiaList();
    void makeConsortiaDetail();
    void onSelectSignKidCallback(int tab);

    Mode ForGui_ = Mode::none;
    int MGuiType_ = -1;
    ConstortiaInfo Info_;

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    /// What the mode shows: the `GuildList`, or the own guild's `GuildPages`.
    Weak<Node> mode_;
};

/// The own guild's side of the window: the column of its tabs and the area where the tab shown draws. It goes whole
/// when the window shows the list instead.
class GuildPages : public Node {
public:
    GuildPages(Size size, std::function<void(int tab)> onSelect);

    TabBar& tabBar() const { return *tabBar_; }
    Node& pageArea() const { return *pageArea_; }

private:
    TabBar* tabBar_ = nullptr;
    Node* pageArea_ = nullptr;
};

}  // namespace nimbo
