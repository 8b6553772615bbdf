/*
 * Hosts the four social tabs in one window and carries what they share. The constructor registers
 * how each tab is made, and `gameInit` then builds the frame, the bar and the content node that
 * the tabs build into. A switch of tabs empties that node first and then turns the host to the
 * next tab. The ends of touches are passed on to the nearby tab, and the friends' ids are kept
 * here for the option menus to ask about.
 */
#include "social/friends/GameSocial.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/input/Touch.h"
#include "engine/scene/Stage.h"
#include "hud/guide/GameGuideManage.h"
#include "social/chat/GamePrivateChat.h"
#include "social/friends/NearbyTab.h"
#include "social/friends/RelationsTab.h"
#include "social/friends/SocialRecords.h"
#include "social/friends/TeamTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/FeatureSeams.h"
#include "windows/PlayerMenu.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize = wideFrame;
constexpr Size contentSize{466, 256};
constexpr float contentBottom = 7;
constexpr float tabInset = 14;
constexpr int closeSlot = 33, nearbyTabSlot = 31;

}  // namespace

// A tab number out of range is pulled to the nearest one: 7 opens tab 3, and -1 opens tab 0.
GameSocial::GameSocial(const WindowArguments& arguments)
    : TabHost(static_cast<Tabs>(std::clamp(arguments.tab, 0, tabCount - 1))) {
    // Only the makers are registered here. A tab may build into the content as it is constructed,
    // and there is no content before `gameInit`.
    addTab(friendsTab, [this] { return std::make_unique<RelationsTab>(*this, RelationsTab::Kind::friends); });
    addTab(teamTab, [this] { return std::make_unique<TeamTab>(*this); });
    addTab(enemiesTab, [this] { return std::make_unique<RelationsTab>(*this, RelationsTab::Kind::enemies); });
    addTab(nearbyTab, [this] { return std::make_unique<NearbyTab>(*this); });
    // The window hears the end of every touch, which opens the nearby players' options where the finger lifts.
    claimTouches(priority::window);
}

GameSocial::~GameSocial() = default;

void GameSocial::gameInit() {
    addVeil();
    frame_ = addWindowFrame(
        *this,
        {.size = frameSize, .title = npic(1497), .inner = contentSize, .innerBottom = contentBottom, .onClose = [this] {
             close();
         }});
    guide().mark({closeSlot}, guideBox(frame_->closeButton()));

    std::vector<Tab> captions;
    // Each tab has three picture numbers in a row: tab 2 uses 1507, 1508 and 1506, in the order
    // that the caption takes them.
    for (int tab = 0; tab < tabCount; ++tab) captions.push_back({1501 + 3 * tab, 1502 + 3 * tab, 1500 + 3 * tab});
    tabs_ = addTabBar(*frame_, {.captions = captions,
                                .at = Point{tabInset, frameSize.height - tabInset},
                                .selected = currentTab(),
                                .onSelect = [this](int tab) { onSelectSignCallback(tab); }});
    setContent(frame_->add(make<Node>(),
                           {.at = {(frameSize.width - contentSize.width) / 2, contentBottom}, .z = 1, .tag = 3}));
    content().setSize(contentSize);

    // The opener has asked for the friends already.
    if (currentTab() == friendsTab) return showTab(friendsTab);
    // The other tabs open the same way as by a choice on the bar.
    onSelectSignCallback(currentTab());
}

void GameSocial::onSelectSignCallback(int tab) {
    // Emptied before the switch, because the new tab builds into this same node while it is being
    // made; clearing it afterwards would remove the new tab's own nodes.
    content().removeChildren();
    choose(static_cast<Tabs>(tab));
}

void GameSocial::showTab(int tab) {
    content().removeChildren();
    turnTo(static_cast<Tabs>(tab));
}

void GameSocial::touchEnded(const Touch& touch) {
    Window::touchEnded(touch);
    // Converted to the window's own points, since the place for the options is measured against
    // the window's size.
    if (auto* nearby = tabAs<NearbyTab>()) nearby->touchEnded(toLocal(touch.location));
}

// Over the window.

void GameSocial::viewPlayer(int32_t playerId) {
    showPlayerSheet(*this, playerId);
}

void GameSocial::whisperTo(int32_t playerId, std::string_view name) {
    openPrivateChat(*this, playerId, name, priority::dialog);
}

void GameSocial::rememberFriends(const FriendList& list) {
    // The set is replaced whole, so a player who has left the list stops counting as a friend.
    // Menus ask `isFriend` while they are made, so one already open keeps its rows.
    friendIds_.clear();
    for (const RelationList& each : list.relations) friendIds_.insert(each.playerId);
}

void GameSocial::offerNearbyTab() {
    const Rect bar = guideBox(tabs_);
    // The nearby tab is the last of four, so its box is the bar's last quarter: a bar from x 20
    // that is 400 wide gives a box from 320 that is 100 wide. A change in the number or the order
    // of the tabs must be followed here.
    guide().offer({6, 3}, nearbyTabSlot,
                  {{bar.origin.x + bar.size.width * 3 / 4, bar.origin.y}, {bar.size.width / 4, bar.size.height}});
}

}  // namespace nimbo
