#include "equipment/common/WorkCell.h"

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/GoodsCell.h"

namespace nimbo {
namespace {

enum Child { formTag, buttonTag, hintTag };

}  // namespace

WorkCell::WorkCell(int touchPriority, std::function<void()> onTap, std::string_view hint) {
    setSize({GoodsCell::side, GoodsCell::side});
    button_ =
        add(make<SkButton>(touchPriority, std::move(onTap)), {.at = size().center(), .z = buttonTag, .tag = buttonTag});
    // Without pictures of its own the button takes the size of an empty node, centred on the button as the cell's
    // form is, so that the whole cell answers a tap.
    auto* area = make<Node>();
    area->setSize(size());
    area->setAnchor(anchor::center);
    button_->setImageForState(area, ButtonState::normal);
    if (!hint.empty()) hint_ = add(getSprite(hint), {.at = size().center(), .z = hintTag, .tag = hintTag});
    clear();
}

void WorkCell::show(GoodsCell* form, bool enabled) {
    removeTagged(formTag);
    form_ = add(form, {.z = formTag, .tag = formTag});
    showIf(hint_, !enabled);
    button_->setDisable(!enabled);
}

void WorkCell::clear() {
    show(make<GoodsCell>(), false);
}

bool WorkCell::enabled() const {
    return !button_->disabled();
}

}  // namespace nimbo
