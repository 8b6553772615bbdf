/*
 * Refines the chosen piece, once per press or as a run towards a target level. A detail reply
 * supplies the refine level, kept in the bench's tempData, and the stone for its cell. refine()
 * checks whether an attempt may start, sendRefine() marks the run as started or stopped and sends
 * one request, and the result handler either sends the next one or ends the run. A run is thus a
 * chain of single requests, each sent only after the result before it.
 */
#include "equipment/enhancement/RefineTab.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/EquipmentTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "equipment/common/WorkBench.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/ReinforcementExt.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

constexpr int starEffect = 1012, starEffectTag = 1;
/// The order in which the stars light: the second row first.
constexpr std::array<int, RefineTab::starCount> lightingOrder{5, 6, 7, 8, 9, 0, 1, 2, 3, 4};
constexpr int stoneBuyKind = 1;

}  // namespace

RefineTab::RefineTab(Reinforcement& window) : ReinforcementTab(window, ReinTab::refine) {
    onReply(msg::equipRefineData, &RefineTab::onEquipRefineDataCallBack);
    // A run waits on each result: one cut short ends it.
    onReply(msg::equipRefine, &RefineTab::onEquipRefineCallBack, &RefineTab::stopRefining);
}

void RefineTab::request() {
    askAndWait(msg::equipRefineData, &GameApp::send_Equip_RefineData, 0, 0);
}

void RefineTab::requestDetail(const CharmGoods& piece) {
    askAndWait(msg::equipRefineData, &GameApp::send_Equip_RefineData, 1, piece.goodsId);
}

// refineLv_ is a position in the targets table, not a level; the clamp keeps the lookup inside the
// table whatever it holds.
int RefineTab::target() const {
    return targets[static_cast<size_t>(std::clamp(refineLv_, 0, static_cast<int>(targets.size()) - 1))];
}

// Returns a reference, so the empty fallback is static in order to outlive the call.
const std::string& RefineTab::targetText() const {
    static const std::string none;
    return targetLabel_ ? targetLabel_->text() : none;
}

void RefineTab::build(Node& work, Node& actions) {
    Reinforcement& rein = window();
    for (const auto& [cell, corner] :
         {std::pair{Reinforcement::pieceCell, Point{8, 190}}, std::pair{Reinforcement::stoneCell, Point{16, 111}}}) {
        rein.addWorkCell(work, cell, corner);
    }

    auto* options = work.add(make<Node>(), {.at = {5, 68}, .z = 2, .tag = 8});
    auto* upTo = options->add(make<SkLabelExtHTML>(text::refineUpTo, RichTextStyle{.size = 10}), {.tag = 0});
    // x walks along the row: each part is placed at x plus half its width, then x moves on by that
    // width and a gap. A caption of another width therefore shifts all that follows it.
    float x = upTo->width() + 5;
    SkButton* lower = options->add(
        getButton({.normal = npic(5085), .pressed = npic(5086), .onClick = [this] { changeTarget(-1); }}), {.tag = 1});
    lower->setPosition({x + lower->width() / 2, upTo->height() / 2});
    x += lower->width() + 2;
    Sprite* holder = options->add(getSprite(npic(5080)), {.tag = 2});
    // Without the sprite there is no label either; changeTarget() then still moves the choice but
    // has nothing to write on.
    if (holder) {
        holder->setPosition({x + holder->width() / 2, upTo->height() / 2});
        targetLabel_ = holder->add(getLabel("", 10), {.at = holder->size().center(), .tag = 0});
        x += holder->width() + 2;
    }
    SkButton* raise = options->add(
        getButton({.normal = npic(5081), .pressed = npic(5082), .onClick = [this] { changeTarget(1); }}), {.tag = 3});
    raise->setPosition({x + raise->width() / 2, upTo->height() / 2});
    // The target chosen when the tab was last shown.
    changeTarget(0);

    auto* description = work.add(make<Node>(), {.z = 3, .tag = 9});
    stars_ = description->add(makeRefineLevelForm(), {.at = {70, 196}, .tag = 1});
    stoneName_ = description->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 10}), {.at = {12, 98}, .tag = 2});
    description->add(make<SkLabelExtHTML>(text::tapToBuyMaterials, RichTextStyle{.size = 10}), {.at = {82, 98}});
    description->add(make<SkLabelExtHTML>(text::refineHint, RichTextStyle{.size = 10}), {.at = {49, 168}});
    Sprite* rateCaption = description->add(getSprite(pic(6050)), {.anchor = anchor::bottomLeft});
    if (rateCaption) rateCaption->setPosition({22, 44});
    // The caption's left edge is at 22, so starting at its width plus 26 leaves a gap of 4 between
    // caption and value.
    rate_ = description->add(make<SkLabelExtHTML>(text::fill(text::percentValue, 0), RichTextStyle{.size = 10}),
                             {.at = {sizeOf(rateCaption).width + 26, 44}, .tag = 4});

    actions.add(makeCaptionedButton(ButtonLook::accept, {.normal = npic(1171)}, [this] { buyStone(); }),
                {.at = {145, 116}, .tag = buyStoneTag});
    addActionButton(actions, refineTag, 5063, ButtonLook::plain, 80, 5, [this] { refine(refineTag); });
    addActionButton(actions, autoRefineTag, 5078, ButtonLook::plain, 160, 5, [this] { refine(autoRefineTag); });
}

