/*
 * Draws the chosen piece's lines in a current and a washed column and turns taps into requests. A
 * detail reply fills the costs and the current column, an activation reply redraws one line, and a
 * wash reply fills the washed column. lockStates_ ties these together: drawing a current line sets
 * its state, a tap on the lock flips it, and wash() sends all of them. Apart from the equipment
 * list, replies draw only while this tab is shown and a piece is chosen.
 */
#include "equipment/enhancement/SophisticationTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/EquipmentTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "equipment/common/CharmCell.h"
#include "equipment/common/WorkBench.h"
#include "equipment/enhancement/Reinforcement.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

constexpr float firstLineY = 170, lineStep = 24;
/// The middles of the current and the washed column.
constexpr float currentX = 42, washedX = 146;
constexpr float activateGap = 3;
enum LineChild { labelTag = 0 };

// Lines run downwards from 0: their heights are 170, 146, 122, 98 and 74.
float lineY(int line) {
    return firstLineY - lineStep * line;
}

SkLabelExtShadow* makeLineLabel(const WashLine& value) {
    SkLabelExtShadow* label = getLabelExt(value.text, 10);
    label->setTextColor(charmColour(value.colour));
    return label;
}

}  // namespace

SophisticationTab::SophisticationTab(Reinforcement& window) : ReinforcementTab(window, ReinTab::sophistication) {
    onReply(msg::equipBaptizeData, &SophisticationTab::onEquipBaptizeDataCallBack);
    onReply(msg::equipBaptizeActivate, &SophisticationTab::onEquipBaptizeActiveCallBack);
    onReply(msg::equipBaptize, &SophisticationTab::onEquipBaptizeCallBack);
}

void SophisticationTab::request() {
    askAndWait(msg::equipBaptizeData, &GameApp::send_Equip_BaptizeData, 0, 0);
}

// Uses the same message as request(), with 1 and the piece's id in place of 0 and 0. The reply
// handler tells the two answers apart by isList().
void SophisticationTab::requestDetail(const CharmGoods& piece) {
    askAndWait(msg::equipBaptizeData, &GameApp::send_Equip_BaptizeData, 1, piece.goodsId);
}

void SophisticationTab::build(Node& work, Node& actions) {
    window().addWorkCell(work, Reinforcement::pieceCell, {75, 192});
    work.add(make<SkLabelExtHTML>(text::currentAttributes, RichTextStyle{.size = 10}), {.at = {30, 195}});
    work.add(make<SkLabelExtHTML>(text::rerolledAttributes, RichTextStyle{.size = 10}), {.at = {140, 195}});
    for (int line = 0; line < washLineCount; ++line) {
        const float y = lineY(line);
        work.add(getSprite(npic(5073)), {.at = {currentX, y}});
        work.add(getSprite(npic(5062)), {.at = {(currentX + washedX) / 2, y}});
        work.add(getSprite(npic(5073)), {.at = {washedX, y}});
    }
    // Starts empty. Each drawn line becomes one child tagged with its index, so that a single line
    // can be replaced without touching the others.
    lines_ = work.add(make<Node>(), {.z = 3, .tag = 8});
    auto* description = work.add(make<Node>(), {.z = 3, .tag = 9});
    costs_[0] = description->add(getLabelExt(text::fill(text::rerollStoneCost, 0), 10));
    costs_[1] = description->add(getLabelExt(text::fill(text::rerollSilverCost, 0), 10));
    // Must be set before the two calls below, which centre the cost labels about it and give them
    // their first positions.
    costMiddle_ = work.width() / 2;
    setBatchRenderDescription(0, 0);
    setBatchRenderDescription(0, 1);
    addActionButton(actions, washTag, 5074, ButtonLook::plain, 80, 5, [this] { wash(); });
    addActionButton(actions, saveTag, 5050, ButtonLook::accept, 160, 5, [this] { save(); });
}

void SophisticationTab::setBatchRenderDescription(int64_t value, int line) {
    if (line == 0) {
        if (costs_[0]) costs_[0]->setString(text::fill(text::rerollStoneCost, value));
    } else if (costs_[1]) {
        costs_[1]->setString(text::fill(text::rerollSilverCost, value));
    }
    // The silver follows the stones on one line.
    if (costs_[0] && costs_[1]) {
        // Worked out anew for both labels at each change, since a new number can change a width.
        // With the middle at 100 and widths of 60 and 40, left is 50, the stones are centred at 80
        // and the silver at 130.
        const float left = costMiddle_ - (costs_[0]->width() + costs_[1]->width()) / 2;
        costs_[0]->setPosition({left + costs_[0]->width() / 2, 50});
        costs_[1]->setPosition({left + costs_[0]->width() + costs_[1]->width() / 2, 50});
    }
}

Node* SophisticationTab::line(int index) const {
    return lines_ ? lines_->child(index) : nullptr;
}

