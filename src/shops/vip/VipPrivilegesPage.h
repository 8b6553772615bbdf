#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

class PagedGrid;

/// The VIP window's privileges page: the card of the level reached on the left, and every level's card on the right,
/// one to a page. Placed at the frame's corner.
class VipPrivilegesPage : public Node {
public:
    /// `cards` holds one card a level, from 0; `shownCard` is the page turned to.
    VipPrivilegesPage(Size frame, Size side, Node* current, std::vector<Node*> cards, int shownCard, int priority);

    Node& current() const { return *current_; }
    PagedGrid& cards() const { return *cards_; }

private:
    Node* current_ = nullptr;
    PagedGrid* cards_ = nullptr;
};

}  // namespace nimbo
