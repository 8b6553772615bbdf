/*
 * Draws the gem window and passes what the player does to the tab shown. The tab objects live as
 * long as the window, while the grids, the right panel and the buttons are built anew by
 * `switchNode` at each change of tab. A tap on the upper grid puts the record on the shared
 * `bench_` and tells the tab, which draws its cells back through `gridRefresh`. An operation
 * button reaches the tab's `act` only when the bench is ready and holds a choice. After a success
 * the tab calls `afterOperation`, which empties the cells for the next round.
 */
#include "equipment/gems/GameGemstone.h"

#include <algorithm>
#include <array>

#include "engine/scene/Stage.h"
#include "equipment/common/CharmCell.h"
#include "equipment/common/CharmSynopsis.h"
#include "equipment/common/WorkCell.h"
#include "equipment/gems/GemWorkPanel.h"
#include "equipment/gems/InlayTab.h"
#include "equipment/gems/PurifyTab.h"
#include "equipment/gems/SynthesisTab.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CurrencyStrip.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize{460, 304};
constexpr Size innerSize{448, 262};
constexpr Size tablePanelSize{234, 256};
constexpr int gridColumns = 4;
constexpr Point synopsisCorner{14, 68};
/// Purification and its synthesis open at this level.
constexpr int pureLevel = 44;
constexpr int successEffect = 1018;
constexpr int cartoonTag = 3;

enum TabNodeChild { tableTag, cellPanelTag, actionsTag };
enum TablePanelChild { sideTabsTag, upperTag, lowerTag = 3, moneyTag = 5, synopsisTag = 6 };
/// The goods cell's own picture, and how large it draws over a name.
constexpr int pictureTag = 2;
// The picture's scale where a name is drawn under it; cells without a name keep their picture as
// it was made.
constexpr float namedPictureScale = 0.7f;

/// A tab's caption in the bar, the level that opens it, the side tabs of its upper grid and the caption of its lower
/// grid (0 for a tab without one, whose upper grid takes the panel's height).
struct TabRow {
    Tab caption;
    std::array<Tab, 2> sides;
    // How many entries of `sides` count. The array has two places in every row, and a tab with one
    // side tab fills the second with a blank.
    int sideCount;
    int lowerCaption;
};
// Read by the tab's own number through `rowOf`, so the rows must stand in the order of `GemTab`.
// The level in the last two captions is what closes those tabs in the bar.
constexpr std::array<TabRow, gemTabCount> tabRows{{
    {{5012, 5013, 5011}, {Tab{5133, 5135}, Tab{0}}, 1, 0},
    {{5018, 5019, 5017}, {Tab{1185, 1186}, Tab{1182, 1183}}, 2, 5129},
    {{5015, 5016, 5014, pureLevel}, {Tab{5127, 5129}, Tab{0}}, 1, 5132},
    {{5030, 5031, 5029, pureLevel}, {Tab{5127, 5129}, Tab{0}}, 1, 0},
}};

/// The two operation buttons of a tab: the left one's caption and action, then the right one's.
struct ActionRow {
    int leftCaption;
    GameGemstone::Action left;
    int rightCaption;
    GameGemstone::Action right;
};
// Indexed by tab like `tabRows`, and bound to the same order. The first and last rows share their
// captions but not their actions, so a button is told apart by its action and not by its caption.
constexpr std::array<ActionRow, gemTabCount> actionRows{{
    {5027, GameGemstone::synthesiseAll, 1103, GameGemstone::synthesiseOnce},
    {5357, GameGemstone::inlayGem, 5358, GameGemstone::removeGem},
    {5026, GameGemstone::purifyLucky, 5023, GameGemstone::purify},
    {5027, GameGemstone::pureSynthesiseAll, 1103, GameGemstone::pureSynthesiseOnce},
}};
constexpr ButtonLook leftLook{1151, 1152}, rightLook{1149, 1150};

const TabRow& rowOf(GemTab tab) {
    return tabRows[static_cast<size_t>(tab)];
}

