/*
 * Shows the player's pets and the handbook of pet models in one grid, with a tab for each.
 * Choosing a tab sends a request; the reply's handler stores the data and rebuilds the grid if its
 * tab is still the one shown. A tap in the grid arrives as an index, which is looked up in the pet
 * list or in the models shown, and opens a window over the handbook or asks for another slot.
 * Those windows hold copies, so changes are passed between them and this one by hand.
 */
#include "pets/book/GamePetBook.h"

#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/services/Notifications.h"
#include "hud/dialogue/GuideHint.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/PetLooks.h"
#include "pets/entry/GamePetBookExt.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{333, 218};
constexpr Point gridCorner{18, 12};
constexpr Size cellSize{150, 61};
/// The slider at the left of the grid.
constexpr PageIndicatorPlace sliderPlace{.at = {-9, 0}, .length = 195};
constexpr TabLook tabLook{.normal = 5148, .selected = 5149, .disabled = 5147};

constexpr int cardPicture = 5142, lockPicture = 5263, releasePicture = 5483;
constexpr int fightingBadge = 1123, guardingBadge = 1935;
constexpr float badgeScale = 0.7f;
constexpr int litMarker = 5145, unlitMarker = 5146;
constexpr int qualities = 5;
/// Every card claims the top level, whatever the pet.
constexpr int cardLevel = 99;

/// A cell of the grid: the card centred in its place.
Node* makeCell(Node* card) {
    // The card is the cell's first child, and releaseButton relies on that to find it.
    auto* cell = make<Node>();
    cell->setSize(cellSize);
    cell->add(card, {.at = cellSize.center(), .anchor = anchor::center});
    return cell;
}

/// The card, with its goods frame at the left; the frame is child 1.
Node* makeCard(float extraHeight) {
    auto* card = make<Node>();
    Sprite* background = getSprite(npic(cardPicture));
    const Size pictureSize = sizeOf(background);
    card->setSize({pictureSize.width, pictureSize.height + extraHeight});
    if (background) {
        // The picture is stretched in height to fill the card: one 50 high with 3 extra is scaled
        // by 1.06. The lower bound of 1 keeps a picture without height from causing a division by
        // zero.
        background->setScale(1, card->height() / std::max(pictureSize.height, 1.f));
        card->add(background, {.at = card->size().center()});
    }
    Sprite* frame = getSprite(npic(1057));
    // Callers fetch the frame by tag 1 to lay a portrait or a lock on it.
    card->add(frame, {.at = {4 + sizeOf(frame).width / 2, card->height() / 2}, .z = 1, .tag = 1});
    return card;
}

TextLabel* makeName(std::string_view name, float size) {
    TextLabel* label = getLabel(name, size, color::black);
    label->setAnchor(anchor::left);
    return label;
}

/// The five quality markers of a card, lit for the entries activated.
Node* getQualityNode(const PetBookVtr& card) {
    auto* markers = make<Node>();
    for (int quality = 1; quality <= qualities; ++quality) {
        const PetBookInfo* entry = card.entry(quality);
        // A quality without an entry on the card looks the same as one not yet activated.
        Sprite* marker = getSprite(npic(entry && entry->active ? litMarker : unlitMarker));
        const Size size = sizeOf(marker);
        // Each marker gets its own width plus 2. At a width of 10 the centres lie at 6, 18, 30, 42
        // and 54, and the row ends up 60 wide.
        markers->add(marker, {.at = {(2 * quality - 1) * (size.width / 2 + 1), size.height / 2}, .tag = quality - 1});
        markers->setSize({(2 * quality) * (size.width / 2 + 1), size.height});
    }
    return markers;
}

Node* makePetBookTableViewItem(const PetBookVtr& card) {
    Node* face = makeCard(0);
    face->add(makeName(card.name, 10), {.at = {66, face->height() - 20}, .z = 2});
    addCentered(face->child(1), getSprite(petPortrait(card.model)));
    // Between the name and the quality markers, clear of the portrait's frame.
    face->add(makePetLevelLine(cardLevel, 10), {.at = {66, 18}, .z = 2});
    face->add(getQualityNode(card), {.at = {56, 6}, .z = 2, .tag = 2});
    return makeCell(face);
}

}  // namespace

