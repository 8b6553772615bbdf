/*
 * Shows another player's pet from a forwarded packet, with no requests of its own.
 * receiveForwarded decodes the packet and, when it is complete, stores the pet and has
 * makeLookPetInfoForm rebuild the whole window from it. The left box holds the portrait side and
 * the column beside it the two sections of values; both are drawn from pet_, which must therefore
 * be set before the form is made.
 */
#include "pets/info/GamePetInfo.h"

#include "core/texts/CommonTexts.h"
#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"
#include "engine/scene/Stage.h"
#include "pets/PetLooks.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/Labels.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr Size frameSize{300, 280};
constexpr Size innerSize{290, 260};
constexpr Size boxSize{150, 252};
constexpr float modelFeet = 75;
constexpr float valueX = 55;
constexpr int firstStage = 5391, lastStage = 3;
constexpr Rgb ownerColor{0, 255, 0};
/// Whatever the pet, the view shows a fifth of each attribute as its bonus.
constexpr BonusColors bonusColors{.gain = {255, 0, 255}};

// One line of a section: value is the index into the pet's array and icon the picture beside it.
// Icon 0 means that makeValues picks the picture by the pet's attack type.
struct Row {
    int value;
    int icon;
};
// The order here is the order on screen, not that of the array: index 6 is shown before index 5.
constexpr std::array<Row, 8> firstSection{
    {{0, 1784}, {1, 1780}, {2, 1071}, {3, 1072}, {4, 1073}, {6, 1074}, {5, 1075}, {7, 1076}}};
constexpr std::array<Row, 4> secondSection{{{0, 0}, {1, 1073}, {2, 1075}, {3, 1783}}};

}  // namespace

GamePetInfo::GamePetInfo(const WindowArguments& arguments) : priority_(arguments.priority) {
    // Its buttons take the priority it is opened with; the layer itself sits where a dialog does.
    makeModal(priority::dialog);
}

// The packet is read into a local first, so pet_ and the form change together or not at all.
void GamePetInfo::receiveForwarded(BuffPacket& packet) {
    auto pet = readWhole<LookMemberOfPet>(packet);
    if (!pet) {
        // A view cut short leaves the pet shown; a window with none would take every touch and offer no way out.
        if (!frame_) close();
        return;
    }
    pet_ = std::move(*pet);
    makeLookPetInfoForm();
}

// Starts from nothing each time, so a second reply replaces the first view instead of lying over
// it; leftBox_ and values_ are set anew by the two calls at the end.
void GamePetInfo::makeLookPetInfoForm() {
    removeChildren();
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(5399),
                                    .inner = innerSize,
                                    .innerBottom = 5,
                                    .offset = {0, -10},
                                    .priority = priority_,
                                    .onClose = [this] { close(); }});
    auto* inner = frame_->add(make<Node>(), {.at = {(frameSize.width - innerSize.width) / 2, 5}});
    inner->setSize(innerSize);
    makeLeftBox(*inner);
    makeValues(*inner);
}

void GamePetInfo::makeLeftBox(Node& inner) {
    leftBox_ = inner.add(getSkScale9Tile(npic(1053), boxSize), {.at = {4, 4}});
    Node& box = *leftBox_;

    Node* strip = makeNameStrip(pet_.petName, pet_.level);
    // The strip is placed by its centre, hence the half sizes: its left edge lies 14 from the
    // box's left and its top 15 below the box's top.
    box.add(strip, {.at = {14 + strip->width() / 2, boxSize.height - 15 - strip->height() / 2}, .z = 2});
    const float belowStrip = boxSize.height - 15 - strip->height();

    TextLabel* owner = getLabel(text::fill(text::ownersThing, pet_.ownerName, pet_.petName), 10, ownerColor);
    box.add(owner, {.at = {boxSize.width / 2, boxSize.height - 55}, .z = 2});

    Node* power = makeCombatPowerNode(pet_.combatPower);
    // This node is placed by its corner, so half its width is taken off to centre it 16 to the
    // right of the box's middle, with its top 30 below the name strip.
    box.add(power, {.at = {boxSize.width / 2 + 16 - power->width() / 2, belowStrip - 30 - power->height()}, .z = 2});

    Sprite* backdrop = getSprite(npic(5144));
    // The backdrop's lower edge lies 15 below the model's feet, at 75 - 15 = 60, whatever the
    // picture's height.
    box.add(backdrop, {.at = {boxSize.width / 2, modelFeet - 15 + sizeOf(backdrop).height / 2}});
    box.add(makePetModel(pet_.modelID), {.at = {boxSize.width / 2, modelFeet}, .z = 1});

    // Stage 0 is drawn as stage 1. Stage 2 takes picture 5391 + 2 - 1 = 5392; a stage below 0 or
    // above 3 draws none, as its number would run outside the three pictures.
    const int stage = pet_.evolveStage == 0 ? 1 : pet_.evolveStage;
    if (stage >= 1 && stage <= lastStage) {
        if (Sprite* picture = getSprite(npic(firstStage + stage - 1))) {
            box.add(picture, {.at = {5 + picture->width() / 2, 45}, .z = 2});
        }
    }
    Sprite* quality = getSprite(npic(5400));
    box.add(quality, {.at = {20 + sizeOf(quality).width / 2, 20}, .z = 2});
    Node* badges = makeQualityBadges(pet_.quality, 0.25f);
    box.add(badges, {.at = {20 + sizeOf(quality).width + 4, 20 - badges->height() / 2}, .z = 2});
}

void GamePetInfo::makeValues(Node& inner) {
    const float left = 4 + boxSize.width + 6;
    values_ = inner.add(make<Node>(), {.at = {left, 0}, .z = 1});
    values_->setSize({innerSize.width - left, innerSize.height});
    Node& column = *values_;
    float y = innerSize.height - 6;
    // y is the upper edge of the free space, and each row moves it down. With y at 200 and an icon
    // 20 high, the row's lower edge is 180, the icon's centre 190, and the next row starts from
    // 178. The label is centred on the icon's height.
    const auto addRow = [&column, &y](int icon, Node* label) {
        Sprite* picture = getSprite(npic(icon));
        const Size size = sizeOf(picture);
        y -= size.height;
        column.add(picture, {.at = {size.width / 2 + 4, y + size.height / 2}});
        column.add(label, {.at = {valueX, y + (size.height - label->height()) / 2}});
        y -= 2;
    };
    const auto addHeader = [&column, &y](int title) {
        Node* header = column.add(makeSectionStrip(title, 1533, 0.8f), {.at = {-10, y}});
        y -= header->height() + 2;
    };

    addHeader(5188);
    for (const Row& row : firstSection) {
        // Widened to 64 bits so that an unsigned value above the 32-bit signed range stays
        // positive. The bonus drops its fraction: 123 gives 24.6, shown as 24.
        const int64_t value = pet_.attributes[row.value];
        addRow(row.icon,
               makeAttributeLabel(value, static_cast<int64_t>(static_cast<double>(value) * 0.2), bonusColors));
    }
    y -= 4;
    addHeader(5190);
    for (const Row& row : secondSection) {
        const int icon = row.icon != 0 ? row.icon : pet_.attType != 0 ? 1781 : 1782;
        addRow(icon, makeAttributeLabel(pet_.combatValues[row.value]));
    }
}

}  // namespace nimbo
