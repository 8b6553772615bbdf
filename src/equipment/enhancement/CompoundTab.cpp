/*
 * Serves two tabs with one class: compounding the chosen piece and raising its quality, with
 * deity() telling which of the two the requests and buttons mean. A list reply fills the window's
 * equipment list. Once a piece is chosen, a detail reply brings its materials, which showDetail()
 * turns into cells, records of what must be bought and a gold total. Those records on the shared
 * bench feed buyMissing(), and the chosen piece feeds operate(). The result handlers ignore an
 * outcome whose tab is no longer shown.
 */
#include "equipment/enhancement/CompoundTab.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/EquipmentTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/WorkBench.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/SwitchButton.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

// Sent as the last field of both data requests, so the numbers are part of the protocol and cannot
// be reordered freely.
enum Option : int8_t { compoundOption = 1, deityOption = 2 };
enum BuyKind : int8_t { compoundPurchase = 4, deityPurchase = 7 };
constexpr std::array<Point, CompoundTab::materialCells> materialCorners{{{8, 117}, {70, 117}, {132, 117}}};
/// What one entry of the purchase can carry.
constexpr int mostInOneEntry = INT8_MAX;

}  // namespace

CompoundTab::CompoundTab(Reinforcement& window) : ReinforcementTab(window, ReinTab::compound) {
    onReply(msg::equipSynthesisData, &CompoundTab::onEquipSyntheticDataCallBack);
    onReply(msg::equipSynthesis, &CompoundTab::onEquipSyntheticCallBack);
    onReply(msg::equipQualityUp, &CompoundTab::onEquipQualityUpCallBack);
}

bool CompoundTab::deity() const {
    return shown(ReinTab::deity);
}

// The leading 0 asks for the list, where no goods id applies; requestDetail() sends 1 and the id
// of the piece instead.
void CompoundTab::request() {
    askAndWait(msg::equipSynthesisData, &GameApp::send_Equip_SyntheticData, 0, 0,
               deity() ? deityOption : compoundOption);
}

void CompoundTab::requestDetail(const CharmGoods& piece) {
    askAndWait(msg::equipSynthesisData, &GameApp::send_Equip_SyntheticData, 1, piece.goodsId,
               deity() ? deityOption : compoundOption);
}

void CompoundTab::build(Node& work, Node& actions) {
    Reinforcement& rein = window();
    total_ = 0;
    // Each time the tab is shown the switch starts off.
    protects_ = false;
    WorkCell* piece = rein.addWorkCell(work, Reinforcement::pieceCell, {10, 195});
    work.add(makeDivider(70), {.at = {10 + piece->width() / 2, 195 - 14}});
    for (int index = 0; index < materialCells; ++index) rein.addWorkCell(work, index + 1, materialCorners[index]);
    work.add(makeDivider(work.width() - 20), {.at = {work.width() / 2, 117 - 14}});

    work.add(make<SkLabelExtHTML>(text::protectEnhanceLevel, RichTextStyle{.size = 10, .wrap = {112, 0}}),
             {.at = {76, 230}});
    work.add(make<SkLabelExtHTML>(text::buyLackingMaterials, RichTextStyle{.size = 10}), {.at = {46, 76}});
    protection_ = makeSwitchButton(npic(5052), npic(5053), npic(5067), [this] { flipProtection(); });
    work.add(protection_, {.at = Point{98, 196} + protection_->size().center(), .z = 2, .tag = 8});
    setSwitchOn(*protection_, protects_);
    auto* description = work.add(make<Node>(), {.z = 3, .tag = 9});
    totalLabel_ = description->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 10}), {.at = {60, 45}, .tag = 1});

    // The tags are fixed here, while deity() is asked again at each click and request, so the
    // right tab must already count as shown when build() runs.
    const bool deityTab = deity();
    addActionButton(actions, deityTab ? deityBuyTag : buyTag, 1171, ButtonLook::accept, 80, 5,
                    [this] { buyMissing(); });
    addActionButton(actions, deityTab ? qualityUpTag : compoundTag, 1103, ButtonLook::plain, 160, 5,
                    [this] { operate(); });
}

void CompoundTab::clearDescription() {
    total_ = 0;
    if (totalLabel_) totalLabel_->setString("");
}

void CompoundTab::loadCompoundDescriptionData(int64_t total) {
    total_ = total;
    if (totalLabel_) totalLabel_->setString(text::fill(text::totalGoldCost, total));
}

void CompoundTab::flipProtection() {
    protects_ = !protects_;
    setSwitchOn(*protection_, protects_);
}