// A tab number other than 1 opens the pet list. The replies are listened for whichever tab is
// shown, so the handlers store what they get and check the tab before they draw.
GamePetBook::GamePetBook(const WindowArguments& arguments) : TabHost(arguments.tab == 1 ? Tab::handbook : Tab::pets) {
    makeModal(priority::window);
    onReply(msg::petList, &GamePetBook::onGetPetViewCallBack);
    onReply(msg::petBookView, &GamePetBook::onPetBookViewCallBack);
    onReply(msg::petSlotAdd, &GamePetBook::onPetBookPackAddCallBack);
    onReply(msg::petRelease, &GamePetBook::onGetPetReleaseCallback);
    listen(notifications().named(GamePetBookExt::qualityChanged), [this] { updateSelectQualityPanel(); });
}

void GamePetBook::gameInit() {
    addVeil();
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .inner = {frameSize.width - 12, frameSize.height - 22},
                                    .innerBottom = 6,
                                    .onClose = [this] { close(); }});
    frame_->add(makePanel(Panel::content, {frameSize.width - 18, frameSize.height - 28}),
                {.at = {frameSize.width / 2, 9 + (frameSize.height - 28) / 2}, .z = -1});

    const int level = ownRoleLevel();
    tabs_ = frame_->add(make<TabBar>(TabBarOptions{.captions = {{5183, 5184, 5182}, {5173, 5174, 5172}},
                                                   .look = tabLook,
                                                   .layout = MenuLayout::column,
                                                   .padding = 4,
                                                   .selected = static_cast<int>(currentTab()),
                                                   .onSelect = [this](int tab) { onSelectSignCallback(tab); }}),
                        {.z = 2, .tag = 2});
    // The column of tabs hangs outside the frame's left edge and overlaps it by 4: a bar 30 wide
    // is placed at -26. Its top is 14 below the frame's.
    placeCorner(tabs_, {-tabs_->width() + 4, frameSize.height - 14 - tabs_->height()});
    // Below level 50 the handbook's tab stays visible but cannot be chosen.
    if (level < handbookLevel) tabs_->setEnabled(static_cast<int>(Tab::handbook), false);

    grid_ = frame_->add(make<PagedGrid>(PagedGridOptions{.columns = 2,
                                                         .rows = 3,
                                                         .cell = cellSize,
                                                         .gap = {0, 0},
                                                         .onTap = [this](int index) { notifyForIndex(index); },
                                                         .indicator = sliderPlace}),
                        {.z = 1, .tag = 3});
    placeCorner(grid_, gridCorner);

    guide().mark({108}, guideBox(&closeButton()));
    // The opener asks for the pet list; the handbook asks for itself.
    if (currentTab() == Tab::handbook) onSelectSignCallback(static_cast<int>(currentTab()));
}

void GamePetBook::reopen(const WindowArguments& arguments) {
    const Tab tab = arguments.tab == 1 ? Tab::handbook : Tab::pets;
    // Without the tab bar gameInit has not run yet, and there is nothing to switch.
    if (!tabs_ || tab == currentTab()) return;
    if (tab == Tab::handbook) return choose(tab);
    // Whoever opened it asks for the pet list.
    turnTo(tab);
    tabs_->setMenuItemSelected(static_cast<int>(tab), false);
    // Until the list arrives, the grid shows the pets already held.
    updatePetBookBasicPanel();
}

void GamePetBook::choose(Tab tab) {
    tabs_->select(static_cast<int>(tab));
}

SkButton& GamePetBook::closeButton() const {
    return *frame_->closeButton();
}

void GamePetBook::onSelectSignCallback(int tab) {
    turnTo(static_cast<Tab>(tab));
    if (currentTab() == Tab::pets) {
        // The old cells are cleared at once, so no pet can be tapped or released from an outdated
        // list while the request is under way.
        grid_->setCells({});
        askAndWait(msg::petList, &GameApp::send_PetView);
    } else {
        askAndWait(msg::petBookView, &GameApp::send_PetBook_View, 0);
        // The cards of the last page are shown while the new one is fetched; before the first
        // reply there are none and the grid is empty.
        updatePetBookBasicPanel();
    }
}

void GamePetBook::updatePetBookBasicPanel() {
    grid_->setCells(currentTab() == Tab::pets ? makePetCells() : makeCards());
}

