/*
 * Shows one quest in a dialogue that takes one of two forms, an offer with an accept button or a
 * quest panel with two action buttons. The detail reply stores detail_ and picks the form by its
 * state; both builders empty content_ first and draw from detail_. questPanel_ records which form
 * is up, and the button getters answer null for the other one. Accepting swaps the offer for the
 * quest panel at once, while a successful hand-in closes the window. gameInit has to run before
 * the first detail, since it creates content_.
 */
#include "hud/quest/GameTaskDialogue.h"

#include "core/texts/QuestTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/dialogue/GuideHint.h"
#include "hud/quest/QuestForms.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Rgb wordsColour{80, 29, 12}, titleColour{255, 255, 0};
/// The NPC panel's reward note stands on the dialogue's dark ground, not in a box: the words' dark brown would vanish.
constexpr Rgb noteColour{246, 226, 198};
constexpr int contentTag = 2;
// Text wraps 10 short of the box on either side: 200 - 2 * 10 = 180.
constexpr float boxWidth = 200, wrap = 180;

SkLabelExtHTML* label(std::string_view text, float width, Rgb colour) {
    return getRichLabel(text, {.size = 12, .color = colour, .outline = {255, 255, 254}, .wrap = {width, 0}});
}

/// A vertical scroll area holding one label, its text starting at the top.
ScrollView* makeTextArea(std::string_view text, Size size, float width, Rgb colour) {
    auto* area = make<ScrollView>(size, ScrollDirection::vertical);
    area->setTouchPriority(GameTaskDialogue::touchPriority);
    SkLabelExtHTML* words = label(text, width, colour);
    area->container().add(words, {.tag = 0});
    // Keeps short text at the top: in an area 78 high, a label of 30 is placed at y = 48. Longer
    // text makes the content grow and scroll instead.
    area->setContentSize({size.width, std::max(words->height(), size.height)});
    words->setPosition({0, area->contentSize().height - words->height()});
    area->scrollToTop();
    return area;
}

/// A button of the quest panel: a frame for each state with its caption on it.
SkButton* makeActionButton(const ButtonLook& look, const std::string& caption, const std::string& disabledCaption,
                           std::function<void()> onClick) {
    return makeCaptionedButton(look, {.normal = caption, .disabled = disabledCaption}, std::move(onClick),
                               GameTaskDialogue::touchPriority);
}

}  // namespace

GameTaskDialogue::GameTaskDialogue() {
    claimTouches(touchPriority);
    onReply(msg::questDetail, &GameTaskDialogue::onGetTaskDetailCallBack);
    onReply(msg::questAccept, &GameTaskDialogue::onGetTaskAcceptCallBack);
    onReply(msg::questHandIn, &GameTaskDialogue::onGetTaskPostCallBack);
    onReply(msg::questLevelUp, &GameTaskDialogue::onGetMissionLevelUpCallBack);
}

void GameTaskDialogue::gameInit() {
    setSize(windowSize());
    frame_ = addWindowFrame(*this, {.size = panelSize,
                                    .inner = {panelSize.width - 12, panelSize.height - 22},
                                    .innerBottom = 6,
                                    .priority = touchPriority,
                                    .onClose = [this] { close(); }});
    content_ = frame_->add(make<Node>(), {.z = contentTag, .tag = contentTag});
    // The content covers the whole panel, so both builders measure their positions from the
    // panel's own edges.
    content_->setSize(panelSize);
}

SkButton* GameTaskDialogue::closeButton() const {
    return frame_ ? frame_->closeButton() : nullptr;
}

// The accept button belongs to the offer, so the getter gives null once the quest panel is up, and
// also before gameInit.
SkButton* GameTaskDialogue::acceptButton() const {
    return !questPanel_ && content_ ? content_->childAs<SkButton>(acceptTag) : nullptr;
}

SkButton* GameTaskDialogue::actionButton(int tag) const {
    return questPanel_ && content_ ? content_->childAs<SkButton>(tag) : nullptr;
}

SkButton* GameTaskDialogue::levelUpButton() const {
    return questPanel_ && rewardBox_ ? rewardBox_->childAs<SkButton>(levelUpTag) : nullptr;
}

void GameTaskDialogue::onGetTaskDetailCallBack(const TaskDetail& detail) {
    detail_ = detail;
    preSelectBonus_ = -1;
    const uint8_t state = detail_->state;
    // States 1 to 3 get the quest panel; 0, 4 and anything above get the offer.
    if (state >= 1 && state <= 3) {
        makeDialoguePanel();
    } else {
        makeNpcDialoguePanel();
    }
    GameGc::disappear();
}