/// A list of records as cells, a whole number of pages, the places past the end empty.
std::vector<Node*> stoneForms(const std::vector<CharmGoods>& list, int perPage) {
    // Rounds up to whole pages and gives an empty list one page of blank cells: with 8 to a page,
    // 9 records make 2 pages, 16 cells, the last 7 empty. `perPage` must not be 0.
    const int pages = std::max<int>(1, (static_cast<int>(list.size()) + perPage - 1) / perPage);
    const CharmGoods empty;
    std::vector<Node*> cells;
    for (int index = 0; index < pages * perPage; ++index) {
        const bool listed = index < static_cast<int>(list.size());
        cells.push_back(makeCharmCell(listed ? list[index] : empty, true));
    }
    return cells;
}

/// A record's cell with its name under the icon, as the holes show their gems.
GoodsCell* makeStoneForm(const CharmGoods& record, bool showCount, bool showName) {
    GoodsCell* cell = makeCharmCell(record, showCount);
    // As an unsigned number the colour needs only the upper test below; a record whose colour is 5
    // or more gets no name, and its picture keeps its full size.
    const auto colour = static_cast<uint8_t>(record.nameColour);
    if (showName && record.cellState != CellState::locked && colour < 5) {
        auto* name = make<SkLabelExtHTML>(record.name, RichTextStyle{.size = 10,
                                                                     .color = charmColour(colour),
                                                                     .outline = {255, 255, 254},
                                                                     .wrap = {GoodsCell::side - 8, 0},
                                                                     .maxLines = 1,
                                                                     .align = Align::center});
        name->setAnchor({0.5f, 0});
        cell->add(name, {.at = {GoodsCell::side / 2, 4}, .z = GoodsCell::markZ + 2, .tag = 11});
        // The picture draws smaller, above the name, so that the name lies under it rather than across it.
        if (Node* picture = cell->child(pictureTag)) {
            // The picture is centred in the space left over the name: with a name 12 high in a
            // cell of 60, `below` is 16 and the centre lies at 16 + 44 / 2 = 38.
            const float below = 4 + name->height();
            picture->setScale(namedPictureScale);
            picture->setPosition({GoodsCell::side / 2, below + (GoodsCell::side - below) / 2});
        }
    }
    return cell;
}

}  // namespace

// A tab number out of range is brought to the nearest tab: with four tabs, -1 opens the first and
// 9 the last.
GameGemstone::GameGemstone(const WindowArguments& arguments)
    : TabHost(static_cast<GemTab>(std::clamp(arguments.tab, 0, gemTabCount - 1))) {
    // Made once: each keeps the lists of its last data reply while the window lives.
    addTab(GemTab::synthesis, std::make_unique<SynthesisTab>(*this));
    addTab(GemTab::inlay, std::make_unique<InlayTab>(*this));
    addTab(GemTab::purify, std::make_unique<PurifyTab>(*this));
    addTab(GemTab::pureSynthesis, std::make_unique<PureSynthesisTab>(*this));
    makeModal(priority::window);
}

// Defined here, where the types that the header only declares are complete.
GameGemstone::~GameGemstone() = default;

void GameGemstone::gameInit() {
    const Size screen = windowSize();
    setSize(screen);
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .title = npic(5010), .inner = innerSize, .innerBottom = 6, .onClose = [this] {
                    onCloseGemstoneCallback();
                }});
    standInMiddle(*frame_);
    frame_->setTag(frameTag);
    guide().mark({49, 55, 75}, guideBox(frame_->closeButton()));

    std::vector<Tab> captions;
    for (const TabRow& row : tabRows) captions.push_back(row.caption);
    tabs_ = addTabBar(*frame_, {.captions = captions,
                                .look = TabLook::wide,
                                .length = 243,
                                .at = Point{14, frameSize.height - 14},
                                .selected = static_cast<int>(currentTab()),
                                .onSelect = [this](int index) { switchNode(static_cast<GemTab>(index)); }});
    // Only the bar is gated by the level: a screen that the server opens may show a tab above it.
    tabs_->setTag(tabBarTag);
    // The anchor hangs on the window and not on a tab's content, so a change of tab does not take
    // it away.
    cartoonAnchor_ =
        add(make<Node>(), {.at = screen.center(), .anchor = anchor::center, .z = cartoonTag, .tag = cartoonTag});
    cartoonAnchor_->setSize({155, 90});
    // Comes last because `switchNode` uses `frame_` and `tabs_` without a check.
    switchNode(currentTab());
}

