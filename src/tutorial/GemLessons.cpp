/*
 * Builds four guided lessons as tables of steps and hands them to the tutorial manager. Rows that
 * do something carry a function that stands in for the player's tap: it opens a window, picks from
 * a list, sends a request or closes up again. These functions pass nothing to each other directly.
 * What one step chose stays on the gem window's bench, where a later step reads it, and the list
 * positions for synthesis and inlay come from the guide's shared indexes, so the order of the rows
 * matters.
 */
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/InlayTab.h"
#include "equipment/gems/PurifyTab.h"
#include "equipment/gems/SynthesisTab.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/guide/GameGuideManage.h"
#include "tutorial/LessonSteps.h"
#include "windows/Asking.h"
#include "world/registry/Windows.h"

// The gems' lessons: combine, inlay, purify, draw.

namespace nimbo::lessons {
namespace {

GameGemstone* gemWindow() {
    return findWindow<GameGemstone>(WindowId::gemstone);
}

bool openGems() {
    return gotoGemstone(0) != nullptr;
}

// Returns the step rather than running it, because the lesson tables are built at registration,
// before any step has opened the window. The lambda therefore captures only the tab and looks the
// window up when the step runs.
std::function<bool()> showGemTab(GemTab tab) {
    return [tab] {
        GameGemstone* window = gemWindow();
        if (!window) return false;
        window->choose(tab);
        return true;
    };
}

/// Chooses the gem that the synthesis list found for the lesson, and asks what five of it make.
bool chooseLessonGem() {
    GameGemstone* window = gemWindow();
    auto* synthesis = window ? window->tabAs<SynthesisTab>(GemTab::synthesis) : nullptr;
    const int index = guide().indexes.gemIndexForSynthesis;
    // The sign is tested before the index is used, and the size is cast to int so that the
    // comparison stays signed. With three gems listed, 0 to 2 pass, while -1 and 3 end the step
    // with false and leave the bench untouched.
    if (!synthesis || index < 0 || index >= static_cast<int>(synthesis->firstList().size())) return false;
    const CharmGoods gem = synthesis->firstList()[index];
    window->bench().choose(gem, WorkBench::From::list);
    synthesis->requestDetail(gem);
    return true;
}

bool synthesiseLessonGem() {
    GameGemstone* window = gemWindow();
    if (!window || !window->bench().choiceEquip()) return false;
    // The slot is that of the gem chooseLessonGem put on the bench, so that step has to come
    // first. The 5 is the same count of gems that the lesson speaks of.
    askAndWait(msg::gemSynthesis, 1, window->bench().choiceEquip()->slot, 5);
    return true;
}

/// Chooses the worn piece that the inlay list found, shows its holes and the gems that fit it.
bool chooseLessonPiece() {
    GameGemstone* window = gemWindow();
    auto* inlay = window ? window->tabAs<InlayTab>(GemTab::inlay) : nullptr;
    const int index = guide().indexes.equipIndexForGem;
    if (!inlay || index < 0 || index >= static_cast<int>(inlay->firstList().size())) return false;
    // Copied out of the list, so the three calls below work on the same piece even if one of them
    // changes the list.
    const CharmGoods piece = inlay->firstList()[index];
    window->bench().allow();
    window->bench().choose(piece, WorkBench::From::list);
    inlay->showPiece(piece);
    inlay->requestDetail(piece);
    return true;
}

bool chooseLessonMaterial() {
    GameGemstone* window = gemWindow();
    auto* inlay = window ? window->tabAs<InlayTab>(GemTab::inlay) : nullptr;
    if (!inlay) return false;
    // A bench that is not ready counts as success with no gem chosen. Once it is ready, an index
    // outside the usable gems is a failure.
    if (!window->bench().ready()) return true;
    const int index = guide().indexes.gemIndexForInlay;
    if (index < 0 || index >= static_cast<int>(inlay->usable().size())) return false;
    inlay->setChoiceMaterial(index);
    return true;
}

/// Sets the chosen gem into the piece's first empty hole.
bool inlayLessonGem() {
    GameGemstone* window = gemWindow();
    auto* inlay = window ? window->tabAs<InlayTab>(GemTab::inlay) : nullptr;
    if (!inlay) return false;
    // With no piece on the bench nothing is set, yet the step still returns true; only a missing
    // window or tab makes it false.
    if (const CharmGoods* piece = window->bench().choiceEquip()) inlay->inlay(*piece);
    return true;
}

bool chooseGemToPurify() {
    GameGemstone* window = gemWindow();
    auto* purify = window ? window->tabAs<PurifyTab>(GemTab::purify) : nullptr;
    // This lesson takes the first gem listed instead of a position from the guide, so the list
    // must be known to hold something before front() is called.
    if (!purify || purify->firstList().empty()) return false;
    const CharmGoods gem = purify->firstList().front();
    window->bench().allow();
    window->bench().choose(gem, WorkBench::From::list);
    purify->requestDetail(gem);
    return true;
}

bool purifyLessonGem() {
    GameGemstone* window = gemWindow();
    auto* purify = window ? window->tabAs<PurifyTab>(GemTab::purify) : nullptr;
    // The choice is dereferenced below, so an empty bench has to end the step here.
    // chooseGemToPurify is what fills it.
    if (!purify || !window->bench().choiceEquip()) return false;
    purify->act(GameGemstone::purify, *window->bench().choiceEquip());
    return true;
}

bool closeGems() {
    if (!gemWindow()) return false;
    exitGemstone();
    return true;
}

/// Opens the More panel over the HUD and points at its gem-lottery icon, with no dialogue in the way.
bool openMoreForTheDraw() {
    // The panel is shown before it is looked up, since it is found as a child of the HUD and its
    // icon is needed for the pointer.
    GameControlPanel::showMorePanel();
    GameControlPanel* hud = GameControlPanel::current();
    auto* more = hud ? hud->childAs<GameControlPanelExt>(GameControlPanel::moreTag) : nullptr;
    if (!more) return false;
    // The 1 must match the slot of the row in chain26 that runs this function, as that is the
    // place the row points at.
    guide().store({1}, guideBox(more->icon(feature::getGem)));
    removeFromWorld(WorldChild::npcDialogue);
    if (findWindow(WindowId::taskDialogue)) exitTaskDialogue();
    return true;
}

bool openGemDraw() {
    return askOnOpening(gotoLdStoneView()) != nullptr;
}

bool drawForFree() {
    if (!findWindow(WindowId::ldStoneView)) return false;
    askAndWait(msg::gemDraw, &GameApp::send_Ld_Stone_Exe, Gemdraw::freeDraw);
    return true;
}

/// Closes what the draw brought, the draw and the More panel that the lesson opened.
bool closeGemDraw() {
    auto* draw = findWindow<Gemdraw>(WindowId::ldStoneView);
    if (!draw) return false;
    // The result is reached through the draw window, so it is closed first; after exitLdStoneView
    // the draw pointer is not used again.
    if (GemdrawExt* result = draw->result()) result->onCloseGemdrawExtCallBack();
    exitLdStoneView();
    GameControlPanel* hud = GameControlPanel::current();
    // The draw is already closed by this point, so false here means only that there was no More
    // panel left to close.
    if (!hud || !hud->child(GameControlPanel::moreTag)) return false;
    hud->closeMorePanel();
    return true;
}

// Rows count from 0, and in this file's lessons an expect is the row's own position plus one:
// openGems is row 2 and expects 3. Inserting or removing a row means renumbering the expects after
// it. Unlike the inlay and purify lessons, this one has no step that chooses a tab, so it relies
// on the one openGems opens on.
Lesson chain9() {
    return {
        {.slot = corner},
        {.slot = 46, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openGems, .expect = 3},
        {.slot = 47, .frame = 2},
        {.act = chooseLessonGem, .expect = 5},
        {.slot = 48, .frame = 3},
        {.slot = 49, .frame = 4, .act = synthesiseLessonGem},
        {.act = closeGems, .finish = true},
    };
}

/// Set a gem into the worn sword.
Lesson chain10() {
    return {
        {.slot = corner},
        {.slot = 50, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openGems, .expect = 3},
        {.slot = 51, .frame = 2},
        {.act = showGemTab(GemTab::inlay), .expect = 5},
        {.slot = 52, .frame = 3},
        {.act = chooseLessonPiece, .expect = 7},
        {.slot = 53, .frame = 4, .expect = 8},
        {.slot = 54, .frame = 5, .act = chooseLessonMaterial, .expect = 9},
        {.slot = 55, .frame = 6, .act = inlayLessonGem},
        {.act = closeGems, .finish = true},
    };
}

/// Purify a gem.
Lesson chain14() {
    return {
        {.slot = corner},
        {.slot = 71, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openGems, .expect = 3},
        {.slot = 72, .frame = 2},
        {.act = showGemTab(GemTab::purify), .expect = 5},
        {.slot = 73, .frame = 3},
        {.act = chooseGemToPurify, .expect = 7},
        {.slot = 74, .frame = 4},
        {.slot = 75, .frame = 5, .act = purifyLessonGem},
        {.act = closeGems, .finish = true},
    };
}

/// Draw in the gem lottery, from the More panel.
Lesson chain26() {
    return {
        {.slot = corner},
        {.slot = 0, .frame = 1, .act = showFeatureIcons},
        // The exchange lesson's picture of the More panel serves this one too.
        {.slot = 1, .frame = 2, .act = openMoreForTheDraw, .sheet = 17},
        {.act = openGemDraw, .expect = 4},
        {.slot = 2, .frame = 3, .expect = 5},
        {.act = drawForFree, .expect = 6},
        {.slot = 3, .frame = 4},
        {.act = closeGemDraw, .finish = true},
    };
}

}  // namespace

// The numbers identify the lessons and differ from those that registerLessons and addPetLessons
// give to theirs.
void addGemLessons(GameGuideManage& manager) {
    manager.addLesson(9, chain9());
    manager.addLesson(10, chain10());
    manager.addLesson(14, chain14());
    manager.addLesson(26, chain26());
}

}  // namespace nimbo::lessons
