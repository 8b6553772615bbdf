/*
 * Keeps the achievements model in step with the server's replies and draws it while there is a
 * canvas to draw into. A view reply refills the model and redraws the panels; a take reply changes
 * the model and then the one row. Taps in the panels come back here as callbacks and go out as
 * requests, so the model changes when a reply arrives, not at the tap.
 */
#include "character/achievements/AchievementsBook.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/AskAndWait.h"

namespace nimbo {
namespace {

/// The panels fill the sheet's canvas from its foot up to just under the sheet's tab row.
constexpr float panelsHeight = 270;

}  // namespace

AchievementsBook::AchievementsBook(std::function<Node*()> canvas) : canvas_(std::move(canvas)) {}

AchievementsPanel* AchievementsBook::panel() const {
    return panel_.get();
}

void AchievementsBook::request() {
    askAndWait(msg::achievementView, &GameApp::send_Achive_View);
}

void AchievementsBook::onGetAchieveViewCallBack(const AchieveView& view) {
    // Each view replaces the last one whole.
    const auto& own = GameData::getInstance().ownPlayer;
    // With no own player known yet, both levels count as 0.
    model_.apply(view, Achievements::loadDefinitions(),
                 {.level = own ? own->level : 0, .vipLevel = own ? own->vipLevel : 0});
    draw();
}

void AchievementsBook::draw() {
    Node* canvas = canvas_ ? canvas_() : nullptr;
    if (!canvas) return;
    // The old panel goes before the new one is added, so repeated draws do not pile up.
    canvas->removeChildren();
    auto* panel = canvas->add(make<AchievementsPanel>(model_, Size{canvas->width(), panelsHeight},
                                                      AchievementsPanel::Actions{
                                                          .take = [this](int32_t id) { onAchieveRecieveCallBack(id); },
                                                          .takeAll = [this] { onOneKeyToRecieveAllCallBack(); },
                                                      }));
    panel->showAll();
    panel_ = Weak<AchievementsPanel>(panel);
}

void AchievementsBook::onAchieveRecieveCallBack(int32_t id) {
    askAndWait(msg::achievementGet, &GameApp::send_Achive_Get, static_cast<int16_t>(id));
}

// Sends one request for each finished achievement; with three ready, three requests go out.
void AchievementsBook::onOneKeyToRecieveAllCallBack() {
    // The replies mark them one by one; the first takes the wait overlay down.
    for (const uint16_t id : model_.readyIds()) onAchieveRecieveCallBack(id);
}

// The model takes the change even while the tab is hidden, so a later draw shows it. An id without
// a place in the model is passed on with type -1.
void AchievementsBook::onGetAchieveGetCallBack(const AchievementTaken& taken) {
    const int16_t id = taken.id;
    const auto place = model_.take(id);
    AchievementsPanel* shown = canvas_ && canvas_() ? panel() : nullptr;
    if (!shown) return;
    if (place) {
        shown->updateRecieveNum(id, *place);
    } else {
        shown->updateRecieveNum(id, {.type = -1});
    }
}

}  // namespace nimbo
