#include "equipment/enhancement/Reinforcement.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "equipment/common/CharmCell.h"
#include "equipment/common/CharmSynopsis.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/CompoundTab.h"
#include "equipment/enhancement/InheritTab.h"
#include "equipment/enhancement/IntensifyTab.h"
#include "equipment/enhancement/RefineTab.h"
#include "equipment/enhancement/ReinforcementExt.h"
#include "equipment/enhancement/SophisticationTab.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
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
constexpr Size workSize{202, 256};
constexpr Size listSize{234, 256};
constexpr int gridColumns = 4, gridRows = 4, perPage = gridColumns * gridRows;
constexpr Point gridCorner{6, 30};
constexpr Point synopsisCorner{14, 68};
/// Equipment of a part from this on is not worked on here.
constexpr int16_t firstUnworkedKind = 22;
/// The kind of the piece that the lessons teach on.
constexpr int16_t lessonKind = 19;
constexpr int32_t quickBuyShop = 20;

enum TabNodeChild { workTag, listTag, actionsTag };
enum ListPanelChild { sideTabsTag, gridTag, moneyTag = 5, synopsisTag = 6 };
enum CellMark { markerTag = GoodsCell::markZ + 2 };
constexpr int cartoonTag = 4;
constexpr int successEffect = 1018, failureEffect = 1049;

/// Normal, selected and disabled captions, and the level that opens the tab.
constexpr std::array<Tab, reinTabCount> tabRows{{
    {5099, 5100, 5098},
    {5096, 5097, 5095, 24},
    {5090, 5091, 5089},
    {5102, 5103, 5101, 40},
    {5093, 5094, 5092},
    {5088, 5088, 5087, 30},
}};

bool isWorkedOn(const GoodsInfo& item) {
    return !item.isEmpty && item.category == GoodsCategory::equipment && item.kind < firstUnworkedKind;
}

CharmGoods listedPiece(const GoodsInfo& item, bool worn) {
    CharmGoods piece = conventGoodsInfoToCharmGoods(item);
    piece.isWorn = worn;
    piece.isEnough = true;
    piece.isEquip = true;
    return piece;
}

/// What a change of the item brings to a record of it.
void takeChange(CharmGoods& record, const GoodsInfo& item) {
    const CharmGoods changed = conventGoodsInfoToCharmGoods(item);
    record.goodsId = changed.goodsId;
    record.name = changed.name;
    record.slot = changed.slot;
    record.count = changed.count;
    record.icon = changed.icon;
    record.kind = changed.kind;
    record.extraByte = changed.extraByte;
    record.nameColour = changed.nameColour;
    record.quality = changed.quality;
    record.effectId = changed.effectId;
}

bool liesAt(const CharmGoods& record, bool worn, int16_t slot) {
    return record.isWorn == worn && record.slot == slot;
}

}  // namespace

Reinforcement::Reinforcement(const WindowArguments& arguments) {
    const int first = std::clamp(arguments.tab, 0, reinTabCount - 1);
    curType_ = static_cast<ReinTab>(first);
    pages_[static_cast<int>(ReinTab::intensify)] = std::make_unique<IntensifyTab>(*this);
    pages_[static_cast<int>(ReinTab::refine)] = std::make_unique<RefineTab>(*this);
    pages_[static_cast<int>(ReinTab::compound)] = std::make_unique<CompoundTab>(*this);
    pages_[static_cast<int>(ReinTab::sophistication)] = std::make_unique<SophisticationTab>(*this);
    pages_[static_cast<int>(ReinTab::inherit)] = std::make_unique<InheritTab>(*this);
    onReply(msg::quickBuy, &sGoods::readQuickBuy, &Reinforcement::onGetItemBuyCallBack);
    listen(worldEvents().itemChanged, [this](const ItemEvent& event) { onItemChanged(event); });
    // The bag or the sheet that it was opened from stays open beneath it.
    makeModal(priority::window);
}

Reinforcement::~Reinforcement() = default;

ReinforcementTab& Reinforcement::tab(ReinTab which) const {
    // The deity tab works as the compound tab does, on other pieces and with other commands.
    if (which == ReinTab::deity) which = ReinTab::compound;
    return *pages_[static_cast<int>(which)];
}

