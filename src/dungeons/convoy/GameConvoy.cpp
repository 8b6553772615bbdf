/*
 * Shows the escort's terms on five cards and lets a light run to the quality rolled. The terms
 * arrive by one message in both cases: the first reply is drawn at once, and a later one starts
 * the light, which steps by timer over the cards and writes the new text when it stops. terms_,
 * mTime_, curIndex_ and previousIndex_ carry the run from tick to tick. A quality runs from 1 to
 * 5, its card index from 0 to 4, and the card's tag is the index plus 1.
 */
#include "dungeons/convoy/GameConvoy.h"

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{366, 265};
constexpr float panelWidth = frameSize.width - 18;
constexpr float qualityBottom = 118, qualityHeight = 130;
constexpr float descriptionBottom = 38, descriptionHeight = 77;
/// The escort's quest, and what the server's commands for it take.
constexpr int32_t escortQuest = 2001001;
constexpr int escortArgument = 1;
/// The light's steps beyond the new quality: three rounds of the cards, so that it ends where it should.
constexpr int extraSteps = 15;
constexpr float lightSeconds = 1.5f;
constexpr std::string_view lightTimer = "refresh light";
constexpr int baseTag = 4, frameTag = 2, iconTag = 3, plateTag = 0, nameTag = 1;

}  // namespace

GameConvoy::GameConvoy() {
    claimTouches(priority::window);
    onReply(msg::escortView, &GameConvoy::onGetMissionGuardMoneyCallBack, &GameConvoy::termsAnswered);
}

void GameConvoy::gameInit() {
    addVeil();
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(5344),
                                    .inner = {frameSize.width - 12, frameSize.height - 12},
                                    .innerBottom = 6,
                                    .onClose = [this] { close(); }});

    cards_ = frame_->add(makePanel(Panel::content, {panelWidth, qualityHeight}),
                         {.at = {frameSize.width / 2, qualityBottom + qualityHeight / 2}, .z = 1, .tag = 1});
    for (int index = 0; index < cardCount; ++index) {
        // A card stands in the middle of its fifth of the panel: 348 / 5 = 69.6, so card 0 is at
        // 34.8 and card 4 at 313.2.
        cards_->add(
            makeShowQualityForm(index, index == previousIndex_),
            {.at = {(static_cast<float>(index) + 0.5f) * panelWidth / cardCount, qualityHeight / 2}, .tag = index + 1});
    }

    Node* description =
        frame_->add(makePanel(Panel::content, {panelWidth, descriptionHeight}),
                    {.at = {frameSize.width / 2, descriptionBottom + descriptionHeight / 2}, .z = 1, .tag = 2});
    const RichTextStyle style{.size = 10};
    description->add(make<SkLabelExtHTML>(text::escortQualityHint, style), {.at = {18, 52}, .tag = 0});
    escortsLeft_ = description->add(make<SkLabelExtHTML>("", style), {.at = {35, 35}, .tag = 1});
    reward_ = description->add(make<SkLabelExtHTML>("", style), {.at = {18, 12}, .tag = 2});
    // Stands until the first terms arrive; the labels it fills must have been made.
    refreshDescription(3, 0, 0, 0);

    buttons_ = frame_->add(make<Node>(), {.z = 2, .tag = 3});
    buttons_->add(makeCaptionedButton(ButtonLook::plain, {.normal = npic(5346), .pressed = npic(5347)},
                                      [this] { onButtonCallback(start); }),
                  {.at = {frameSize.width / 2, 23}, .tag = start});
    buttons_->add(makeCaptionedButton(ButtonLook::accept, {.normal = npic(5348), .pressed = npic(5349)},
                                      [this] { onButtonCallback(refresh); }),
                  {.at = {300, 78}, .tag = refresh});
}

SkButton* GameConvoy::button(Button which) const {
    return buttons_ ? buttons_->childAs<SkButton>(which) : nullptr;
}

Node* GameConvoy::card(int index) const {
    return cards_ ? cards_->child(index + 1) : nullptr;
}

bool GameConvoy::lit(int index) const {
    return index == previousIndex_;
}

