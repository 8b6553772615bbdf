#pragma once

#include <functional>
#include <vector>

#include "widgets/TouchPriority.h"
#include "windows/GoodsCell.h"

namespace nimbo {

class GameTableView;
class ScrollView;
class SkButton;
struct CommonGoodsInfo;

/// A button whose looks are captions on backgrounds, by picture number; a look left at 0 is not given.
struct FaceLook {
    int normal = 0, normalCaption = 0;
    int pressed = 0, pressedCaption = 0;
    int disabled = 0, disabledCaption = 0;
};

SkButton* makeFaceButton(const FaceLook& look, std::function<void()> onClick, int priority = priority::window);
/// Puts another caption on the disabled look.
void setDisabledFace(SkButton& button, int background, int caption);

/// A reward's cell; without goods only its slot. A signed cell is greyed and stamped.
GoodsCell* makeGoodsForm(const CommonGoodsInfo* goods, bool selected = false, bool signedIn = false);
/// Greys and stamps a cell once, or shows the stamp again.
void stampSigned(GoodsCell& cell);
bool isStamped(const Node& cell);

struct CellGridOptions {
    float width = 300;
    float viewHeight = 110;  ///< Rows past it scroll.
    int columns = 5;
    int priority = priority::window;
    std::function<void(int previous, int current)> onTap;
};

/// Goods cells in rows, the first row at the top, spread evenly across the width; a cell's tag is its index. Anchored
/// at its lower left corner. A cell scrolled out of view takes no tap.
class CellGrid : public Node {
public:
    explicit CellGrid(CellGridOptions options);

    /// Replaces the cells and shows the top row.
    void setCells(const std::vector<Node*>& cells);
    /// Null past the ends.
    Node* cell(int index) const;
    int cellCount() const { return static_cast<int>(cells_.size()); }
    GameTableView& table() const { return *table_; }
    ScrollView& view() const { return *view_; }

private:
    CellGridOptions options_;
    ScrollView* view_ = nullptr;
    GameTableView* table_ = nullptr;
    std::vector<Ref<Node>> cells_;
};

}  // namespace nimbo
