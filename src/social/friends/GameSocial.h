#pragma once

#include <memory>
#include <string_view>

#include "social/friends/SocialRecords.h"
#include "windows/Window.h"
#include "windows/WindowTab.h"

namespace nimbo {

class SocialTab;
class TabBar;
class WindowFrame;

/// The player's relations in four tabs: his friends, his team with the players he may invite to it, his enemies, and
/// the players near him. Each tab asks for its list as it is chosen; another player's sheet, a whisper or an option
/// panel opens over the window. The server decides every outcome.
class GameSocial : public Window {
public:
    enum Tabs { friendsTab = 0, teamTab = 1, enemiesTab = 2, nearbyTab = 3 };
    static constexpr int tabCount = 4;

    explicit GameSocial(const WindowArguments& arguments);
    ~GameSocial() override;

    void gameInit() override;
    void touchEnded(const Touch& touch) override;

    Tabs currentTab() const { return static_cast<Tabs>(currentMenuSelect_); }
    /// Null before `gameInit`.
    TabBar* tabs() const { return tabs_; }
    WindowFrame& frame() const { return *frame_; }
    /// Where the tab shown draws.
    Node& content() const { return *content_; }
    /// The tab shown, when it is one of that class.
    template <class T>
    T* tabAs() const {
        return dynamic_cast<T*>(tab_.get());
    }
    // What the tabs open over the window for a player.
    void viewPlayer(int32_t playerId);
    void whisperTo(int32_t playerId, std::string_view name);

private:
    void onSelectSignCallback(int tab);
    void showTab(int tab);

    void onGetFriendListCallBack(const FriendList& list);
    void onGetSocialShieldCallBack(const ShieldChange& change);
    void onGetAddCharmCallBack(const CharmChange& change);
    void onGetSocialOperateCallBack(const RelationOperation& operation);
    void onGetNearbyListCallBack(const NearbyPage& page);
    void onGetTeamKickCallBack() {}
    void onGetTeamChangeLeaderCallBack();
    void onGetTeamMsgCallBack(const TeamView& view);

    int currentMenuSelect_ = friendsTab;
    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* content_ = nullptr;
    std::unique_ptr<SocialTab> tab_;
};

/// One tab of the social window. Made when it is chosen and gone when another is, it builds into the window's content
/// and asks for its data; the window hands it the replies that concern it while it is shown.
class SocialTab : public WindowTab<GameSocial, GameSocial::Tabs> {
public:
    using WindowTab::WindowTab;

protected:
    GameSocial& window() const { return host(); }
};

}  // namespace nimbo
