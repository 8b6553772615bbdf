/*
 * Builds the rewards window and switches its tabs, and holds the layout helpers that the tabs
 * share. The constructor settles the first tab and creates them all; gameInit then builds the
 * frame, the shared content node and the tab bar, and draws the current tab. A tap on the bar goes
 * through the same switch, which empties the content node before the next tab is chosen. The
 * helpers stack a panel downwards, each returning the lower edge where the next part can start.
 */
#include "rewards/receive/GameRewardRecieve.h"

#include "core/data/GameData.h"
#include "rewards/receive/CheckinTab.h"
#include "rewards/receive/GiftCodeTab.h"
#include "rewards/receive/GrowthFundTab.h"
#include "rewards/receive/LevelGiftsTab.h"
#include "rewards/receive/OfflineExpTab.h"
#include "rewards/receive/VipGiftsTab.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize = tabbedFrame;
constexpr Size contentSize{406, 276};
constexpr Point panelCentre{237, 138};

}  // namespace

// Without its picture the divider takes no room: top comes back unchanged, and the layout goes on
// from there.
float addDivider(Node& node, float top) {
    Sprite* line = getSprite(npic(1062));
    if (!line) return top;
    line->setScale(1.3f, 1);
    node.add(line, {.at = {node.width() / 2, top}, .anchor = anchor::top});
    return top - line->height();
}

// Heights grow upwards, so the lower edge is top less the label's height: top 200 and height 20
// give 180. Without a left edge the label is centred: 100 wide in a node of 300, it starts at 100.
float placeUnder(Node& node, SkLabelExtHTML* label, float top, std::optional<float> left) {
    const float bottom = top - label->height();
    placeCorner(label, {left.value_or((node.width() - label->width()) / 2), bottom});
    return bottom;
}

RichTextStyle rewardText(int size, Rgb colour, float wrap) {
    return {.size = size, .color = colour, .wrap = {wrap, 0}, .priority = priority::window + 2};
}

void addSheet(Node& content) {
    content.add(makePanel(Panel::sheet, sheetSize), {.at = tabPanelSize.center()});
}

// Level 0 stands in while there is no own player.
int ownVipLevel() {
    const GameData& data = GameData::getInstance();
    return data.ownPlayer ? data.ownPlayer->vipLevel : 0;
}

GameRewardRecieve::GameRewardRecieve(const WindowArguments& arguments)
    // A tab that the server does not know shows the first.
    : TabHost(arguments.tab >= 0 && arguments.tab < rewardsTabCount ? static_cast<RewardsTab>(arguments.tab)
                                                                    : RewardsTab::checkin) {
    // The tabs are made here and not when first shown, so that one like CheckinTab, which
    // registers its reply handlers in its constructor, can keep a reply that comes while another
    // is shown.
    addTab(RewardsTab::checkin, std::make_unique<CheckinTab>(*this));
    addTab(RewardsTab::levelGifts, std::make_unique<LevelGiftsTab>(*this));
    addTab(RewardsTab::offlineExp, std::make_unique<OfflineExpTab>(*this));
    addTab(RewardsTab::growthFund, std::make_unique<GrowthFundTab>(*this));
    addTab(RewardsTab::vipGifts, std::make_unique<VipGiftsTab>(*this));
    addTab(RewardsTab::giftCode, std::make_unique<GiftCodeTab>(*this));
    claimTouches(priority::window);
}

GameRewardRecieve::~GameRewardRecieve() = default;

void GameRewardRecieve::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(1933),
                                    .inner = contentSize,
                                    .innerBottom = 7,
                                    .offset = {0, -10},
                                    .onClose = [this] { close(); }});
    auto* holder = frame_->add(make<Node>(), {.at = {frameSize.width / 2, 145}, .anchor = anchor::center, .tag = 2});
    holder->setSize(contentSize);
    holder->add(makePanel(Panel::content, tabPanelSize), {.at = panelCentre});
    holder->add(getSkScale9Tile(npic(1623), {326, 256}), {.at = panelCentre, .anchor = anchor::center});
    // Must be set and sized before the switch at the end of gameInit, which empties this node and
    // has the current tab drawn.
    setContent(holder->add(make<Node>(), {.at = panelCentre, .anchor = anchor::center}));
    content().setSize(tabPanelSize);

    std::vector<Tab> captions;
    // Each tab takes two consecutive caption numbers: tab 0 has 1920 and 1921, tab 3 has 1926 and
    // 1927. The order of RewardsTab therefore has to match the numbering.
    for (int tab = 0; tab < rewardsTabCount; ++tab) captions.emplace_back(1920 + 2 * tab, 1921 + 2 * tab);
    tabBar_ = holder->add(make<TabBar>(TabBarOptions{.captions = captions,
                                                     .look = {.normal = 1900, .selected = 1901},
                                                     .layout = MenuLayout::column,
                                                     .selected = static_cast<int>(currentTab()),
                                                     .onSelect = [this](int tab) { onSelectSignCallback(tab); }}),
                          {.at = {5, 20}, .z = 1});
    switchPanelWithIndex(currentTab());
}

void GameRewardRecieve::onSelectSignCallback(int tab) {
    // The bar hands over a plain number, so it is checked before the cast to RewardsTab.
    if (tab < 0 || tab >= rewardsTabCount) return;
    switchPanelWithIndex(static_cast<RewardsTab>(tab));
}

void GameRewardRecieve::switchPanelWithIndex(RewardsTab tab) {
    // A tab adds its nodes without clearing older ones, so the last tab's must go first or both
    // would show together.
    content().removeChildren();
    choose(tab);
}

}  // namespace nimbo
