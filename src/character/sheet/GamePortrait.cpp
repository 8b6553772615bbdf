/*
 * Ties the sheet's tabs to one frame, one content node and the server's messages. Turning to a tab
 * goes through one callback, which settles the bag and then hands over to the tab host; full
 * replies clear and refill the shared records before the content is drawn from them. Smaller
 * messages, such as a new PK mode or an item put on, patch the records and then the panel on show.
 * The handlers are registered in the constructor while frame and content come with gameInit, so
 * the panel lookups first check that the content is built.
 */
#include "character/sheet/GamePortrait.h"

#include "character/sheet/AttributePanel.h"
#include "character/sheet/FosterTab.h"
#include "character/sheet/GamePortraitExt.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// The server's own word when the character's attributes change while the sheet is open.

enum ContentChild { leftPanelTag, rightPanelTag };
constexpr float panelMargin = 11;
// Counts the modes a player can choose, 0 for peace to 4 for justice; the two negative ones are
// left out of the cycle.
constexpr int modeCount = 5;

/// Normal, selected and disabled captions, and the level that opens the tab.
constexpr std::array<Tab, sheetTabCount> tabRows{{
    {1023, 1012, 1001},
    {1024, 1013, 1002},
    {1025, 1014, 1003, 14},
    {1026, 1015, 1004},
    {1028, 1017, 1006},
    {1954, 1952, 1953},
}};

/// Which tab each lesson waits for on the sheet, and where it wants its box.
struct TabHook {
    GuideStep step;
    SheetTab tab;
    int slot;
};
// The order matters, since the search stops at the first lesson that the guide accepts.
constexpr std::array<TabHook, 5> tabHooks{{
    {{2, 3}, SheetTab::equipment, 5},
    {{4, 3}, SheetTab::equipment, 18},
    {{7, 3}, SheetTab::foster, 35},
    {{21, 3}, SheetTab::equipment, 99},
    {{24, 3}, SheetTab::titles, 110},
}};

}  // namespace

// The rows are indexed by the tab's number, so they must stay in the order of SheetTab. Training,
// the third row, opens at level 14.
int minimumLevel(SheetTab tab) {
    return tabRows[static_cast<int>(tab)].openingLevel;
}

// A tab number outside the range, such as -1, falls back to the attributes.
GamePortrait::GamePortrait(const WindowArguments& arguments)
    : TabHost(arguments.tab >= 0 && arguments.tab < sheetTabCount ? static_cast<SheetTab>(arguments.tab)
                                                                  : SheetTab::attributes) {
    claimTouches(priority::window);
    buildTabs();
    onReply(msg::pkStatus, &GamePortrait::onGetPkStatusCallBack);
    onReply(msg::attributesChanged, &GamePortrait::onGetPlayerAttModifyCallBack);
    // Items also move in places other than the equipment, and their slot numbers mean nothing to
    // the cases here, so the place is checked first.
    listen(worldEvents().itemChanged, [this](const ItemEvent& event) {
        if (event.where != playerGoodsLocationType::equipment) return;
        if (event.change == ItemEvent::added) onGetAccessoriesCallBack(event.item);
        if (event.change == ItemEvent::deleted) setUnsnatchAccessories(event.item.slot);
    });
}

GamePortrait::~GamePortrait() = default;

// A tab for which no maker is registered is left out.
void GamePortrait::buildTabs() {
    for (int id = 0; id < sheetTabCount; ++id) {
        const auto which = static_cast<SheetTab>(id);
        if (const PortraitTabs::Maker& maker = PortraitTabs::getInstance().maker(which)) addTab(which, maker(*this));
    }
}

void GamePortrait::gameInit() {
    // The tutorial finds the sheet's parts by these tags.
    add(make<ColorLayer>(Rgba{255, 0, 0, 0}), {.tag = 0});
    auto* holder = add(make<ColorLayer>(Rgba{128, 128, 128, 0}), {.z = 1, .tag = 1});
    frame_ = holder->add(make<WindowFrame>(FrameOptions{.size = frameSize,
                                                        .title = npic(1050),
                                                        .inner = {frameSize.width - 14, frameSize.height - 44},
                                                        .onClose = [this] { onClosePortraitCallback(); }}),
                         {.at = frameSize.center(), .tag = 0});
    guide().mark({10, 21, 39, 102, 113}, guideBox(frame_->closeButton()));

    tabBar_ = addTabBar(*frame_, {.captions = {tabRows.begin(), tabRows.end()},
                                  .length = 320,
                                  .at = Point{14, frameSize.height - 11},
                                  .selected = static_cast<int>(currentTab()),
                                  .onSelect = [this](int tab) { onSelectSignAsPortraitCallback(tab); }});
    tabBar_->setTag(2);
    tabBar_->setMenuItemSelected(static_cast<int>(currentTab()), false);

    // The content has to be in place before the callback below, which may empty it at once.
    setContent(frame_->add(make<Node>(), {.z = 3, .tag = 3}));
    content().setSize(frameSize);
    // The opener asks for the attributes itself.
    if (currentTab() != SheetTab::attributes) onSelectSignAsPortraitCallback(static_cast<int>(currentTab()));
}

