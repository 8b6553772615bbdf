/*
 * Runs the inherit tab, where two pieces are chosen one after the other and the growth of the
 * first passes to the second. The state of the shared bench tells choose() whether a record is the
 * first choice, the second, or the first one again; only a second choice asks the server for a
 * preview. That reply fills the labels made by build(), inherit() sends the pair, and its result
 * clears bench and labels so that choosing starts over.
 */
#include "equipment/enhancement/InheritTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/EquipmentTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkBench.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/SwitchButton.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

enum Line { scrollLine = 1, previewLine = 2 };

}  // namespace

InheritTab::InheritTab(Reinforcement& window) : ReinforcementTab(window, ReinTab::inherit) {
    onReply(msg::equipInheritData, &InheritTab::onEquipInheritDataCallBack);
    onReply(msg::equipInherit, &InheritTab::onEquipInheritCallBack);
}

void InheritTab::request() {
    // Zeros ask for the list; choose() later sends 1 with both ids to get the preview.
    askAndWait(msg::equipInheritData, &GameApp::send_Equip_InheritData, 0, 0, 0);
}

void InheritTab::build(Node& work, Node& actions) {
    Reinforcement& rein = window();
    rein.addWorkCell(work, Reinforcement::pieceCell, {16, 190});
    rein.addWorkCell(work, Reinforcement::otherCell, {130, 190});
    work.add(makeDivider(work.width() - 20), {.at = {work.width() / 2, 54}});
    work.add(getSprite(npic(5062)), {.at = {101, 216}});
    work.add(make<SkLabelExtHTML>(text::oldEquipment, RichTextStyle{.size = 12}), {.at = {24, 172}});
    work.add(make<SkLabelExtHTML>(text::newEquipment, RichTextStyle{.size = 12}), {.at = {142, 172}});
    work.add(make<SkLabelExtHTML>(text::lackingMaterialsCostGold, RichTextStyle{.size = 10}), {.at = {100, 2}});
    // Each time the tab is shown the switch starts off.
    withGold_ = false;
    gold_ = makeSwitchButton(npic(5052), npic(5053), npic(5056), [this] { flipGold(); });
    work.add(gold_, {.at = {150, 26}, .z = 2, .tag = 8});
    setSwitchOn(*gold_, withGold_);

    auto* description = work.add(make<Node>(), {.z = 3, .tag = 9});
    scrolls_ =
        description->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 12}), {.at = {54, 40}, .tag = scrollLine});
    preview_ =
        description->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 12}), {.at = {14, 61}, .tag = previewLine});
    // Has to come after the labels are made, since it writes through scrolls_.
    setBatchRenderDescription(0, scrollLine);
    addActionButton(actions, inheritTag, 5060, ButtonLook::plain, 80, 6, [this] { inherit(); });
}

// A line that matches no label, or a label that is not built yet, is passed over, so callers need
// no check of their own.
void InheritTab::setBatchRenderDescription(int64_t value, int line) {
    SkLabelExtHTML* label = line == scrollLine ? scrolls_ : line == previewLine ? preview_ : nullptr;
    if (label) label->setString(text::fill(text::inheritScrollCost, value));
}

void InheritTab::clearDescription() {
    setBatchRenderDescription(0, scrollLine);
    if (preview_) preview_->setString("");
}

void InheritTab::flipGold() {
    withGold_ = !withGold_;
    setSwitchOn(*gold_, withGold_);
}

// What a press means depends on what the bench holds. With nothing settled, the record becomes the
// old piece. With piece 12 settled, choosing 30 makes 30 the new piece and asks for the preview of
// 12 and 30, while choosing 12 again withdraws it.
void InheritTab::choose(const CharmGoods& record) {
    Reinforcement& rein = window();
    WorkBench& held = bench();
    if (!shown(ReinTab::inherit)) return;
    // The cells are emptied first, so each branch below has to draw again whatever should still be
    // seen.
    held.emptyCells();
    if (held.isLegalOper1() && held.choiceEquip()) {
        // Copies: drawing a piece may let go of both.
        const CharmGoods old = *held.choiceEquip();
        if (record.goodsId == old.goodsId) {
            // The old piece again: the next choice takes its place.
            held.empty(Reinforcement::pieceCell);
            held.settleFirst(false);
            rein.gridRefresh(old, Reinforcement::pieceCell);
            if (const CharmGoods* second = held.choiceOtherEquip()) rein.gridRefresh(*second, Reinforcement::otherCell);
            return;
        }
        held.chooseOtherEquip(record);
        rein.gridRefresh(old, Reinforcement::pieceCell);
        rein.gridRefresh(record, Reinforcement::otherCell);
        held.settleSecond(true);
        // The order of the ids carries the meaning: the piece that gives comes first, the one that
        // takes second. inherit() keeps the same order.
        askAndWait(msg::equipInheritData, &GameApp::send_Equip_InheritData, 1, old.goodsId, record.goodsId);
        return;
    }
    held.choose(record, WorkBench::From::list);
    rein.gridRefresh(record, Reinforcement::pieceCell);
    held.settleFirst(true);
}

void InheritTab::onEquipInheritDataCallBack(const InheritData& data) {
    // This list reply has no marked kinds to pass on, hence the empty braces.
    if (data.isList()) return window().showEquipmentList(msg::equipInheritData, {});
    if (data.kind != InheritData::preview || !shown(ReinTab::inherit) || !bench().choiceEquip()) return;
    // The cost shown is a fixed single scroll and does not come from the reply.
    setBatchRenderDescription(1, scrollLine);
    const auto& washed = data.washed;
    if (preview_) {
        preview_->setString(text::fill(text::inheritSummary, data.enhanceLevel, data.refineLevel, washed[0], washed[1],
                                       washed[2], washed[3], washed[4]));
    }
}

// Needs both pieces as well as a bench that reports ready. The gold switch is read only here, so
// flipping it earlier sends nothing.
void InheritTab::inherit() {
    const CharmGoods* old = bench().choiceEquip();
    const CharmGoods* taker = bench().choiceOtherEquip();
    if (!bench().ready() || !old || !taker) return;
    askAndWait(msg::equipInherit, 0, old->goodsId, taker->goodsId, withGold_ ? 1 : 0);
}

// Success and failure end alike: both pieces are let go and the records cleared, so another
// attempt needs two new choices. If the tab has been left meanwhile, the reply changes nothing.
void InheritTab::onEquipInheritCallBack(const Outcome& result) {
    Reinforcement& rein = window();
    if (!shown(ReinTab::inherit)) return;
    result.success ? rein.playSucessCartoon() : rein.playFailCartoon();
    rein.refreshCoins();
    WorkBench& held = bench();
    held.letGo();
    held.letGoOtherEquip();
    held.forbid();
    held.emptyCells();
    held.clearRecords();
    clearDescription();
}

}  // namespace nimbo
