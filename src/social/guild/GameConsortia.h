#pragma once

#include <optional>
#include <vector>

#include "social/guild/GuildRecords.h"
#include "social/guild/GuildTab.h"
#include "windows/ServerPagedList.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class GuildList;
class SkScrollMenu;
class TabBar;
class WindowFrame;

/// The guild window. A player without a guild sees the list of guilds, may apply to one or found his own; a member
/// sees his guild on five tabs, each a class of its own. The window turns from one to the other when the world tells
/// it that the player's guild has changed.
class GameConsortia : public Window, public TabHost<GuildPage, GuildTab> {
public:
    static constexpr Size frameSize{480, 290};
    /// What the window shows: `ForGui`.
    enum class Mode { none = -1, list = 0, ownGuild = 1 };

    /// `arguments.tab` is the mode to open in: 0 the list, 1 the own guild.
    explicit GameConsortia(const WindowArguments& arguments = {});
    ~GameConsortia() override;

    void gameInit() override;
    /// Opened again, it shows the mode that the new opening names.
    void reopen(const WindowArguments& arguments) override;
    /// Builds the mode anew, as a change of guild does.
    void showMode(Mode mode);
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
    GuildList* guildList() const { return list_; }
    /// Null while the own guild is not shown.
    TabBar* tabBar() const { return tabBar_; }

    /// The own office code: 1 chair to 4 member, 0 without a guild.
    static int ownOffice();
    /// Whether the own player holds that office or a higher one, by the own player's codes.
    static bool isGetConfPermission(int office);

private:
    void onGetConsoriaAllInfoCallback(const ConstortiaInfo& info);
    void makeConsortiaList();
    void makeConsortiaDetail();
    void onSelectSignKidCallback(int tab);

    Mode opening_ = Mode::list;
    Mode ForGui_ = Mode::none;
    int MGuiType_ = -1;
    ConstortiaInfo Info_;

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    GuildList* list_ = nullptr;
    TabBar* tabBar_ = nullptr;
};

}  // namespace nimbo