// An invalid number or the tab already showing leaves the sheet untouched, so nothing is asked for
// twice.
void GamePortrait::reopen(const WindowArguments& arguments) {
    const auto tab = static_cast<SheetTab>(arguments.tab);
    if (arguments.tab >= 0 && arguments.tab < sheetTabCount && tab != currentTab()) choose(tab);
}

void GamePortrait::choose(SheetTab tab) {
    tabBar_->setMenuItemSelected(static_cast<int>(tab), false);
    onSelectSignAsPortraitCallback(static_cast<int>(tab));
}

// The equipment tab shares its place with the bag, so the old content is cleared at once, while
// its own request brings the bag up. Other tabs leave the bag before they take over the content.
void GamePortrait::onSelectSignAsPortraitCallback(int index) {
    const auto chosen = static_cast<SheetTab>(index);
    if (chosen == SheetTab::equipment) {
        content().removeChildren();
    } else {
        exitKnapsack();
    }
    // The qualified name is needed: the sheet's own choose calls this callback, so an unqualified
    // call would go round without end.
    TabHost::choose(chosen);
}

// Closing does not wait for the answer about an unsaved result. The two answers capture nothing,
// so they need no sheet when they run.
void GamePortrait::onClosePortraitCallback() {
    if (needSave) {
        // The answer comes after the sheet has gone.
        GamePopUp::ask(
            text::askSaveNewAttributes, [] { saveTraining(TrainingChoice::keep); },
            [] { saveTraining(TrainingChoice::drop); });
    }
    removeChildren();
    exitKnapsack();
    close();
}

// The PK mode and the mark of an unsaved result are kept on purpose of the callers: training reads
// the mark after clearing to carry it over a reopened view.
void GamePortrait::clearMemory() {
    portraitInfo.reset();
    accessories.clear();
    forgetTabs();
}

// Two such panels and the outer margins of 11 leave a gap of 4. With a content width of 400, each
// is 187 wide, and 187 + 187 + 22 makes 396.
Size GamePortrait::halfPanelSize() const {
    return {(content().width() - 14) / 2 - 6, content().height() - 44 - 8};
}

Node* GamePortrait::addHalfPanel(bool right) {
    const Size panel = halfPanelSize();
    const float x = right ? content().width() - panel.width - panelMargin : panelMargin;
    Node* node = content().add(getSkScale9Tile(npic(1053), panel), {.tag = right ? rightPanelTag : leftPanelTag});
    node->setPosition({x, panelMargin});
    return node;
}

// The content is emptied even when there is no record, so after a clearing nothing outdated stays
// on show.
void GamePortrait::makePortraitBWH() {
    content().removeChildren();
    if (!portraitInfo) return;
    content().add(make<PortraitLeftPanel>(
                      PortraitLeftPanel::Options{.size = halfPanelSize(),
                                                 .info = *portraitInfo,
                                                 .figure = Figure::own(),
                                                 .worn = accessories,
                                                 .onChoose =
                                                     [this](const GoodsInfo& record) {
                                                         putOver(make<GamePortraitExt>())->makeAccessoriesForm(record);
                                                         return true;
                                                     }}),
                  {.at = {panelMargin, panelMargin}, .tag = leftPanelTag});
    if (currentTab() == SheetTab::attributes) addAttributePanel();
}

