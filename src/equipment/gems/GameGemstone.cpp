#include "equipment/gems/GameGemstone.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "equipment/common/CharmCell.h"
#include "equipment/common/CharmSynopsis.h"
#include "equipment/common/WorkCell.h"
#include "equipment/gems/GemRecords.h"
#include "equipment/gems/GemSockets.h"
#include "equipment/gems/GemWorkPanel.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/Asking.h"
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
/// The gem and the part that the lessons teach on.
constexpr int successEffect = 1018;
constexpr int cartoonTag = 3;

enum TabNodeChild { tableTag, cellPanelTag, actionsTag };
enum TablePanelChild { sideTabsTag, upperTag, lowerTag = 3, moneyTag = 5, synopsisTag = 6 };
/// The goods cell's own picture, and how large it draws over a name.
constexpr int pictureTag = 2;
constexpr float namedPictureScale = 0.7f;
enum CellPanelChild { holeMarkTag = GoodsCell::markZ + 3 };

struct TabRow {
    int normal, selected, disabled;
    int unlockLevel;
};
constexpr std::array<TabRow, gemTabCount> tabRows{{
    {5012, 5013, 5011, 0},
    {5018, 5019, 5017, 0},
    {5015, 5016, 5014, pureLevel},
    {5030, 5031, 5029, pureLevel},
}};

/// The two operation buttons of a tab: the left one's caption and action, then the right one's.
struct ActionRow {
    int leftCaption;
    GameGemstone::Action left;
    int rightCaption;
    GameGemstone::Action right;
};
constexpr std::array<ActionRow, gemTabCount> actionRows{{
    {5027, GameGemstone::synthesiseAll, 1103, GameGemstone::synthesiseOnce},
    {5357, GameGemstone::inlayGem, 5358, GameGemstone::removeGem},
    {5026, GameGemstone::purifyLucky, 5023, GameGemstone::purify},
    {5027, GameGemstone::pureSynthesiseAll, 1103, GameGemstone::pureSynthesiseOnce},
}};
constexpr ButtonLook leftLook{1151, 1152}, rightLook{1149, 1150};

int ownLevel() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? own->level : 0;
}

bool twoRowTab(GemTab tab) {
    return tab == GemTab::inlay || tab == GemTab::purify;
}

/// A list of records as cells, a whole number of pages, the places past the end empty.
std::vector<Node*> stoneForms(const std::vector<CharmGoods>& list, int perPage) {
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
            const float below = 4 + name->height();
            picture->setScale(namedPictureScale);
            picture->setPosition({GoodsCell::side / 2, below + (GoodsCell::side - below) / 2});
        }
    }
    return cell;
}

}  // namespace

GameGemstone::GameGemstone(const WindowArguments& arguments)
    : TabHost(static_cast<GemTab>(std::clamp(arguments.tab, 0, gemTabCount - 1))) {
    onReply(msg::gemInlayData, &GameGemstone::onEquipStoneDataCallBack);
    onReply(msg::gemSynthesisData, &GameGemstone::onStoneSyntheticDataCallBack);
    onReply(msg::gemInlay, &GameGemstone::onEquipStoneAddCallBack);
    onReply(msg::gemRemove, &GameGemstone::onEquipStoneOutCallBack);
    onReply(msg::gemSynthesis, &GameGemstone::onStoneSyntheticCallBack);
    onReply(msg::gemPurifyData, &GameGemstone::onStonePureDataCallBack);
    onReply(msg::gemPurify, &GameGemstone::onStonePureCallBack);
    onReply(msg::pureGemSynthesisData, &GameGemstone::onPureStoneSyntheticDataCallBack);
    onReply(msg::pureGemSynthesis, &GameGemstone::onPureStoneSyntheticCallBack);
    makeModal(priority::window);
}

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
    for (const TabRow& row : tabRows) captions.emplace_back(row.normal, row.selected, row.disabled);
    tabs_ = addTabBar(*frame_, {.captions = captions,
                                .look = TabLook::wide,
                                .length = 243,
                                .at = Point{14, frameSize.height - 14},
                                .selected = static_cast<int>(currentTab()),
                                .onSelect = [this](int index) { switchNode(static_cast<GemTab>(index)); }});
    tabs_->setTag(tabBarTag);
    // Only the bar is gated: a screen that the server opens may show a tab above the level.
    for (int index = 0; index < gemTabCount; ++index) {
        if (tabRows[index].unlockLevel > ownLevel()) tabs_->setEnabled(index, false);
    }
    cartoonAnchor_ =
        add(make<Node>(), {.at = screen.center(), .anchor = anchor::center, .z = cartoonTag, .tag = cartoonTag});
    cartoonAnchor_->setSize({155, 90});
    switchNode(currentTab());
}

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