Node* GameConvoy::makeShowQualityForm(int index, bool selected) {
    auto* card = make<Node>();
    Sprite* base = getSprite(npic(selected ? 5356 : 5350));
    card->setSize(base ? base->size() : Size{62, 110});
    card->setAnchor(anchor::center);
    const float middle = card->width() / 2;
    card->add(base, {.at = card->size().center(), .tag = baseTag});
    // A lit card shows its quality's own picture in the place of the frame with the escort's pet.
    if (selected) {
        // Index 0 to 4 gives pictures 5351 to 5355.
        card->add(getSprite(npic(5351 + index)), {.at = {middle, card->height() / 2 + 10}, .z = 1, .tag = frameTag});
    } else if (Sprite* frame = card->add(getSprite(npic(1057)),
                                         {.at = {middle, card->height() / 2 + 10}, .z = 1, .tag = frameTag})) {
        if (Sprite* pet = addCentered(frame, getSprite("pet"))) pet->setTag(iconTag);
    }
    if (Sprite* plate = card->add(getSprite(npic(5345)), {.z = 2, .tag = plateTag})) {
        plate->setPosition({middle, 4 + plate->height() / 2});
        auto* name = plate->add(make<SkLabelExtHTML>(text::qualityNames[static_cast<size_t>(index)],
                                                     RichTextStyle{.size = 10, .color = color::black}),
                                {.tag = nameTag});
        name->setPosition(plate->size().center() - name->size().center());
    }
    return card;
}

void GameConvoy::termsAnswered() {
    GameGc::disappear();
}

void GameConvoy::onGetMissionGuardMoneyCallBack(const MissionGuardMoney& terms) {
    termsAnswered();
    // Stored before either path, since the last tick reads terms_ for the text.
    terms_ = terms;
    if (first_) {
        first_ = false;
        refreshDescription(terms_.postCount, terms_.quality - 1, terms_.money, terms_.repute);
        return refreshQualityShow(terms_.quality - 1);
    }
    // The text keeps the old terms until the light stops.
    playRefreshCartoon();
}

void GameConvoy::refreshDescription(int count, int index, int32_t money, int16_t repute) {
    escortsLeft_->setString(text::fill(text::escortsLeft, count));
    // The index is a quality less 1; the clamp on reading keeps it within the five names.
    reward_->setString(
        text::fill(text::escortQualityAndReward, text::qualityNames[static_cast<size_t>(index)], money, repute));
}

void GameConvoy::refreshQualityShow(int index) {
    const auto replace = [this](int at, bool selected) {
        Node* old = card(at);
        if (!old) return;
        // The place is taken before the old card is removed, and the new one gets the same tag so
        // that card() finds it.
        const Point place = old->position();
        cards_->remove(old);
        cards_->add(makeShowQualityForm(at, selected), {.at = place, .tag = at + 1});
    };
    // The old card goes dark first. When index is previousIndex_ both calls replace one card, and
    // the other order would leave it unlit.
    replace(previousIndex_, false);
    replace(index, true);
    previousIndex_ = static_cast<int8_t>(index);
}

// For quality 3 the light takes 3 + 15 = 18 steps, numbered 0 to 17, and 17 % 5 = 2 is that
// quality's card.
void GameConvoy::playRefreshCartoon() {
    // A new roll starts the light again from the first card, even while it runs.
    mTime_ = static_cast<int8_t>(terms_.quality + extraSteps);
    curIndex_ = 0;
    after(
        0, [this] { refreshTick(); }, lightTimer);
}

void GameConvoy::refreshTick() {
    // No steps are left: the light stays on its card, the text follows, and no further tick is
    // asked for.
    if (mTime_ <= 0) {
        return refreshDescription(terms_.postCount, terms_.quality - 1, terms_.money, terms_.repute);
    }
    refreshQualityShow(curIndex_);
    curIndex_ = static_cast<int8_t>((curIndex_ + 1) % cardCount);
    // Each step waits longer than the one before.
    after(
        lightSeconds / static_cast<float>(mTime_), [this] { refreshTick(); }, lightTimer);
    // Counted down after the wait is worked out: with 18 steps the waits run from 1.5 / 18, about
    // 0.08 seconds, to 1.5 / 1, and a count lowered earlier would end in a division by zero.
    --mTime_;
}

void GameConvoy::onButtonCallback(Button which) {
    // The reply brings the terms again and, once first_ is false, starts the light.
    if (which == refresh) return askAndWait(msg::escortView, escortQuest, escortArgument);
    // The quest is accepted before the command to go for it is sent.
    askAndWait(msg::questAccept, 0, escortQuest, escortArgument, 0);
    askAndWait(msg::questGo, 0, escortQuest, escortArgument);
}

}  // namespace nimbo