// The window is already built, so only its content changes; asking for the tab already shown
// builds that content afresh too.
void GameGemstone::reopen(const WindowArguments& arguments) {
    choose(static_cast<GemTab>(std::clamp(arguments.tab, 0, gemTabCount - 1)));
}

void GameGemstone::onCloseGemstoneCallback() {
    exitGemstone();
}

void GameGemstone::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

// A new tab is chosen through the bar, whose `onSelect` leads to `switchNode`. For the tab already
// selected, `switchNode` is called directly, so its content is rebuilt without relying on the bar
// to report a choice that has not changed.
void GameGemstone::choose(GemTab tab) {
    if (tabs_->selected() == static_cast<int>(tab)) return switchNode(tab);
    tabs_->select(static_cast<int>(tab));
}

// Clears the bench, drops the old content and builds the new tab's. The order matters: the bench
// forgets its cells before the nodes go, and the current tab is set before the builders run,
// because they read it to pick their rows.
void GameGemstone::switchNode(GemTab tab) {
    // An item brought from the bag stays chosen across tabs; a choice made in a grid belongs to
    // the tab being left and is let go.
    if (!bench_.isFromKnapsack()) bench_.letGo();
    bench_.chooseMaterial(std::nullopt);
    bench_.forbid();
    bench_.clearRecords();
    bench_.forgetCells();
    dropContent();
    // The qualifier is needed: a plain `choose` would be this class's own, which leads back into
    // `switchNode`.
    TabHost::choose(tab);
    tabs_->setMenuItemSelected(static_cast<int>(tab), false);

    auto* tabNode = frame_->add(make<Node>(), {.z = static_cast<int>(tab), .tag = static_cast<int>(tab)});
    setContent(tabNode);
    tabNode->setSize(frameSize);
    Node* tablePanel = tabNode->add(makeTablePanel(), {.at = {10, 8}, .tag = tableTag});
    // The panel is given the bench, through which `panelCell` then finds the cells of the new
    // layout.
    cellPanel_ =
        tabNode->add(make<GemWorkPanel>(tab, bench_, [this](int cell) { onGridButtonCallback(cell); }),
                     {.at = {frameSize.width - GemWorkPanel::panelSize.width - 12, 8}, .z = 1, .tag = cellPanelTag});
    actions_ = tabNode->add(onRendererbutton(), {.at = {frameSize.width / 2 + 20, 28}, .z = 2, .tag = actionsTag});
    money_ = tablePanel->add(make<CurrencyStrip>(CurrencyStripOptions{.label = CurrencyLabel::caption}),
                             {.at = {50, 10}, .z = 5, .tag = moneyTag});
    // Fills the grids only now that `upper_` and `synopsis_` point into the new content.
    tableViewRefresh();
}

