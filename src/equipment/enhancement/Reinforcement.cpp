/*
 * Runs the enhancement window: a paged grid of the player's equipment beside a tab bar whose tab
 * objects do the work on the chosen piece. A tap or an opening from outside puts a piece on the
 * shared bench, and the tab shown then asks for its details. Replies and item events come back
 * through the list, the bench and the work cells, so those three have to stay in step. The node of
 * the tab shown is rebuilt at each switch, while the bench, the equipment lists and the marked
 * kinds belong to the window and outlive it.
 */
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
// Four columns by four rows make 16 cells a page. The refresh pads the list to whole pages with
// this number, and the guide uses it to tell whether a piece is on the first page.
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
// Lies above the cell's own marks, and serves as both height and tag of the marker sprite.
enum CellMark { markerTag = GoodsCell::markZ + 2 };
// Used twice: for the anchor among the window's children, and for the effect among the anchor's
// children, where it lets a new effect find and replace the last.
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

// The one test for entry to the lists. The full listing and the item events both use it, so that a
// piece added later is judged as one listed at first.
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

// A slot number alone is ambiguous, since worn and bagged pieces are kept in separate maps: bag
// slot 3 and worn slot 3 can both be filled. The worn flag tells them apart.
bool liesAt(const CharmGoods& record, bool worn, int16_t slot) {
    return record.isWorn == worn && record.slot == slot;
}

}  // namespace

// The tab number is clamped before it becomes an enum value: with six tabs, 9 opens index 5 and -1
// opens index 0.
Reinforcement::Reinforcement(const WindowArguments& arguments)
    : TabHost(static_cast<ReinTab>(std::clamp(arguments.tab, 0, reinTabCount - 1))) {
    addTab(ReinTab::intensify, std::make_unique<IntensifyTab>(*this));
    addTab(ReinTab::refine, std::make_unique<RefineTab>(*this));
    addTab(ReinTab::compound, std::make_unique<CompoundTab>(*this));
    addTab(ReinTab::sophistication, std::make_unique<SophisticationTab>(*this));
    addTab(ReinTab::inherit, std::make_unique<InheritTab>(*this));
    // The deity tab works as the compound tab does, on other pieces and with other commands.
    shareTab(ReinTab::deity, ReinTab::compound);
    onReply(msg::quickBuy, &sGoods::readQuickBuy, &Reinforcement::onGetItemBuyCallBack);
    listen(worldEvents().itemChanged, [this](const ItemEvent& event) { onItemChanged(event); });
    // The bag or the sheet that it was opened from stays open beneath it.
    makeModal(priority::window);
}

Reinforcement::~Reinforcement() = default;

// The order matters: switchNode uses both the frame and the tab bar, so it comes last, once they
// exist.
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
                                .selected = static_cast<int>(currentTab()),
                                .onSelect = [this](int index) { switchNode(static_cast<ReinTab>(index)); }});
    tabs_->setTag(tabBarTag);

    // Hangs on the window and not on the tab's node, so that switching tabs does not take away the
    // anchor on which the result effects play.
    cartoonAnchor_ =
        add(make<Node>(), {.at = screen.center(), .anchor = anchor::center, .z = cartoonTag, .tag = cartoonTag});
    cartoonAnchor_->setSize({155, 90});
    switchNode(currentTab());
}

void Reinforcement::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

void Reinforcement::choose(ReinTab which) {
    tabs_->select(static_cast<int>(which));
}