// Needs detail_ to be set. The new list becomes goods_, which onGoodsTapped works on; the former
// list went with the children its builder removed.
GameTableView* GameTaskDialogue::makeGoodsList(Node& parent, Size size, Point at) {
    auto* list =
        parent.add(make<GameTableView>(TableOptions{
                       .frame = {at, size},
                       .priority = touchPriority,
                       .swallows = true,
                       .notifyForIndex = [this](int previous, int current) { onGoodsTapped(previous, current); }}),
                   {.z = goodsListTag, .tag = goodsListTag});
    const std::vector<CommonGoodsInfo>& shown = detail_->shownGoods();
    // Three cells and four equal gaps fill the width. With a width of 150 and cells of 40, the gap
    // is 7.5 and the cells start at 7.5, 55 and 102.5.
    const float gap = (size.width - 3 * GoodsCell::side) / 4;
    for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
        GoodsCell* form = makeQuestGoodsForm(shown[index]);
        list->add(form,
                  {.at = {gap + static_cast<float>(index % 3) * (GoodsCell::side + gap), 0}, .z = index, .tag = index});
    }
    goods_ = list;
    return list;
}

void GameTaskDialogue::makeNpcDialoguePanel() {
    content_->removeChildren();
    questPanel_ = false;
    // The reward box was a child of content_ and is gone with the others, so its pointer must not
    // be kept.
    rewardBox_ = nullptr;
    const Size box = content_->size();

    Node* words = content_->add(makePanel(Panel::content, {boxWidth, 84}), {.at = {box.width / 2, box.height - 62}});
    words->add(makeTextArea(detail_->talk, {wrap, 78}, wrap, wordsColour), {.at = {10, 3}, .tag = 1});

    auto* note = content_->add(make<Node>(), {.z = 1, .tag = 1});
    note->setSize({boxWidth, 36});
    note->setAnchor(anchor::center);
    // The parts hang below one another from the top edge: the words end 104 below it, the note
    // follows after 2 and covers 106 to 142, and the goods begin at 104 + 38 = 142. A change to
    // one height has to be carried through the rest.
    note->setPosition({box.width / 2, box.height - 104 - 18 - 2});
    SkLabelExtHTML* award = label(detail_->award, wrap, noteColour);
    note->add(award, {.at = {10, 36 - award->height()}, .tag = 0});

    makeGoodsList(*content_, {box.width - 30, GoodsCell::side}, {15, box.height - 104 - 38 - GoodsCell::side});

    // State 4 shows the offer for reading, without a button to accept it.
    if (detail_->state == 4) return;
    SkButton* accept = makeCaptionedButton(
        ButtonLook::accept, ButtonCaptions::pair(1457), [this] { onAcceptCallBack(); }, touchPriority);
    content_->add(accept, {.at = {box.width / 2, accept->height() / 2 + 8}, .z = acceptTag, .tag = acceptTag});
    if (ownRoleLevel() < guidedBelowLevel) addButtonGuideHint(*accept, HintSide::right);
}

// Also runs straight from onAcceptCallBack, so it must cope with states outside 1 to 3; those are
// drawn like state 1.
void GameTaskDialogue::makeDialoguePanel() {
    content_->removeChildren();
    questPanel_ = true;
    const Size box = content_->size();

    Node* objective = content_->add(getSkScale9Tile(npic(1053), {boxWidth, 84}),
                                    {.at = {(box.width - boxWidth) / 2, box.height - 104}});
    SkLabelExtHTML* heading = label(text::questGoalLabel, wrap, titleColour);
    objective->add(heading, {.at = {10, 84 - heading->height() - 3}, .tag = 0});
    // Its top line starts under the heading's last, not across it.
    objective->add(makeTextArea(detail_->target, {160, 61}, 160, wordsColour), {.at = {20, 5}, .z = 1, .tag = 1});

    // Kept as a member because levelUpButton looks for its button in this box. It covers y 42 to
    // 146, above the action buttons.
    rewardBox_ = content_->add(getSkScale9Tile(npic(1053), {boxWidth, 104}),
                               {.at = {(box.width - boxWidth) / 2, 42}, .z = 1, .tag = 1});
    SkLabelExtHTML* rewardHeading = label(text::questRewardLabel, wrap, titleColour);
    rewardBox_->add(rewardHeading, {.at = {10, 104 - rewardHeading->height() - 3}, .tag = 0});
    SkLabelExtHTML* award = label(detail_->award, 160, wordsColour);
    rewardBox_->add(award, {.at = {20, 104 - award->height() - 18}, .z = 1, .tag = 1});
    makeGoodsList(*rewardBox_, {box.width - 50, GoodsCell::side}, {5, 3});
    if (detail_->canLevelUp != 0) {
        SkButton* levelUp =
            getButton({.normal = pic(1239), .caption = pic(5215), .priority = touchPriority, .onClick = [this] {
                           onLevelUpCallBack();
                       }});
        rewardBox_->add(
            levelUp,
            {.at = {boxWidth - levelUp->width() / 2 - 5, levelUp->height() / 2 + 5}, .z = 3, .tag = levelUpTag});
    }

    const uint8_t state = detail_->state;
    // In states 2 and 3 the pair is report and hand in; otherwise it is go and finish at once.
    // onActionCallBack repeats this test, and the two must agree or a button would send the other
    // pair's request.
    const bool reporting = state == 2 || state == 3;
    const bool guided = ownRoleLevel() < guidedBelowLevel;
    SkButton* first = reporting
                          ? makeActionButton(ButtonLook::refuse, pic(5219), npic(1961), [this] { onActionCallBack(3); })
                          : makeActionButton(ButtonLook::accept, pic(5216), pic(5216), [this] { onActionCallBack(3); });
    SkButton* second =
        reporting ? makeActionButton(ButtonLook::accept, pic(5220), pic(5220), [this] { onActionCallBack(4); })
                  : makeActionButton(ButtonLook::accept, pic(5217), pic(5217), [this] { onActionCallBack(4); });
    // State 2 can be handed in but not reported, so the first button shows its disabled caption.
    if (state == 2) first->setDisable(true);
    // Hidden rather than left out, so the first button keeps its place and the lookup by tag still
    // finds the second.
    if (!reporting && detail_->canVipFinish == 0) second->setVisible(false);
    const float w = first->width();
    for (int i = 0; i < 2; ++i) {
        SkButton* button = i == 0 ? first : second;
        // Spreads two equal buttons with three equal gaps. For a panel 200 wide and buttons of 70,
        // the gap is 20 and the centres are 55 and 145.
        const float x = static_cast<float>(2 * i + 1) * w / 2 + static_cast<float>(i + 1) * (box.width - 2 * w) / 3;
        // The tags 3 and 4 are the same numbers the click handlers pass to onActionCallBack.
        content_->add(button, {.at = {x, button->height() / 2 + 12}, .z = i + 3, .tag = i + 3});
    }
    // The hint marks the step that moves the quest on: handing in while reporting, going there
    // otherwise.
    if (guided) addButtonGuideHint(reporting ? *second : *first, reporting ? HintSide::right : HintSide::left);
}