std::vector<Node*> GamePetBook::makePetCells() {
    std::vector<Node*> cells;
    // There are at least twelve cells, and more if there are more pets: 3 pets give 12 cells, 14
    // pets give 14.
    const int count = std::max(static_cast<int>(pets_.size()), petCells);
    for (int index = 0; index < count; ++index) {
        Node* card = makeCard(3);
        Node* frame = card->child(1);
        if (index >= static_cast<int>(pets_.size())) {
            // With 3 pets and 5 open slots, cells 0 to 2 hold pets, 3 and 4 are empty, and 5 to 11
            // show the lock.
            if (index >= packNum_) addCentered(frame, getSprite(npic(lockPicture)));
            cells.push_back(makeCell(card));
            continue;
        }
        const MemberOfPet& pet = pets_[index];
        addCentered(frame, getSprite(petPortrait(pet.modelID)));
        card->add(makeName(pet.name, 12), {.at = {66, card->height() - 16}, .z = 2});
        card->add(makePetLevelLine(pet.level, 10), {.at = {66, 15}, .z = 2});
        if (pet.state != PetState::resting) {
            Sprite* badge = getSprite(npic(pet.state == PetState::fighting ? fightingBadge : guardingBadge));
            if (badge) badge->setScale(badgeScale);
            const Size size = sizeOf(badge) * badgeScale;
            card->add(badge, {.at = {card->width() - size.width / 2 - 3, size.height / 2 + 2}, .z = 3});
        }
        // The button keeps the pet's id, not its place, because places shift when a pet ahead of
        // it is released. The card stays until the reply removes it.
        SkButton* release =
            getButton({.normal = npic(releasePicture), .pressed = npic(releasePicture), .onClick = [id = pet.petId] {
                           GameApp::sendCommand(msg::petRelease, id);
                       }});
        card->add(release,
                  {.at = card->size().at(anchor::topRight) - release->size().center() + Point{3, 3}, .z = 4, .tag = 4});
        Node* stars = makeQualityBadges(pet.quality, 0.2f, 2);
        // The badges are anchored at their lower left corner, so half their height is taken off to
        // centre them 10 below the card's top.
        card->add(stars, {.at = {0, card->height() - 10 - stars->height() / 2}, .z = 5, .tag = 5});
        cells.push_back(makeCell(card));
    }
    return cells;
}

std::vector<Node*> GamePetBook::makeCards() {
    std::vector<Node*> cells;
    shownModels_.clear();
    for (const auto& [model, card] : cards_) {
        // Filled in step with the cells, so that a cell's index gives its model. The map is
        // sorted, so the cards stand in ascending order of model number.
        shownModels_.push_back(model);
        cells.push_back(makePetBookTableViewItem(card));
    }
    return cells;
}

SkButton* GamePetBook::releaseButton(int index) const {
    // Empty and locked cells have no release button, and neither do the handbook's cards.
    if (currentTab() != Tab::pets || index >= static_cast<int>(pets_.size())) return nullptr;
    Node* cell = grid_->cell(index);
    Node* card = cell && !cell->children().empty() ? cell->children().front().get() : nullptr;
    // Tag 4 is the one makePetCells gives the button.
    return card ? card->childAs<SkButton>(4) : nullptr;
}

void GamePetBook::notifyForIndex(int index) {
    if (currentTab() == Tab::handbook) {
        if (index < static_cast<int>(shownModels_.size())) openEntry(shownModels_[index]);
        return;
    }
    // A cell on the pets tab is one of three things: a pet, which opens; a locked slot, which asks
    // for one more; or an open empty slot, where a tap does nothing. The request carries no index,
    // so it makes no difference which locked cell was tapped.
    if (index < static_cast<int>(pets_.size())) {
        openPetLayer(index);
    } else if (index >= packNum_) {
        askAndWait(msg::petSlotAdd, &GameApp::send_PetBook_PackAdd);
    }
}

GamePetLayer* GamePetBook::openPetLayer(int index) {
    if (index < 0 || index >= static_cast<int>(pets_.size())) return nullptr;
    // The pet window and the entry window share one tag, so removing what is there keeps at most
    // one of them open.
    removeTagged(childTag);
    auto* layer = add(make<GamePetLayer>(pets_[index]), {.z = childTag, .tag = childTag});
    layer->gameInit();
    return layer;
}

GamePetBookExt* GamePetBook::openEntry(int model) {
    const auto card = cards_.find(model);
    if (card == cards_.end()) return nullptr;
    // Remembered so that updateSelectQualityPanel knows which card an activation in the entry
    // window belongs to.
    preSelect_ = model;
    removeTagged(childTag);
    auto* entry = add(make<GamePetBookExt>(card->second), {.z = childTag, .tag = childTag});
    entry->gameInit();
    // The entry window is wider than the handbook: its cross would stand beside the handbook's, which closes both.
    closeButton().setVisible(false);
    entry->onClosed = [this] { closeButton().setVisible(true); };
    return entry;
}