// Takes down the old tab and builds the new one. Work is stopped and the bench cleaned while the
// old nodes still stand; only then is the content dropped.
void Reinforcement::switchNode(ReinTab which) {
    bench_.forbid();
    bench_.stopRun();
    // A piece sent in from the bag stays chosen from tab to tab; one picked in the grid is let go.
    // The second piece goes in either case.
    if (!bench_.isFromKnapsack()) bench_.letGo();
    bench_.letGoOtherEquip();
    // The new tab's cells start empty, and so what they show.
    bench_.clearRecords();
    // The bench keeps pointers to the old tab's work cells, which must be forgotten before
    // dropContent removes the nodes.
    bench_.forgetCells();
    dropContent();
    tabs_->setMenuItemSelected(static_cast<int>(which), false);

    // Has to precede the building of the list below, because makeStoneForm asks which tab is
    // showing when it decides on the outgrown arrow.
    TabHost::choose(which);
    auto* tabNode = frame_->add(make<Node>(), {.z = static_cast<int>(which), .tag = static_cast<int>(which)});
    setContent(tabNode);
    tabNode->setSize(frameSize);
    auto* work = tabNode->add(make<Node>(), {.at = {frameSize.width - workSize.width - 12, 8}, .tag = workTag});
    work->setSize(workSize);
    work->add(getSkScale9Tile(npic(1053), workSize), {.z = -1, .tag = 99});
    listPanel_ = tabNode->add(equipCompoundTable(), {.at = {10, 8}, .tag = listTag});
    actions_ = tabNode->add(make<Node>(), {.at = {frameSize.width / 2, 28}, .z = 2, .tag = actionsTag});
    money_ = listPanel_->add(make<CurrencyStrip>(CurrencyStripOptions{.label = CurrencyLabel::caption}),
                             {.at = {50, 10}, .z = 2, .tag = moneyTag});
    // Comes last, so that the page finds its two panels, the grid and the money strip in place.
    // Without a page, the node shows just the list.
    if (ReinforcementTab* page = tab(which)) page->build(*work, *actions_);
}

// Builds the list panel anew for each tab, always starting on the worn side. The equipment lists
// outlive a switch, so the grid can be filled at once, before any reply brings a new listing.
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
    // The grid and the tip's node must both be set by now, since the refresh fills the one and
    // empties the other.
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
    // Item events are listened to from the constructor on, so one may arrive before the grid is
    // built.
    if (!grid_) return;
    const auto& list = shownList();
    // Rounds up to whole pages, with at least one: 17 records give (17 + 15) / 16 = 2 pages, so 32
    // cells of which 15 are empty, and an empty list still gives 16 empty cells.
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
    // The piece worked on keeps its mark, so that the grid shows what the panel acts on.
    if (const CharmGoods* piece = bench_.choiceEquip(); piece && !bench_.isFromKnapsack()) {
        const auto chosen = std::ranges::find_if(list, [piece](const CharmGoods& record) {
            return record.goodsId == piece->goodsId && record.isWorn == piece->isWorn;
        });
        // Nothing is marked when the piece is in the list of the other side tab.
        if (chosen != list.end()) grid_->select(static_cast<int>(chosen - list.begin()));
    }
}

// Without a record it returns a bare cell, and a locked or empty record gets its cell with no
// marker or arrow. The grid asks for markers, while a work cell passes false for mark.
GoodsCell* Reinforcement::makeStoneForm(const CharmGoods* record, bool showCount, bool mark) const {
    if (!record) return make<GoodsCell>();
    GoodsCell* cell = makeCharmCell(*record, showCount);
    if (record->cellState == CellState::locked || record->isEmpty) return cell;
    // The set holds kinds as int8_t, as the reply sends them, so the record's kind is narrowed to
    // match.
    if (mark && markedKinds_.contains(static_cast<int8_t>(record->kind))) {
        if (Sprite* marker = getSprite(npic(5397))) {
            cell->add(
                marker,
                {.at = {cell->width() / 2, cell->height() - marker->height() / 2}, .z = markerTag, .tag = markerTag});
        }
    }
    if (showing(ReinTab::compound) && record->isEquip) {
        const auto where = record->isWorn ? playerGoodsLocationType::equipment : playerGoodsLocationType::bag;
        // The outgrown test needs the full item, which the record does not carry, so it is fetched
        // from the store by slot. The id is compared because the slot may be empty or hold
        // something else by now.
        const auto item = GameData::getInstance().getGoodsMap(where).GetFromMap(record->slot);
        if (item && item->goodsId == record->goodsId && isOutgrown(*item)) markOutgrown(*cell);
    }
    return cell;
}

