/*
 * Joins the evolve panel to the server: opening the tab asks for the evolution view and builds the
 * panel, and the view's reply fills it in. The evolve command is answered by a separate message
 * that updates the pet's record and the layer's model, then asks for the view again if the tab is
 * shown. The panel is held weakly, so handlers check it before drawing.
 */
#include "pets/layer/EvolveTab.h"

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
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {

EvolveTab::EvolveTab(GamePetLayer& layer) : PetTab(layer, PetTabId::evolution) {
    onReply(msg::petEvolutionView, &EvolveTab::onGetPetEvolutionViewCallBack);
    onReply(msg::petEvolved, &EvolveTab::onGetPetEvolutionActionCallBack, &EvolveTab::evolveAnswered);
    // Accepted with nothing to do: the new model is taken from the evolution reply.
    onReply(msg::petModelChange, [] {});
}

void EvolveTab::request() {
    Node& content = this->content();
    askAndWait(msg::petEvolutionView, &GameApp::send_PetEvolution_View, pet().petId);
    panel_ = content.add(
        make<EvolvePanel>(content.size(), pet().aptitudes, layer().getAutoBuy(),
                          EvolvePanel::Actions{.evolve = [this] { evolve(); },
                                               .flipAutoBuy = [this](Node* tick) { layer().toggleAutoBuy(tick); }}));
    guide().offer({15, 7}, 79, guideBox(panel_->evolveButton()));
}

GameAction* EvolveTab::preview() const {
    return panel_ ? panel_->preview() : nullptr;
}

void EvolveTab::evolve() {
    askAndWait(msg::petEvolve, 0, pet().petId, layer().getAutoBuy() ? 1 : 0);
}

void EvolveTab::onGetPetEvolutionViewCallBack(const PetEvolutionView& view) {
    if (!shown() || !panel_) return;
    panel_->showStage(view.stage);
    // The first model is drawn when there is no preview yet or when it differs from the pet's
    // present one. If it equals the pet's own and a preview stands, that preview is kept and not
    // rebuilt.
    if (!view.models.empty() && (!preview() || view.models.front() != pet().modelID)) {
        panel_->showPreview(view.models.front());
    }
    panel_->showStars(view.stars);
    panel_->showGains(pet().aptitudes, &view.gains);
    panel_->showRate(view.rate);
}

void EvolveTab::evolveAnswered() {
    // The wait was begun under petEvolve but the reply comes as petEvolved, so it has to be ended
    // by hand here.
    GameGc::disappear(msg::petEvolve);
}

void EvolveTab::onGetPetEvolutionActionCallBack(const PetEvolved& evolved) {
    evolveAnswered();
    // Compared before applyTo writes the reply into the pet, after which the old model may no
    // longer be there to compare with.
    const bool newForm = evolved.model != pet().modelID;
    if (shown() && panel_ && (newForm || !preview())) panel_->showPreview(evolved.model);
    evolved.applyTo(pet());
    if (newForm) layer().showModel(evolved.model);
    // The stage, the stars, the chance and the aptitudes shown were those before the evolution, which the reply does
    // not redraw: the tab asks for its view again, as it does on opening.
    if (shown()) {
        askAndWait(msg::petEvolutionView, &GameApp::send_PetEvolution_View, pet().petId);
    }
}

}  // namespace nimbo