void GameGemstone::choose(GemTab tab) {
    if (tabs_->selected() == static_cast<int>(tab)) return switchNode(tab);
    tabs_->select(static_cast<int>(tab));
}

void GameGemstone::switchNode(GemTab tab) {
    if (!bench_.isFromKnapsack()) bench_.letGo();
    bench_.chooseMaterial(std::nullopt);
    bench_.forbid();
    bench_.clearRecords();
    bench_.forgetCells();
    dropContent();
    TabHost::choose(tab);
    tabs_->setMenuItemSelected(static_cast<int>(tab), false);
    if (tab == GemTab::inlay) previousIndex = -1;
    requestList(tab);

    auto* tabNode = frame_->add(make<Node>(), {.z = static_cast<int>(tab), .tag = static_cast<int>(tab)});
    setContent(tabNode);
    tabNode->setSize(frameSize);
    tablePanel_ = tabNode->add(makeTablePanel(), {.at = {10, 8}, .tag = tableTag});
    cellPanel_ =
        tabNode->add(make<GemWorkPanel>(tab, bench_, [this](int cell) { onGridButtonCallback(cell); }),
                     {.at = {frameSize.width - GemWorkPanel::panelSize.width - 12, 8}, .z = 1, .tag = cellPanelTag});
    actions_ = tabNode->add(onRendererbutton(), {.at = {frameSize.width / 2 + 20, 28}, .z = 2, .tag = actionsTag});
    money_ = tablePanel_->add(make<CurrencyStrip>(CurrencyStripOptions{.label = CurrencyLabel::caption}),
                              {.at = {50, 10}, .z = 5, .tag = moneyTag});
    tableViewRefresh();
}

void GameGemstone::requestList(GemTab tab) {
    switch (tab) {
        case GemTab::synthesis: askAndWait(msg::gemSynthesisData, &GameApp::send_Stone_SyntheticData, 0, 0, 3); break;
        case GemTab::inlay: askAndWait(msg::gemInlayData, &GameApp::send_Equip_StoneData, 0, 0); break;
        case GemTab::purify: askAndWait(msg::gemPurifyData, &GameApp::send_Stone_PureData, 0, 0); break;
        case GemTab::pureSynthesis:
            askAndWait(msg::pureGemSynthesisData, &GameApp::send_PureStone_SyntheticData, 0, 0);
            break;
    }
}

void GameGemstone::requestDetail(const CharmGoods& record) {
    switch (currentTab()) {
        case GemTab::synthesis:
            askAndWait(msg::gemSynthesisData, &GameApp::send_Stone_SyntheticData, 1, record.slot, 3);
            break;
        case GemTab::inlay: askAndWait(msg::gemInlayData, &GameApp::send_Equip_StoneData, 1, record.goodsId); break;
        case GemTab::purify: askAndWait(msg::gemPurifyData, &GameApp::send_Stone_PureData, 1, record.slot); break;
        case GemTab::pureSynthesis:
            askAndWait(msg::pureGemSynthesisData, &GameApp::send_PureStone_SyntheticData, 1, record.slot);
            break;
    }
}