// Builds the left half of a tab from its row in `tabRows`: a caption for the lower grid means two
// grids of two rows each, and none means one grid of four rows. It sets `upper_`, `lower_` and
// `synopsis_` on the way, which the tap handlers use later.
Node* GameGemstone::makeTablePanel() {
    const TabRow& row = rowOf(currentTab());
    auto* panel = make<Node>();
    panel->setSize(tablePanelSize);
    panel->add(getSkScale9Tile(npic(1053), tablePanelSize), {.z = -1});
    // The new side bar starts at its first tab, so the index kept from the tab before must not
    // carry over; it might name a side that this tab has not.
    side_ = 0;
    addTabBar(*panel, {.captions = {row.sides.begin(), row.sides.begin() + row.sideCount},
                       .look = TabLook::side,
                       .layout = MenuLayout::column,
                       .padding = 0,
                       .at = Point{-20, tablePanelSize.height - 10},
                       .onSelect =
                           [this](int side) {
                               side_ = side;
                               if (GemstoneTab* shown = shownTab())
                                   upper_->setCells(stoneForms(shown->upperList(side_), upper_->perPage()));
                           }})
        ->setTag(sideTabsTag);

    const bool twoRows = row.lowerCaption != 0;
    auto* upper = panel->add(
        make<PagedGrid>(PagedGridOptions{
            .columns = gridColumns, .rows = twoRows ? 2 : 4, .onTap = [this](int index) { notifyUpper(index); }}),
        {.z = 1, .tag = upperTag});
    placeCorner(upper, twoRows ? Point{6, 144} : Point{6, 30});
    upper_ = upper;
    // Stays null on a tab with one grid, and the rest of the class tells the two layouts apart by
    // it.
    lower_ = nullptr;
    if (twoRows) {
        if (Node* divider = makeDivider(tablePanelSize.width - 12))
            panel->add(divider, {.at = {tablePanelSize.width / 2, 142}});
        // The lower grid's label stands at the panel's left edge, below the side tabs.
        if (Sprite* strip = getSprite(npic(1179))) {
            panel->add(strip, {.at = {-8, 110 - strip->height() / 2}});
            strip->add(getSprite(npic(row.lowerCaption)), {.at = strip->size().center()});
        }
        auto* lower =
            panel->add(make<PagedGrid>(PagedGridOptions{
                           .columns = gridColumns, .rows = 2, .onTap = [this](int index) { notifyLower(index); }}),
                       {.z = 1, .tag = lowerTag});
        placeCorner(lower, {6, 26});
        lower_ = lower;
    }
    // An empty holder above the grids; the tips are drawn into it and cleared out of it while the
    // node itself stays.
    synopsis_ = panel->add(make<Node>(), {.at = synopsisCorner, .z = 6, .tag = synopsisTag});
    return panel;
}

Node* GameGemstone::onRendererbutton() {
    auto* node = make<Node>();
    const ActionRow& row = actionRows[static_cast<int>(currentTab())];
    for (const auto& [look, caption, action, x] : {std::tuple{leftLook, row.leftCaption, row.left, 60.0f},
                                                   std::tuple{rightLook, row.rightCaption, row.right, 140.0f}}) {
        SkButton* button =
            makeCaptionedButton(look, {.normal = npic(caption)}, [this, action] { onRendererbuttonCallback(action); });
        // The action serves as the button's tag, by which `actionButton` finds it. Half the
        // button's size is added so that `x` and 20 give its lower left corner.
        node->add(button, {.at = Point{x, 20} + button->size().center(), .tag = action});
    }
    return node;
}

// Does nothing while no content is built. The tip goes too, since it describes a place in grids
// that have just been refilled.
void GameGemstone::tableViewRefresh() {
    GemstoneTab* shown = shownTab();
    if (!upper_ || !shown) return;
    upper_->setCells(stoneForms(shown->upperList(side_), upper_->perPage()));
    hideSynopsis();
    showLower(shown->gems());
}

void GameGemstone::showLower(const std::vector<CharmGoods>& list) {
    if (lower_) lower_->setCells(stoneForms(list, lower_->perPage()));
}

// A tap on the cell already selected is ignored, so it neither empties the work cells nor asks for
// the details again.
void GameGemstone::notifyUpper(int index) {
    GemstoneTab* shown = shownTab();
    if (!shown || index == upper_->selected()) return;
    const auto& list = shown->upperList(side_);
    // The last page is padded with blank cells, so an index can lie past the end of the list; such
    // a tap leaves the selection and the bench as they were.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    upper_->select(index);
    // A copy, so that the record holds good whatever the calls below do to the tab's list.
    const CharmGoods record = list[index];
    // The cells and records of the choice before are cleared first; after `chosen` this would wipe
    // what the tab has just drawn.
    resetCells();
    bench_.clearRecords();
    bench_.choose(record, WorkBench::From::list);
    shown->chosen(record, false);
    shown->requestDetail(record);
    showCharmSynopsis(*synopsis_, &record, upper_->position(), lower_ ? 2 : 4, index);
}

// Unlike the upper grid's tap, this leaves the chosen record and the work cells to the tab:
// `tapLower` gets the index as it was tapped, unchecked against the list, and returns the record
// for the tip.
void GameGemstone::notifyLower(int index) {
    GemstoneTab* shown = shownTab();
    if (!shown || !lower_ || index == lower_->selected()) return;
    lower_->select(index);
    showCharmSynopsis(*synopsis_, shown->tapLower(index), lower_->position(), 2, index);
}