void SophisticationTab::makeAttributeSophisticationForm(int index, const WashLine& value, Column column) {
    // The index can come straight from a reply, so one outside the lines is dropped before it
    // reaches lockStates_.
    if (!lines_ || index < 0 || index >= washLineCount) return;
    const float y = lineY(index);
    // A washed value takes the place and the tag of the line's lock, so a line shows one or the
    // other. It needs the line drawn as current beforehand. This branch returns before lockStates_
    // is written, so a wash leaves the locks as they were sent.
    if (column == washed) {
        Node* shown = line(index);
        if (!shown) return;
        shown->removeTagged(lockTag);
        shown->add(makeLineLabel(value), {.at = {washedX, y}, .tag = lockTag});
        return;
    }
    lockStates_[static_cast<size_t>(index)] = value.state;
    auto* node = make<Node>();
    SkLabelExtShadow* label = node->add(makeLineLabel(value), {.at = {currentX, y}, .tag = labelTag});
    // Both tests must hold: an inactive line with other words gets its label but no activate
    // button.
    if (value.state == WashLine::inactive && value.text == text::notActivated) {
        SkButton* activate = getButton({.normal = pic(6076), .caption = pic(6077), .onClick = [this, index] {
                                            onActivebuttonCallback(index, activateTag);
                                        }});
        // The words and the button side by side, the pair centred on the line's plate.
        const float left = currentX - (label->width() + activateGap + sizeOf(activate).width) / 2;
        label->setPosition({left + label->width() / 2, y});
        node->add(activate,
                  {.at = {left + label->width() + activateGap + sizeOf(activate).width / 2, y}, .tag = activateTag});
    }
    // An empty node holds the lock's tag until showLock swaps the button in.
    node->add(make<Node>(), {.tag = lockTag});
    // The old node goes first, so that the index stays the tag of one child. showLock comes last
    // because it finds the line through lines_.
    lines_->removeTagged(index);
    lines_->add(node, {.tag = index});
    showLock(index);
}

void SophisticationTab::showLock(int index) {
    Node* shown = line(index);
    if (!shown) return;
    // An inactive line gets the same pictures as an unlocked one, but a tap on its lock changes
    // nothing.
    const bool locked = lockStates_[static_cast<size_t>(index)] == WashLine::locked;
    SkButton* lock = getButton({.normal = npic(locked ? 5108 : 5054),
                                .pressed = npic(locked ? 5109 : 5055),
                                .onClick = [this, index] { onActivebuttonCallback(index, lockTag); }});
    shown->removeTagged(lockTag);
    shown->add(lock, {.at = {washedX, lineY(index)}, .tag = lockTag});
}

// Activating is a request, and the line changes only with its reply. Locking is local: it flips
// the stored state and redraws the button, and the server hears of it with the next wash.
void SophisticationTab::onActivebuttonCallback(int index, int button) {
    const CharmGoods* piece = bench().choiceEquip();
    if (!piece) return;
    if (button == activateTag) {
        askAndWait(msg::equipBaptizeActivate, 0, piece->goodsId, index);
        return;
    }
    int8_t& state = lockStates_[static_cast<size_t>(index)];
    if (state == WashLine::inactive) return;
    state = state == WashLine::locked ? WashLine::unlocked : WashLine::locked;
    showLock(index);
}

void SophisticationTab::onEquipBaptizeDataCallBack(const BaptizeData& data) {
    // Handled before the checks below, so a list is passed on to the window whichever tab is shown
    // and even with no piece chosen.
    if (data.isList()) return window().showEquipmentList(msg::equipBaptizeData, {});
    Reinforcement& rein = window();
    if (!shown(ReinTab::sophistication) || !bench().choiceEquip()) return;
    bench().allow();
    rein.gridRefresh(*bench().choiceEquip(), Reinforcement::pieceCell);
    setBatchRenderDescription(data.stoneCount, 0);
    setBatchRenderDescription(data.silverCost, 1);
    // Replacing every line as current also removes washed values still on show and brings the lock
    // buttons back.
    for (int index = 0; index < washLineCount; ++index) {
        makeAttributeSophisticationForm(index, data.lines[static_cast<size_t>(index)], current);
    }
}

void SophisticationTab::onEquipBaptizeActiveCallBack(const ActivatedLine& activated) {
    if (!shown(ReinTab::sophistication) || !bench().choiceEquip()) return;
    makeAttributeSophisticationForm(activated.line, activated.value, current);
}

void SophisticationTab::onEquipBaptizeCallBack(const WashResult& result) {
    if (!shown(ReinTab::sophistication) || !bench().choiceEquip()) return;
    for (int index = 0; index < washLineCount; ++index) {
        makeAttributeSophisticationForm(index, result.lines[static_cast<size_t>(index)], washed);
    }
    window().refreshCoins();
}

void SophisticationTab::wash() {
    const CharmGoods* piece = bench().choiceEquip();
    if (!bench().ready() || !piece) return;
    const auto& locks = lockStates_;
    // The locks are sent by position, one argument for each line. A change of washLineCount needs
    // this call changed too.
    askAndWait(msg::equipBaptize, 0, piece->goodsId, locks[0], locks[1], locks[2], locks[3], locks[4]);
}

void SophisticationTab::save() {
    const CharmGoods* piece = bench().choiceEquip();
    if (!bench().ready() || !piece) return;
    // Names the piece only; the washed values are not sent back.
    askAndWait(msg::equipBaptizeSave, 0, piece->goodsId, 0);
}

}  // namespace nimbo
