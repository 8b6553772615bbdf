/*
 * Lays out the cultivation page and carries a reroll from button to server and back. A roll button
 * sends a request; its reply raises the layer's cultivate flag and shows the changes beside the
 * old aptitudes, leaving the pet's record as it was. The save reply lowers the flag and copies the
 * final values into the record. Both handlers settle the flag, and the save handler the record
 * too, before they ask whether the tab is shown, so leaving the page does not lose the outcome.
 */
#include "pets/layer/CultivateTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/PetLooks.h"
#include "pets/layer/GamePetLayer.h"
#include "pets/layer/PetLayerRecords.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

// One icon for each value row from the top down; the last stands beside aptitudeExtra, as
// showValues orders them.
constexpr std::array<int, CultivateTab::rows> rowIcons{5329, 5328, 5331, 5327, 1087};
constexpr float iconX = 15, labelX = 66, costX = 73;

// The corner is the button's lower left; request() adds half the button's size to get the centre
// it is placed by.
struct ButtonRow {
    CultivateTab::Button which;
    int caption;
    Point corner;
};
constexpr std::array<ButtonRow, 4> buttonRows{{{CultivateTab::Button::save, 5050, {68, 178}},
                                               {CultivateTab::Button::silver, 5162, {5, 90}},
                                               {CultivateTab::Button::gold, 5187, {5, 52}},
                                               {CultivateTab::Button::moreGold, 5185, {5, 14}}}};

// Turns the enum's 5 to 8 into slots 0 to 3 of buttons_: gold, 7, gives 2. onButton derives the
// roll kind from the same number, so the enum must stay consecutive with save first.
int buttonIndex(CultivateTab::Button which) {
    return static_cast<int>(which) - static_cast<int>(CultivateTab::Button::save);
}

}  // namespace

CultivateTab::CultivateTab(GamePetLayer& layer) : PetTab(layer, PetTabId::cultivation) {
    onReply(msg::petCultivate, &CultivateTab::onGetPetCultivateCallBack);
    onReply(msg::petCultivateSave, &CultivateTab::onGetPetCultivateSaveCallBack);
}

// panel_ is set before anything else because showValues returns at once without it, and the labels
// must have their places before showValues fills them.
void CultivateTab::request() {
    Node& panel = content();
    panel_ = &panel;
    float y = panel.height() - 30;
    for (int row = 0; row < rows; ++row) {
        Sprite* icon = getSprite(npic(rowIcons[row]));
        panel.add(icon, {.at = Point{iconX, y} + sizeOf(icon).center()});
        // An empty node that holds the row's position until showValues puts a real label there.
        labels_[row] = panel.add(make<Node>(), {.at = {labelX, y}});
        y -= sizeOf(icon).height + 2;
    }
    showValues({});

    y -= 20;
    if (Node* line = makeDivider(panel.width() / 2)) panel.add(line, {.at = {panel.width() / 2, y}});
    y -= 12;
    combatPower_ = panel.add(makeCombatPowerNode(pet().combatPower), {.at = {iconX, y - 22}, .tag = 14});
    if (Node* line = makeDivider(panel.width() / 2)) panel.add(line, {.at = {panel.width() / 2, y - 22 - 12}});

    const MemberOfPet& pet = this->pet();
    // The number beside each text is the height of its top edge. The label is placed by its
    // bottom, so its own height is taken off: one 20 high with top 120 goes to y 100.
    const std::array<std::pair<std::string, float>, 3> costs{
        {{text::fill(text::petSilverCost, pet.cultivateCost0), 120},
         {text::fill(text::petGoldCost, pet.cultivateCost1), 84},
         {text::fill(text::petGoldCost, pet.cultivateCost2), 48}}};
    for (const auto& [line, top] : costs) {
        auto* label = panel.add(make<SkLabelExtHTML>(line, RichTextStyle{.size = 10}));
        label->setPosition({costX, top - label->height()});
    }

    for (const ButtonRow& row : buttonRows) {
        SkButton* button = makeCaptionedButton(
            ButtonLook::accept, {.normal = npic(row.caption)}, [this, which = row.which] { onButton(which); },
            priority::dialog);
        panel.add(button, {.at = row.corner + button->size().center(), .z = 1});
        buttons_[buttonIndex(row.which)] = button;
    }
    guide().offer({8, 7}, 43, guideBox(button(Button::silver)));
}

SkButton* CultivateTab::button(Button which) const {
    return buttons_[buttonIndex(which)];
}

// Rebuilds the value labels from the pet's record, each with its change when one is given. An
// array of empty changes shows the plain values.
void CultivateTab::showValues(const std::array<std::optional<int64_t>, rows>& changes) {
    if (!panel_) return;
    const MemberOfPet& pet = this->pet();
    for (int row = 0; row < rows; ++row) {
        Weak<Node>& label = labels_[row];
        // Read before the old label is discarded, since the new one takes over its place.
        const Point at = label ? label->position() : Point{};
        discard(label);
        const int64_t value = row < 4 ? pet.aptitudes[row] : pet.aptitudeExtra;
        label = panel_->add(makeAttributeLabel(value, changes[row]), {.at = at, .tag = 9 + row});
    }
}

void CultivateTab::onButton(Button which) {
    const int32_t petId = pet().petId;
    if (which == Button::save) {
        askAndWait(msg::petCultivateSave, &GameApp::send_PetCultivate_Save, 1, petId);
        return;
    }
    // Silver, gold and moreGold go out as kinds 0, 1 and 2: moreGold has slot 3, less one for
    // save, which holds slot 0.
    askAndWait(msg::petCultivate, &GameApp::send_PetCultivate, petId, static_cast<int8_t>(buttonIndex(which) - 1));
}

void CultivateTab::onGetPetCultivateCallBack(const PetCultivated& result) {
    // Raised even when the tab is hidden: from here the frame's buttons and the close button ask
    // what to do with the roll.
    layer().setCultivate(true);
    if (!shown()) return;
    std::array<std::optional<int64_t>, rows> changes{};
    // The reply's changes fill the first four rows; the fifth stays empty, so the extra aptitude
    // is shown without a change.
    for (int row = 0; row < 4; ++row) changes[row] = result.changes[row];
    showValues(changes);
    guide().offer({8, 9}, 44, guideBox(button(Button::save)));
}

void CultivateTab::onGetPetCultivateSaveCallBack(const PetCultivateSaved& saved) {
    // Nothing waited: the server's word changes nothing.
    if (!layer().getCultivate()) return;
    layer().setCultivate(false);
    MemberOfPet& pet = this->pet();
    // The reply holds the resulting values, not increments, so they replace the record and nothing
    // is added up here.
    pet.aptitudes = saved.aptitudes;
    pet.combatPower = saved.combatPower;
    pet.aptitudeExtra = saved.aptitudeExtra;
    if (!shown()) return;
    showValues({});
    setCombatPower(combatPower_, pet.combatPower);
}

}  // namespace nimbo