// Lays the places out five to a row and tags each with its index, by which the lighting code finds
// it: index 7 is column 2 of row 1, both counted from 0. The sprite added here stays; a lit star
// gets its effect on top.
Node* RefineTab::makeRefineLevelForm() {
    auto* form = make<Node>();
    Size star = sizeOf(getSprite(npic(5076)));
    // With a size of zero all places would fall on one point. The fallback keeps them apart and
    // makes the form 80 by 32.
    if (star == Size{}) star = {16, 16};
    form->setSize({star.width * 5, star.height * 2});
    for (int index = 0; index < starCount; ++index) {
        auto* place =
            form->add(make<Node>(), {.at = {star.width * (index % 5), star.height * (index / 5)}, .tag = index});
        place->setSize(star);
        place->add(getSprite(npic(5076)), {.at = star.center()});
    }
    return form;
}

// Changes only the stars that differ from the level, so an effect already playing is not started
// over. Level 3 lights places 5, 6 and 7; going from 7 down to 6 takes the effect off place 1
// alone.
void RefineTab::resetRefineLevelForm(int level) {
    if (!stars_) return;
    for (int order = 0; order < starCount; ++order) {
        Node* star = stars_->child(lightingOrder[order]);
        if (!star) continue;
        const bool lit = order < level;
        const bool playing = GameEffectCache::isCartoonPlaying(star, starEffectTag);
        if (lit && !playing) GameEffectCache::playCartoon_UnRecycle(star, starEffect, {.tag = starEffectTag});
        if (!lit && playing) star->removeTagged(starEffectTag);
    }
}

// Reads the level back from the effects that are playing. It follows the lighting order and stops
// at the first dark star, so stars lit beyond a gap do not count.
int RefineTab::litStars() const {
    int lit = 0;
    if (!stars_) return lit;
    for (const int index : lightingOrder) {
        Node* star = stars_->child(index);
        if (!star || !GameEffectCache::isCartoonPlaying(star, starEffectTag)) break;
        ++lit;
    }
    return lit;
}

// Stops at both ends of the table instead of wrapping round. A step of 0 only writes the label,
// which is how build() shows the kept choice on new controls.
void RefineTab::changeTarget(int step) {
    refineLv_ = std::clamp(refineLv_ + step, 0, static_cast<int>(targets.size()) - 1);
    if (targetLabel_) targetLabel_->setText(text::refineLevels[static_cast<size_t>(refineLv_)]);
}