void Reinforcement::gameInit() {
    const Size screen = windowSize();
    setSize(screen);
    addVeil();
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .title = npic(5077), .inner = innerSize, .innerBottom = 6, .onClose = [this] {
                    closeCallBack();
                }});
    standInMiddle(*frame_);
    frame_->setTag(panelTag);
    guide().mark({29, 60, 70, 83}, guideBox(frame_->closeButton()));

    tabs_ = addTabBar(*frame_, {.captions = {tabRows.begin(), tabRows.end()},
                                .look = TabLook::wide,
                                .length = 380,
                                .at = Point{14, frameSize.height - 14},
                                .selected = static_cast<int>(curType_),
                                .onSelect = [this](int index) { switchNode(static_cast<ReinTab>(index)); }});
    tabs_->setTag(tabBarTag);

    cartoonAnchor_ =
        add(make<Node>(), {.at = screen.center(), .anchor = anchor::center, .z = cartoonTag, .tag = cartoonTag});
    cartoonAnchor_->setSize({155, 90});
    switchNode(curType_);
}

void Reinforcement::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

void Reinforcement::choose(ReinTab which) {
    tabs_->select(static_cast<int>(which));
}

void Reinforcement::switchNode(ReinTab which) {
    isAutoUse = false;
    isLegalOper1 = false;
    isLegalOper2 = false;
    autoRefining = false;
    if (!isFromKnapsack) clearChoice();
    choiceOtherEquip.reset();
    // The new tab's cells start empty, and so what they show.
    cellGoodsMap.clear();
    workCells_ = {};
    discard(tabNode_);
    curType_ = which;
    tabs_->setMenuItemSelected(static_cast<int>(which), false);

    ReinforcementTab& page = tab(which);
    page.request();
    tabNode_ = frame_->add(make<Node>(), {.z = static_cast<int>(which), .tag = static_cast<int>(which)});
    tabNode_->setSize(frameSize);
    auto* work = tabNode_->add(make<Node>(), {.at = {frameSize.width - workSize.width - 12, 8}, .tag = workTag});
    work->setSize(workSize);
    work->add(getSkScale9Tile(npic(1053), workSize), {.z = -1, .tag = 99});
    listPanel_ = tabNode_->add(equipCompoundTable(), {.at = {10, 8}, .tag = listTag});
    actions_ = tabNode_->add(make<Node>(), {.at = {frameSize.width / 2, 28}, .z = 2, .tag = actionsTag});
    money_ = listPanel_->add(make<CurrencyStrip>(CurrencyStripOptions{.label = CurrencyLabel::caption}),
                             {.at = {50, 10}, .z = 2, .tag = moneyTag});
    page.build(*work, *actions_);
}

Node* Reinforcement::equipCompoundTable() {
    auto* panel = make<Node>();
    panel->setSize(listSize);
    panel->add(getSkScale9Tile(npic(1053), listSize), {.z = -1});
    side_ = 0;
    addTabBar(*panel, {.captions = {Tab{1185, 1186}, Tab{1182, 1183}},
                       .look = TabLook::side,
                       .layout = MenuLayout::column,
                       .padding = 0,
                       .at = Point{-20, listSize.height},
                       .onSelect = [this](int side) { onMenuTableCallback(side); }})
        ->setTag(sideTabsTag);
    grid_ = panel->add(
        make<PagedGrid>(PagedGridOptions{
            .columns = gridColumns, .rows = gridRows, .onTap = [this](int index) { notifyForIndex(index); }}),
        {.z = 1, .tag = gridTag});
    placeCorner(grid_, gridCorner);
    synopsis_ = panel->add(make<Node>(), {.at = synopsisCorner, .z = 3, .tag = synopsisTag});
    tableViewRefresh();
    return panel;
}

const std::vector<CharmGoods>& Reinforcement::shownList() const {
    return side_ == 0 ? eGoodsVtr_ : kGoodsVtr_;
}

void Reinforcement::onMenuTableCallback(int side) {
    side_ = side;
    tableViewRefresh();
}

void Reinforcement::tableViewRefresh() {
    if (!grid_) return;
    const auto& list = shownList();
    const int pages = std::max<int>(1, (static_cast<int>(list.size()) + perPage - 1) / perPage);
    const CharmGoods empty;
    std::vector<Node*> cells;
    for (int index = 0; index < pages * perPage; ++index) {
        const bool listed = index < static_cast<int>(list.size());
        cells.push_back(makeStoneForm(listed ? &list[index] : &empty, true, true));
    }
    grid_->setCells(cells);
    // The tip belonged to the cell chosen, which a new grid no longer marks.
    if (synopsis_) synopsis_->removeChildren();
}

