#include "equipment/gems/GemstoneTab.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkBench.h"
#include "equipment/gems/GameGemstone.h"
#include "windows/Asking.h"

namespace nimbo {

WorkBench& GemstoneTab::bench() const {
    return host().bench();
}

void GemstoneTab::tapCell(int cell) {
    const CharmGoods* record = bench().record(cell);
    const CharmGoods* piece = bench().choiceEquip();
    if (cell == GameGemstone::productCell) {
        if (!piece) return;
        askAndWait(msg::forgeView, &GameApp::send_Forgeware_View,
                   static_cast<int8_t>(getForgeWareViewTypeForGemstone(static_cast<int>(id_))), 1, piece->goodsId,
                   piece->slot, 0, 0);
    } else if (record) {
        askItemDetails(ItemSource::catalogue, 0, record->goodsId);
    }
}

const CharmGoods* GemstoneTab::tapLower(int index) {
    return index >= 0 && index < static_cast<int>(allCharmVtr_.size()) ? &allCharmVtr_[index] : nullptr;
}

void GemstoneTab::clearMemory() {
    eGoodsVtr_.clear();
    kGoodsVtr_.clear();
    allCharmVtr_.clear();
    // The bench and the right panel are the tab shown's: a tab in the background lets go of its lists alone.
    if (!shown()) return;
    bench().chooseMaterial(std::nullopt);
    if (bench().isFromKnapsack() || !bench().choiceEquip()) return;
    // The choice was an entry of the lists that have gone, and what its cells showed goes with it.
    bench().clear();
    letGoChoice();
}

void GemstoneTab::letGoChoice() {
    window().showCost(0);
    window().showName("");
    window().showCount("");
}

void GemstoneTab::showSynthesisDetail(const CharmGoods& product, const std::vector<CharmGoods>& materials) {
    GameGemstone& gems = window();
    gems.gridRefresh(product, GameGemstone::productCell, 0, false, false);
    for (int index = 0; index < static_cast<int>(materials.size()); ++index) {
        gems.gridRefresh(materials[index], 1 + index, 2, true, false);
    }
    // The chosen stack is its own material, veiled while it holds fewer than five.
    CharmGoods& chosen = *bench().choiceEquip();
    chosen.isEnough = chosen.count >= perGem;
    gems.gridRefresh(chosen, 1, 2, true, false);
}

void GemstoneTab::synthesise(int16_t command, const CharmGoods& chosen, bool all) const {
    const int count = all ? perGem * (chosen.count / perGem) : std::min<int>(chosen.count, perGem);
    if (count >= 1) askAndWait(command, 0, chosen.slot, count);
}

}  // namespace nimbo