void Reinforcement::notifyForIndex(int current) {
    // A second tap on the selected cell is ignored, so it does not ask for the details again or
    // reset the work in hand.
    if (current == grid_->selected()) return;
    grid_->select(current);

    const auto& list = shownList();
    // The grid is padded to whole pages, so with 5 records a tap on cell 7 has no piece behind it
    // and leaves the bench as it was.
    if (current < 0 || current >= static_cast<int>(list.size())) return;
    // A copy, so that the record stays valid if the list is refilled or reallocated by what is
    // called below.
    const CharmGoods record = list[current];
    // Here a tap chooses nothing yet: the form opens over the window, and its answer comes back
    // through onGetInheritDataFromExt. The bench keeps its pieces meanwhile.
    if (showing(ReinTab::inherit)) {
        auto* form = make<ReinforcementExt>(*this);
        form->makeInheritChoiceForm(record);
        putOver(form, dialogZ);
        return;
    }
    // What belonged to the previous piece goes before the new one is chosen, so that old materials
    // are never combined with it. The bench is left forbidden, except on the deity tab, which is
    // allowed at once.
    bench_.emptyCells();
    bench_.clearRecords();
    bench_.forbid();
    bench_.choose(record, WorkBench::From::list);
    if (showing(ReinTab::deity)) bench_.allow();
    if (ReinforcementTab* shown = tab(currentTab())) shown->requestDetail(record);
    showCharmSynopsis(*synopsis_, &record, gridCorner, gridRows, current);
}

// Returns null for a key outside 0 to 7. The tap handler captures the key by value, since it runs
// long after this call has ended.
WorkCell* Reinforcement::addWorkCell(Node& work, int cell, Point corner, std::string_view hint) {
    if (cell < 0 || cell >= workCellCount) return nullptr;
    return bench_.addCell(
        work, cell, corner, 1, [this, cell] { onStoneButtonCallBack(cell); }, hint);
}

void Reinforcement::gridRefresh(const CharmGoods& record, int cell) {
    // The record is stored before anything is drawn, and stays stored even when the tab shown has
    // no cell for that key.
    bench_.put(cell, record);
    const CharmGoods* piece = bench_.choiceEquip();
    const CharmGoods* second = bench_.choiceOtherEquip();
    if (showing(ReinTab::inherit) && piece && second && piece->goodsId == second->goodsId) {
        // One piece cannot give its growth to itself.
        bench_.clear();
        return;
    }
    if (WorkCell* shown = workCell(cell)) shown->show(makeStoneForm(&record, true, false), true);
}

void Reinforcement::setChoiceEquip(const CharmGoods& piece) {
    // The origin is passed on unchanged, because it decides whether the choice survives a tab
    // switch or a new listing.
    bench_.choose(piece, bench_.from());
}

bool Reinforcement::switchOn() const {
    const ReinforcementTab* shown = tab(currentTab());
    return shown && shown->switchOn();
}

const std::array<int8_t, 5>& Reinforcement::lockStates() const {
    // Static, because the function returns a reference that must outlive the call.
    static constexpr std::array<int8_t, 5> noLocks{};
    const auto* sophistication = tabAs<SophisticationTab>(ReinTab::sophistication);
    return sophistication ? sophistication->lockStates() : noLocks;
}

// What a tap does depends on the cell and the tab, and the order of the tests counts. Cell 1, for
// example, shows a material's details on the compound and deity tabs, takes off the second piece
// on the inherit tab, and asks for a preview elsewhere. The first test catches the material cells,
// so the branches below need not exclude those tabs again.
void Reinforcement::onStoneButtonCallBack(int cell) {
    const auto recordAt = [this](int key) { return bench_.record(key); };
    const bool inherit = showing(ReinTab::inherit);
    const bool materials = showing(ReinTab::compound) || showing(ReinTab::deity);
    if (cell >= 4 || (cell == 3 && materials) || (cell == otherCell && materials) ||
        (cell == stoneCell && (materials || showing(ReinTab::refine)))) {
        if (const CharmGoods* record = recordAt(cell)) showDetails(*record, true);
    } else if (cell == pieceCell) {
        if (inherit) {
            // Taking a piece off has three parts: the cell is emptied, the choice is let go, and
            // the work is forbidden until both pieces are there again.
            bench_.empty(pieceCell);
            bench_.letGo();
            bench_.forbid();
        } else if (const CharmGoods* piece = bench_.choiceEquip()) {
            showDetails(*piece, false);
        }
    } else if (cell == otherCell) {
        if (inherit) {
            bench_.empty(otherCell);
            bench_.letGoOtherEquip();
            bench_.forbid();
        } else {
            viewEquipment(1);
        }
    } else if (cell == stoneCell) {
        // The intensify tab's blessing stone is taken off so.
        bench_.empty(stoneCell);
    } else if (cell == 3) {
        viewEquipment(0);
    }
}

