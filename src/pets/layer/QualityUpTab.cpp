#include "pets/layer/QualityUpTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "pets/PetLooks.h"
#include "pets/layer/CandidateRow.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/PerfectionStars.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr Size listSize{110, 225};
constexpr float boxScale = 1.5f;
constexpr float boxesTop = 36;
constexpr int actorTag = 1;

/// A goods frame half as large again, for a pet's model.
Node* makePetBox() {
    auto* box = make<Node>();
    Sprite* frame = getSprite(npic(1057));
    box->setSize(sizeOf(frame) * boxScale);
    if (frame) frame->setScale(boxScale);
    box->add(frame, {.at = box->size().center()});
    return box;
}

void showModelIn(Node* box, int model) {
    if (!box) return;
    box->removeTagged(actorTag);
    box->add(makePetModel(model), {.at = {box->width() / 2, 10}, .z = 1, .tag = actorTag});
}

SkLabelExtHTML* makePriceLabel(int32_t price) {
    return make<SkLabelExtHTML>(text::fill(text::autoBuySecondPet, price),
                                RichTextStyle{.size = 10, .color = color::black});
}

}  // namespace

QualityUpTab::QualityUpTab(GamePetLayer& layer) : PetTab(layer, PetTabId::qualityUp) {
    onReply(msg::petQualityData, &QualityUpTab::onGetPetQualityDataCallBack);
    // The reply says only that it is done, and the partner has gone whatever the outcome: the partners are asked for
    // again, and the pet list, whose record of the pet carries its new quality.
    onReply(msg::petQualityUp, &QualityUpTab::askAgain);
}

void QualityUpTab::askAgain() {
    GameApp::send_PetView();
    askAndWait(msg::petQualityData, &GameApp::send_Pet_QualityData, pet().petId);
}

void QualityUpTab::request() {
    Node& panel = content();
    askAndWait(msg::petQualityData, &GameApp::send_Pet_QualityData, pet().petId);
    panel.add(makeSectionStrip(5189), {.at = {-10, panel.height() - 6}});
    list_ = panel.add(make<ScrollList>(ScrollListOptions{.size = listSize,
                                                         .priority = priority::dialog,
                                                         .indicator = false,
                                                         .onTap = [this](int row) { choose(row); },
                                                         .mark = markChosenRow}),
                      {.tag = 9});
    placeCorner(list_, {panel.width() / 2 - listSize.width / 2, 30});
    layer().addReturnButton(panel);
    reloadQualityUpPanel();
    makePetQualityUpMainLayer();
}

void QualityUpTab::forget() {
    // The right panel may be rebuilt for the frame: what the tab drew there is gone then.
    list_ = nullptr;
    partnerBox_ = nullptr;
    perfection_ = nullptr;
    price_ = nullptr;
    rule_ = nullptr;
    button_ = nullptr;
    autoBuy_ = nullptr;
    tick_ = nullptr;
}

void QualityUpTab::makePetQualityUpMainLayer() {
    Node& right = layer().rightPanel();
    right.removeChildren();
    layer().frameTaken();
    const Size size = right.size();

    right.add(makePanel(Panel::outer, size), {.at = size.center(), .z = -2, .tag = 0});
    const Size inner{size.width - 12, size.height - 22};
    right.add(makePanel(Panel::inner, inner), {.at = Point{6, 6} + inner.center(), .z = -1});
    const Size half{inner.width - 6, (inner.height - 10) / 2};
    right.add(getSkScale9Tile(npic(1053), half), {.at = {9, 9}, .z = -1});
    right.add(getSkScale9Tile(npic(1053), half), {.at = {9, size.height - 20 - half.height}, .z = -1});
    layer().addCloseButton(right);

    Node* own = right.add(makePetBox(), {.tag = 2});
    own->setPosition({30, size.height - boxesTop - own->height()});
    showModelIn(own, pet().modelID);
    partnerBox_ = right.add(makePetBox(), {.at = {160, own->position().y}, .tag = 3});

    price_ = makePriceLabel(0);
    const TickBox toggle = makeTickBox(5076, price_, layer().getAutoBuy(), [this] { layer().toggleAutoBuy(tick_); });
    autoBuy_ = toggle.button;
    tick_ = toggle.tick;
    right.add(autoBuy_,
              {.at = {80 + autoBuy_->width() / 2, own->position().y - 4 - autoBuy_->height() / 2}, .z = 1, .tag = 4});

    perfection_ = right.add(make<PerfectionStars>(0), {.tag = 5});
    perfection_->setPosition({size.width / 2, autoBuy_->position().y - 30});

    rule_ =
        right.add(make<SkLabelExtHTML>(text::fill(text::petQualityRules, 0),
                                       RichTextStyle{.size = 12, .color = color::black, .wrap = {size.width - 26, 0}}),
                  {.tag = 6});
    rule_->setPosition({13, perfection_->position().y - perfection_->height() / 2 - 4 - rule_->height()});

    button_ = makeCaptionedButton(
        ButtonLook::refuse, {.normal = npic(5493)}, [this] { raiseQuality(); }, priority::dialog);
    right.add(button_, {.at = {size.width / 2, 27}, .z = 1, .tag = 7});
}

void QualityUpTab::reloadQualityUpPanel() {
    if (!list_) return;
    std::vector<Node*> rows;
    for (size_t index = 0; index < qualityList_.size(); ++index) {
        const Pet_QualityData& candidate = qualityList_[index];
        rows.push_back(makeTableViewItem(candidate.combatPower, candidate.modelID, candidate.level, index > 0, false));
    }
    list_->setRows(rows);
    choicePet_ = 0;
}

void QualityUpTab::reloadQualityUpLayer(std::optional<int> model, std::optional<int> perfection,
                                        std::optional<int32_t> price, std::optional<int> rate) {
    if (model) showModelIn(partnerBox_, *model);
    if (perfection && perfection_) perfection_->setPerfection(*perfection);
    if (price && price_) price_->setString(text::fill(text::autoBuySecondPet, *price));
    if (rate && rule_) rule_->setString(text::fill(text::petQualityRules, *rate));
}

void QualityUpTab::onGetPetQualityDataCallBack(const PetQualityView& view) {
    choicePet_ = 0;
    qualityList_ = view.candidates;
    if (!shown()) return;
    // No partner is chosen in a new list: the box shows none, rather than one that may have been given up.
    if (partnerBox_) partnerBox_->removeTagged(actorTag);
    reloadQualityUpLayer(std::nullopt, view.perfection, view.price, view.rate);
    reloadQualityUpPanel();
}

void QualityUpTab::choose(int row) {
    if (!shown() || !list_ || row < 0 || row >= static_cast<int>(qualityList_.size())) return;
    const Pet_QualityData& candidate = qualityList_[row];
    choicePet_ = candidate.petId;
    reloadQualityUpLayer(candidate.modelID, std::nullopt, std::nullopt, std::nullopt);
    list_->select(row);
}

void QualityUpTab::raiseQuality() {
    if (choicePet_ == 0 && !layer().getAutoBuy()) return;
    askAndWait(msg::petQualityUp, pet().petId, choicePet_, layer().getAutoBuy() ? 1 : 0);
}

}  // namespace nimbo
