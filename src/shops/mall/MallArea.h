#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace nimbo {

class PagedGrid;
class TabBar;

/// The mall's goods area, built anew for each shop: the pages of cards with their indicator, under the tabs of the
/// tabbed shop or the banner of a single one, and the time left of a shop that sells for a time only. Its parts go
/// with it.
class MallArea : public Node {
public:
    static constexpr Size cardSize{150, 104};

    /// Either `tabs` or `banner`, or neither, heads the cards.
    MallArea(Size size, TabBar* tabs, Node* banner, std::function<void(int)> onPageChanged);

    /// Null in a single shop.
    TabBar* tabs() const { return tabs_; }
    /// Null in the tabbed shop.
    Node* banner() const { return banner_; }
    /// Null while the shop sells for good.
    Node* timeLine() const { return timeLine_; }
    PagedGrid& grid() const { return *grid_; }

    void showTimeLine(bool limited);

private:
    TabBar* tabs_ = nullptr;
    Node* banner_ = nullptr;
    Node* timeLine_ = nullptr;
    PagedGrid* grid_ = nullptr;
};

}  // namespace nimbo