Node* GameGemstone::makeTablePanel() {
    auto* panel = make<Node>();
    panel->setSize(tablePanelSize);
    panel->add(getSkScale9Tile(npic(1053), tablePanelSize), {.z = -1});
    side_ = 0;
    std::vector<Tab> sides;
    switch (currentTab()) {
        case GemTab::synthesis: sides = {Tab{5133, 5135}}; break;
        case GemTab::inlay: sides = {Tab{1185, 1186}, Tab{1182, 1183}}; break;
        default: sides = {Tab{5127, 5129}}; break;
    }
    addTabBar(*panel, {.captions = sides,
                       .look = TabLook::side,
                       .layout = MenuLayout::column,
                       .padding = 0,
                       .at = Point{-20, tablePanelSize.height - 10},
                       .onSelect =
                           [this](int side) {
                               side_ = side;
                               upper_->setCells(stoneForms(upperList(), upper_->perPage()));
                           }})
        ->setTag(sideTabsTag);

    const bool twoRows = twoRowTab(currentTab());
    upper_ = panel->add(
        make<PagedGrid>(PagedGridOptions{
            .columns = gridColumns, .rows = twoRows ? 2 : 4, .onTap = [this](int index) { notifyUpper(index); }}),
        {.z = 1, .tag = upperTag});
    placeCorner(upper_, twoRows ? Point{6, 144} : Point{6, 30});
    lower_ = nullptr;
    if (twoRows) {
        if (Node* divider = makeDivider(tablePanelSize.width - 12))
            panel->add(divider, {.at = {tablePanelSize.width / 2, 142}});
        // The lower grid's label stands at the panel's left edge, below the side tabs.
        if (Sprite* strip = getSprite(npic(1179))) {
            panel->add(strip, {.at = {-8, 110 - strip->height() / 2}});
            strip->add(getSprite(npic(currentTab() == GemTab::inlay ? 5129 : 5132)), {.at = strip->size().center()});
        }
        lower_ = panel->add(make<PagedGrid>(PagedGridOptions{
                                .columns = gridColumns, .rows = 2, .onTap = [this](int index) { notifyLower(index); }}),
                            {.z = 1, .tag = lowerTag});
        placeCorner(lower_, {6, 26});
    }
    synopsis_ = panel->add(make<Node>(), {.at = synopsisCorner, .z = 6, .tag = synopsisTag});
    return panel;
}

void GameGemstone::setBatchRenderDescription(int64_t value) {
    if (cellPanel_) cellPanel_->showCost(value);
}

Node* GameGemstone::onRendererbutton() {
    auto* node = make<Node>();
    const ActionRow& row = actionRows[static_cast<int>(currentTab())];
    for (const auto& [look, caption, action, x] : {std::tuple{leftLook, row.leftCaption, row.left, 60.0f},
                                                   std::tuple{rightLook, row.rightCaption, row.right, 140.0f}}) {
        SkButton* button =
            makeCaptionedButton(look, {.normal = npic(caption)}, [this, action] { onRendererbuttonCallback(action); });
        node->add(button, {.at = Point{x, 20} + button->size().center(), .tag = action});
    }
    return node;
}

const std::vector<CharmGoods>& GameGemstone::upperList() const {
    return currentTab() == GemTab::inlay && side_ == 1 ? kGoodsVtr_ : eGoodsVtr_;
}

void GameGemstone::tableViewRefresh() {
    if (!upper_) return;
    upper_->setCells(stoneForms(upperList(), upper_->perPage()));
    hideSynopsis();
    if (lower_) refreshDownTable(allCharmVtr_);
}

void GameGemstone::refreshDownTable(const std::vector<CharmGoods>& list) {
    if (lower_) lower_->setCells(stoneForms(list, lower_->perPage()));
}

void GameGemstone::notifyUpper(int index) {
    if (index == upper_->selected()) return;
    const auto& list = upperList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    upper_->select(index);
    const CharmGoods record = list[index];
    resetCells();
    bench_.clearRecords();
    bench_.choose(record, WorkBench::From::list);
    switch (currentTab()) {
        case GemTab::synthesis: break;
        case GemTab::inlay:
            bench_.allow();
            previousIndex = -1;
            filterAllCharmVtrToUseCharmVtr(record.kind);
            gridRefresh(record, equipmentCell, 0, false, false);
            gridNameRefresh(record);
            if (cellPanel_) cellPanel_->showCount("");
            break;
        default: bench_.allow(); break;
    }
    requestDetail(record);
    showCharmSynopsis(*synopsis_, &record, upper_->position(), twoRowTab(currentTab()) ? 2 : 4, index);
}

