#pragma once

#include "engine/text/TextLabel.h"

namespace nimbo {

/// A signed change of a value, "+ 5" in green or "- 7" in red, that pops up as it is shown. 40 x 14, anchored at the
/// middle of its left side.
class SkLabelWithAction : public Node {
public:
    SkLabelWithAction();

    /// 0 clears the text and plays nothing.
    void setNumAndPlayAction(int change);
    const TextLabel& label() const { return *label_; }

private:
    TextLabel* label_;
};

}  // namespace nimbo
