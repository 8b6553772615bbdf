/*
 * Lists the other pets and sends the fusion request for the one chosen. Opening the tab takes a
 * fresh copy of the pets, builds a row for each and puts a new skills panel in the layer's fusion
 * area. A tap sets the choice and fills that panel, whose button sends both pet ids; the reply
 * then closes the window through the layer.
 */
#include "pets/layer/FusionTab.h"

#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "pets/PetLooks.h"
#include "pets/layer/CandidateRow.h"
#include "pets/layer/FusionSkills.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr Size listSize{110, 225};

}  // namespace

// A null skill or an open slot without a skill gives a bare frame. The closed check comes first,
// so a closed slot shows the lock whatever skill it holds.
Node* getPetSkillOne(const PetSkillInfo* skill, bool selected) {
    auto* cell = make<Node>();
    Sprite* frame = getSprite(npic(1057));
    cell->setSize(sizeOf(frame));
    cell->add(frame, {.at = cell->size().center(), .tag = 0});
    if (skill && !skill->isOpen) {
        cell->add(getSprite(propsPicture(20000)), {.at = cell->size().center(), .z = 1, .tag = 1});
    } else if (skill && skill->filled()) {
        cell->add(getSprite(propsPicture(skill->iconId)), {.at = cell->size().center(), .z = 1, .tag = 2});
    }
    Sprite* tick = getSprite(npic(5339));
    // Added even when not selected, then hidden, so that it can be found by tag 10 and shown
    // later.
    cell->add(tick, {.at = cell->size().center(), .z = 2, .tag = 10});
    showIf(tick, selected);
    return cell;
}

FusionTab::FusionTab(GamePetLayer& layer) : PetTab(layer, PetTabId::fusion) {
    onReply(msg::petFusion, &FusionTab::onGetPetFusionCallBack);
}

void FusionTab::request() {
    Node& panel = content();
    // The tab object outlives what it draws, so the choice from an earlier opening must be
    // dropped, or its id could still be sent.
    partners_.clear();
    partnerSkills_.clear();
    choicePet_ = 0;
    for (const MemberOfPet& other : layer().handbookPets()) {
        // A pet cannot be its own partner, so the one this window shows is left out.
        if (other.petId != pet().petId) partners_.push_back(other);
    }

    panel.add(makeSectionStrip(5189), {.at = {-10, panel.height() - 6}});
    list_ = panel.add(make<ScrollList>(ScrollListOptions{.size = listSize,
                                                         .priority = priority::dialog,
                                                         .indicator = false,
                                                         .onTap = [this](int row) { choose(row); },
                                                         .mark = markChosenRow}));
    placeCorner(list_, {panel.width() / 2 - listSize.width / 2, 30});
    layer().addReturnButton(panel);
    std::vector<Node*> rows;
    // Rows follow the order of partners_, because choose() uses the tapped row as an index into
    // it.
    for (const MemberOfPet& other : partners_)
        rows.push_back(makeTableViewItem(other.combatPower, other.modelID, other.level, false, false));
    list_->setRows(rows);

    Node& area = layer().fusionNode();
    // This area belongs to the layer and not to the tab's content, so the panel from an earlier
    // opening is cleared here.
    area.removeChildren();
    skills_ = area.add(make<FusionSkills>(area.size(), [this] { onFusionButtonCallBack(); }));
}

Node* FusionTab::skillArea() const {
    return skills_ ? &skills_->skillArea() : nullptr;
}

SkButton* FusionTab::fusionButton() const {
    return skills_ ? &skills_->fusionButton() : nullptr;
}

void FusionTab::choose(int row) {
    // A row outside the list is ignored and the earlier choice stands.
    if (!list_ || row < 0 || row >= static_cast<int>(partners_.size())) return;
    list_->select(row);
    const MemberOfPet& partner = partners_[row];
    choicePet_ = partner.petId;
    partnerSkills_.clear();
    for (const PetSkillInfo& skill : partner.skills) {
        // Empty slots are skipped, so the skills shown close up and their places may differ from
        // the partner's own slots.
        if (skill.filled()) partnerSkills_.push_back(skill);
    }
    if (skills_) skills_->show(partnerSkills_);
}

void FusionTab::onGetPetFusionCallBack() {
    layer().onCloseLeftBackCallback();
}

void FusionTab::onFusionButtonCallBack() {
    // Zero means no partner; the check holds even if this is reached without the button, which is
    // disabled until then.
    if (choicePet_ == 0) return;
    askAndWait(msg::petFusion, 0, pet().petId, choicePet_);
}

}  // namespace nimbo