void GameGemstone::notifyLower(int index) {
    if (!lower_ || index == lower_->selected()) return;
    lower_->select(index);
    const bool fitting = currentTab() == GemTab::inlay && bench_.ready();
    const auto& list = fitting ? useCharmVtr_ : allCharmVtr_;
    if (fitting) setChoiceMaterial(index);
    const bool listed = index >= 0 && index < static_cast<int>(list.size());
    showCharmSynopsis(*synopsis_, listed ? &list[index] : nullptr, lower_->position(), 2, index);
}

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

void GameGemstone::resetCells() {
    for (int cell = 0; cell < cellCount; ++cell) gridRefresh({}, cell, 1, false, false);
    unmarkHole();
}

void GameGemstone::unmarkHole() {
    if (WorkCell* hole = panelCell(firstHoleCell + previousIndex)) hole->removeTagged(holeMarkTag);
}

void GameGemstone::onGridButtonCallback(int cell) {
    // A gem's tip belongs to the tap on its grid: the next thing the player does takes it away.
    hideSynopsis();
    const CharmGoods* record = bench_.record(cell);
    const CharmGoods* piece = bench_.choiceEquip();
    if (cell == productCell) {
        if (!piece) return;
        if (currentTab() == GemTab::inlay) {
            askItemDetails(piece->isWorn ? ItemSource::worn : ItemSource::bag, piece->slot, piece->goodsId);
        } else {
            askAndWait(msg::forgeView, &GameApp::send_Forgeware_View,
                       static_cast<int8_t>(getForgeWareViewTypeForGemstone(static_cast<int>(currentTab()))), 1,
                       piece->goodsId, piece->slot, 0, 0);
        }
    } else if (cell == 1 && currentTab() == GemTab::purify) {
        if (piece) askItemDetails(ItemSource::bag, piece->slot, piece->goodsId);
    } else if (cell == materialCell && currentTab() == GemTab::purify) {
        if (!record) return;
        if (record->isEnough) {
            // Taken out: the gem is purified without it.
            gridRefresh({}, cell, 1, false, false);
            bench_.forbid();
        } else {
            askItemDetails(ItemSource::catalogue, 0, record->goodsId);
        }
    } else if (currentTab() == GemTab::inlay) {
        selectHole(cell - firstHoleCell);
    } else if (record) {
        askItemDetails(ItemSource::catalogue, 0, record->goodsId);
    }
}

void GameGemstone::selectHole(int hole) {
    if (hole == previousIndex) {
        if (const CharmGoods* gem = bench_.record(firstHoleCell + hole))
            askItemDetails(ItemSource::catalogue, 0, gem->goodsId);
        return;
    }
    if (WorkCell* old = panelCell(firstHoleCell + previousIndex)) old->removeTagged(holeMarkTag);
    if (WorkCell* chosen = panelCell(firstHoleCell + hole)) {
        chosen->add(getSprite(pic(6138)), {.at = chosen->size().center(), .z = holeMarkTag, .tag = holeMarkTag});
    }
    previousIndex = hole;
}

void GameGemstone::hideSynopsis() {
    if (synopsis_) synopsis_->removeChildren();
}

