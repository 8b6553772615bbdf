#include "hud/guide/GameGuideManage.h"

#include "widgets/SkButton.h"

namespace nimbo {

Rect guideBox(const Node* control) {
    const auto* button = dynamic_cast<const SkButton*>(control);
    return button ? button->worldRect() : worldBoundsOf(control);
}

void GameGuideManage::store(std::initializer_list<int> slots, Rect box) {
    for (const int slot : slots) guideRects.at(slot) = box;
}

void GameGuideManage::mark(std::initializer_list<int> slots, Rect box) {
    if (guiding) store(slots, box);
}

bool GameGuideManage::offer(GuideStep hook, int slot, Rect box) {
    if (expects(hook)) store({slot}, box);
    return reach(hook);
}

bool GameGuideManage::reach(GuideStep hook) {
    if (!expects(hook)) return false;
    if (resume_) resume_(hook);
    return true;
}

}  // namespace nimbo
