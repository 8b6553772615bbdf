/*
 * Draws the evolution page as one node whose parts can be replaced one at a time. The constructor
 * stacks the chance, stars and aptitudes from the top down, each placed from the one above, with
 * placeholder values until the show methods bring the real ones. Stars and aptitudes are redrawn
 * by discarding the old node and building another in its place, while the chance and the stage
 * picture are changed where they are.
 */
#include "pets/layer/EvolvePanel.h"

#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "pets/PetLooks.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr int previewTag = 9;
constexpr Size starsSize{130, 30};
constexpr int emptyStar = 5361, fullStar = 5141;
constexpr int stageBase = 5390, lastStage = 3;
/// Until the view comes the tab promises an even chance and three half stars.
constexpr int firstRate = 50, firstStars = 3;

/// From the bottom: the fourth aptitude first, with the first gain.
constexpr std::array<int, 4> formIcons{1075, 1073, 1780, 5329};

// Rows are stacked upwards from y 0. The two arrays run in opposite directions: row 0 pairs
// aptitudes[3] with gains[0], and row 3 pairs aptitudes[0] with gains[3]. A null gains leaves the
// values bare.
Node* makeEvolveAttributeForm(const std::array<int16_t, 4>& aptitudes, const std::array<int16_t, 4>* gains) {
    auto* form = make<Node>();
    float y = 0, width = 0;
    for (int row = 0; row < 4; ++row) {
        Sprite* icon = getSprite(npic(formIcons[row]));
        const Size size = sizeOf(icon);
        // The form's width is that of the bottom icon; the value labels, at x 66, are not counted
        // in it.
        if (row == 0) width = size.width;
        form->add(icon, {.at = Point{0, y} + size.center()});
        const int value = aptitudes[3 - row];
        form->add(makeAttributeLabel(value, gains ? std::optional<int64_t>((*gains)[row]) : std::nullopt),
                  {.at = {66, y}, .tag = row});
        y += size.height + 2;
    }
    form->setSize({width, y});
    return form;
}

// Stages 0 and 1 share picture 5391; stage 3 gives 5393.
std::string stagePicture(int stage) {
    return npic(stageBase + (stage == 0 ? 1 : stage));
}

}  // namespace

// With 7 half stars, full is 3 and half is true: indices 0 to 2 are lit whole, 3 is lit by half
// and 4 stays empty. Zero lights none, and 10 or more lights all five. Empty stars have even tags
// and the lit ones over them the next odd tag.
Node* makeEvolveStartForm(int halfStars) {
    auto* stars = make<Node>();
    stars->setSize(starsSize);
    const int full = halfStars / 2;
    const bool half = halfStars % 2 == 1;
    for (int index = 0; index < 5; ++index) {
        Sprite* star = getSprite(npic(emptyStar));
        const float x = sizeOf(star).width / 2 + index * (starsSize.width - 8) / 5;
        stars->add(star, {.at = {x, starsSize.height / 2}, .tag = 2 * index});
        if (index >= full + (half ? 1 : 0)) continue;
        Sprite* lit = getSprite(npic(fullStar));
        if (!lit) continue;
        // The check above lets this index through only when there is a half star, so the whole
        // stars all take the other branch.
        if (index == full) {
            // Cuts the picture to its left half and anchors it by its left edge, so that it covers
            // the left half of the empty star; anchored by the centre it would sit in the middle.
            lit->setArea({{}, {lit->width() / 2, lit->height()}});
            lit->setAnchor(anchor::left);
            stars->add(lit, {.at = {x - sizeOf(star).width / 2, starsSize.height / 2}, .z = 1, .tag = 2 * index + 1});
        } else {
            stars->add(lit, {.at = {x, starsSize.height / 2}, .z = 1, .tag = 2 * index + 1});
        }
    }
    return stars;
}