// A list goes straight to the window. A detail is dropped when the player has gone to another tab
// or no piece is chosen, because showDetail() dereferences the chosen piece.
void CompoundTab::onEquipSyntheticDataCallBack(const SynthesisData& data) {
    if (data.isList()) return window().showEquipmentList(msg::equipSynthesisData, data.markedKinds);
    if (!(shown(ReinTab::compound) || shown(ReinTab::deity)) || !bench().choiceEquip()) return;
    showDetail(data);
}

void CompoundTab::showDetail(const SynthesisData& detail) {
    Reinforcement& rein = window();
    WorkBench& held = bench();
    held.emptyCells();
    // What an earlier detail listed, and what it lacked, is no longer so.
    held.keepOnly(Reinforcement::pieceCell);
    held.allow();
    rein.gridRefresh(*held.choiceEquip(), Reinforcement::pieceCell);
    int64_t total = 0;
    int missing = 0;
    for (int index = 0; index < static_cast<int>(detail.materials.size()); ++index) {
        const SynthesisMaterial& material = detail.materials[index];
        if (material.missing() > 0) {
            // Only the shortfall is recorded, on a copy whose count and inlayValue take the number
            // to buy and the price of one. A material that needs 5, with 2 held at 10 gold each,
            // is stored with count 3 and adds 30 to the total.
            CharmGoods toBuy = material.goods;
            toBuy.count = static_cast<int16_t>(material.missing());
            toBuy.inlayValue = material.unitPrice;
            toBuy.isEnough = false;
            // The offset counts missing materials, not list positions, so the records stay
            // contiguous: if materials 0 and 2 are short, they land at firstToBuy and firstToBuy +
            // 1.
            held.put(Reinforcement::firstToBuy + missing++, toBuy);
            // Widened before multiplying: 200 missing at 20,000,000 gold make 4,000,000,000, more
            // than a signed 32-bit value holds.
            total += int64_t{material.unitPrice} * material.missing();
        }
        // Materials past the third have no cell, yet they still count towards the total and the
        // purchase.
        if (index < materialCells) rein.gridRefresh(material.goods, index + 1);
    }
    loadCompoundDescriptionData(total);
    guide().offer({11, 7}, 59, guideBox(rein.actionButton(compoundTag)));
}

// Sends one attempt and leaves the display alone until the reply comes. The protection switch
// travels only with a compound; a quality rise names just the piece.
void CompoundTab::operate() {
    const CharmGoods* piece = bench().choiceEquip();
    if (!bench().ready() || !piece) return;
    if (deity()) {
        askAndWait(msg::equipQualityUp, 0, piece->goodsId);
    } else {
        askAndWait(msg::equipSynthesis, 0, piece->goodsId, protects_ ? 1 : 0, 0);
    }
}

void CompoundTab::buyMissing() {
    WorkBench& held = bench();
    if (!held.ready() || !held.choiceEquip()) return;
    std::vector<ForgeMaterial> materials;
    for (const CharmGoods& toBuy : held.takeFrom(Reinforcement::firstToBuy)) {
        // An entry's count is a signed byte, so a larger need is split over several entries with
        // the same id: 200 becomes 127 and then 73.
        for (int left = toBuy.count; left > 0; left -= mostInOneEntry) {
            materials.push_back({toBuy.goodsId, static_cast<int8_t>(std::min(left, mostInOneEntry))});
        }
    }
    // When nothing is lacking, no message is sent.
    if (materials.empty()) return;
    GameApp::send_Forgeware_Buy(deity() ? deityPurchase : compoundPurchase, held.choiceEquip()->goodsId, materials);
}

void CompoundTab::onEquipSyntheticCallBack(const Outcome& result) {
    Reinforcement& rein = window();
    if (!shown(ReinTab::compound)) return;
    // The piece has become another: it is chosen anew.
    bench().emptyCells();
    bench().clearRecords();
    bench().forbid();
    clearDescription();
    result.success ? rein.playSucessCartoon() : rein.playFailCartoon();
    rein.refreshCoins();
}

// Unlike a compound, a quality rise keeps the chosen piece whatever the outcome, and the detail
// requested at the end rebuilds cells, records and total through showDetail().
void CompoundTab::onEquipQualityUpCallBack(const Outcome& result) {
    Reinforcement& rein = window();
    if (!shown(ReinTab::deity)) return;
    result.success ? rein.playSucessCartoon() : rein.playFailCartoon();
    rein.refreshCoins();
    bench().emptyCells();
    // The cells that the cost was for are empty now.
    clearDescription();
    // The piece stays chosen for the next rise: it is shown again with what that one takes, so that the button never
    // acts on a piece that the panel no longer shows.
    if (const CharmGoods* piece = bench().choiceEquip()) requestDetail(*piece);
}

}  // namespace nimbo
