/*
 * Raises the enhancement level of the chosen piece and shows the cost, the chance and the levels.
 * Cost and chance come from the server's replies, while the levels come from the piece on the
 * shared bench, whose count serves as its level. The text lines are addressed by index, and
 * setBatchRenderDescription() picks the wording for each. After an attempt, the bench's tempData
 * decides whether the equipment list is drawn again at once or only after further results.
 */
#include "equipment/enhancement/IntensifyTab.h"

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

// Indexes into both linePlaces and lines_, so a new line needs its place at the same position and
// a larger lineCount.
enum Line { costLine, levelLine, nextLevelLine, rateLine, autoUseLine };

struct LinePlace {
    Point at;
    int size;
};
constexpr std::array<LinePlace, IntensifyTab::lineCount> linePlaces{{
    {{56, 46}, 10},
    {{26, 120}, 12},
    {{140, 120}, 12},
    {{82, 84}, 10},
    {{126, 160}, 10},
}};

}  // namespace

IntensifyTab::IntensifyTab(Reinforcement& window) : ReinforcementTab(window, ReinTab::intensify) {
    onReply(msg::equipLevelUpData, &IntensifyTab::onEquipLvupDataCallBack);
    onReply(msg::equipLevelUp, &IntensifyTab::onEquipLvupCallBack);
}

void IntensifyTab::request() {
    askAndWait(msg::equipLevelUpData, &GameApp::send_Equip_LvupData, 0, 0, 0);
}

void IntensifyTab::requestDetail(const CharmGoods& piece) {
    // The 1 asks for a detail instead of the list, and the last value passes on the blessing
    // switch as it stands at this moment.
    askAndWait(msg::equipLevelUpData, &GameApp::send_Equip_LvupData, 1, piece.goodsId, autoUse_ ? 1 : 0);
}

void IntensifyTab::build(Node& work, Node& actions) {
    window().addWorkCell(work, Reinforcement::pieceCell, {30, 168}, npic(5058));
    work.add(makeDivider(work.width() - 20), {.at = {work.width() / 2, 70}});
    work.add(getSprite(npic(5062)), {.at = {106, 128}});
    // Each time the tab is shown the switch starts off.
    autoUse_ = false;
    autoUseSwitch_ = makeSwitchButton(npic(1145), npic(1146), npic(5069), [this] { flipAutoUse(); });
    work.add(autoUseSwitch_, {.at = Point{126, 180} + autoUseSwitch_->size().center(), .z = 2, .tag = 8});
    setSwitchOn(*autoUseSwitch_, autoUse_);
    // The labels start out blank. Only cost and chance get a 0 afterwards, because there is no
    // level to show before a piece is chosen.
    for (int line = 0; line < lineCount; ++line) {
        const LinePlace& place = linePlaces[line];
        lines_[line] = work.add(make<SkLabelExtHTML>("", RichTextStyle{.size = place.size}),
                                {.at = place.at, .anchor = anchor::left, .z = 3});
    }
    setBatchRenderDescription(0, costLine);
    setBatchRenderDescription(0, rateLine);
    addActionButton(actions, intensifyTag, 5104, ButtonLook::accept, 80, 5, [this] { intensify(false); });
    addActionButton(actions, secondModeTag, 5107, ButtonLook::plain, 160, 5, [this] { intensify(true); });
}

// Checks the range before indexing and passes over a label that is not built yet. The value is a
// number for four of the lines, but a yes or no for autoUseLine, where 0 blanks the text.
void IntensifyTab::setBatchRenderDescription(int64_t value, int line) {
    if (line < 0 || line >= lineCount || !lines_[line]) return;
    switch (line) {
        case costLine: lines_[line]->setString(text::fill(text::silverCost, value)); break;
        case levelLine:
        case nextLevelLine: lines_[line]->setString(text::fill(text::enhanceLevel, value)); break;
        case rateLine: lines_[line]->setString(text::fill(text::successRate, value)); break;
        case autoUseLine: lines_[line]->setString(value ? text::autoUseBlessing : ""); break;
    }
}

