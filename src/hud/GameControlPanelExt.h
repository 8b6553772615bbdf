#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

class ScrollIndicator;
class ScrollView;

/// The More panel: the feature icons that the upper icon panel has no room for, five to a row. While it is open
/// nothing below it takes a touch.
class GameControlPanelExt : public Layer {
public:
    /// The features of the upper panel, in its order; the panel lists those after `firstIndex` that are open.
    static constexpr int upperListSize = 23;

    explicit GameControlPanelExt(int lastUpperIndex);

    bool touchBegan(const Touch&) override { return true; }

    ScrollView& grid() const { return *view_; }
    /// The icon of that feature, or null.
    Node* icon(int id) const;
    float iconPages() const { return iconPages_; }
    ScrollIndicator& indicator() const { return *indicator_; }

private:
    ScrollView* view_ = nullptr;
    Node* grid_ = nullptr;
    ScrollIndicator* indicator_ = nullptr;
    float iconPages_ = 1;
};

/// The upper panel's features, by index.
int upperFeature(int index);

}  // namespace nimbo
