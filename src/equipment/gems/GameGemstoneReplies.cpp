/*
 * Applies each gem reply to the window's lists and redraws what the current tab shows. A callback
 * first returns unless its own tab is current, because the tabs share eGoodsVtr_, kGoodsVtr_ and
 * allCharmVtr_ and a late reply would fill them for the wrong tab. Data replies split on isList():
 * a list clears memory, refills and redraws, while a detail needs a choice still on bench_ and
 * draws into its cells. The inlay detail also sets equipPits and mosaicNum, from which the add and
 * removal results go on.
 */
#include <algorithm>

#include "equipment/common/CharmCell.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/GemRecords.h"
#include "equipment/gems/GemSockets.h"
#include "hud/guide/GameGuideManage.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"

// What the server's answers change in the gem window: its lists, the chosen item's holes and materials, the results of
// an operation.

namespace nimbo {
namespace {

/// What the lessons look for in the lists.
constexpr int32_t lessonGem = 6022;
constexpr int16_t lessonPart = 11;

}  // namespace

void GameGemstone::onEquipStoneDataCallBack(const InlayData& data) {
    if (currentTab() != GemTab::inlay) return;
    GameGuideManage& manager = guide();
    if (data.isList()) {
        clearMemory();
        for (const auto& [from, to, worn] :
             {std::tuple{&data.worn, &eGoodsVtr_, true}, std::tuple{&data.inBag, &kGoodsVtr_, false}}) {
            // Taken by value, since data is const: the copy is marked as worn or not and then
            // moved into its list.
            for (CharmGoods piece : *from) {
                piece.isWorn = worn;
                piece.isEquip = true;
                to->push_back(std::move(piece));
            }
        }
        allCharmVtr_ = data.gems;
        tableViewRefresh();
        if (!manager.guiding) return;
        const auto found = std::ranges::find(eGoodsVtr_, lessonPart, &CharmGoods::kind);
        if (found == eGoodsVtr_.end()) return;
        // The position counts within eGoodsVtr_ and is stored for the guide whichever side shows;
        // the cell is offered only while side_ is 0.
        const int index = static_cast<int>(found - eGoodsVtr_.begin());
        manager.indexes.equipIndexForGem = index;
        if (side_ == 0) manager.offer({10, 5}, 52, guideBox(upper_->cell(index)));
        return;
    }
    if (!bench_.choiceEquip()) return;
    // Every hole cell is emptied first, so that no gem of the piece shown before stays in a hole
    // that this reply leaves empty or does not list.
    for (int hole = 0; hole < CharmGoods::holeCount; ++hole) gridRefresh({}, firstHoleCell + hole, 1, false, false);
    equipPits = -1;
    mosaicNum = 0;
    const int holes = std::min<int>(static_cast<int>(data.holes.size()), CharmGoods::holeCount);
    for (int hole = 0; hole < holes; ++hole) {
        const auto& gem = data.holes[hole];
        bench_.choiceEquip()->holes[hole] = gem ? 1 : 0;
        if (!gem) {
            // Keeps the first empty hole only: gem, empty, gem gives equipPits 1 and mosaicNum 2.
            // With no empty hole it stays -1, and onEquipStoneAddCallBack then returns before it
            // touches the lists.
            if (equipPits == -1) equipPits = hole;
            continue;
        }
        gridRefresh(*gem, firstHoleCell + hole, 0, false, true);
        ++mosaicNum;
    }
    gridDesCriptionRefresh();
    manager.mark({54}, guideBox(actionButton(inlayGem)));
    if (manager.expects({10, 7})) {
        manager.indexes.gemIndexForInlay = 0;
        manager.offer({10, 7}, 53, lower_ ? guideBox(lower_->cell(0)) : Rect{});
    }
}

void GameGemstone::onEquipStoneAddCallBack(const InlayResult& result) {
    if (currentTab() != GemTab::inlay) return;
    refreshCoins();
    if (!result.success) return;
    playSucessCartoon();
    const CharmGoods* material = getChoiceMaterial();
    if (!bench_.choiceEquip() || !material || equipPits < 0 || equipPits >= CharmGoods::holeCount) return;
    ++mosaicNum;
    gridDesCriptionRefresh();
    gridRefresh(*material, firstHoleCell + equipPits, 0, false, true);
    bench_.choiceEquip()->holes[equipPits] = 1;
    // Read before the lists change, as an erase would invalidate a pointer into them. The bench's
    // material is an index into useCharmVtr_, so the same stack in allCharmVtr_ has to be found by
    // its slot.
    const int16_t slot = material->slot;
    const int chosen = *bench_.material();
    CharmGoods& usable = useCharmVtr_[chosen];
    --usable.count;
    const auto held = std::ranges::find(allCharmVtr_, slot, &CharmGoods::slot);
    if (held != allCharmVtr_.end()) --held->count;
    // A stack of 3 stays chosen at 2. A stack of 1 falls to 0 and leaves both lists, and the
    // choice is dropped, since its index would then name the next stack or none.
    if (usable.count <= 0) {
        useCharmVtr_.erase(useCharmVtr_.begin() + chosen);
        if (held != allCharmVtr_.end()) allCharmVtr_.erase(held);
        bench_.chooseMaterial(std::nullopt);
    }
    // Read after the possible drop and put back after the refresh, so that the same stack stays
    // selected for the next gem.
    const std::optional<int> kept = bench_.material();
    refreshDownTable(useCharmVtr_);
    bench_.chooseMaterial(kept);
    if (kept && lower_) lower_->select(*kept);
}

void GameGemstone::onEquipStoneOutCallBack(const RemovalResult& result) {
    if (currentTab() != GemTab::inlay) return;
    refreshCoins();
    if (!result.success || !bench_.choiceEquip()) return;
    --mosaicNum;
    gridDesCriptionRefresh();
    unmarkHole();
    previousIndex = -1;
    // The reply brings the whole list, so no count is raised here; it has to be in place before
    // the filter below runs for the piece's kind.
    allCharmVtr_ = result.gems;
    if (equipPits >= 0 && equipPits < CharmGoods::holeCount) {
        gridRefresh({}, firstHoleCell + equipPits, 1, false, false);
        bench_.choiceEquip()->holes[equipPits] = 0;
    }
    filterAllCharmVtrToUseCharmVtr(bench_.choiceEquip()->kind);
}

void GameGemstone::onStoneSyntheticDataCallBack(const GemSynthesisData& data) {
    if (currentTab() != GemTab::synthesis) return;
    if (data.isList()) {
        clearMemory();
        eGoodsVtr_ = data.gems;
        for (const CharmGoods& gem : eGoodsVtr_) {
            // The second list holds the stacks that can pay for a synthesis: with perGem at five,
            // a stack of 4 stays out and one of 5 goes in.
            if (gem.count >= perGem) kGoodsVtr_.push_back(gem.listCopy());
        }
        tableViewRefresh();
        reportListToGuide();
        return;
    }
    if (!bench_.choiceEquip()) return;
    bench_.allow();
    showSynthesisDetail(data.product, data.materials);
    setBatchRenderDescription(data.silverCost);
    guide().offer({9, 5}, 48, guideBox(actionButton(synthesiseOnce)));
}

// Needs a choice on the bench; both callers return earlier without one. The chosen stack is drawn
// into cell 1 last, so it replaces the first material there.
void GameGemstone::showSynthesisDetail(const CharmGoods& product, const std::vector<CharmGoods>& materials) {
    gridRefresh(product, productCell, 0, false, false);
    for (int index = 0; index < static_cast<int>(materials.size()); ++index) {
        gridRefresh(materials[index], 1 + index, 2, true, false);
    }
    // The chosen stack is its own material, veiled while it holds fewer than five.
    CharmGoods& chosen = *bench_.choiceEquip();
    chosen.isEnough = chosen.count >= perGem;
    gridRefresh(chosen, 1, 2, true, false);
}

// An expected {9, 3} comes first and ends the search even when the gem is not listed, storing -1.
// Otherwise {10, 3} is tried, and {14, 3} only if that offer is not taken.
void GameGemstone::reportListToGuide() {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    const Rect bar = tabs_->worldBounds();
    // Equal parts counted from 0: a bar 200 wide gives 50 each, so quarter(1) covers 50 to 100
    // from its left edge.
    const auto quarter = [&bar](int which) {
        const float width = bar.size.width / gemTabCount;
        return Rect{bar.left() + which * width, bar.bottom(), width, bar.size.height};
    };
    if (manager.expects({9, 3})) {
        const auto found = std::ranges::find(eGoodsVtr_, lessonGem, &CharmGoods::goodsId);
        const int index = found != eGoodsVtr_.end() ? static_cast<int>(found - eGoodsVtr_.begin()) : -1;
        manager.indexes.gemIndexForSynthesis = index;
        if (index >= 0) manager.offer({9, 3}, 47, guideBox(upper_->cell(index)));
        return;
    }
    if (manager.offer({10, 3}, 51, quarter(1))) return;
    manager.offer({14, 3}, 72, quarter(2));
}

void GameGemstone::onStoneSyntheticCallBack(const GemList& list) {
    if (currentTab() != GemTab::synthesis) return;
    afterOperation();
    clearMemory();
    eGoodsVtr_ = list.gems;
    for (const CharmGoods& gem : eGoodsVtr_) {
        if (gem.count >= perGem) kGoodsVtr_.push_back(gem.listCopy());
    }
    tableViewRefresh();
    setBatchRenderDescription(0);
}

void GameGemstone::onStonePureDataCallBack(const PurifyData& data) {
    if (currentTab() != GemTab::purify) return;
    if (data.isList()) {
        clearMemory();
        eGoodsVtr_ = data.offered;
        allCharmVtr_ = data.others;
        luckyIndex = data.luckyIndex;
        tableViewRefresh();
        guide().offer({14, 5}, 73, guideBox(upper_->cell(0)));
        return;
    }
    if (!bench_.choiceEquip()) return;
    gridRefresh(data.product, productCell, 0, false, false);
    // The one material cell takes the first; the gem's own cell, drawn next, any second.
    for (int index = 0; index < static_cast<int>(data.materials.size()) && materialCell - index > productCell;
         ++index) {
        gridRefresh(data.materials[index], materialCell - index, 0, true, false);
    }
    gridRefresh(*bench_.choiceEquip(), 1, 2, false, false);
    guide().offer({14, 7}, 74, guideBox(actionButton(purify)));
}

void GameGemstone::onStonePureCallBack(const PurifyResult&) {
    if (currentTab() != GemTab::purify) return;
    afterOperation();
    // The reply says only that the gem was purified: the stack that shrank and the pure gem that came are in the
    // tab's list, which is asked for again so that the grids never offer what has gone.
    requestList(GemTab::purify);
}

void GameGemstone::onPureStoneSyntheticDataCallBack(const PureSynthesisData& data) {
    if (currentTab() != GemTab::pureSynthesis) return;
    if (data.isList()) {
        clearMemory();
        // Only the first list is filled: unlike the plain synthesis, this tab sorts out no stacks
        // by perGem.
        eGoodsVtr_ = data.gems;
        tableViewRefresh();
        return;
    }
    if (!bench_.choiceEquip()) return;
    showSynthesisDetail(data.product, data.materials);
}

void GameGemstone::onPureStoneSyntheticCallBack(const GemList& list) {
    if (currentTab() != GemTab::pureSynthesis) return;
    afterOperation();
    clearMemory();
    eGoodsVtr_ = list.gems;
    tableViewRefresh();
}

}  // namespace nimbo
