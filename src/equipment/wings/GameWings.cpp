/*
 * Holds the frame, the figure and the tab bar of the wings window, and passes events on to its two
 * tabs. The constructor registers the tabs and the reply handler; gameInit then builds the nodes,
 * and the content node must have its size before a tab draws into it. Choosing a tab clears that
 * node, puts the worn wings back on the figure and hands over to the tab. A put-on request may
 * come from either tab, but its reply arrives here and goes to both.
 */
#include "equipment/wings/GameWings.h"

#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "equipment/wings/MetamorphosisTab.h"
#include "equipment/wings/StrengtheningTab.h"
#include "equipment/wings/WingsRecords.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "windows/Asking.h"
#include "windows/AvatarPreview.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

// Comes to 468 by 258.
constexpr Size innerSize{GameWings::frameSize.width - 12, GameWings::frameSize.height - 42};
constexpr float previewWidth = 176;
constexpr float figureFeet = 60, figureScale = 2;
constexpr int previewBackdrop = 5276;
/// The tabs show the locked look when not chosen.
constexpr TabLook wingsTabLook{.normal = 1046, .selected = 1044};

/// The window's panel, and what lies in it.
constexpr int panelTag = 2;
enum PanelTag { tabBarTag = 1, previewTag = 2, contentTag = 3 };

// Reads the own player anew at each call, so a caller gets the parts worn at that moment. Without
// an own player the look is the default one.
AvatarLook ownLook() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? AvatarLook::of(*own) : AvatarLook{};
}

}  // namespace

GameWings::GameWings(const WindowArguments&) : TabHost(WingsTabId::strengthening) {
    addTab(WingsTabId::strengthening, std::make_unique<StrengtheningTab>(*this));
    addTab(WingsTabId::metamorphosis, std::make_unique<MetamorphosisTab>(*this));
    makeModal(priority::window);
    // The window takes this reply for both tabs, as each keeps its own record of what is worn.
    onReply(msg::wingsSunReal, &GameWings::onGetWingsSunRealOprCallBack);
}

GameWings::~GameWings() = default;

void GameWings::gameInit() {
    const Size screen = windowSize();
    setSize(screen);
    frame_ = addWindowFrame(
        *this,
        {.size = frameSize, .title = npic(5370), .inner = innerSize, .innerBottom = 6, .onClose = [this] { close(); }});
    frame_->setTag(panelTag);
    // A frame as tall as the game's screen keeps its title plate below the screen's top.
    standInMiddle(*frame_);

    // The bar reports a tab by its index, which is cast to WingsTabId, so the captions must stand
    // in the order of that enum's values.
    tabBar_ = addTabBar(*frame_, {.captions = {Tab(5295, 5297), Tab(5292, 5294)},
                                  .look = wingsTabLook,
                                  .length = 160,
                                  .at = Point{10, frameSize.height - 14},
                                  .onSelect = [this](int tab) { onSelectSignAsParcelCallback(tab); }});
    tabBar_->setTag(tabBarTag);

    auto* panel = frame_->add(make<Node>(), {.at = {9, 9}, .z = 2, .tag = previewTag});
    panel->setSize({previewWidth, frameSize.height - 48 - 6});
    makeRoleShowForm(*panel);

    // The corner is at 480 - 9 - 283 = 188. The figure's panel ends at 9 + 176 = 185, which leaves
    // 3 points between them.
    const Point contentCorner{frameSize.width - 9 - contentSize.width, 9};
    frame_->add(getSkScale9Tile(npic(1053), contentSize), {.at = contentCorner, .z = 1});
    setContent(frame_->add(make<Node>(), {.at = contentCorner, .z = 3, .tag = contentTag}));
    // The metamorphosis tab measures its list from this size, so it must be set before a form is
    // built.
    content().setSize(contentSize);

    // The opener asks for the list.
    if (auto* strengthening = tabAs<StrengtheningTab>(WingsTabId::strengthening)) {
        strengthening->makeCommonIntensifyForm();
    }
}

void GameWings::makeRoleShowForm(Node& panel) {
    const Size size = panel.size();
    panel.add(getSkScale9Tile(npic(1053), size), {.z = -1});
    addCentered(&panel, getSprite(npic(previewBackdrop)));
    // The preview is lowered by its own feetHeight, so that the feet stand 60 points above the
    // panel's bottom, clear of the button's lower edge at 8.
    preview_ =
        panel.add(make<AvatarPreview>(ownLook(), Size{size.width, size.height}, figureScale, AvatarPreview::Glow::none),
                  {.at = {0, figureFeet - AvatarPreview::feetHeight}, .z = 1, .tag = 1});
    useButton_ = makeCaptionedButton(ButtonLook{.normal = 5290, .pressed = 5291}, ButtonCaptions::pair(5285),
                                     [this] { onUseMetamorphoseButtonCallback(); });
    panel.add(useButton_, {.at = {size.width / 2, 8 + useButton_->height() / 2}, .z = 2, .tag = 2});
}

void GameWings::onSelectSignAsParcelCallback(int tab) {
    // Checked before the cast, so that no index without a tab becomes a WingsTabId.
    if (tab < 0 || tab >= wingsTabCount) return;
    content().removeChildren();
    const auto chosen = static_cast<WingsTabId>(tab);
    // A row of the other list is no row of this one.
    curIndex = -1;
    useButton_->setVisible(chosen == WingsTabId::strengthening);
    // Drops wings that were only tried on in the tab being left.
    showWings(ownLook().parts[AvatarLook::wings]);
    // Comes last: the tab then finds an empty content node, and what it sets on the figure or in
    // curIndex is not overwritten by the resets above.
    choose(chosen);
}

void GameWings::showWings(int32_t wingsId) {
    // A preview without a figure is left as it is.
    if (GameAction* figure = preview_->figure()) figure->setAvatar(wingsId, AvatarPart::wings);
}

void GameWings::showWornWings() {
    // Goes by the player's data and not by the lists of the tabs, so it also works before a list
    // has come.
    showWings(ownLook().parts[AvatarLook::wings]);
}

int GameWings::shownWings() const {
    const GameAction* figure = preview_->figure();
    // 0 stands for no figure here.
    return figure ? figure->avatar(AvatarPart::wings) : 0;
}

void GameWings::onUseMetamorphoseButtonCallback() {
    if (currentTab() != WingsTabId::strengthening) return;
    auto* strengthening = tabAs<StrengtheningTab>(WingsTabId::strengthening);
    // With no wings chosen nothing is asked. The last argument is 0 from this button and 1 from
    // the rows of the metamorphosis tab; the figure and lists change only with the reply.
    if (const WingsInfo* wings = strengthening ? strengthening->chosen() : nullptr) {
        askAndWait(msg::wingsSunReal, 0, wings->id, 0);
    }
}

// Both tabs are told whichever is open, so the hidden one doesn't keep an outdated state. curIndex
// names the row pressed in the metamorphosis list, or is -1 when the tab has changed since.
void GameWings::onGetWingsSunRealOprCallBack(const WingsPutOn& putOn) {
    if (auto* strengthening = tabAs<StrengtheningTab>(WingsTabId::strengthening)) {
        strengthening->wingsPutOn(putOn.wingsId);
    }
    if (auto* metamorphosis = tabAs<MetamorphosisTab>(WingsTabId::metamorphosis)) {
        metamorphosis->wingsPutOn(putOn.wingsId, curIndex);
    }
}

void GameWings::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

}  // namespace nimbo
