/*
 * Scripts the enhancement window's lessons as lists of steps and registers them with the guide.
 * Their acts look the window up afresh each time and return false when it, or something else they
 * need, is not there. An earlier step chooses a piece in the window, and a later one reads that
 * choice back from the bench to send the request, so the order of steps matters.
 */
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/enhancement/Reinforcement.h"
#include "hud/guide/GameGuideManage.h"
#include "tutorial/LessonSteps.h"
#include "windows/Asking.h"
#include "world/registry/Windows.h"

// The enhancement window's lessons: raise, refine, compound and inherit.

namespace nimbo::lessons {
namespace {

Reinforcement* enhancement() {
    return findWindow<Reinforcement>(WindowId::rein);
}

bool openEnhancement() {
    return gotoReinforcement(0) != nullptr;
}

// Returns an act to be run later, so the window is sought when the step runs and not when the
// lesson is built.
std::function<bool()> showEnhancementTab(ReinTab tab) {
    return [tab] {
        Reinforcement* window = enhancement();
        if (!window) return false;
        window->choose(tab);
        return true;
    };
}

/// Chooses the worn piece that the window found for the lesson, and asks for its detail on that tab.
std::function<bool()> chooseWornPiece(int GameGuideManage::Indexes::*found, ReinTab tab) {
    return [found, tab] {
        Reinforcement* window = enhancement();
        // The index is read through the member pointer only when the act runs, so it can be filled
        // in after the lesson is built. A negative index, or one past the end of the list, makes
        // the act fail.
        const int index = guide().indexes.*found;
        if (!window || index < 0 || index >= static_cast<int>(window->getEGoodsVtr().size())) return false;
        const CharmGoods& piece = window->getEGoodsVtr()[index];
        // This choice is what raiseChosenPiece, compoundChosenPiece and refineChosenPiece later
        // find on the bench.
        window->setChoiceEquip(piece);
        switch (tab) {
            case ReinTab::intensify:
                askAndWait(msg::equipLevelUpData, &GameApp::send_Equip_LvupData, 1, piece.goodsId, 0);
                break;
            case ReinTab::refine:
                askAndWait(msg::equipRefineData, &GameApp::send_Equip_RefineData, 1, piece.goodsId);
                break;
            // Among these lessons only chain11 comes here, with the compound tab.
            default:
                askAndWait(msg::equipSynthesisData, &GameApp::send_Equip_SyntheticData, 1, piece.goodsId, 1);
                break;
        }
        return true;
    };
}

// The lessons' own bytes, which the window's buttons would send otherwise.

bool raiseChosenPiece() {
    // True means that the request was sent, not that the server has raised the piece.
    Reinforcement* window = enhancement();
    const CharmGoods* piece = window ? window->bench().choiceEquip() : nullptr;
    if (!piece) return false;
    askAndWait(msg::equipLevelUp, 0, piece->goodsId, -1);
    return true;
}

bool compoundChosenPiece() {
    Reinforcement* window = enhancement();
    const CharmGoods* piece = window ? window->bench().choiceEquip() : nullptr;
    if (!piece) return false;
    // The window's switch is read at this moment, so the request follows what the player has set
    // by then.
    askAndWait(msg::equipSynthesis, 1, piece->goodsId, window->switchOn() ? 1 : 0, 0);
    return true;
}

bool refineChosenPiece() {
    Reinforcement* window = enhancement();
    const CharmGoods* piece = window ? window->bench().choiceEquip() : nullptr;
    if (!piece) return false;
    // Refining needs a stone on the bench as well as a piece. The request names the piece by its
    // goods id but the stone by its slot.
    const CharmGoods* stone = window->bench().record(Reinforcement::stoneCell);
    if (!stone) return false;
    askAndWait(msg::equipRefine, 0, piece->goodsId, stone->slot, 0);
    return true;
}

bool closeEnhancement() {
    if (!enhancement()) return false;
    exitReinforcement();
    return true;
}

Lesson chain5() {
    using I = GameGuideManage::Indexes;
    // Raises a piece on the tab the window opens with, so no step chooses one. Counted from 0,
    // each expect here is the index of the following step: step 1 has 2 and step 4 has 5. A step
    // put in between shifts these numbers.
    return {
        {.slot = corner},
        {.slot = 26, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 27, .frame = 2},
        {.act = chooseWornPiece(&I::equipIndexForRein, ReinTab::intensify), .expect = 5},
        {.slot = 28, .frame = 3},
        {.act = raiseChosenPiece, .finish = true},
    };
}

/// Compound a piece of equipment.
Lesson chain11() {
    using I = GameGuideManage::Indexes;
    // The tab is chosen at step 4, before the piece at step 6, whose act asks for the detail that
    // belongs to the compound tab.
    return {
        {.slot = corner},
        {.slot = 56, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 57, .frame = 2},
        {.act = showEnhancementTab(ReinTab::compound), .expect = 5},
        {.slot = 58, .frame = 3},
        {.act = chooseWornPiece(&I::equipIndexForGem, ReinTab::compound), .expect = 7},
        {.slot = 59, .frame = 4},
        {.act = compoundChosenPiece, .finish = true},
    };
}

/// Refine a piece of equipment.
Lesson chain13() {
    using I = GameGuideManage::Indexes;
    // Uses the same found index as chain5 but asks for the refining detail. Step 7 has no act of
    // its own and still names step 8 as expected.
    return {
        {.slot = corner},
        {.slot = 66, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 67, .frame = 2},
        {.act = showEnhancementTab(ReinTab::refine), .expect = 5},
        {.slot = 68, .frame = 3},
        {.act = chooseWornPiece(&I::equipIndexForRein, ReinTab::refine), .expect = 7},
        {.slot = 69, .frame = 4, .expect = 8},
        {.act = refineChosenPiece, .finish = true},
    };
}

/// Look at the sophistication tab, and close the window.
Lesson chain16() {
    // Chooses no piece and sends none of the enhancement requests above; closing the window is its
    // finishing act.
    return {
        {.slot = corner},
        {.slot = 81, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 82, .frame = 2},
        {.slot = 83, .frame = 3, .act = showEnhancementTab(ReinTab::sophistication)},
        {.act = closeEnhancement, .finish = true},
    };
}

/// Use the egg from the bag, then send a pet to fight.

}  // namespace

// The guide knows each lesson by the number given here, which is separate from the slots in its
// steps.
void addEnhancementLessons(GameGuideManage& manager) {
    manager.addLesson(5, chain5());
    manager.addLesson(11, chain11());
    manager.addLesson(13, chain13());
    manager.addLesson(16, chain16());
}

}  // namespace nimbo::lessons
