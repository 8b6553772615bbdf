#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/book/GamePetBook.h"
#include "pets/entry/GamePetBookExt.h"
#include "pets/food/GamePetLayerExt.h"
#include "pets/layer/GamePetLayer.h"
#include "tutorial/LessonSteps.h"
#include "windows/Asking.h"
#include "world/registry/Windows.h"

// The pets' lessons: send one to fight, cultivate, evolve, activate a handbook entry, feed.

namespace nimbo::lessons {
namespace {

GamePetBook* petBook() {
    return findWindow<GamePetBook>(WindowId::petBook);
}

GamePetLayer* petWindow() {
    GamePetBook* book = petBook();
    return book ? book->petLayer() : nullptr;
}

/// Opens the handbook on the pet list, as the pet icon does; the list makes the next hook.
bool openPetBook() {
    return askOnOpening(gotoPetBook(static_cast<int>(GamePetBook::Tab::pets))) != nullptr;
}

/// The pet window of the first pet, as a tap on its cell opens it; it makes the next hook as it builds.
bool openFirstPet() {
    GamePetBook* book = petBook();
    return book && book->openPetLayer(0);
}

std::function<bool()> showPetTab(PetTabId tab) {
    return [tab] {
        GamePetLayer* window = petWindow();
        if (!window) return false;
        window->switchNode(tab);
        return true;
    };
}

bool sendPetToFight() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    GameApp::send_PetWar(window->getCurPet().petId, 1);
    return true;
}

/// Rerolls the pet's aptitudes for silver.
bool cultivatePet() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    askAndWait(msg::petCultivate, &GameApp::send_PetCultivate, window->getCurPet().petId, 0);
    return true;
}

bool keepCultivation() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    askAndWait(msg::petCultivateSave, &GameApp::send_PetCultivate_Save, 1, window->getCurPet().petId);
    return true;
}

bool evolvePet() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    askAndWait(msg::petEvolve, 0, window->getCurPet().petId, 0);
    return true;
}

/// The food picker, as the feed button opens it; it makes the next hook as it builds.
bool openFoodPicker() {
    GamePetLayer* window = petWindow();
    return window && window->openFoodPicker();
}

/// Feeds the first food to the pet and puts the picker away.
bool feedFirstFood() {
    GamePetLayer* window = petWindow();
    GamePetLayerExt* picker = window ? window->foodPicker() : nullptr;
    if (!picker || picker->getGoodsVtr().empty()) return false;
    GameApp::send_PetFeed(picker->getPetId(), picker->getGoodsVtr().front().slot);
    picker->close();
    return true;
}

/// Takes the pet window away and asks for the list again, which the handbook redraws; the handbook stays.
bool closePetWindow() {
    GamePetBook* book = petBook();
    if (!book) return false;
    askAndWait(msg::petList, &GameApp::send_PetView);
    if (GamePetLayer* window = book->petLayer()) window->close();
    return true;
}

bool closePetBook() {
    if (!petBook()) return false;
    exitPetBook();
    return true;
}

bool showHandbookTab() {
    GamePetBook* book = petBook();
    if (!book) return false;
    book->choose(GamePetBook::Tab::handbook);
    return true;
}

/// The entry window of the first card on the page, as a tap on the card opens it.
bool openFirstCard() {
    GamePetBook* book = petBook();
    if (!book || book->getQualityVtr().empty()) return false;
    return book->openEntry(book->getQualityVtr().begin()->first) != nullptr;
}

/// Activates the entry that the entry window chose for the lesson, as a tap on its button does.
bool activateChosenEntry() {
    GamePetBook* book = petBook();
    GamePetBookExt* entry = book ? book->entryWindow() : nullptr;
    const int selection = guide().indexes.petBookSelection;
    if (!entry || selection < 0 || !entry->card().entry(selection / GamePetBookExt::selectionStep)) return false;
    entry->activate(selection);
    return true;
}

/// Takes the entry window away; the handbook stays, its card lit.
bool closeEntry() {
    GamePetBook* book = petBook();
    GamePetBookExt* entry = book ? book->entryWindow() : nullptr;
    if (!entry) return false;
    entry->close();
    return true;
}

/// Use an item from the bag, then send the first pet to fight.
Lesson chain4() {
    return {
        {.slot = corner},
        {.slot = 17, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openSheet, .expect = 3},
        {.slot = 18, .frame = 2},
        {.act = showTab(SheetTab::equipment), .expect = 5},
        {.slot = 19, .frame = 3, .expect = 6},
        {.slot = 20, .frame = 4, .act = offerItem(&GameGuideManage::Indexes::cellForChain4, 20)},
        {.slot = 21, .frame = 5, .act = useItem},
        {.slot = 22, .frame = 6, .act = closeSheetAndBag},
        // The handbook's pet list goes on with the step after the one that opens it.
        {.act = openPetBook, .expect = 10},
        {.slot = 23, .frame = 7},
        {.act = openFirstPet, .expect = 12},
        {.slot = 24, .frame = 8},
        {.slot = 25, .frame = 9, .act = sendPetToFight},
        {.act = closePetWindow, .finish = true},
    };
}

/// Cultivate a pet and keep the result.
Lesson chain8() {
    return {
        {.slot = corner},
        {.slot = 40, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 41, .frame = 2},
        {.act = openFirstPet, .expect = 5},
        {.slot = 42, .frame = 3},
        {.act = showPetTab(PetTabId::cultivation), .expect = 7},
        {.slot = 43, .frame = 4},
        {.act = cultivatePet, .expect = 9},
        {.slot = 44, .frame = 5},
        {.slot = 45, .frame = 6, .act = keepCultivation},
        {.act = closePetWindow, .finish = true},
    };
}

/// Evolve a pet.
Lesson chain15() {
    return {
        {.slot = corner},
        {.slot = 76, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 77, .frame = 2},
        {.act = openFirstPet, .expect = 5},
        {.slot = 78, .frame = 3},
        {.act = showPetTab(PetTabId::evolution), .expect = 7},
        {.slot = 79, .frame = 4},
        {.slot = 80, .frame = 5, .act = evolvePet},
        {.act = closePetWindow, .finish = true},
    };
}

/// Activate the first quality of a handbook card; the handbook stays open on the card lit.
Lesson chain18() {
    return {
        {.slot = corner},
        {.slot = 90, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 91, .frame = 2},
        {.act = showHandbookTab, .expect = 5},
        {.slot = 92, .frame = 3},
        {.act = openFirstCard, .expect = 7},
        {.slot = 93, .frame = 4},
        {.slot = 94, .frame = 5, .act = activateChosenEntry},
        {.act = closeEntry, .finish = true},
    };
}

/// Feed a pet, and close its window and the handbook.
Lesson chain22() {
    return {
        {.slot = corner},
        {.slot = 103, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 104, .frame = 2},
        {.act = openFirstPet, .expect = 5},
        {.slot = 105, .frame = 3},
        {.act = openFoodPicker, .expect = 7},
        {.slot = 106, .frame = 4},
        {.slot = 107, .frame = 5, .act = feedFirstFood},
        {.slot = 108, .frame = 6, .act = closePetWindow},
        {.act = closePetBook, .finish = true},
    };
}

}  // namespace

void addPetLessons(GameGuideManage& manager) {
    manager.addLesson(4, chain4());
    manager.addLesson(8, chain8());
    manager.addLesson(15, chain15());
    manager.addLesson(18, chain18());
    manager.addLesson(22, chain22());
}

}  // namespace nimbo::lessons
