/*
 * Runs the pet window: a content panel on which the tabs draw, and a right panel that usually
 * holds the pet's frame. The window keeps its own copy of the pet, which tabs and reply handlers
 * update before the matching parts are redrawn. Frame buttons pass through onButtonCallback, which
 * either acts at once or turns to a tab. While a reroll waits to be kept or dropped, those buttons
 * and the close button lead to a question instead.
 */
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

enum RightPanelChild { frameTag = 0, closeTag = 999 };
/// The return button, among what the tab shown draws.
constexpr int returnTag = 998;
/// The return button reads as the frame's attributes button does.
constexpr int returnCaption = 5170;

using Button = GamePetLayer::FrameButton;

}  // namespace

// The tabs are made once here and live as long as the window; turning to one redraws its content
// without making the tab anew.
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

// The order matters: the content and the right panel must exist before switchNode draws on them,
// and reportToGuide needs the frame's buttons to point at.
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
    // The tag doubles as the depth, which keeps the button above the rest of its panel, and
    // closeButton() finds it by that tag.
    panel.add(button, {.at = {rightPanelSize.width, rightPanelSize.height - button->height() / 2 + 14},
                       .z = closeTag,
                       .tag = closeTag});
    return button;
}

SkButton* GamePetLayer::closeButton() const {
    // The right panel may hold something other than the pet's frame, so the close button is looked
    // for under whichever children it has.
    for (const auto& shown : rightPanel_->children()) {
        if (auto* button = shown->childAs<SkButton>(closeTag)) return button;
    }
    return nullptr;
}

void GamePetLayer::buildRightPanel() {
    auto* frame = rightPanel_->add(make<PetFrame>(pet_, [this](FrameButton which) { onButtonCallback(which); }),
                                   {.tag = frameTag});
    addCloseButton(*frame);
}

// Null when the right panel holds something else, so callers check it before drawing.
PetFrame* GamePetLayer::frame() const {
    return rightPanel_ ? rightPanel_->childAs<PetFrame>(frameTag) : nullptr;
}

void GamePetLayer::refreshFrame() {
    if (PetFrame* shown = frame()) shown->refresh(pet_);
}

SkButton* GamePetLayer::frameButton(FrameButton which) const {
    PetFrame* shown = frame();
    return shown ? shown->button(which) : nullptr;
}

void GamePetLayer::showModel(int model) {
    if (PetFrame* shown = frame()) shown->showModel(model);
}

void GamePetLayer::reportToGuide() {
    GameGuideManage& lessons = guide();
    lessons.mark({25, 45, 80, 107}, guideBox(closeButton()));
    // The offers are tried in turn: a later one is made only if those before it returned false, so
    // at most one is taken up.
    lessons.offer({8, 5}, 42, guideBox(frameButton(Button::cultivation))) ||
        lessons.offer({15, 5}, 78, guideBox(frameButton(Button::evolution))) ||
        lessons.offer({22, 5}, 105, guideBox(frameButton(Button::food)));
}

// Clears what the old tab drew, puts the right panel in order and lets the new tab draw last.
// Called with the tab already shown, it redraws that tab, as petListChanged does.
void GamePetLayer::switchNode(PetTabId tab) {
    // Auto-buy starts switched off each time a tab is opened, so a tick set earlier does not carry
    // over to a later visit.
    autoBuy_ = false;
    // The frame that is rebuilt below asks which tab is shown.
    turnTo(tab);
    content().removeChildren();
    // Fusion and quality-up leave the right panel as it is; other tabs need the pet's frame in its
    // usual form.
    if (tab != PetTabId::fusion && tab != PetTabId::qualityUp) restoreFrame();
    if (PetFrame* shown = frame(); shown && tab == PetTabId::fusion) shown->showFusion(true);
    choose(tab);
}

// If the frame has been replaced, the panel is emptied and built again from the pet's record. If
// it is still there, it is kept and its fusion area is put away.
void GamePetLayer::restoreFrame() {
    PetFrame* shown = frame();
    if (!shown) {
        rightPanel_->removeChildren();
        buildRightPanel();
        return;
    }
    shown->showFusion(false);
}

SkButton* GamePetLayer::addReturnButton(Node& content) {
    // Goes the same way as the frame's attributes button, so a waiting reroll is asked about here
    // too.
    SkButton* button = makeCaptionedButton(
        ButtonLook::refuse, {.normal = npic(returnCaption)}, [this] { onButtonCallback(Button::attributes); },
        priority::dialog);
    return content.add(button, {.at = {content.width() / 2, 16}, .z = 1, .tag = returnTag});
}

