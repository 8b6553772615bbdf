#include "pets/layer/GamePetLayer.h"

#include "core/requests/GameApp.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/dialogue/GuideHint.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/PetLooks.h"
#include "pets/book/GamePetBook.h"
#include "pets/food/GamePetLayerExt.h"
#include "pets/layer/AttributeTab.h"
#include "pets/layer/CultivateTab.h"
#include "pets/layer/EvolveTab.h"
#include "pets/layer/FusionTab.h"
#include "pets/layer/PetLayerRecords.h"
#include "pets/layer/QualityUpTab.h"
#include "pets/layer/SkillsTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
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

enum RightPanelChild { modelBoxTag = 1, skillFramesTag = 2, attributeTag = 3, fusionTag = 4, closeTag = 999 };
enum ModelBoxChild { backdropTag = 0, actorTag = 1, nameStripTag = 2, badgeTag = 3 };

using Button = GamePetLayer::FrameButton;

struct FrameButtonRow {
    Button tag;
    int caption;
    const ButtonLook& look;
    Point corner;
    int level;  ///< Shown from this level of the own role.
};

const std::array<FrameButtonRow, GamePetLayer::frameButtonCount> frameButtons{{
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

void placeButton(Node& parent, SkButton* button, Point corner) {
    parent.add(button, {.at = corner + button->size().center(), .z = 1});
}

}  // namespace

GamePetLayer::GamePetLayer(const MemberOfPet& pet) : TabHost(PetTabId::attributes), pet_(pet) {
    makeModal(priority::dialog);
    addTab(PetTabId::attributes, std::make_unique<AttributeTab>(*this));
    addTab(PetTabId::fusion, std::make_unique<FusionTab>(*this));
    addTab(PetTabId::skills, std::make_unique<SkillsTab>(*this));
    addTab(PetTabId::cultivation, std::make_unique<CultivateTab>(*this));
    addTab(PetTabId::evolution, std::make_unique<EvolveTab>(*this));
    addTab(PetTabId::qualityUp, std::make_unique<QualityUpTab>(*this));

    onReply(msg::petTraining, &GamePetLayer::onTrained);
    onReply(msg::petTrained, &GamePetLayer::onTrained);
    onReply(msg::petFeed, &GamePetLayer::onFed);
    onReply(msg::petFight, &GamePetLayer::onDeployed);
    // Nothing renames a pet, but the server may still say that one has been.
    onReply(msg::petRename, [] {});
}

GamePetLayer::~GamePetLayer() = default;

void GamePetLayer::gameInit() {
    const Size screen = windowSize();
    addVeil();
    auto* tabNode = make<Node>();
    tabNode->setSize(leftPanelSize);
    setContent(tabNode);
    Node* left = getSkScale9Tile(npic(5140), leftPanelSize);
    add(left, {.at = {screen.width / 2 - 142 - leftPanelSize.width / 2, screen.height / 2 - leftPanelSize.height / 2},
               .z = 3,
               .tag = 3});
    left->add(tabNode, {.tag = 0});

    rightPanel_ = add(make<Node>(), {.at = {screen.width / 2 + leftPanelSize.width / 2 - rightPanelSize.width / 2,
                                            screen.height / 2 - rightPanelSize.height / 2},
                                     .z = 2,
                                     .tag = 2});
    rightPanel_->setSize(rightPanelSize);
    buildRightPanel();
    reportToGuide();
    switchNode(PetTabId::attributes);
}

SkButton* GamePetLayer::addCloseButton(Node& panel) {
    SkButton* button = makeCloseButton([this] { onCloseLeftBackCallback(); }, priority::dialog);
    panel.add(button, {.at = {rightPanelSize.width, rightPanelSize.height - button->height() / 2 + 14},
                       .z = closeTag,
                       .tag = closeTag});
    closeButton_ = button;
    return button;
}

void GamePetLayer::buildRightPanel() {
    rightPanel_->add(makePanel(Panel::outer, rightPanelSize), {.at = rightPanelSize.center(), .z = -2});
    const Size inner{rightPanelSize.width - 12, rightPanelSize.height - 22};
    rightPanel_->add(makePanel(Panel::inner, inner), {.at = Point{6, 6} + inner.center(), .z = -1});
    addCloseButton(*rightPanel_);

    modelBox_ = rightPanel_->add(makeModelBox(), {.at = modelBoxCorner, .z = modelBoxTag, .tag = modelBoxTag});

    // Frames for skills that nothing fills yet.
    auto* frames =
        rightPanel_->add(make<Node>(), {.at = skillFramesCorner, .z = skillFramesTag, .tag = skillFramesTag});
    frames->setSize({2 * 55, 3 * 55});
    for (int index = 0; index < skillFrames; ++index) {
        Sprite* frame = getSprite(npic(1057));
        frames->add(frame,
                    {.at = Point{(index % 2) * 55.f, (index / 2) * 55.f} + sizeOf(frame).center(), .tag = index});
    }

    attributeNode_ = rightPanel_->add(make<Node>(), {.z = attributeTag, .tag = attributeTag});
    attributeNode_->setSize(rightPanelSize);
    const auto addBar = [this](int icon, std::string_view fill, float y, int percent) {
        Sprite* picture = getSprite(npic(icon));
        attributeNode_->add(picture, {.at = {18, y}});
        auto* bar = make<Gauge>(GaugeOptions{.trough = "npic/haemalStrandBase_01", .bar = std::string(fill)});
        attributeNode_->add(bar, {.at = {32 + bar->width() / 2, y}});
        bar->setValue(percent, 100);
        return bar;
    };
    expBar_ = addBar(5359, "npic/haemalStrand_02", 78, pet_.expPercent);
    happinessBar_ = addBar(5360, "npic/haemalStrand_03", 50, pet_.happyValue);
    auto* buttons = attributeNode_->add(make<Node>(), {.tag = 2});
    buttons->setSize(rightPanelSize);
    addFrameButtons(*buttons);

    fusionNode_ = rightPanel_->add(make<Node>(), {.at = {8, 8}, .z = fusionTag, .tag = fusionTag});
    fusionNode_->setSize({268, 90});
    fusionNode_->setVisible(false);
}

Node* GamePetLayer::makeModelBox() {
    Node* box = getSkScale9Tile(npic(1053), modelBoxSize);
    box->add(getSprite(npic(5144)), {.at = modelBoxSize.center(), .tag = backdropTag});
    box->add(makePetModel(pet_.modelID), {.at = {modelBoxSize.width / 2, modelFeet}, .z = 1, .tag = actorTag});
    Node* strip = makeNameStrip(pet_.name, pet_.level);
    nameStrip_ = box->add(
        strip,
        {.at = {modelBoxSize.width / 2, modelBoxSize.height - 3 - strip->height() / 2}, .z = 2, .tag = nameStripTag});
    return box;
}

void GamePetLayer::drawQualityBadge() {
    if (!modelBox_) return;
    modelBox_->removeTagged(badgeTag);
    auto* holder = make<Node>();
    holder->setSize(badgeSize);
    if (Sprite* backing = getSprite(npic(badgeBackground))) {
        backing->setScale(badgeSize.width / std::max(backing->width(), 1.f));
        holder->add(backing, {.at = badgeSize.center()});
    }
    Node* badges = makeQualityBadges(pet_.quality, badgeScale);
    holder->add(badges, {.at = badgeSize.center() - badges->size().center(), .z = 1});
    modelBox_->add(holder, {.at = {4, modelBoxSize.height - 40 - badgeSize.height}, .z = 3, .tag = badgeTag});
}

void GamePetLayer::addFrameButtons(Node& buttons) {
    const int level = ownRoleLevel();
    for (const FrameButtonRow& row : frameButtons) {
        // The recall button alone can be pressed in vain: while the pet rests it is greyed out.
        const ButtonCaptions captions{.normal = npic(row.caption),
                                      .disabled = row.tag == Button::recall ? npic(recallDisabled) : std::string()};
        SkButton* button = makeCaptionedButton(
            row.look, captions, [this, which = row.tag] { onButtonCallback(which); }, priority::dialog);
        placeButton(buttons, button, row.corner);
        button->setVisible(level >= row.level);
        buttons_[static_cast<int>(row.tag)] = button;
    }
    refreshFrame();
}

void GamePetLayer::refreshFrame() {
    drawQualityBadge();
    setNameStripLevel(nameStrip_, pet_.level);
    if (expBar_) expBar_->setValue(pet_.expPercent, 100);
    if (happinessBar_) happinessBar_->setValue(pet_.happyValue, 100);
    if (SkButton* recall = frameButton(Button::recall)) recall->setDisable(pet_.state == PetState::resting);
}

SkButton* GamePetLayer::frameButton(FrameButton which) const {
    return buttons_[static_cast<int>(which)];
}

void GamePetLayer::frameTaken() {
    closeButton_ = nullptr;
    attributeNode_ = nullptr;
    modelBox_ = nullptr;
    nameStrip_ = nullptr;
    expBar_ = nullptr;
    happinessBar_ = nullptr;
    fusionNode_ = nullptr;
    buttons_ = {};
}

void GamePetLayer::showModel(int model) {
    if (!modelBox_ || !modelBox_->child(actorTag)) return;
    modelBox_->removeTagged(actorTag);
    modelBox_->add(makePetModel(model), {.at = {modelBoxSize.width / 2, modelFeet}, .z = 1, .tag = actorTag});
}

void GamePetLayer::reportToGuide() {
    GameGuideManage& lessons = guide();
    lessons.mark({25, 45, 80, 107}, guideBox(closeButton_));
    lessons.offer({8, 5}, 42, guideBox(frameButton(Button::cultivation))) ||
        lessons.offer({15, 5}, 78, guideBox(frameButton(Button::evolution))) ||
        lessons.offer({22, 5}, 105, guideBox(frameButton(Button::food)));
}

void GamePetLayer::switchNode(PetTabId tab) {
    autoBuy_ = false;
    // The frame that is rebuilt below asks which tab is shown.
    turnTo(tab);
    content().removeChildren();
    returnButton_ = nullptr;
    if (tab != PetTabId::fusion && tab != PetTabId::qualityUp) restoreFrame();
    forgetTabs();
    if (tab == PetTabId::fusion && attributeNode_ && fusionNode_) {
        attributeNode_->setVisible(false);
        fusionNode_->setVisible(true);
    }
    choose(tab);
}

void GamePetLayer::restoreFrame() {
    if (!modelBox_) {
        rightPanel_->removeChildren();
        buildRightPanel();
        return;
    }
    if (attributeNode_) attributeNode_->setVisible(true);
    if (fusionNode_) fusionNode_->setVisible(false);
}

SkButton* GamePetLayer::addReturnButton(Node& content) {
    returnButton_ = makeCaptionedButton(
        ButtonLook::refuse, {.normal = npic(frameButtons[0].caption)}, [this] { onButtonCallback(Button::attributes); },
        priority::dialog);
    content.add(returnButton_, {.at = {content.width() / 2, 16}, .z = 1});
    return returnButton_;
}

void GamePetLayer::toggleAutoBuy(Node* tick) {
    autoBuy_ = !autoBuy_;
    showIf(tick, autoBuy_);
}

void GamePetLayer::onButtonCallback(FrameButton which) {
    if (cultivate_) return getCultivatePopUp();
    switch (which) {
        case Button::training: askAndWait(msg::petTraining, &GameApp::send_PetTraining, pet_.petId, 0); return;
        case Button::food: openFoodPicker(); return;
        case Button::recall: GameApp::send_PetWar(pet_.petId, 0); return;
        default: switchNode(static_cast<PetTabId>(which)); return;
    }
}

GamePetLayerExt* GamePetLayer::openFoodPicker() {
    removeTagged(foodPickerTag);
    auto* picker = add(make<GamePetLayerExt>(), {.z = foodPickerTag, .tag = foodPickerTag});
    picker->knapsack(pet_.petId);
    return picker;
}

GamePetLayerExt* GamePetLayer::foodPicker() const {
    return childAs<GamePetLayerExt>(foodPickerTag);
}

void GamePetLayer::getCultivatePopUp() {
    // The answer may come after the window has gone.
    const int32_t petId = pet_.petId;
    const auto settle = [petId](int8_t choice) {
        return [petId, choice] { askAndWait(msg::petCultivateSave, &GameApp::send_PetCultivate_Save, choice, petId); };
    };
    GamePopUp::ask(text::askSaveTraining, settle(1), settle(2));
}

void GamePetLayer::onCloseLeftBackCallback() {
    if (cultivate_) return getCultivatePopUp();
    askAndWait(msg::petList, &GameApp::send_PetView);
    close();
}

std::vector<MemberOfPet> GamePetLayer::handbookPets() const {
    const auto* book = dynamic_cast<const GamePetBook*>(parent());
    return book ? book->getPetDataVec() : std::vector<MemberOfPet>{};
}

void GamePetLayer::petListChanged(const std::vector<MemberOfPet>& pets) {
    const auto found = std::ranges::find(pets, pet_.petId, &MemberOfPet::petId);
    if (found == pets.end()) return close();
    pet_ = *found;
    refreshFrame();
    if (currentTab() == PetTabId::attributes || currentTab() == PetTabId::skills) switchNode(currentTab());
}

void GamePetLayer::onTrained(const PetTrained& trained) {
    if (!trained.gain) return;
    pet_.level = trained.gain->level;
    pet_.expPercent = static_cast<uint8_t>(std::clamp<int>(trained.gain->expPercent, 0, 100));
    if (expBar_) expBar_->setValue(pet_.expPercent, 100);
    setNameStripLevel(nameStrip_, pet_.level);
}

void GamePetLayer::onFed(const PetFed& fed) {
    pet_.happyValue = static_cast<uint8_t>(std::clamp<int>(fed.happiness, 0, 100));
    if (happinessBar_) happinessBar_->setValue(pet_.happyValue, 100);
}

void GamePetLayer::onDeployed(const PetDeployed& deployed) {
    const PetState state = deployed.state;
    pet_.state = state;
    if (SkButton* recall = frameButton(Button::recall)) recall->setDisable(state == PetState::resting);
    if (auto* attributes = tabAs<AttributeTab>(PetTabId::attributes)) attributes->showState();
}

}  // namespace nimbo