void RefineTab::onEquipRefineDataCallBack(const RefineData& data) {
    if (data.isList()) return window().showEquipmentList(msg::equipRefineData, data.markedKinds);
    // A detail that comes after the tab was left or the piece let go is dropped, as showDetail()
    // dereferences the piece.
    if (!shown(ReinTab::refine) || !bench().choiceEquip()) return;
    showDetail(data);
}

void RefineTab::showDetail(const RefineData& detail) {
    Reinforcement& rein = window();
    bench().allow();
    // From here on tempData is the level that refine() and the result handler measure against
    // target().
    bench().setTempData(detail.refineLevel);
    rein.gridRefresh(*bench().choiceEquip(), Reinforcement::pieceCell);
    rein.gridRefresh(detail.stone, Reinforcement::stoneCell);
    loadRefineDescriptionData(detail);
    guide().offer({13, 7}, 69, guideBox(rein.actionButton(refineTag)));
}

void RefineTab::loadRefineDescriptionData(const RefineData& detail) {
    resetRefineLevelForm(detail.refineLevel);
    if (stoneName_) stoneName_->setString(detail.stone.name);
    if (rate_) rate_->setString(text::fill(text::percentValue, detail.successRate));
}

// The mode is the tag of the pressed button, and the same number goes to the server, so those tags
// cannot be renumbered freely. A single refine may go out without a stone; a run may not, and with
// both level and target at 5 it does not start.
void RefineTab::refine(int mode) {
    const WorkBench& held = bench();
    if (!held.ready() || !held.choiceEquip()) return;
    const bool stone = held.record(Reinforcement::stoneCell) != nullptr;
    // A run goes only towards its target, and only with a stone to spend.
    if (mode == autoRefineTag && (held.tempData() >= target() || !stone)) return;
    sendRefine(mode);
}

// Serves the first attempt and each further one of a run, so the stone's slot is looked up anew
// every time. The callers check beforehand that a piece is chosen.
void RefineTab::sendRefine(int mode) {
    WorkBench& held = bench();
    const CharmGoods* stone = held.record(Reinforcement::stoneCell);
    const int slot = stone ? stone->slot : -1;
    // The run state is set before asking, so that the result handler finds the state belonging to
    // this attempt. A single refine also ends a run that was still marked.
    if (mode == autoRefineTag) {
        held.startRun();
    } else {
        held.stopRun();
    }
    askAndWait(msg::equipRefine, 0, held.choiceEquip()->goodsId, slot, mode);
}

void RefineTab::stopRefining() {
    bench().stopRun();
}

// The animation and the coins are brought up to date even when another tab is shown; only carrying
// on with the run depends on this one.
void RefineTab::onEquipRefineCallBack(const RefineResult& result) {
    Reinforcement& rein = window();
    result.success ? rein.playSucessCartoon() : rein.playFailCartoon();
    rein.refreshCoins();
    const WorkBench& held = bench();
    // All of these must hold for another attempt: the run was not stopped meanwhile, the server
    // answered in the run's mode, the tab and the piece are still there, and the level is below
    // the target. With a target of 5, a tempData of 4 goes on and 5 ends the run.
    const bool goesOn = held.running() && result.mode == autoRefineTag && shown(ReinTab::refine) &&
                        held.choiceEquip() && held.tempData() < target();
    if (goesOn) {
        sendRefine(autoRefineTag);
    } else {
        stopRefining();
    }
}

void RefineTab::buyStone() {
    Reinforcement& rein = window();
    const CharmGoods* stone = bench().record(Reinforcement::stoneCell);
    // Before a detail has named the stone there is nothing to buy.
    if (!stone || !bench().choiceEquip()) return;
    // The dialog receives the piece and the stone before it is put over the window, so it appears
    // already filled.
    auto* dialog = make<ReinforcementExt>(rein);
    dialog->buyDialog(*bench().choiceEquip(), *stone, stoneBuyKind);
    rein.putOver(dialog, Reinforcement::dialogZ);
}

}  // namespace nimbo