GamePetLayer* GamePetBook::petLayer() const {
    return childAs<GamePetLayer>(childTag);
}

GamePetBookExt* GamePetBook::entryWindow() const {
    return childAs<GamePetBookExt>(childTag);
}

void GamePetBook::onGetPetViewCallBack(const PetList& list) {
    pets_ = list.pets;
    packNum_ = list.packNum;
    // On the handbook tab the list is stored but not drawn, since it would replace the cards.
    if (currentTab() == Tab::pets) updatePetBookBasicPanel();
    // An open pet window works on its own copy and would go on showing old values without this.
    if (GamePetLayer* layer = petLayer()) layer->petListChanged(pets_);
    reportPetsToGuide();
}

void GamePetBook::reportPetsToGuide() {
    GameGuideManage& lessons = guide();
    const Rect firstPet = guideBox(grid_->cell(0));
    // The chain stops at the first lesson that is accepted, so one list starts no more than one of
    // them, and the order decides which goes first. They point at the first cell, except the one
    // that points at the handbook's tab.
    lessons.offer({4, 10}, 23, firstPet) || lessons.offer({8, 3}, 41, firstPet) ||
        lessons.offer({15, 3}, 77, firstPet) ||
        lessons.offer({18, 3}, 91, guideBox(tabs_->item(static_cast<int>(Tab::handbook)))) ||
        lessons.offer({22, 3}, 104, firstPet);
}

void GamePetBook::onPetBookViewCallBack(const PetBookPage& page) {
    cards_ = page.cards;
    // The new page need not have a card for the model chosen on the old one, so the choice is
    // dropped; -1 stands for none.
    preSelect_ = -1;
    allPages_ = page.allPages;
    curPage_ = page.curPage;
    if (currentTab() != Tab::handbook) return;
    updatePetBookBasicPanel();
    guide().offer({18, 5}, 92, guideBox(grid_->cell(0)));
}

void GamePetBook::onPetBookPackAddCallBack(const PetSlotsAdded& added) {
    const int openSlots = added.openSlots;
    packNum_ = openSlots;
    // The reply gives the new number of open slots, so the slot just opened is the last of them: 6
    // open slots mean cell 5.
    const int opened = openSlots - 1;
    // Only a locked slot of the pet list turns into an open one.
    if (currentTab() != Tab::pets || opened < static_cast<int>(pets_.size()) || opened >= grid_->cellCount()) return;
    Node* card = makeCard(3);
    // One cell is swapped rather than the whole grid rebuilt. The new card has the same extra
    // height of 3 as those of makePetCells, but no lock.
    grid_->replaceCell(opened, makeCell(card));
}

void GamePetBook::onGetPetReleaseCallback(const PetReleased& released) {
    // A reply for a pet that is not in the list removes nothing.
    if (const auto found = std::ranges::find(pets_, released.petId, &MemberOfPet::petId); found != pets_.end()) {
        pets_.erase(found);
    }
    // The pets after the released one move up a place, so the whole grid is built again. The
    // number of open slots is unchanged, and the place set free at the end shows as an empty slot.
    if (currentTab() == Tab::pets) updatePetBookBasicPanel();
}

void GamePetBook::updateSelectQualityPanel() {
    const GamePetBookExt* entry = entryWindow();
    const auto card = cards_.find(preSelect_);
    // Both are needed: the window tells which quality was activated, and the card is where that is
    // recorded.
    if (!entry || card == cards_.end()) return;
    PetBookInfo* activated = card->second.entry(entry->getSelectQuality());
    if (!activated) return;
    // The entry window has a copy of the card, so the handbook marks its own; otherwise the entry
    // would look inactive when opened again.
    activated->active = true;
    if (currentTab() != Tab::handbook) return;
    const auto shown = std::ranges::find(shownModels_, preSelect_);
    if (shown != shownModels_.end()) {
        // Only this card's markers have changed, so its cell alone is replaced, at the place its
        // model has in shownModels_.
        grid_->replaceCell(static_cast<int>(shown - shownModels_.begin()), makePetBookTableViewItem(card->second));
    }
}

}  // namespace nimbo
