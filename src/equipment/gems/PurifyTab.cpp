#include "equipment/gems/PurifyTab.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkBench.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/GemRecords.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/PagedGrid.h"

namespace nimbo {
namespace {

/// The cell of the gem purified.
constexpr int gemCell = 1;

}  // namespace

PurifyTab::PurifyTab(GameGemstone& window) : GemstoneTab(window, GemTab::purify) {
    onReply(msg::gemPurifyData, &PurifyTab::onStonePureDataCallBack);
    onReply(msg::gemPurify, &PurifyTab::onStonePureCallBack);
}

void PurifyTab::request() {
    askAndWait(msg::gemPurifyData, &GameApp::send_Stone_PureData, 0, 0);
}

void PurifyTab::requestDetail(const CharmGoods& record) {
    askAndWait(msg::gemPurifyData, &GameApp::send_Stone_PureData, 1, record.slot);
}

void PurifyTab::chosen(const CharmGoods&, bool) {
    bench().allow();
}

void PurifyTab::tapCell(int cell) {
    const CharmGoods* record = bench().record(cell);
    const CharmGoods* piece = bench().choiceEquip();
    if (cell == gemCell) {
        if (piece) askItemDetails(ItemSource::bag, piece->slot, piece->goodsId);
    } else if (cell == GameGemstone::materialCell) {
        if (!record) return;
        if (record->isEnough) {
            // Taken out: the gem is purified without it.
            window().gridRefresh({}, cell, 1, false, false);
            bench().forbid();
        } else {
            askItemDetails(ItemSource::catalogue, 0, record->goodsId);
        }
    } else {
        GemstoneTab::tapCell(cell);
    }
}

void PurifyTab::act(int action, const CharmGoods& chosen) {
    if (action != GameGemstone::purify && action != GameGemstone::purifyLucky) return;
    const CharmGoods* material = chosenMaterial();
    askAndWait(msg::gemPurify, 0, chosen.slot, material ? material->goodsId : 0,
               action == GameGemstone::purifyLucky ? 1 : 0);
}

void PurifyTab::onStonePureDataCallBack(const PurifyData& data) {
    GameGemstone& gems = window();
    if (data.isList()) {
        clearMemory();
        eGoodsVtr_ = data.offered;
        allCharmVtr_ = data.others;
        luckyIndex_ = data.luckyIndex;
        if (!shown()) return;
        gems.tableViewRefresh();
        if (gems.upperGrid()) guide().offer({14, 5}, 73, guideBox(gems.upperGrid()->cell(0)));
        return;
    }
    if (!shown() || !bench().choiceEquip()) return;
    gems.gridRefresh(data.product, GameGemstone::productCell, 0, false, false);
    // The one material cell takes the first; the gem's own cell, drawn next, any second.
    for (int index = 0; index < static_cast<int>(data.materials.size()) &&
                        GameGemstone::materialCell - index > GameGemstone::productCell;
         ++index) {
        gems.gridRefresh(data.materials[index], GameGemstone::materialCell - index, 0, true, false);
    }
    gems.gridRefresh(*bench().choiceEquip(), gemCell, 2, false, false);
    guide().offer({14, 7}, 74, guideBox(gems.actionButton(GameGemstone::purify)));
}

void PurifyTab::onStonePureCallBack(const PurifyResult&) {
    // In the background the lists that offered the gem go, and the tab asks for them when it is chosen again.
    if (!shown()) return clearMemory();
    window().afterOperation();
    // The reply says only that the gem was purified: the stack that shrank and the pure gem that came are in the
    // tab's list, which is asked for again so that the grids never offer what has gone.
    request();
}

}  // namespace nimbo