GoodsCell* Reinforcement::makeStoneForm(const CharmGoods* record, bool showCount, bool mark) const {
    if (!record) return make<GoodsCell>();
    GoodsCell* cell = makeCharmCell(*record, showCount);
    if (record->cellState == 0 || record->isEmpty) return cell;
    if (mark && markedKinds_.contains(static_cast<int8_t>(record->kind))) {
        if (Sprite* marker = getSprite(npic(5397))) {
            cell->add(
                marker,
                {.at = {cell->width() / 2, cell->height() - marker->height() / 2}, .z = markerTag, .tag = markerTag});
        }
    }
    if (showing(ReinTab::compound) && record->isEquip) {
        const auto where = record->isWorn ? playerGoodsLocationType::equipment : playerGoodsLocationType::bag;
        const auto item = GameData::getInstance().getGoodsMap(where).GetFromMap(record->slot);
        if (item && item->goodsId == record->goodsId && isOutgrown(*item)) markOutgrown(*cell);
    }
    return cell;
}

void Reinforcement::notifyForIndex(int current) {
    if (current == grid_->selected()) return;
    grid_->select(current);

    const auto& list = shownList();
    if (current < 0 || current >= static_cast<int>(list.size())) return;
    const CharmGoods record = list[current];
    if (showing(ReinTab::inherit)) {
        auto* form = make<ReinforcementExt>(*this);
        form->makeInheritChoiceForm(record);
        putOver(form, dialogZ);
        return;
    }
    resetWorkCells();
    cellGoodsMap.clear();
    isLegalOper1 = false;
    isLegalOper2 = false;
    isFromKnapsack = false;
    setChoiceEquip(record);
    if (showing(ReinTab::deity)) {
        isLegalOper1 = true;
        isLegalOper2 = true;
    }
    tab(curType_).requestDetail(record);
    showCharmSynopsis(*synopsis_, &record, gridCorner, gridRows, current);
}

WorkCell* Reinforcement::addWorkCell(Node& work, int cell, Point corner, std::string_view hint) {
    if (cell < 0 || cell >= workCellCount) return nullptr;
    auto* added = work.add(make<WorkCell>(
                               priority::window, [this, cell] { onStoneButtonCallBack(cell); }, hint),
                           {.at = corner, .z = 1, .tag = cell});
    workCells_[cell] = added;
    return added;
}

WorkCell* Reinforcement::workCell(int cell) const {
    return cell >= 0 && cell < workCellCount ? workCells_[cell] : nullptr;
}

void Reinforcement::resetWorkCells() {
    for (WorkCell* cell : workCells_) {
        if (cell) cell->clear();
    }
}

void Reinforcement::emptyWorkCell(int cell) {
    if (WorkCell* shown = workCell(cell)) shown->clear();
    cellGoodsMap.erase(cell);
}

void Reinforcement::gridRefresh(const CharmGoods& record, int cell) {
    cellGoodsMap[cell] = record;
    if (showing(ReinTab::inherit) && choiceEquip && choiceOtherEquip &&
        choiceEquip->goodsId == choiceOtherEquip->goodsId) {
        // One piece cannot give its growth to itself.
        emptyWorkCell(pieceCell);
        emptyWorkCell(otherCell);
        isFromKnapsack = false;
        clearChoice();
        choiceOtherEquip.reset();
        isLegalOper1 = false;
        isLegalOper2 = false;
        return;
    }
    if (WorkCell* shown = workCell(cell)) shown->show(makeStoneForm(&record, true, false), true);
}

void Reinforcement::setChoiceEquip(const CharmGoods& piece) {
    choiceEquip = piece;
    tempData = 0;
}

void Reinforcement::clearChoice() {
    choiceEquip.reset();
    tempData = 0;
    autoRefining = false;
}

