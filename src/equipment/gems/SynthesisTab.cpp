/*
 * Serves two tabs that merge gems into others, the second one for pure gems. In each, a list reply
 * refills the grids, requestDetail() asks about one gem by its slot, and the detail reply shows
 * product and materials. The reply to the operation brings a whole new list, so no counts are
 * worked out here. List and detail arrive under one message and are told apart by isList().
 */
#include "equipment/gems/SynthesisTab.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkBench.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/GemRecords.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"

namespace nimbo {
namespace {

/// The gem that the lesson teaches on.
constexpr int32_t lessonGem = 6022;

}  // namespace

SynthesisTab::SynthesisTab(GameGemstone& window) : GemstoneTab(window, GemTab::synthesis) {
    onReply(msg::gemSynthesisData, &SynthesisTab::onStoneSyntheticDataCallBack);
    onReply(msg::gemSynthesis, &SynthesisTab::onStoneSyntheticCallBack);
}

void SynthesisTab::request() {
    askAndWait(msg::gemSynthesisData, &GameApp::send_Stone_SyntheticData, 0, 0, 3);
}

void SynthesisTab::requestDetail(const CharmGoods& record) {
    askAndWait(msg::gemSynthesisData, &GameApp::send_Stone_SyntheticData, 1, record.slot, 3);
}

void SynthesisTab::act(int action, const CharmGoods& chosen) {
    if (action == GameGemstone::synthesiseOnce || action == GameGemstone::synthesiseAll)
        synthesise(msg::gemSynthesis, chosen, action == GameGemstone::synthesiseAll);
}

void SynthesisTab::takeList(const std::vector<CharmGoods>& gems) {
    clearMemory();
    eGoodsVtr_ = gems;
    for (const CharmGoods& gem : eGoodsVtr_) {
        // A stack of exactly perGem enters the second list as well; with one gem fewer it stays in
        // the first only.
        if (gem.count >= perGem) kGoodsVtr_.push_back(gem.listCopy());
    }
    if (shown()) window().tableViewRefresh();
}

void SynthesisTab::onStoneSyntheticDataCallBack(const GemSynthesisData& data) {
    if (data.isList()) {
        takeList(data.gems);
        if (shown()) reportListToGuide();
        return;
    }
    if (!shown() || !bench().choiceEquip()) return;
    // Here allow() waits for the detail reply; PureSynthesisTab calls it as soon as a gem is
    // chosen.
    bench().allow();
    showSynthesisDetail(data.product, data.materials);
    window().showCost(data.silverCost);
    guide().offer({9, 5}, 48, guideBox(window().actionButton(GameGemstone::synthesiseOnce)));
}

void SynthesisTab::reportListToGuide() {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    const Rect bar = window().tabBar().worldBounds();
    // A tab's box is cut from the bar by its place: on a bar 400 wide with four tabs, quarter(1)
    // starts 100 from the left and is 100 wide.
    const auto quarter = [&bar](int which) {
        const float width = bar.size.width / gemTabCount;
        return Rect{bar.left() + which * width, bar.bottom(), width, bar.size.height};
    };
    if (manager.expects({9, 3})) {
        const auto found = std::ranges::find(eGoodsVtr_, lessonGem, &CharmGoods::goodsId);
        // A missing gem is stored as -1 in the guide's indexes, and then no cell is offered.
        const int index = found != eGoodsVtr_.end() ? static_cast<int>(found - eGoodsVtr_.begin()) : -1;
        manager.indexes.gemIndexForSynthesis = index;
        if (index >= 0 && window().upperGrid()) manager.offer({9, 3}, 47, guideBox(window().upperGrid()->cell(index)));
        return;
    }
    // The second tab is offered first; the third is tried only when that offer returns false.
    if (manager.offer({10, 3}, 51, quarter(1))) return;
    manager.offer({14, 3}, 72, quarter(2));
}

void SynthesisTab::onStoneSyntheticCallBack(const GemList& list) {
    // In the background only the lists are refilled, since takeList() redraws the grids only when
    // shown.
    if (!shown()) return takeList(list.gems);
    window().afterOperation();
    takeList(list.gems);
    // No detail has come for the fresh list yet, so the cost goes back to 0.
    window().showCost(0);
}

PureSynthesisTab::PureSynthesisTab(GameGemstone& window) : GemstoneTab(window, GemTab::pureSynthesis) {
    onReply(msg::pureGemSynthesisData, &PureSynthesisTab::onPureStoneSyntheticDataCallBack);
    onReply(msg::pureGemSynthesis, &PureSynthesisTab::onPureStoneSyntheticCallBack);
}

void PureSynthesisTab::request() {
    askAndWait(msg::pureGemSynthesisData, &GameApp::send_PureStone_SyntheticData, 0, 0);
}

void PureSynthesisTab::requestDetail(const CharmGoods& record) {
    askAndWait(msg::pureGemSynthesisData, &GameApp::send_PureStone_SyntheticData, 1, record.slot);
}

void PureSynthesisTab::chosen(const CharmGoods&, bool) {
    bench().allow();
}

void PureSynthesisTab::act(int action, const CharmGoods& chosen) {
    if (action == GameGemstone::pureSynthesiseOnce || action == GameGemstone::pureSynthesiseAll)
        synthesise(msg::pureGemSynthesis, chosen, action == GameGemstone::pureSynthesiseAll);
}

void PureSynthesisTab::onPureStoneSyntheticDataCallBack(const PureSynthesisData& data) {
    // takeList() checks shown() itself, so the list is kept even in the background.
    if (data.isList()) return takeList(data.gems);
    if (!shown() || !bench().choiceEquip()) return;
    showSynthesisDetail(data.product, data.materials);
}

void PureSynthesisTab::onPureStoneSyntheticCallBack(const GemList& list) {
    if (shown()) window().afterOperation();
    takeList(list.gems);
}

// Fills the first list only: unlike SynthesisTab, it sorts out no second list of stacks that reach
// perGem.
void PureSynthesisTab::takeList(const std::vector<CharmGoods>& gems) {
    clearMemory();
    eGoodsVtr_ = gems;
    if (shown()) window().tableViewRefresh();
}

}  // namespace nimbo
