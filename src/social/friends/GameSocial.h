#pragma once

#include <set>
#include <string_view>

#include "social/friends/SocialRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"
#include "windows/WindowTab.h"

namespace nimbo {

class SocialTab;
class TabBar;
class WindowFrame;

/// The social window's tabs, in the order of its bar; the numbers are those that its openers pass.
struct SocialTabs {
    enum Id { friendsTab = 0, teamTab = 1, enemiesTab = 2, nearbyTab = 3 };
};

/// The player's relations in four tabs: his friends, his team with the players he may invite to it, his enemies, and
/// the players near him. Each tab asks for its list as it is chosen; another player's sheet, a whisper or an option
/// panel opens over the window. The server decides every outcome. A tab is made as it is chosen and gone when another
/// is.
class GameSocial : public Window, public TabHost<SocialTabs::Id, SocialTab> {
public:
    using Tabs = SocialTabs::Id;
    using enum SocialTabs::Id;
    static constexpr int tabCount = 4;

    explicit GameSocial(const WindowArguments& arguments);
    ~GameSocial() override;

    void gameInit() override;
    void touchEnded(const Touch& touch) override;

    /// Null before `gameInit`.
    TabBar* tabs() const { return tabs_; }
    WindowFrame& frame() const { return *frame_; }
    // What the tabs open over the window for a player.
    void viewPlayer(int32_t playerId);
    void whisperTo(int32_t playerId, std::string_view name);
    /// By the friends list that the window has shown last; nobody before it.
    bool isFriend(int32_t playerId) const { return friendIds_.contains(playerId); }
    /// The friends tab has shown that list, which what the window's menus offer follows.
    void rememberFriends(const FriendList& list);
    /// A list of relations has come: the tutorial may point at the nearby tab.
    void offerNearbyTab();

private:
    void onSelectSignCallback(int tab);
    void showTab(int tab);

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    std::set<int32_t> friendIds_;
};

/// One tab of the social window. Made when it is chosen and gone when another is, it builds into the window's content,
/// asks for its data and hears its own replies, which go with it.
class SocialTab : public WindowTab<GameSocial, GameSocial::Tabs> {
public:
    using WindowTab::WindowTab;

protected:
    GameSocial& window() const { return host(); }
};

}  // namespace nimbo
