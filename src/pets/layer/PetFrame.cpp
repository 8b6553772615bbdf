/*
 * Builds the right panel of the pet window once, in the constructor, and afterwards changes it
 * piece by piece. The constructor lays out the model box, the skill frames, the bars with their
 * buttons and the hidden fusion area, and keeps pointers to the nodes that change later. The
 * refresh and show methods write new values into those nodes, or swap a tagged child of the model
 * box for a fresh one. Presses leave through the single callback given to the constructor, which
 * receives the button's enumerator.
 */
#include "pets/layer/PetFrame.h"

#include <algorithm>

#include "hud/dialogue/GuideHint.h"
#include "pets/PetLooks.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/CaptionedButton.h"
#include "windows/Gauge.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr Size modelBoxSize{136, 165};
constexpr Point modelBoxCorner{10, 107};
constexpr float modelFeet = 36;
constexpr Size badgeSize{42, 42};
constexpr float badgeScale = 0.25f;
constexpr int badgeBackground = 1274;
constexpr Point skillFramesCorner{156, 107};
constexpr int skillFrames = 6;
constexpr int recallDisabled = 5366;

// The numbers serve both as tags and as drawing order, so renumbering them restacks the panel: the
// fusion area lies over the bars and buttons.
enum FrameChild { modelBoxTag = 1, skillFramesTag = 2, attributeTag = 3, fusionTag = 4 };
// showModel and drawQualityBadge find the child that they replace by these tags, so each must stay
// unique within the box.
enum ModelBoxChild { backdropTag = 0, actorTag = 1, nameStripTag = 2, badgeTag = 3 };

using Button = PetFrameButton;

struct FrameButtonRow {
    Button tag;
    int caption;
    const ButtonLook& look;
    Point corner;
    int level;  ///< Shown from this level of the own role.
};

// The constructor files each button under its tag, so lookup does not depend on the order of rows,
// but a tag may stand only once. At an own level of 20, cultivation (17) shows while skills (30)
// and fusion (40) stay hidden.
const std::array<FrameButtonRow, petFrameButtonCount> frameButtons{{
    {Button::attributes, 5170, ButtonLook::refuse, {12, 10}, 0},
    {Button::fusion, 5166, ButtonLook::accept, {88, 10}, 40},
    {Button::skills, 5158, ButtonLook::accept, {150, 10}, 30},
    {Button::cultivation, 5162, ButtonLook::accept, {212, 10}, 17},
    {Button::training, 5180, ButtonLook::plain, {150, 70}, 0},
    {Button::evolution, 5160, ButtonLook::accept, {212, 40}, 0},
    {Button::qualityUp, 5493, ButtonLook::accept, {212, 70}, 0},
    {Button::food, 5186, ButtonLook::plain, {150, 40}, 0},
    {Button::recall, 5178, ButtonLook::plain, {48, 110}, 0},
}};

// Buttons are placed by their centre, so half the size is added to the corner: a 60 by 24 button
// with corner {150, 40} goes to {180, 52}.
void placeButton(Node& parent, SkButton* button, Point corner) {
    parent.add(button, {.at = corner + button->size().center(), .z = 1});
}

}  // namespace

PetFrame::PetFrame(const MemberOfPet& pet, std::function<void(PetFrameButton)> onButton) {
    const Size size = GamePetLayer::rightPanelSize;
    setSize(size);
    add(makePanel(Panel::outer, size), {.at = size.center(), .z = -2});
    const Size inner{size.width - 12, size.height - 22};
    add(makePanel(Panel::inner, inner), {.at = Point{6, 6} + inner.center(), .z = -1});

    modelBox_ = add(makeModelBox(pet), {.at = modelBoxCorner, .z = modelBoxTag, .tag = modelBoxTag});

    // Frames for skills that nothing fills yet.
    auto* frames = add(make<Node>(), {.at = skillFramesCorner, .z = skillFramesTag, .tag = skillFramesTag});
    // Two columns by three rows, which must agree with skillFrames and the index arithmetic below:
    // index 3 gives column 1, row 1, hence corner {55, 55}.
    frames->setSize({2 * 55, 3 * 55});
    for (int index = 0; index < skillFrames; ++index) {
        Sprite* frame = getSprite(npic(1057));
        frames->add(frame,
                    {.at = Point{(index % 2) * 55.f, (index / 2) * 55.f} + sizeOf(frame).center(), .tag = index});
    }

    attributeNode_ = add(make<Node>(), {.z = attributeTag, .tag = attributeTag});
    attributeNode_->setSize(size);
    // Puts an icon and its gauge on one line; adding half the gauge's width keeps its left edge at
    // x 32 whatever picture it uses.
    const auto addBar = [this](int icon, std::string_view fill, float y, int percent) {
        Sprite* picture = getSprite(npic(icon));
        attributeNode_->add(picture, {.at = {18, y}});
        auto* bar = make<Gauge>(GaugeOptions{.trough = "npic/haemalStrandBase_01", .bar = std::string(fill)});
        attributeNode_->add(bar, {.at = {32 + bar->width() / 2, y}});
        bar->setValue(percent, 100);
        return bar;
    };
    expBar_ = addBar(5359, "npic/haemalStrand_02", 78, pet.expPercent);
    happinessBar_ = addBar(5360, "npic/haemalStrand_03", 50, pet.happyValue);
    auto* buttons = attributeNode_->add(make<Node>(), {.tag = 2});
    buttons->setSize(size);
    // Read once: refresh does not look at the role's level again, so a button hidden here waits
    // for a newly built frame.
    const int level = ownRoleLevel();
    for (const FrameButtonRow& row : frameButtons) {
        // The recall button alone can be pressed in vain: while the pet rests it is greyed out.
        const ButtonCaptions captions{.normal = npic(row.caption),
                                      .disabled = row.tag == Button::recall ? npic(recallDisabled) : std::string()};
        SkButton* button = makeCaptionedButton(
            row.look, captions, [onButton, which = row.tag] { onButton(which); }, priority::dialog);
        placeButton(*buttons, button, row.corner);
        button->setVisible(level >= row.level);
        buttons_[static_cast<int>(row.tag)] = button;
    }
    // Comes after the buttons are stored, because showState skips a missing recall button and a
    // resting pet's would stay enabled.
    refresh(pet);

    fusionNode_ = add(make<Node>(), {.at = {8, 8}, .z = fusionTag, .tag = fusionTag});
    fusionNode_->setSize({268, 90});
    fusionNode_->setVisible(false);
}