// The blessing line is left as it is, because it follows the switch and not the piece.
void IntensifyTab::clearDescription() {
    setBatchRenderDescription(0, costLine);
    setBatchRenderDescription(0, rateLine);
    if (lines_[levelLine]) lines_[levelLine]->setString("");
    if (lines_[nextLevelLine]) lines_[nextLevelLine]->setString("");
}

// Flipping sends nothing by itself; the new setting goes out with the next requestDetail().
void IntensifyTab::flipAutoUse() {
    autoUse_ = !autoUse_;
    setSwitchOn(*autoUseSwitch_, autoUse_);
    setBatchRenderDescription(autoUse_ ? 1 : 0, autoUseLine);
}

// Dereferences the chosen piece, so a caller must have made sure that there is one. A count of 7
// shows 7 as the level and 8 as the next.
void IntensifyTab::showLevels() {
    const CharmGoods& piece = *bench().choiceEquip();
    setBatchRenderDescription(piece.count + 1, nextLevelLine);
    setBatchRenderDescription(piece.count, levelLine);
}

void IntensifyTab::onEquipLvupDataCallBack(const LevelUpData& data) {
    if (data.isList()) return window().showEquipmentList(msg::equipLevelUpData, data.markedKinds);
    // A detail can arrive after the player has left the tab or let the piece go; it is dropped
    // then, since showDetail() relies on both.
    if (!shown(ReinTab::intensify) || !bench().choiceEquip()) return;
    showDetail(data);
}

void IntensifyTab::showDetail(const LevelUpData& detail) {
    Reinforcement& rein = window();
    bench().allow();
    rein.gridRefresh(*bench().choiceEquip(), Reinforcement::pieceCell);
    setBatchRenderDescription(detail.silverCost, costLine);
    setBatchRenderDescription(detail.successRate, rateLine);
    showLevels();
    guide().offer({5, 5}, 28, guideBox(rein.actionButton(intensifyTag)));
}

void IntensifyTab::intensify(bool secondMode) {
    WorkBench& held = bench();
    const CharmGoods* piece = held.choiceEquip();
    if (!held.ready() || !piece) return;
    // A plain attempt clears the countdown, so that its result draws the list again at once. The
    // second mode keeps whatever count the bench holds.
    if (!secondMode) held.setTempData(0);
    const CharmGoods* stone = held.record(Reinforcement::stoneCell);
    // A slot of -1 stands for no stone, so an attempt without one is still sent.
    const int stoneSlot = stone ? stone->slot : -1;
    if (secondMode) {
        // The trailing 1 marks the second mode; a plain attempt leaves that field out altogether.
        askAndWait(msg::equipLevelUp, 0, piece->goodsId, stoneSlot, 1);
    } else {
        askAndWait(msg::equipLevelUp, 0, piece->goodsId, stoneSlot);
    }
}

void IntensifyTab::onEquipLvupCallBack(const LevelUpResult& result) {
    Reinforcement& rein = window();
    WorkBench& held = bench();
    if (!shown(ReinTab::intensify) || !held.choiceEquip()) return;
    // Cost and chance are taken from the result whether it succeeded or not, while the level lines
    // are written only on success.
    setBatchRenderDescription(result.silverCost, costLine);
    setBatchRenderDescription(result.successRate, rateLine);
    if (result.success) {
        showLevels();
        rein.playSucessCartoon();
    } else {
        rein.playFailCartoon();
    }
    CharmGoods& piece = *held.choiceEquip();
    if (result.effectId == static_cast<uint16_t>(piece.effectId)) rein.gridRefresh(piece, Reinforcement::pieceCell);
    // The piece keeps the id as a signed 16-bit value: 40000 is stored as -25536, which is why the
    // comparison above casts back to unsigned.
    piece.effectId = static_cast<int16_t>(result.effectId);
    rein.refreshCoins();
    // The refine level counts down the results still to come before the list is drawn again.
    if (held.tempData() != 0) {
        // With tempData at 2, this result and the next only count down, and the third reaches
        // tableViewRefresh().
        held.setTempData(held.tempData() - 1);
        return;
    }
    rein.tableViewRefresh();
}

}  // namespace nimbo