void GameGemstone::onRendererbuttonCallback(int action) {
    hideSynopsis();
    if (!bench_.ready() || !bench_.choiceEquip()) return;
    const CharmGoods& chosen = *bench_.choiceEquip();
    const auto synthesise = [&chosen](int16_t command, int count) {
        if (count >= 1) askAndWait(command, 0, chosen.slot, count);
    };
    switch (action) {
        case synthesiseOnce: return synthesise(msg::gemSynthesis, std::min<int>(chosen.count, perGem));
        case synthesiseAll: return synthesise(msg::gemSynthesis, perGem * (chosen.count / perGem));
        case pureSynthesiseOnce: return synthesise(msg::pureGemSynthesis, std::min<int>(chosen.count, perGem));
        case pureSynthesiseAll: return synthesise(msg::pureGemSynthesis, perGem * (chosen.count / perGem));
        case inlayGem: {
            const auto empty = std::ranges::find(chosen.holes, 0);
            if (empty != chosen.holes.end()) equipPits = static_cast<int>(empty - chosen.holes.begin());
            const CharmGoods* material = getChoiceMaterial();
            if (!material) return;
            askAndWait(msg::gemInlay, &GameApp::send_Equip_StoneAdd, chosen.goodsId, material->slot,
                       static_cast<int8_t>(equipPits));
            return;
        }
        case removeGem:
            if (previousIndex == -1) return;
            equipPits = previousIndex;
            askAndWait(msg::gemRemove, 0, chosen.goodsId, previousIndex);
            return;
        case purify:
        case purifyLucky: {
            const CharmGoods* material = getChoiceMaterial();
            askAndWait(msg::gemPurify, 0, chosen.slot, material ? material->goodsId : 0, action == purifyLucky ? 1 : 0);
            return;
        }
        default: return;
    }
}

void GameGemstone::setChoiceEquip(const CharmGoods& record) {
    bench_.choose(record, WorkBench::From::list);
}

const CharmGoods* GameGemstone::getChoiceMaterial() const {
    const std::optional<int> material = bench_.material();
    if (!material || *material >= static_cast<int>(useCharmVtr_.size())) return nullptr;
    return &useCharmVtr_[*material];
}

void GameGemstone::setChoiceMaterial(int usableIndex) {
    const bool listed = usableIndex >= 0 && usableIndex < static_cast<int>(useCharmVtr_.size());
    bench_.chooseMaterial(listed ? std::optional(usableIndex) : std::nullopt);
}

void GameGemstone::filterAllCharmVtrToUseCharmVtr(int part) {
    useCharmVtr_ = GemSockets::load().usable(allCharmVtr_, part);
    bench_.chooseMaterial(std::nullopt);
    refreshDownTable(useCharmVtr_);
}

void GameGemstone::clearMemory() {
    eGoodsVtr_.clear();
    kGoodsVtr_.clear();
    allCharmVtr_.clear();
    useCharmVtr_.clear();
    bench_.chooseMaterial(std::nullopt);
    if (bench_.isFromKnapsack() || !bench_.choiceEquip()) return;
    // The choice was an entry of the lists that have gone, and what its cells showed goes with it.
    bench_.clear();
    unmarkHole();
    setBatchRenderDescription(0);
    if (cellPanel_) {
        cellPanel_->showName("");
        cellPanel_->showCount("");
    }
}

void GameGemstone::gridNameRefresh(const CharmGoods& record) {
    if (cellPanel_) cellPanel_->showName(record.name);
}

void GameGemstone::gridDesCriptionRefresh() {
    if (cellPanel_) cellPanel_->showCount(text::fill(text::gemsInlaid, mosaicNum));
}

void GameGemstone::playSucessCartoon() {
    cartoonAnchor_->removeTagged(cartoonTag);
    GameEffectCache::playCartoon_Recycle(cartoonAnchor_, successEffect, {.tag = cartoonTag, .frameDelay = 0.2f});
}

void GameGemstone::refreshCoins() {
    if (money_) money_->refresh();
}

void GameGemstone::afterOperation() {
    playSucessCartoon();
    refreshCoins();
    resetCells();
    bench_.forbid();
}

void GameGemstone::sendGoodsToGemstone(const GoodsInfo& item, int tab) {
    const auto opened = static_cast<GemTab>(std::clamp(tab, 0, gemTabCount - 1));
    choose(opened);
    const CharmGoods record{item};
    bench_.choose(record, WorkBench::From::bag);
    if (opened != GemTab::synthesis) bench_.allow();
    if (opened == GemTab::inlay) {
        filterAllCharmVtrToUseCharmVtr(record.kind);
        gridRefresh(record, equipmentCell, 0, false, false);
    }
    requestDetail(record);
}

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