AttributePanel* GamePortrait::addAttributePanel() {
    if (!portraitInfo) return nullptr;
    const Size panel = halfPanelSize();
    auto* attributes = content().add(
        make<AttributePanel>(panel, *portraitInfo,
                             [this](int step) {
                                 // The remainder of a negative number is negative in C++, hence
                                 // the second round: one step back from 0 gives -1, then 4, and
                                 // one step on from 4 gives 0. The panel itself changes when the
                                 // server's reply arrives.
                                 const int mode = ((attackType + step) % modeCount + modeCount) % modeCount;
                                 attackType = static_cast<int16_t>(mode);
                                 askAndWait(msg::pkStatus, &GameApp::send_PKstatus, static_cast<int8_t>(mode));
                             }),
        {.tag = rightPanelTag});
    attributes->setPosition({content().width() - panel.width - panelMargin, panelMargin});
    const auto& own = GameData::getInstance().ownPlayer;
    // The level has the last word over the stored mode: at level 20 the player is shown as
    // protected, at 21 with his own mode.
    if (own) attackType = own->pkMode;
    const auto* role = GameData::getInstance().getPlayer();
    if (role && role->level < leastLevelForPk) attackType = static_cast<int16_t>(AttackMode::protectedPlayer);
    attributes->switchAttackType(attackType);
    return attributes;
}

// The training tab puts a plain panel under the same tag, so the type is asked for as well as the
// tag.
PortraitLeftPanel* GamePortrait::leftPanel() const {
    return builtContent() ? content().childAs<PortraitLeftPanel>(leftPanelTag) : nullptr;
}

AttributePanel* GamePortrait::attributePanel() const {
    return builtContent() ? content().childAs<AttributePanel>(rightPanelTag) : nullptr;
}

void GamePortrait::reportTabsToGuide() {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    // The bar is cut into equal parts, one for each tab. If it is 300 wide with six tabs, each box
    // is 50 wide and that of training, number 2, starts 100 from the left.
    const Rect bar = tabBar_->worldBounds();
    const float width = bar.size.width / sheetTabCount;
    for (const TabHook& hook : tabHooks) {
        const Rect box{bar.left() + static_cast<int>(hook.tab) * width, bar.bottom(), width, bar.size.height};
        if (manager.offer(hook.step, hook.slot, box)) return;
    }
}

// The server's mode replaces the one set in advance by the arrows, and it is also stored with the
// own player, from whom the next attribute panel takes it.
void GamePortrait::onGetPkStatusCallBack(const PkMode& pk) {
    const int8_t mode = pk.mode;
    auto& own = GameData::getInstance().ownPlayer;
    if (own) own->pkMode = mode;
    attackType = mode;
    if (AttributePanel* panel = attributePanel()) panel->switchAttackType(mode);
}

// The message carries changes to a record, so without one it is dropped. The attribute numbers are
// rewritten on the attributes tab alone; the same panel beside the training gets the rest.
void GamePortrait::onGetPlayerAttModifyCallBack(const PortraitChange& change) {
    if (!portraitInfo) return;
    portraitInfo = change.appliedTo(*portraitInfo);
    if (PortraitLeftPanel* left = leftPanel()) left->setAvatar(portraitInfo->avatar);
    if (AttributePanel* panel = attributePanel()) panel->update(*portraitInfo, currentTab() == SheetTab::attributes);
}

// An item replaces the record of its slot and never adds one, so the list keeps one entry for each
// slot it was filled with.
void GamePortrait::onGetAccessoriesCallBack(const GoodsInfo& item) {
    const auto record = std::ranges::find(accessories, item.slot, &GoodsInfo::slot);
    if (record == accessories.end()) return;
    *record = item;
    redrawCase(item.slot);
}

// The record is blanked but stays in the list with its slot number, which lets an item put on
// later find it again.
void GamePortrait::setUnsnatchAccessories(int16_t slot) {
    const auto record = std::ranges::find(accessories, slot, &GoodsInfo::slot);
    if (record == accessories.end()) return;
    GoodsInfo& taken = *record;
    taken.cellState = CellState::open;
    taken.isEmpty = true;
    taken.goodsId = 0;
    taken.count = 0;
    taken.icon = 0;
    taken.kind = 0;
    taken.extraByte = 0;
    taken.nameColour = 0;
    taken.quality = 0;
    taken.salePrice = 0;
    taken.category = GoodsCategory::none;
    taken.effectId = 0;
    redrawCase(slot);
}

// The other tabs draw no cases; there the changed record simply waits for the next drawing.
void GamePortrait::redrawCase(int16_t slot) {
    if (currentTab() != SheetTab::attributes && currentTab() != SheetTab::equipment) return;
    const auto record = std::ranges::find(accessories, slot, &GoodsInfo::slot);
    PortraitLeftPanel* left = leftPanel();
    if (left && record != accessories.end()) left->setCase(*record);
}

}  // namespace nimbo
