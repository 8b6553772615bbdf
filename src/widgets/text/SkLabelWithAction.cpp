#include "widgets/text/SkLabelWithAction.h"

#include <fmt/format.h>

namespace nimbo {

SkLabelWithAction::SkLabelWithAction() {
    setSize({40, 14});
    setAnchor({0, 0.5f});
    label_ = add(make<TextLabel>("", TextStyle{.size = 16}), {.at = size().center()});
}

void SkLabelWithAction::setNumAndPlayAction(int change) {
    label_->stopActions();
    if (change > 0) {
        label_->setText(fmt::format("+ {}", change));
        label_->setColor(color::green);
    } else if (change < 0) {
        label_->setText(fmt::format("- {}", -static_cast<int64_t>(change)));
        label_->setColor(color::red);
    } else {
        label_->setText("");
    }
    label_->setScale(0.7f);
    if (change != 0) label_->run(act::sequence({act::scaleTo(0.12f, 1.2f), act::scaleTo(0.06f, 1)}));
}

}  // namespace nimbo