void Reinforcement::onStoneButtonCallBack(int cell) {
    const auto recordAt = [this](int key) -> const CharmGoods* {
        const auto found = cellGoodsMap.find(key);
        return found != cellGoodsMap.end() ? &found->second : nullptr;
    };
    const bool inherit = showing(ReinTab::inherit);
    const bool materials = showing(ReinTab::compound) || showing(ReinTab::deity);
    if (cell >= 4 || (cell == 3 && materials) || (cell == otherCell && materials) ||
        (cell == stoneCell && (materials || showing(ReinTab::refine)))) {
        if (const CharmGoods* record = recordAt(cell)) showDetails(*record, true);
    } else if (cell == pieceCell) {
        if (inherit) {
            emptyWorkCell(pieceCell);
            clearChoice();
            isLegalOper1 = false;
            isLegalOper2 = false;
        } else if (choiceEquip) {
            showDetails(*choiceEquip, false);
        }
    } else if (cell == otherCell) {
        if (inherit) {
            emptyWorkCell(otherCell);
            choiceOtherEquip.reset();
            isLegalOper1 = false;
            isLegalOper2 = false;
        } else {
            viewEquipment(1);
        }
    } else if (cell == stoneCell) {
        // The intensify tab's blessing stone is taken off so.
        emptyWorkCell(stoneCell);
    } else if (cell == 3) {
        viewEquipment(0);
    }
}

void Reinforcement::showDetails(const CharmGoods& record, bool asCatalogue) const {
    if (asCatalogue) {
        askItemDetails(ItemSource::catalogue, 0, record.goodsId);
    } else {
        askItemDetails(record.isWorn ? ItemSource::worn : ItemSource::bag, record.slot, record.goodsId);
    }
}

void Reinforcement::viewEquipment(int8_t flag) const {
    if (!choiceEquip) return;
    askAndWait(msg::forgeView, &GameApp::send_Forgeware_View,
               static_cast<int8_t>(getForgeWareViewTypeForEquip(static_cast<int>(curType_))), flag,
               choiceEquip->goodsId, choiceEquip->slot, choiceOtherEquip ? choiceOtherEquip->goodsId : 0,
               showing(ReinTab::compound) && isAutoUse ? 1 : 0);
}

void Reinforcement::setBatchRenderDescription(int64_t value, int line) {
    tab(curType_).setBatchRenderDescription(value, line);
}

void Reinforcement::refreshCoins() {
    if (money_) money_->refresh();
}

void Reinforcement::playSucessCartoon() {
    cartoonAnchor_->removeTagged(cartoonTag);
    GameEffectCache::playCartoon_Recycle(cartoonAnchor_, successEffect,
                                         {.tag = cartoonTag, .frameDelay = 0.2f, .scale = 2});
}

void Reinforcement::playFailCartoon() {
    cartoonAnchor_->removeTagged(cartoonTag);
    GameEffectCache::playCartoon_Recycle(cartoonAnchor_, failureEffect,
                                         {.tag = cartoonTag, .frameDelay = 0.2f, .scale = 2});
}

void Reinforcement::clearMemory() {
    eGoodsVtr_.clear();
    kGoodsVtr_.clear();
    markedKinds_.clear();
}

void Reinforcement::showEquipmentList(int16_t replyId, const std::vector<int8_t>& marked) {
    clearMemory();
    const bool deityOnly = showing(ReinTab::deity) && replyId == msg::equipSynthesisData;
    GameData& data = GameData::getInstance();
    for (const auto& [list, where, worn] : {std::tuple{&eGoodsVtr_, playerGoodsLocationType::equipment, true},
                                            std::tuple{&kGoodsVtr_, playerGoodsLocationType::bag, false}}) {
        for (const auto& [slot, item] : data.getGoodsMap(where).snapshot()) {
            if (isWorkedOn(item) && (!deityOnly || item.extraByte3 != 0)) list->push_back(listedPiece(item, worn));
        }
    }
    markedKinds_.insert(marked.begin(), marked.end());
    tableViewRefresh();
    // The pieces chosen were found in the lists that have just gone.
    if ((choiceEquip || choiceOtherEquip) && !isFromKnapsack) {
        resetWorkCells();
        cellGoodsMap.clear();
        isLegalOper1 = false;
        isLegalOper2 = false;
        clearChoice();
        choiceOtherEquip.reset();
        tab(curType_).clearDescription();
    }
    reportListToGuide(replyId);
}