// The quest panel replaces the offer without waiting for the reply. detail_ still holds the state
// from before accepting, so the go and finish pair appears.
void GameTaskDialogue::onAcceptCallBack() {
    if (!detail_) return;
    askAndWait(msg::questAccept, 0, detail_->id, 1, 0);
    makeDialoguePanel();
}

void GameTaskDialogue::onActionCallBack(int tag) {
    if (!detail_) return;
    // The id and the reporting test are taken before close(), so the requests sent after it no
    // longer read detail_.
    const int32_t id = detail_->id;
    const bool reporting = detail_->state == 2 || detail_->state == 3;
    if (tag == firstActionTag) {
        close();
        if (reporting) {
            askAndWait(msg::questReport, 0, id);
        } else {
            askAndWait(msg::questGo, 0, id, 1);
        }
        return;
    }
    // Hands in with the reward chosen by tapping, or with -1 passed to rewardIdFor if none was.
    // The last argument is 0 for a quest in a reporting state and 1 for finishing early. The
    // window stays open until the reply.
    askAndWait(msg::questHandIn, id, 0, detail_->rewardIdFor(preSelectBonus_), reporting ? 0 : 1);
}

void GameTaskDialogue::onLevelUpCallBack() {
    if (detail_) askAndWait(msg::questLevelUp, 0, detail_->id);
}

void GameTaskDialogue::onGoodsTapped(int previous, int current) {
    if (!detail_ || !goods_) return;
    const std::vector<CommonGoodsInfo>& shown = detail_->shownGoods();
    if (current < 0 || current >= static_cast<int>(shown.size())) return;
    // Remembered for the hand-in, which turns this index into a reward id.
    preSelectBonus_ = current;
    if (current != previous) {
        if (auto* form = goods_->childAs<GoodsCell>(current)) form->setSelected(true);
        if (auto* old = goods_->childAs<GoodsCell>(previous)) old->setSelected(false);
    }
    // Every tap asks, the same form's again included.
    askItemDetails(ItemSource::catalogue, shown[current].goodsType, shown[current].id);
}

void GameTaskDialogue::onGetTaskAcceptCallBack(const QuestAccepted& accepted) {
    playQuestCheer(QuestCheer::accepted, windowSize().center() + Point{0, 100}, 0);
    // Tracks the id named in the reply rather than the one in detail_, which may have changed
    // since the request.
    markAcceptedQuest(accepted.questId);
}

void GameTaskDialogue::onGetTaskPostCallBack(const Outcome& handedIn) {
    // After a refusal the panel stays, so the player can try again.
    if (!handedIn.success) return;
    unmarkAcceptedQuest(true);
    playQuestCheer(QuestCheer::finished, windowSize().center() + Point{0, 100}, 1);
    close();
}

void GameTaskDialogue::onGetMissionLevelUpCallBack(const Outcome& raised) {
    if (!raised.success) return;
    // levelUpButton gives null while the offer is shown or the box has no such button, and the
    // reply then changes nothing.
    if (SkButton* levelUp = levelUpButton()) levelUp->setVisible(false);
}

}  // namespace nimbo