Node* PetFrame::makeModelBox(const MemberOfPet& pet) {
    Node* box = getSkScale9Tile(npic(1053), modelBoxSize);
    box->add(getSprite(npic(5144)), {.at = modelBoxSize.center(), .tag = backdropTag});
    box->add(makePetModel(pet.modelID), {.at = {modelBoxSize.width / 2, modelFeet}, .z = 1, .tag = actorTag});
    Node* strip = makeNameStrip(pet.name, pet.level);
    // Kept so that showLevel can change the level in place. The strip's upper edge ends 3 below
    // the top of the box, whatever its height.
    nameStrip_ = box->add(
        strip,
        {.at = {modelBoxSize.width / 2, modelBoxSize.height - 3 - strip->height() / 2}, .z = 2, .tag = nameStripTag});
    return box;
}

void PetFrame::drawQualityBadge(int quality) {
    if (!modelBox_) return;
    // The old badge goes first, so that repeated refreshes leave one badge and not a pile.
    modelBox_->removeTagged(badgeTag);
    auto* holder = make<Node>();
    holder->setSize(badgeSize);
    if (Sprite* backing = getSprite(npic(badgeBackground))) {
        // Fits the backing to the badge's width: a picture 84 wide is scaled by 0.5. The lower
        // bound of 1 prevents a division by zero for a picture without width.
        backing->setScale(badgeSize.width / std::max(backing->width(), 1.f));
        holder->add(backing, {.at = badgeSize.center()});
    }
    Node* badges = makeQualityBadges(quality, badgeScale);
    holder->add(badges, {.at = badgeSize.center() - badges->size().center(), .z = 1});
    modelBox_->add(holder, {.at = {4, modelBoxSize.height - 40 - badgeSize.height}, .z = 3, .tag = badgeTag});
}

// Leaves the model and the name as they are; a pet that changes its form needs showModel as well.
void PetFrame::refresh(const MemberOfPet& pet) {
    drawQualityBadge(pet.quality);
    showLevel(pet.level);
    showExperience(pet.expPercent);
    showHappiness(pet.happyValue);
    showState(pet.state);
}

void PetFrame::showLevel(int level) {
    setNameStripLevel(nameStrip_, level);
}

void PetFrame::showExperience(int percent) {
    if (expBar_) expBar_->setValue(percent, 100);
}

void PetFrame::showHappiness(int percent) {
    if (happinessBar_) happinessBar_->setValue(percent, 100);
}

void PetFrame::showState(PetState state) {
    if (SkButton* recall = button(Button::recall)) recall->setDisable(state == PetState::resting);
}

// Uses the same place as makeModelBox, {68, 36}, and does nothing when the box holds no model to
// replace.
void PetFrame::showModel(int model) {
    if (!modelBox_ || !modelBox_->child(actorTag)) return;
    modelBox_->removeTagged(actorTag);
    modelBox_->add(makePetModel(model), {.at = {modelBoxSize.width / 2, modelFeet}, .z = 1, .tag = actorTag});
}

// Switches both areas together so that they don't overlap. The bars and all the buttons hang under
// the attribute node and go at once; the model box and the skill frames stay.
void PetFrame::showFusion(bool shown) {
    if (attributeNode_) attributeNode_->setVisible(!shown);
    if (fusionNode_) fusionNode_->setVisible(shown);
}

}  // namespace nimbo