// A material is looked up by its id alone, with slot 0, while a piece the player holds is looked
// up by its place and slot.
void Reinforcement::showDetails(const CharmGoods& record, bool asCatalogue) const {
    if (asCatalogue) {
        askItemDetails(ItemSource::catalogue, 0, record.goodsId);
    } else {
        askItemDetails(record.isWorn ? ItemSource::worn : ItemSource::bag, record.slot, record.goodsId);
    }
}

// Asks the server for a view of the forged piece, with flag 1 from the second cell and 0 from cell
// 3. Nothing is sent without a chosen piece; a missing second piece goes as id 0, and the last
// value can be 1 only on the compound tab with its switch on.
void Reinforcement::viewEquipment(int8_t flag) const {
    const CharmGoods* piece = bench_.choiceEquip();
    if (!piece) return;
    const CharmGoods* second = bench_.choiceOtherEquip();
    askAndWait(msg::forgeView, &GameApp::send_Forgeware_View,
               static_cast<int8_t>(getForgeWareViewTypeForEquip(static_cast<int>(currentTab()))), flag, piece->goodsId,
               piece->slot, second ? second->goodsId : 0, showing(ReinTab::compound) && switchOn() ? 1 : 0);
}

void Reinforcement::setBatchRenderDescription(int64_t value, int line) {
    if (ReinforcementTab* shown = tab(currentTab())) shown->setBatchRenderDescription(value, line);
}

void Reinforcement::refreshCoins() {
    if (money_) money_->refresh();
}

void Reinforcement::playSucessCartoon() {
    // Removes an effect still playing, so that quick results in a row, as in a run, replace one
    // another and do not pile up.
    cartoonAnchor_->removeTagged(cartoonTag);
    GameEffectCache::playCartoon_Recycle(cartoonAnchor_, successEffect,
                                         {.tag = cartoonTag, .frameDelay = 0.2f, .scale = 2});
}

void Reinforcement::playFailCartoon() {
    cartoonAnchor_->removeTagged(cartoonTag);
    GameEffectCache::playCartoon_Recycle(cartoonAnchor_, failureEffect,
                                         {.tag = cartoonTag, .frameDelay = 0.2f, .scale = 2});
}

void Reinforcement::startAfresh() {
    bench_.clear();
    if (ReinforcementTab* shown = tab(currentTab())) shown->clearDescription();
}

// Empties the records but not the grid, so a caller has to refresh the view afterwards.
void Reinforcement::clearMemory() {
    eGoodsVtr_.clear();
    kGoodsVtr_.clear();
    markedKinds_.clear();
}

// Rebuilds both lists from the local store; the reply contributes just the marked kinds and its
// id. The guide is told last, because it measures cells of the refreshed grid.
void Reinforcement::showEquipmentList(int16_t replyId, const std::vector<int8_t>& marked) {
    clearMemory();
    // Of the equipment listed for the deity tab, pieces whose extraByte3 is 0 are left out. The
    // other tabs take every piece that passes isWorkedOn.
    const bool deityOnly = showing(ReinTab::deity) && replyId == msg::equipSynthesisData;
    GameData& data = GameData::getInstance();
    for (const auto& [list, where, worn] : {std::tuple{&eGoodsVtr_, playerGoodsLocationType::equipment, true},
                                            std::tuple{&kGoodsVtr_, playerGoodsLocationType::bag, false}}) {
        for (const auto& [slot, item] : data.getGoodsMap(where).snapshot()) {
            if (isWorkedOn(item) && (!deityOnly || item.extraByte3 != 0)) list->push_back(listedPiece(item, worn));
        }
    }
    markedKinds_.insert(marked.begin(), marked.end());
    // The pieces chosen were found in the lists that have just gone.
    if ((bench_.choiceEquip() || bench_.choiceOtherEquip()) && !bench_.isFromKnapsack()) startAfresh();
    tableViewRefresh();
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
        // A piece at index 16 or later is not on the first page, so it counts as not found and
        // piece stays -1. The same holds while the bag side is shown.
        if (found != eGoodsVtr_.end() && index < perPage) piece = index;
    }
    const Rect pieceBox = piece >= 0 ? guideBox(grid_->cell(piece)) : Rect{};
    const Rect bar = tabs_->worldBounds();
    const auto tabBox = [&bar](ReinTab which) {
        // The tabs share the bar's width equally: on a bar 360 wide, each of the six gets 60, and
        // the tab of index 2 starts 120 from the left.
        const float width = bar.size.width / reinTabCount;
        return Rect{bar.left() + static_cast<int>(which) * width, bar.bottom(), width, bar.size.height};
    };
    auto& indexes = manager.indexes;
    // The offers are tried in turn and the first one taken ends the search, so a single reply
    // starts at most one lesson step. The piece's index is noted before its offer is made.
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

