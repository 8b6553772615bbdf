#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

class PagedGrid;

/// The VIP window's top-up page: the offers, four to a page, on one panel. Placed at the frame's corner.
class VipRechargePage : public Node {
public:
    /// `onTap` hears the offer tapped, by its index.
    VipRechargePage(Size frame, std::vector<Node*> offers, Size cell, int priority, std::function<void(int)> onTap);

    PagedGrid& offers() const { return *offers_; }

private:
    PagedGrid* offers_ = nullptr;
};

}  // namespace nimbo
