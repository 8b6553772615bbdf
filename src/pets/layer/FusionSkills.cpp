/*
 * Shows a partner's skills in a scrolling grid beside the fusion button. The constructor builds
 * the empty grid with the button disabled; show() then replaces the cells and enables it, and may
 * be called again for another partner.
 */
#include "pets/layer/FusionSkills.h"

#include "engine/controls/ScrollView.h"
#include "pets/layer/FusionTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

constexpr Size skillView{182, 90};
// 20 taller than the view, which is the distance it can scroll.
constexpr Size skillContainer{182, 110};

}  // namespace

FusionSkills::FusionSkills(Size size, std::function<void()> fuse) {
    setSize(size);
    add(getSkScale9Tile(npic(1053), size), {.z = -1});
    skillView_ = add(make<ScrollView>(skillView, ScrollDirection::vertical), {.at = {2, 0}});
    skillView_->setTouchPriority(priority::dialog);
    auto* container = make<Node>();
    container->setSize(skillContainer);
    skillView_->setContainer(container);
    skillView_->setContentSize(skillContainer);
    // 90 - 110 gives -20, which lines the container's top up with the view's top, so the first row
    // is seen first.
    skillView_->setOffset({0, skillView.height - skillContainer.height});

    fusionButton_ = makeCaptionedButton({.normal = 1274, .pressed = 1275, .disabled = 1276},
                                        {.normal = npic(1453), .pressed = npic(1454), .disabled = npic(1452)},
                                        std::move(fuse), priority::dialog);
    // Fusion gives the partner up: until one is chosen there is nothing to send.
    fusionButton_->setDisable(true);
    add(fusionButton_, {.at = {width() - fusionButton_->width() / 2, height() / 2}, .z = 1});
}

Node& FusionSkills::skillArea() const {
    return skillView_->container();
}

void FusionSkills::show(const std::vector<PetSkillInfo>& skills) {
    // Enabled even when the list is empty, since a partner without skills can still be chosen.
    fusionButton_->setDisable(false);
    Node& container = skillArea();
    container.removeChildren();
    const Size size = container.size();
    for (int index = 0; index < static_cast<int>(skills.size()); ++index) {
        Node* cell = getPetSkillOne(&skills[index], false);
        // Three cells to a row, centred at 1/6, 3/6 and 5/6 of the width; rows are centred 1/4 and
        // 3/4 of the height down. Index 4 is column 1, row 1: x 91, and y 110 - 82.5 = 27.5.
        container.add(cell, {.at = {size.width / 6 * (2 * (index % 3) + 1),
                                    size.height - size.height / 4 * (2 * (index / 3) + 1)},
                             .anchor = anchor::center,
                             .tag = index});
    }
}

}  // namespace nimbo