// Keeps a cell and the bench's record of it in step: emptying removes the record and showing puts
// it in. Any other type draws a blank cell that cannot be tapped and leaves the bench's record
// alone. A cell that the layout lacks is passed over, bench included.
void GameGemstone::gridRefresh(const CharmGoods& record, int cell, int type, bool showCount, bool showName) {
    WorkCell* shown = panelCell(cell);
    if (!shown) return;
    if (type == 1) {
        shown->clear();
        bench_.remove(cell);
    } else if (type == 0 || type == 2) {
        bench_.put(cell, record);
        shown->show(makeStoneForm(record, showCount, showName), true);
    } else {
        shown->show(make<GoodsCell>(), false);
    }
}

// Runs over all six numbers whatever the tab, relying on `gridRefresh` to skip the cells that the
// layout has not.
void GameGemstone::resetCells() {
    for (int cell = 0; cell < cellCount; ++cell) gridRefresh({}, cell, 1, false, false);
}

void GameGemstone::onGridButtonCallback(int cell) {
    // A gem's tip belongs to the tap on its grid: the next thing the player does takes it away.
    hideSynopsis();
    if (GemstoneTab* shown = shownTab()) shown->tapCell(cell);
}

void GameGemstone::hideSynopsis() {
    if (synopsis_) synopsis_->removeChildren();
}

void GameGemstone::onRendererbuttonCallback(int action) {
    hideSynopsis();
    GemstoneTab* shown = shownTab();
    // A press counts only with the bench ready and something chosen; the second test also guards
    // the dereference in the call to `act`.
    if (!shown || !bench_.ready() || !bench_.choiceEquip()) return;
    shown->act(action, *bench_.choiceEquip());
}

// This and the two methods after it do nothing while there is no right panel, so a tab may call
// them at any time.
void GameGemstone::showName(const std::string& name) {
    if (cellPanel_) cellPanel_->showName(name);
}

void GameGemstone::showCount(const std::string& count) {
    if (cellPanel_) cellPanel_->showCount(count);
}

void GameGemstone::showCost(int64_t silver) {
    if (cellPanel_) cellPanel_->showCost(silver);
}

void GameGemstone::playSucessCartoon() {
    // A burst still playing is removed first, so successes in quick succession do not pile up on
    // the anchor.
    cartoonAnchor_->removeTagged(cartoonTag);
    GameEffectCache::playCartoon_Recycle(cartoonAnchor_, successEffect, {.tag = cartoonTag, .frameDelay = 0.2f});
}

void GameGemstone::refreshCoins() {
    if (money_) money_->refresh();
}

// The bench is forbidden last, so the operation buttons stay without effect until it is made ready
// again.
void GameGemstone::afterOperation() {
    playSucessCartoon();
    refreshCoins();
    resetCells();
    bench_.forbid();
}

// The tab is switched first, because `switchNode` empties the bench and replaces the panel:
// anything that `chosen` drew before that would be lost.
void GameGemstone::sendGoodsToGemstone(const GoodsInfo& item, int tab) {
    choose(static_cast<GemTab>(std::clamp(tab, 0, gemTabCount - 1)));
    GemstoneTab* shown = shownTab();
    if (!shown) return;
    const CharmGoods record{item};
    bench_.choose(record, WorkBench::From::bag);
    // The flag is true for an item from the bag and false for one tapped in the upper grid.
    shown->chosen(record, true);
    shown->requestDetail(record);
}

// Null before the first tab is built; the buttons are replaced at each change of tab, so the
// pointer should not be kept across one.
SkButton* GameGemstone::actionButton(int tag) const {
    return actions_ ? actions_->childAs<SkButton>(tag) : nullptr;
}

SkLabelExtHTML* GameGemstone::nameLabel() const {
    return cellPanel_ ? cellPanel_->nameLabel() : nullptr;
}

SkLabelExtHTML* GameGemstone::countLabel() const {
    return cellPanel_ ? cellPanel_->countLabel() : nullptr;
}

SkButton* GameGemstone::closeButton() const {
    return frame_ ? frame_->closeButton() : nullptr;
}

}  // namespace nimbo