// Keeps the window's copies in line with the store. The lists and the bench hold separate copies
// of a piece, so a change must be written to both.
void Reinforcement::onItemChanged(const ItemEvent& event) {
    const GoodsInfo& item = event.item;
    const bool worn = event.where == playerGoodsLocationType::equipment;
    // A change in the storage touches neither list, so a redraw is enough.
    if (event.where == playerGoodsLocationType::storage) return tableViewRefresh();
    auto& list = worn ? eGoodsVtr_ : kGoodsVtr_;
    switch (event.change) {
        case ItemEvent::added:
            if (isWorkedOn(item)) list.push_back(listedPiece(item, worn));
            break;
        case ItemEvent::changed:
            if (!isWorkedOn(item)) break;
            for (CharmGoods& record : list) {
                if (liesAt(record, worn, item.slot)) goodsInfoAttCpy(record, item);
            }
            // Updated in place, so that a change to the piece being worked on, such as a new
            // level, does not end the choice.
            for (CharmGoods* chosen : {bench_.choiceEquip(), bench_.choiceOtherEquip()}) {
                if (chosen && liesAt(*chosen, worn, item.slot)) goodsInfoAttCpy(*chosen, item);
            }
            break;
        case ItemEvent::deleted: {
            // Sold, used or taken off: what lay in the slot goes, and with it any work on it.
            std::erase_if(list, [&](const CharmGoods& record) { return liesAt(record, worn, item.slot); });
            const CharmGoods* piece = bench_.choiceEquip();
            const CharmGoods* second = bench_.choiceOtherEquip();
            if ((piece && liesAt(*piece, worn, item.slot)) || (second && liesAt(*second, worn, item.slot))) {
                // Work must not go on with a piece that has left its slot. Losing either of the
                // two chosen pieces clears both.
                startAfresh();
            }
            break;
        }
    }
    tableViewRefresh();
}

void Reinforcement::sendGoodsToReinforcement(const GoodsInfo& item, int which) {
    const auto opened = static_cast<ReinTab>(std::clamp(which, 0, reinTabCount - 1));
    // The switch comes first, since it cleans the bench and would wipe what is chosen below. It
    // also moves the bar's selection to the tab.
    switchNode(opened);
    CharmGoods piece{item};
    piece.isEquip = item.category == GoodsCategory::equipment;
    const auto worn = GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).GetFromMap(item.slot);
    // Bag and worn slots are numbered separately, so the slot alone proves nothing: the item
    // counts as worn only if the worn piece in that slot has the same id.
    piece.isWorn = piece.isEquip && worn && worn->goodsId == item.goodsId;
    // Marked as coming from outside the list, so that the listing that arrives later and a change
    // of tab do not let go of it.
    bench_.choose(piece, WorkBench::From::bag);
    if (opened == ReinTab::intensify) bench_.allow();
    if (ReinforcementTab* page = tab(opened)) page->requestDetail(piece);
}

void Reinforcement::onGetInheritDataFromExt(const CharmGoods& record) {
    if (auto* inherit = tabAs<InheritTab>(ReinTab::inherit)) inherit->choose(record);
}

void Reinforcement::onGetItemBuyCallBack(const sGoods& offer) {
    // The dialog is supplied from elsewhere through a seam; while none is set, the reply is
    // ignored.
    if (!featureSeams().mallBuyDialog) return;
    putOver(featureSeams().mallBuyDialog(offer, quickBuyShop), dialogZ);
}

SkButton* Reinforcement::closeButton() const {
    return frame_ ? frame_->closeButton() : nullptr;
}

// Null before the first tab is built or when the tab has no such button. The panel is rebuilt at
// each switch, so the pointer must not be kept beyond one.
SkButton* Reinforcement::actionButton(int tag) const {
    return actions_ ? actions_->childAs<SkButton>(tag) : nullptr;
}

void Reinforcement::closeCallBack() {
    exitReinforcement();
}

}  // namespace nimbo
