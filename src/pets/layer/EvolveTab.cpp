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
namespace {

constexpr int previewTag = 9;
constexpr Size starsSize{130, 30};
constexpr int emptyStar = 5361, fullStar = 5141;
constexpr int stageBase = 5390, lastStage = 3;
/// Until the view comes the tab promises an even chance and three half stars.
constexpr int firstRate = 50, firstStars = 3;

/// From the bottom: the fourth aptitude first, with the first gain.
constexpr std::array<int, 4> formIcons{1075, 1073, 1780, 5329};

Node* makeEvolveAttributeForm(const std::array<int16_t, 4>& aptitudes, const std::array<int16_t, 4>* gains) {
    auto* form = make<Node>();
    float y = 0, width = 0;
    for (int row = 0; row < 4; ++row) {
        Sprite* icon = getSprite(npic(formIcons[row]));
        const Size size = sizeOf(icon);
        if (row == 0) width = size.width;
        form->add(icon, {.at = Point{0, y} + size.center()});
        const int value = aptitudes[3 - row];
        form->add(makeAttributeLabel(value, gains ? std::optional<int64_t>((*gains)[row]) : std::nullopt),
                  {.at = {66, y}, .tag = row});
        y += size.height + 2;
    }
    form->setSize({width, y});
    return form;
}

std::string stagePicture(int stage) {
    return npic(stageBase + (stage == 0 ? 1 : stage));
}

}  // namespace

Node* makeEvolveStartForm(int halfStars) {
    auto* stars = make<Node>();
    stars->setSize(starsSize);
    const int full = halfStars / 2;
    const bool half = halfStars % 2 == 1;
    for (int index = 0; index < 5; ++index) {
        Sprite* star = getSprite(npic(emptyStar));
        const float x = sizeOf(star).width / 2 + index * (starsSize.width - 8) / 5;
        stars->add(star, {.at = {x, starsSize.height / 2}, .tag = 2 * index});
        if (index >= full + (half ? 1 : 0)) continue;
        Sprite* lit = getSprite(npic(fullStar));
        if (!lit) continue;
        if (index == full) {
            lit->setArea({{}, {lit->width() / 2, lit->height()}});
            lit->setAnchor(anchor::left);
            stars->add(lit, {.at = {x - sizeOf(star).width / 2, starsSize.height / 2}, .z = 1, .tag = 2 * index + 1});
        } else {
            stars->add(lit, {.at = {x, starsSize.height / 2}, .z = 1, .tag = 2 * index + 1});
        }
    }
    return stars;
}

EvolveTab::EvolveTab(GamePetLayer& layer) : PetTab(layer, PetTabId::evolution) {
    onReply(msg::petEvolutionView, &EvolveTab::onGetPetEvolutionViewCallBack);
    onReply(msg::petEvolved, &EvolveTab::onGetPetEvolutionActionCallBack, &EvolveTab::evolveAnswered);
    onReply(msg::petModelChange, [] {});
}

