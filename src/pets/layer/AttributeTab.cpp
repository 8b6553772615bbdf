/*
 * Fills the pet window's attribute tab with two sections of values and a deploy button at the head
 * of each. request draws from the top down, with y carrying the position from one piece to the
 * next, and ends in showState, which disables the button of the state the pet is already in. A tap
 * only sends the request; the buttons change when showState is called again.
 */
#include "pets/layer/AttributeTab.h"

#include "core/requests/GameApp.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/PetLooks.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

struct Row {
    int value;  ///< Which value of its section.
    int icon;
};

/// The first section shows the seventh attribute before the sixth.
constexpr std::array<Row, 8> firstSection{
    {{0, 1784}, {1, 1780}, {2, 1071}, {3, 1072}, {4, 1073}, {6, 1074}, {5, 1075}, {7, 1076}}};
/// Whatever the wire's order, the second section shows its first, fourth, third and second values.
constexpr std::array<Row, 4> secondSection{{{0, 0}, {3, 1073}, {2, 1075}, {1, 1783}}};
constexpr int physicalAttack = 1781, magicAttack = 1782;
constexpr float labelX = 68, iconX = 18;

}  // namespace

// The pet's id and the state are captured by value, so the button keeps asking for the pet it was
// built for. y is the button's lower edge, and its right edge lies 2 inside the panel's.
SkButton* AttributeTab::addDeployButton(Node& panel, int caption, int disabledCaption, float y, PetState state) {
    const int32_t petId = pet().petId;
    SkButton* button = makeCaptionedButton(
        ButtonLook::refuse, {.normal = npic(caption), .disabled = npic(disabledCaption)},
        [petId, state] { GameApp::send_PetWar(petId, static_cast<int32_t>(state)); }, priority::dialog);
    panel.add(button, {.at = {panel.width() - button->width() / 2 - 2, y + button->height() / 2}, .z = 2});
    return button;
}

void AttributeTab::request() {
    Node& panel = content();
    const MemberOfPet& pet = this->pet();
    float y = panel.height() - 6;
    // Here y is the lower edge of the row being placed, and it is moved down afterwards by the
    // icon's height and a gap of 2. This is why 18 is taken off before each section's first row:
    // it makes room for that row under the header.
    const auto addRow = [&panel, &y](int icon, Node* label) {
        Sprite* picture = getSprite(npic(icon));
        const Size size = sizeOf(picture);
        panel.add(picture, {.at = {size.width / 2 + iconX, y + size.height / 2}});
        panel.add(label, {.at = {labelX, y}});
        y -= size.height + 2;
    };

    Node* header = panel.add(makeSectionStrip(5188), {.at = {-10, y}});
    y -= header->height();
    guard_ = addDeployButton(panel, 5168, 5365, y, PetState::guarding);
    y -= 18;
    for (const Row& row : firstSection) {
        const int32_t value = pet.attributes[row.value];
        addRow(row.icon, makeAttributeLabel(value, attributeBonus(value, pet.fullBonus)));
    }

    y -= 10;
    header = panel.add(makeSectionStrip(5190), {.at = {-10, y}});
    y -= header->height();
    fight_ = addDeployButton(panel, 5152, 5364, y, PetState::fighting);
    guide().offer({4, 12}, 24, guideBox(fight_));
    y -= 18;
    for (const Row& row : secondSection) {
        // Icon 0 stands for the attack row, whose picture depends on the pet: attType 0 gives
        // 1782, any other value 1781.
        const int icon = row.icon != 0 ? row.icon : pet.attType != 0 ? physicalAttack : magicAttack;
        addRow(icon, makeAttributeLabel(pet.combatValues[row.value]));
    }
    showState();
}

// Returns early while the tab is not shown. Both buttons are set each time, so leaving one state
// enables its button again; in a state that is neither of the two, both can be tapped.
void AttributeTab::showState() {
    if (!shown()) return;
    const PetState state = pet().state;
    if (guard_) guard_->setDisable(state == PetState::guarding);
    if (fight_) fight_->setDisable(state == PetState::fighting);
}

}  // namespace nimbo
