/*
 * Runs the tab where gems are set into the holes of a piece of equipment and taken out again. The
 * list reply fills the lists of worn pieces, bag pieces and gems; showing a piece narrows the
 * lower grid to the gems that fit it, and the detail reply draws its holes. Counts and hole
 * contents change when a reply comes, not when a request goes out. previousIndex_ is the hole
 * marked by the player, while equipPits_ carries the hole that a request addressed over to its
 * reply.
 */
#include "equipment/gems/InlayTab.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkBench.h"
#include "equipment/common/WorkCell.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/GemRecords.h"
#include "equipment/gems/GemSockets.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"

namespace nimbo {
namespace {

/// The part that the lesson teaches on.
constexpr int16_t lessonPart = 11;
/// The mark on the hole chosen, above the gem that it holds.
constexpr int holeMarkTag = GoodsCell::markZ + 3;

}  // namespace

InlayTab::InlayTab(GameGemstone& window) : GemstoneTab(window, GemTab::inlay) {
    onReply(msg::gemInlayData, &InlayTab::onEquipStoneDataCallBack);
    onReply(msg::gemInlay, &InlayTab::onEquipStoneAddCallBack);
    onReply(msg::gemRemove, &InlayTab::onEquipStoneOutCallBack);
}

void InlayTab::request() {
    previousIndex_ = -1;
    askAndWait(msg::gemInlayData, &GameApp::send_Equip_StoneData, 0, 0);
}

void InlayTab::requestDetail(const CharmGoods& record) {
    askAndWait(msg::gemInlayData, &GameApp::send_Equip_StoneData, 1, record.goodsId);
}

const std::vector<CharmGoods>& InlayTab::upperList(int side) const {
    return side == 1 ? kGoodsVtr_ : eGoodsVtr_;
}

void InlayTab::chosen(const CharmGoods& record, bool fromBag) {
    bench().allow();
    // The mark goes before showPiece(), which sets previousIndex_ to -1 and with it forgets the
    // hole that carries the mark.
    unmarkHole();
    showPiece(record);
    if (fromBag) return;
    window().showName(record.name);
    window().showCount("");
}

void InlayTab::showPiece(const CharmGoods& piece) {
    previousIndex_ = -1;
    filterAllCharmVtrToUseCharmVtr(piece.kind);
    window().gridRefresh(piece, GameGemstone::equipmentCell, 0, false, false);
}

void InlayTab::tapCell(int cell) {
    const CharmGoods* piece = bench().choiceEquip();
    // Every other cell is counted as a hole from firstHoleCell on: firstHoleCell + 2 chooses hole
    // 2.
    if (cell != GameGemstone::productCell) return selectHole(cell - GameGemstone::firstHoleCell);
    if (piece) askItemDetails(piece->isWorn ? ItemSource::worn : ItemSource::bag, piece->slot, piece->goodsId);
}

const CharmGoods* InlayTab::tapLower(int index) {
    // With the bench ready, a tap picks the material from the fitting gems; otherwise it only
    // looks a gem up in the whole list. The pointer returned leads into that list and holds only
    // until the list next changes.
    const bool fitting = bench().ready();
    const auto& list = fitting ? useCharmVtr_ : allCharmVtr_;
    if (fitting) setChoiceMaterial(index);
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

void InlayTab::act(int action, const CharmGoods& chosen) {
    if (action == GameGemstone::inlayGem) return inlay(chosen);
    if (action != GameGemstone::removeGem || previousIndex_ == -1) return;
    // Kept for onEquipStoneOutCallBack(), which takes the hole to empty from here and not from
    // previousIndex_.
    equipPits_ = previousIndex_;
    askAndWait(msg::gemRemove, 0, chosen.goodsId, previousIndex_);
}

void InlayTab::inlay(const CharmGoods& piece) {
    // Zero stands for an empty hole, so holes of 1, 0, 1 give hole 1. The hole marked by the
    // player plays no part here.
    const auto empty = std::ranges::find(piece.holes, 0);
    if (empty != piece.holes.end()) equipPits_ = static_cast<int>(empty - piece.holes.begin());
    const CharmGoods* material = chosenMaterial();
    if (!material) return;
    askAndWait(msg::gemInlay, &GameApp::send_Equip_StoneAdd, piece.goodsId, material->slot,
               static_cast<int8_t>(equipPits_));
}

const CharmGoods* InlayTab::chosenMaterial() const {
    const std::optional<int> material = bench().material();
    if (!material || *material >= static_cast<int>(useCharmVtr_.size())) return nullptr;
    return &useCharmVtr_[*material];
}

void InlayTab::setChoiceMaterial(int usableIndex) {
    const bool listed = usableIndex >= 0 && usableIndex < static_cast<int>(useCharmVtr_.size());
    bench().chooseMaterial(listed ? std::optional(usableIndex) : std::nullopt);
}

void InlayTab::filterAllCharmVtrToUseCharmVtr(int part) {
    useCharmVtr_ = GemSockets::load().usable(allCharmVtr_, part);
    // The bench keeps the material as an index into useCharmVtr_; carried over a rebuild, it could
    // point at another gem.
    bench().chooseMaterial(std::nullopt);
    window().showLower(useCharmVtr_);
}

void InlayTab::selectHole(int hole) {
    GameGemstone& gems = window();
    // A second tap on the marked hole opens the details of its gem, or does nothing if the cell
    // has no record. The mark stays.
    if (hole == previousIndex_) {
        if (const CharmGoods* gem = bench().record(GameGemstone::firstHoleCell + hole))
            askItemDetails(ItemSource::catalogue, 0, gem->goodsId);
        return;
    }
    unmarkHole();
    if (WorkCell* chosen = gems.panelCell(GameGemstone::firstHoleCell + hole)) {
        chosen->add(getSprite(pic(6138)), {.at = chosen->size().center(), .z = holeMarkTag, .tag = holeMarkTag});
    }
    previousIndex_ = hole;
}

void InlayTab::unmarkHole() {
    if (WorkCell* hole = window().panelCell(GameGemstone::firstHoleCell + previousIndex_))
        hole->removeTagged(holeMarkTag);
}

void InlayTab::clearMemory() {
    useCharmVtr_.clear();
    GemstoneTab::clearMemory();
}

void InlayTab::letGoChoice() {
    unmarkHole();
    GemstoneTab::letGoChoice();
}

void InlayTab::gridDesCriptionRefresh() {
    window().showCount(text::fill(text::gemsInlaid, mosaicNum_));
}

void InlayTab::onEquipStoneDataCallBack(const InlayData& data) {
    if (data.isList()) return showList(data);
    // A list is stored even in the background; holes are drawn at once and so need the tab shown.
    if (shown()) showHoles(data);
}

void InlayTab::showList(const InlayData& data) {
    clearMemory();
    for (const auto& [from, to, worn] :
         {std::tuple{&data.worn, &eGoodsVtr_, true}, std::tuple{&data.inBag, &kGoodsVtr_, false}}) {
        for (CharmGoods piece : *from) {
            piece.isWorn = worn;
            piece.isEquip = true;
            to->push_back(std::move(piece));
        }
    }
    allCharmVtr_ = data.gems;
    if (!shown()) return;
    GameGemstone& gems = window();
    gems.tableViewRefresh();
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    const auto found = std::ranges::find(eGoodsVtr_, lessonPart, &CharmGoods::kind);
    if (found == eGoodsVtr_.end()) return;
    const int index = static_cast<int>(found - eGoodsVtr_.begin());
    manager.indexes.equipIndexForGem = index;
    // The index counts worn pieces, so it names the right cell only while the grid shows side 0.
    if (gems.side() == 0 && gems.upperGrid()) manager.offer({10, 5}, 52, guideBox(gems.upperGrid()->cell(index)));
}

void InlayTab::showHoles(const InlayData& data) {
    GameGemstone& gems = window();
    CharmGoods* piece = bench().choiceEquip();
    if (!piece) return;
    // All the hole cells are emptied first, so that holes past the end of the reply do not keep
    // the gems of an earlier piece.
    for (int hole = 0; hole < CharmGoods::holeCount; ++hole)
        gems.gridRefresh({}, GameGemstone::firstHoleCell + hole, 1, false, false);
    equipPits_ = -1;
    mosaicNum_ = 0;
    const int holes = std::min<int>(static_cast<int>(data.holes.size()), CharmGoods::holeCount);
    for (int hole = 0; hole < holes; ++hole) {
        const auto& gem = data.holes[hole];
        // The piece keeps only 1 or 0 for a hole, which inlay() searches later. A reply of gem,
        // none, gem gives 1, 0, 1, with equipPits_ at 1 and mosaicNum_ at 2. With no empty hole
        // equipPits_ stays -1.
        piece->holes[hole] = gem ? 1 : 0;
        if (!gem) {
            if (equipPits_ == -1) equipPits_ = hole;
            continue;
        }
        gems.gridRefresh(*gem, GameGemstone::firstHoleCell + hole, 0, false, true);
        ++mosaicNum_;
    }
    gridDesCriptionRefresh();
    GameGuideManage& manager = guide();
    manager.mark({54}, guideBox(gems.actionButton(GameGemstone::inlayGem)));
    if (manager.expects({10, 7})) {
        manager.indexes.gemIndexForInlay = 0;
        manager.offer({10, 7}, 53, gems.lowerGrid() ? guideBox(gems.lowerGrid()->cell(0)) : Rect{});
    }
}

void InlayTab::onEquipStoneAddCallBack(const InlayResult& result) {
    // In the background the gem set in can no longer be told from the rest: the lists go, and come anew with the tab.
    if (!shown()) {
        if (result.success) clearMemory();
        return;
    }
    GameGemstone& gems = window();
    gems.refreshCoins();
    if (!result.success) return;
    gems.playSucessCartoon();
    const CharmGoods* material = chosenMaterial();
    // Gem and hole come from the bench and equipPits_, not from the reply, so without a piece, a
    // material or a hole in range nothing is redrawn.
    if (!bench().choiceEquip() || !material || equipPits_ < 0 || equipPits_ >= CharmGoods::holeCount) return;
    ++mosaicNum_;
    gridDesCriptionRefresh();
    gems.gridRefresh(*material, GameGemstone::firstHoleCell + equipPits_, 0, false, true);
    bench().choiceEquip()->holes[equipPits_] = 1;
    // material points into useCharmVtr_ and must not be used once the erase below has run.
    const int16_t slot = material->slot;
    const int chosen = *bench().material();
    CharmGoods& fitting = useCharmVtr_[chosen];
    --fitting.count;
    // The gem stands in both lists, and its slot finds it in the whole one. A stack of 3 becomes 2
    // in each; a stack of 1 leaves both.
    const auto held = std::ranges::find(allCharmVtr_, slot, &CharmGoods::slot);
    if (held != allCharmVtr_.end()) --held->count;
    if (fitting.count <= 0) {
        useCharmVtr_.erase(useCharmVtr_.begin() + chosen);
        if (held != allCharmVtr_.end()) allCharmVtr_.erase(held);
        bench().chooseMaterial(std::nullopt);
    }
    // Read after the possible erase and set again after the redraw, so a stack with gems left
    // stays chosen for the next inlay, while a used-up one leaves nothing chosen.
    const std::optional<int> kept = bench().material();
    gems.showLower(useCharmVtr_);
    bench().chooseMaterial(kept);
    if (kept && gems.lowerGrid()) gems.lowerGrid()->select(*kept);
}

void InlayTab::onEquipStoneOutCallBack(const RemovalResult& result) {
    if (!shown()) {
        if (result.success) allCharmVtr_ = result.gems;
        return;
    }
    GameGemstone& gems = window();
    gems.refreshCoins();
    if (!result.success || !bench().choiceEquip()) return;
    --mosaicNum_;
    gridDesCriptionRefresh();
    // Must run while previousIndex_ still names the hole; after the next line the mark could not
    // be found.
    unmarkHole();
    previousIndex_ = -1;
    allCharmVtr_ = result.gems;
    if (equipPits_ >= 0 && equipPits_ < CharmGoods::holeCount) {
        gems.gridRefresh({}, GameGemstone::firstHoleCell + equipPits_, 1, false, false);
        bench().choiceEquip()->holes[equipPits_] = 0;
    }
    // Comes after allCharmVtr_ is replaced, so that the fitting gems are drawn from the list as it
    // is after the removal.
    filterAllCharmVtrToUseCharmVtr(bench().choiceEquip()->kind);
}

}  // namespace nimbo