void EvolveTab::request() {
    Node& panel = content();
    panel_ = &panel;
    askAndWait(msg::petEvolutionView, &GameApp::send_PetEvolution_View, pet().petId);

    const float top = panel.height() - 100;
    rate_ = panel.add(make<SkLabelExtHTML>(text::fill(text::petEvolveChance, firstRate), RichTextStyle{.size = 10}),
                      {.tag = 12});
    rate_->setPosition({(panel.width() - rate_->width()) / 2, top - 4 - rate_->height()});
    stage_ = getSprite(stagePicture(1));
    panel.add(stage_,
              {.at = panel.size().at(anchor::topRight) - Point{10, 10} - sizeOf(stage_).center(), .z = 1, .tag = 13});

    float y = rate_->position().y - 6;
    if (Node* line = makeDivider(panel.width() / 2)) panel.add(line, {.at = {panel.width() / 2, y}});
    stars_ = panel.add(makeEvolveStartForm(firstStars), {.at = {4, y - starsSize.height}, .tag = 10});
    y = stars_->position().y - 6;
    if (Node* line = makeDivider(panel.width() / 2)) panel.add(line, {.at = {panel.width() / 2, y}});
    showGains(nullptr);
    form_->setPosition({10, y - 12 - form_->height()});

    evolveButton_ = makeCaptionedButton(
        ButtonLook::refuse, {.normal = npic(5160)}, [this] { evolve(); }, priority::dialog);
    panel.add(evolveButton_, {.at = {panel.width() / 2, 10 + evolveButton_->height() / 2}, .z = 1, .tag = 4});
    guide().offer({15, 7}, 79, guideBox(evolveButton_));

    const TickBox toggle =
        makeTickBox(5340, getSprite(npic(5363)), layer().getAutoBuy(), [this] { layer().toggleAutoBuy(tick_); });
    autoBuy_ = toggle.button;
    tick_ = toggle.tick;
    // Between the aptitudes and the button, whatever the height of their pictures.
    panel.add(autoBuy_, {.at = Point{20, 40} + autoBuy_->size().center(), .z = 1, .tag = 3});
}

void EvolveTab::forget() {
    panel_ = nullptr;
    rate_ = nullptr;
    stage_ = nullptr;
    stars_ = nullptr;
    form_ = nullptr;
    evolveButton_ = nullptr;
    autoBuy_ = nullptr;
    tick_ = nullptr;
}

GameAction* EvolveTab::preview() const {
    return panel_ ? panel_->childAs<GameAction>(previewTag) : nullptr;
}

void EvolveTab::evolve() {
    askAndWait(msg::petEvolve, 0, pet().petId, layer().getAutoBuy() ? 1 : 0);
}

void EvolveTab::showPreview(int model) {
    if (!panel_) return;
    panel_->removeTagged(previewTag);
    panel_->add(makePetModel(model), {.at = {panel_->width() / 2, panel_->height() - 90}, .z = 2, .tag = previewTag});
}

void EvolveTab::showStars(int halfStars) {
    if (!panel_ || !stars_) return;
    const Point at = stars_->position();
    discard(stars_);
    stars_ = panel_->add(makeEvolveStartForm(halfStars), {.at = at, .tag = 10});
}

void EvolveTab::showGains(const std::array<int16_t, 4>* gains) {
    if (!panel_) return;
    const Point at = form_ ? form_->position() : Point{};
    discard(form_);
    form_ = panel_->add(makeEvolveAttributeForm(pet().aptitudes, gains), {.at = at, .tag = 11});
}

void EvolveTab::onGetPetEvolutionViewCallBack(const PetEvolutionView& view) {
    if (!shown()) return;
    if (stage_) {
        const bool known = view.stage >= 0 && view.stage <= lastStage;
        if (TexturePtr picture = known ? getTexture(stagePicture(view.stage)) : nullptr) stage_->setTexture(picture);
        stage_->setVisible(known);
    }
    if (!view.models.empty() && (!preview() || view.models.front() != pet().modelID)) showPreview(view.models.front());
    showStars(view.stars);
    showGains(&view.gains);
    if (rate_) rate_->setString(text::fill(text::petEvolveChance, view.rate));
}

void EvolveTab::evolveAnswered() {
    GameGc::disappear(msg::petEvolve);
}

void EvolveTab::onGetPetEvolutionActionCallBack(const PetEvolved& evolved) {
    evolveAnswered();
    const bool newForm = evolved.model != pet().modelID;
    if (shown() && (newForm || !preview())) showPreview(evolved.model);
    evolved.applyTo(pet());
    if (newForm) layer().showModel(evolved.model);
    // The stage, the stars, the chance and the aptitudes shown were those before the evolution, which the reply does
    // not redraw: the tab asks for its view again, as it does on opening.
    if (shown()) {
        askAndWait(msg::petEvolutionView, &GameApp::send_PetEvolution_View, pet().petId);
    }
}

}  // namespace nimbo