SkButton* GamePetLayer::returnButton() const {
    return content().childAs<SkButton>(returnTag);
}

// The tick is handed in because it belongs to the tab's panel; the layer keeps just the flag.
void GamePetLayer::toggleAutoBuy(Node* tick) {
    autoBuy_ = !autoBuy_;
    showIf(tick, autoBuy_);
}

void GamePetLayer::onButtonCallback(FrameButton which) {
    // Ahead of the switch, so that training, feeding and recall are held back as well as a turn of
    // tab.
    if (cultivate_) return getCultivatePopUp();
    switch (which) {
        case Button::training: askAndWait(msg::petTraining, &GameApp::send_PetTraining, pet_.petId, 0); return;
        case Button::food: openFoodPicker(); return;
        case Button::recall: GameApp::send_PetWar(pet_.petId, 0); return;
        // The remaining buttons are cast straight to a tab, so their values in FrameButton must
        // match those in PetTabId.
        default: switchNode(static_cast<PetTabId>(which)); return;
    }
}

GamePetLayerExt* GamePetLayer::openFoodPicker() {
    // Removes a picker that is still open, so there is one at a time and foodPicker() finds the
    // new one.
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
    // Makes the two answers: 1 keeps the roll, as the cultivation tab's save button does, and 2 is
    // the other choice. Neither clears the flag here; it falls when the save reply arrives, and
    // until then the window goes on asking.
    const auto settle = [petId](int8_t choice) {
        return [petId, choice] { askAndWait(msg::petCultivateSave, &GameApp::send_PetCultivate_Save, choice, petId); };
    };
    GamePopUp::ask(text::askSaveTraining, settle(1), settle(2));
}

void GamePetLayer::onCloseLeftBackCallback() {
    if (cultivate_) return getCultivatePopUp();
    // Asks for the pet list anew, so that changes made in this window reach the list behind it.
    askAndWait(msg::petList, &GameApp::send_PetView);
    close();
}

// The pets come from the book when it is this window's parent. Opened from elsewhere, the window
// gets an empty list and the fusion tab has no partners to offer.
std::vector<MemberOfPet> GamePetLayer::handbookPets() const {
    const auto* book = dynamic_cast<const GamePetBook*>(parent());
    return book ? book->getPetDataVec() : std::vector<MemberOfPet>{};
}

void GamePetLayer::petListChanged(const std::vector<MemberOfPet>& pets) {
    const auto found = std::ranges::find(pets, pet_.petId, &MemberOfPet::petId);
    // The pet is no longer in the list, so there is nothing left to show. This closes directly,
    // without the question about a waiting reroll.
    if (found == pets.end()) return close();
    pet_ = *found;
    refreshFrame();
    // These two tabs are redrawn from the new record. The others are left alone, so a partner
    // chosen for fusion, for example, is not lost when a list arrives.
    if (currentTab() == PetTabId::attributes || currentTab() == PetTabId::skills) switchNode(currentTab());
}

void GamePetLayer::onTrained(const PetTrained& trained) {
    // A reply without a gain changes neither the level nor the experience.
    if (!trained.gain) return;
    pet_.level = trained.gain->level;
    // Clamped as an int before it is narrowed to eight bits: 300 becomes 100, where narrowing
    // first would give 44.
    pet_.expPercent = static_cast<uint8_t>(std::clamp<int>(trained.gain->expPercent, 0, 100));
    PetFrame* shown = frame();
    if (!shown) return;
    shown->showExperience(pet_.expPercent);
    shown->showLevel(pet_.level);
}

void GamePetLayer::onFed(const PetFed& fed) {
    // Kept within 0 to 100 in the same way, so -5 is stored as 0. The record is updated even when
    // the frame is not there to show it.
    pet_.happyValue = static_cast<uint8_t>(std::clamp<int>(fed.happiness, 0, 100));
    if (PetFrame* shown = frame()) shown->showHappiness(pet_.happyValue);
}

void GamePetLayer::onDeployed(const PetDeployed& deployed) {
    const PetState state = deployed.state;
    // Stored before the views are told: the frame is handed the state, but the attributes tab is
    // given none and has to look it up.
    pet_.state = state;
    if (PetFrame* shown = frame()) shown->showState(state);
    if (auto* attributes = tabAs<AttributeTab>(PetTabId::attributes)) attributes->showState();
}

}  // namespace nimbo
