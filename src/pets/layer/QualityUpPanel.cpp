#include "pets/layer/QualityUpPanel.h"

#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "pets/PetLooks.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/PerfectionStars.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr float boxScale = 1.5f;
constexpr float boxesTop = 36;
constexpr int actorTag = 1;

/// A goods frame half as large again, for a pet's model.
Node* makePetBox() {
    auto* box = make<Node>();
    Sprite* frame = getSprite(npic(1057));
    box->setSize(sizeOf(frame) * boxScale);
    if (frame) frame->setScale(boxScale);
    box->add(frame, {.at = box->size().center()});
    return box;
}

/// Small enough that the three rules fit between the stars and the button.
constexpr int ruleSize = 11;

void showModelIn(Node* box, int model) {
    if (!box) return;
    box->removeTagged(actorTag);
    box->add(makePetModel(model), {.at = {box->width() / 2, 10}, .z = 1, .tag = actorTag});
}

SkLabelExtHTML* makePriceLabel(int32_t price) {
    // White rimmed in black, so that the words and the price in red read on the light panel as on the dark one.
    return make<SkLabelExtHTML>(text::fill(text::autoBuySecondPet, price),
                                RichTextStyle{.size = 10, .color = color::white, .outline = color::black});
}

}  // namespace

QualityUpPanel::QualityUpPanel(Size size, int ownModel, bool autoBuy, Actions actions) {
    setSize(size);
    Node& right = *this;

    right.add(makePanel(Panel::outer, size), {.at = size.center(), .z = -2, .tag = 0});
    const Size inner{size.width - 12, size.height - 22};
    right.add(makePanel(Panel::inner, inner), {.at = Point{6, 6} + inner.center(), .z = -1});
    const Size half{inner.width - 6, (inner.height - 10) / 2};
    right.add(getSkScale9Tile(npic(1053), half), {.at = {9, 9}, .z = -1});
    right.add(getSkScale9Tile(npic(1053), half), {.at = {9, size.height - 20 - half.height}, .z = -1});

    Node* own = right.add(makePetBox(), {.tag = 2});
    own->setPosition({30, size.height - boxesTop - own->height()});
    showModelIn(own, ownModel);
    partnerBox_ = right.add(makePetBox(), {.at = {160, own->position().y}, .tag = 3});

    flipAutoBuy_ = std::move(actions.flipAutoBuy);
    autoBuyCorner_ = {80, own->position().y - 4};
    showAutoBuy(0, autoBuy);

    // The stars head the lower panel, over the rules that they count towards, clear of the panels' seam.
    perfection_ = right.add(make<PerfectionStars>(0), {.tag = 5});
    perfection_->setPosition({size.width / 2, 9 + half.height - 4 - perfection_->height() / 2});

    rule_ = right.add(
        make<SkLabelExtHTML>(
            text::fill(text::petQualityRules, 0),
            RichTextStyle{
                .size = ruleSize, .color = color::white, .outline = color::black, .wrap = {size.width - 26, 0}}),
        {.tag = 6});
    rule_->setPosition({13, perfection_->position().y - perfection_->height() / 2 - 4 - rule_->height()});

    button_ =
        makeCaptionedButton(ButtonLook::refuse, {.normal = npic(5493)}, std::move(actions.raise), priority::dialog);
    right.add(button_, {.at = {size.width / 2, 27}, .z = 1, .tag = 7});
}

void QualityUpPanel::showPartner(const int* model) {
    if (model) {
        showModelIn(partnerBox_, *model);
    } else if (partnerBox_) {
        partnerBox_->removeTagged(actorTag);
    }
}

void QualityUpPanel::showPerfection(int perfection) {
    if (perfection_) perfection_->setPerfection(perfection);
}

void QualityUpPanel::showPrice(int32_t price) {
    showAutoBuy(price, tick_ && tick_->visible());
}

void QualityUpPanel::showAutoBuy(int32_t price, bool ticked) {
    // The toggle answers on its box and its words: a price of other length makes it anew, to their width.
    if (autoBuy_) autoBuy_->detach();
    price_ = makePriceLabel(price);
    const TickBox toggle = makeTickBox(5076, price_, ticked, [this] {
        if (flipAutoBuy_) flipAutoBuy_(tick_);
    });
    autoBuy_ = toggle.button;
    tick_ = toggle.tick;
    add(autoBuy_, {.at = autoBuyCorner_ + Point{autoBuy_->width() / 2, -autoBuy_->height() / 2}, .z = 1, .tag = 4});
}

void QualityUpPanel::showRate(int rate) {
    if (rule_) rule_->setString(text::fill(text::petQualityRules, rate));
}

}  // namespace nimbo