EvolvePanel::EvolvePanel(Size size, const std::array<int16_t, 4>& aptitudes, bool autoBuy, Actions actions) {
    setSize(size);
    Node& panel = *this;
    // The upper 100 units are left to the pet's model, which showPreview sets at 90 below the top.
    const float top = panel.height() - 100;
    rate_ = panel.add(make<SkLabelExtHTML>(text::fill(text::petEvolveChance, firstRate), RichTextStyle{.size = 10}),
                      {.tag = 12});
    rate_->setPosition({(panel.width() - rate_->width()) / 2, top - 4 - rate_->height()});
    stage_ = getSprite(stagePicture(1));
    panel.add(stage_,
              {.at = panel.size().at(anchor::topRight) - Point{10, 10} - sizeOf(stage_).center(), .z = 1, .tag = 13});

    float y = rate_->position().y - 6;
    if (Node* line = makeDivider(panel.width() / 2)) panel.add(line, {.at = {panel.width() / 2, y}});
    stars_ = panel.add(makeEvolveStartForm(firstStars), {.at = {4, y - starsSize.height}, .tag = 10});
    y = stars_->position().y - 6;
    if (Node* line = makeDivider(panel.width() / 2)) panel.add(line, {.at = {panel.width() / 2, y}});
    // The form has no earlier position to take over, so it is first put at the origin. Its height
    // depends on its icons and is known only once it is built; then it is moved under the divider.
    showGains(aptitudes, nullptr);
    form_->setPosition({10, y - 12 - form_->height()});

    evolveButton_ =
        makeCaptionedButton(ButtonLook::refuse, {.normal = npic(5160)}, std::move(actions.evolve), priority::dialog);
    panel.add(evolveButton_, {.at = {panel.width() / 2, 10 + evolveButton_->height() / 2}, .z = 1, .tag = 4});

    // The callback reads tick_ when the box is tapped, not when it is made: the tick is known only
    // after makeTickBox has returned.
    const TickBox toggle = makeTickBox(5340, getSprite(npic(5363)), autoBuy,
                                       [this, flip = std::move(actions.flipAutoBuy)] { flip(tick_); });
    autoBuy_ = toggle.button;
    tick_ = toggle.tick;
    // Between the aptitudes and the button, whatever the height of their pictures.
    panel.add(autoBuy_, {.at = Point{20, 40} + autoBuy_->size().center(), .z = 1, .tag = 3});
}

GameAction* EvolvePanel::preview() const {
    return childAs<GameAction>(previewTag);
}

// The model is found by its tag and not through a field, so removing the old one first keeps
// preview() from finding it.
void EvolvePanel::showPreview(int model) {
    removeTagged(previewTag);
    add(makePetModel(model), {.at = {width() / 2, height() - 90}, .z = 2, .tag = previewTag});
}

// Stages outside 0 to 3, such as -1 or 4, hide the picture. For a known stage whose texture cannot
// be loaded, the picture already there stays and is shown.
void EvolvePanel::showStage(int stage) {
    if (!stage_) return;
    const bool known = stage >= 0 && stage <= lastStage;
    if (TexturePtr picture = known ? getTexture(stagePicture(stage)) : nullptr) stage_->setTexture(picture);
    stage_->setVisible(known);
}

void EvolvePanel::showStars(int halfStars) {
    if (!stars_) return;
    // Taken before the old stars are discarded, so the new row appears in the same place.
    const Point at = stars_->position();
    discard(stars_);
    stars_ = add(makeEvolveStartForm(halfStars), {.at = at, .tag = 10});
}

void EvolvePanel::showGains(const std::array<int16_t, 4>& aptitudes, const std::array<int16_t, 4>* gains) {
    const Point at = form_ ? form_->position() : Point{};
    discard(form_);
    form_ = add(makeEvolveAttributeForm(aptitudes, gains), {.at = at, .tag = 11});
}

void EvolvePanel::showRate(int rate) {
    if (rate_) rate_->setString(text::fill(text::petEvolveChance, rate));
}

}  // namespace nimbo