void Reinforcement::reportListToGuide(int16_t replyId) {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    // The first worn piece that the lessons teach on, if the grid's first page shows it.
    int piece = -1;
    if (side_ == 0) {
        const auto found = std::ranges::find(eGoodsVtr_, lessonKind, &CharmGoods::kind);
        const auto index = static_cast<int>(found - eGoodsVtr_.begin());
        if (found != eGoodsVtr_.end() && index < perPage) piece = index;
    }
    const Rect pieceBox = piece >= 0 ? guideBox(grid_->cell(piece)) : Rect{};
    const Rect bar = tabs_->worldBounds();
    const auto tabBox = [&bar](ReinTab which) {
        const float width = bar.size.width / reinTabCount;
        return Rect{bar.left() + static_cast<int>(which) * width, bar.bottom(), width, bar.size.height};
    };
    auto& indexes = manager.indexes;
    if (replyId == msg::equipLevelUpData) {
        if (manager.expects({5, 3})) indexes.equipIndexForRein = piece;
        if (manager.offer({5, 3}, 27, pieceBox)) return;
        if (manager.offer({11, 3}, 57, tabBox(ReinTab::compound))) return;
        if (manager.offer({13, 3}, 67, tabBox(ReinTab::refine))) return;
        manager.offer({16, 3}, 82, tabBox(ReinTab::sophistication));
    } else if (replyId == msg::equipRefineData) {
        if (manager.expects({13, 5})) indexes.equipIndexForRein = piece;
        manager.offer({13, 5}, 68, pieceBox);
    } else if (replyId == msg::equipSynthesisData) {
        if (manager.expects({11, 5})) indexes.equipIndexForGem = piece;
        manager.offer({11, 5}, 58, pieceBox);
    }
}

void Reinforcement::onItemChanged(const ItemEvent& event) {
    const GoodsInfo& item = event.item;
    const bool worn = event.where == playerGoodsLocationType::equipment;
    if (event.where == playerGoodsLocationType::storage) return tableViewRefresh();
    auto& list = worn ? eGoodsVtr_ : kGoodsVtr_;
    switch (event.change) {
        case ItemEvent::added:
            if (isWorkedOn(item)) list.push_back(listedPiece(item, worn));
            break;
        case ItemEvent::changed:
            if (!isWorkedOn(item)) break;
            for (CharmGoods& record : list) {
                if (liesAt(record, worn, item.slot)) takeChange(record, item);
            }
            for (auto* chosen : {&choiceEquip, &choiceOtherEquip}) {
                if (*chosen && liesAt(**chosen, worn, item.slot)) takeChange(**chosen, item);
            }
            break;
        case ItemEvent::deleted:
            // Sold, used or taken off: what lay in the slot goes, and with it any work on it.
            std::erase_if(list, [&](const CharmGoods& record) { return liesAt(record, worn, item.slot); });
            if ((choiceEquip && liesAt(*choiceEquip, worn, item.slot)) ||
                (choiceOtherEquip && liesAt(*choiceOtherEquip, worn, item.slot))) {
                isFromKnapsack = false;
                clearChoice();
                choiceOtherEquip.reset();
                resetWorkCells();
                cellGoodsMap.clear();
                isLegalOper1 = false;
                isLegalOper2 = false;
                tab(curType_).clearDescription();
            }
            break;
    }
    tableViewRefresh();
}

void Reinforcement::sendGoodsToReinforcement(const GoodsInfo& item, int which) {
    const auto opened = static_cast<ReinTab>(std::clamp(which, 0, reinTabCount - 1));
    switchNode(opened);
    isFromKnapsack = true;
    CharmGoods piece = conventGoodsInfoToCharmGoods(item);
    piece.isEmpty = item.isEmpty;
    piece.cellState = static_cast<int8_t>(item.cellState);
    piece.isEquip = item.category == GoodsCategory::equipment;
    const auto worn = GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).GetFromMap(item.slot);
    piece.isWorn = piece.isEquip && worn && worn->goodsId == item.goodsId;
    setChoiceEquip(piece);
    if (opened == ReinTab::intensify) {
        isLegalOper1 = true;
        isLegalOper2 = true;
    }
    tab(opened).requestDetail(piece);
}

void Reinforcement::onGetInheritDataFromExt(const CharmGoods& record) {
    dynamic_cast<InheritTab&>(tab(ReinTab::inherit)).choose(record);
}

void Reinforcement::onGetItemBuyCallBack(const sGoods& offer) {
    if (!featureSeams().mallBuyDialog) return;
    putOver(featureSeams().mallBuyDialog(offer, quickBuyShop), dialogZ);
}

SkButton* Reinforcement::closeButton() const {
    return frame_ ? frame_->closeButton() : nullptr;
}

SkButton* Reinforcement::actionButton(int tag) const {
    return actions_ ? actions_->childAs<SkButton>(tag) : nullptr;
}

void Reinforcement::closeCallBack() {
    exitReinforcement();
}

}  // namespace nimbo
