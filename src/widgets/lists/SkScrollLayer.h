#pragma once

#include <functional>
#include <vector>

#include "engine/draw/Clipping.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/SkScrollButton.h"

namespace nimbo {

enum class SkScrollLayerType { row = 1, column = 2 };

/// Pages side by side, or one under the other, that the finger drags and that come to rest on a whole page. Anchored
/// at its lower left corner, the size of one page, which it cuts them to; page 0 is first.
class SkScrollLayer : public ClipBox {
public:
    SkScrollLayer(Size pageSize, std::vector<Node*> pages, float pagesOffset = 0, Point origin = {},
                  SkScrollLayerType type = SkScrollLayerType::row, int touchPriority = priority::window);

    void addPage(Node* page, int index = -1);
    void removePage(Node* page);
    void removePageWithNumber(int index);
    void replacePage(Node* page, int index);
    /// Null past the ends.
    Node* page(int index) const;
    Node* getCurrentLayer() const { return page(currentScreen_); }
    int getTotalScreens() const { return static_cast<int>(pages_.size()); }
    int currentScreen() const { return currentScreen_; }
    /// Puts each page in its place.
    void updatePages();

    /// The nearest page to that offset of the strip, held to the pages there are.
    int pageNumberForPosition(float offset) const;
    Point positionForPageWithNumber(int index) const;
    /// Glides there in 0.3 s.
    void moveToPage(int index);
    /// At once.
    void selectPage(int index);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// May refuse a touch.
    std::function<bool(const Touch&)> mayTouch;
    /// Once a glide has ended on another page; from then only that page shows.
    std::function<void(int page)> onPageChanged;
    float minimumTouchLengthToSlide = 10;
    float minimumTouchLengthToChangePage = 40;
    bool stealTouches = true;  ///< A slide cancels the touch for the controls on the pages.
    bool scrollEnable = true;
    bool showPagesIndicator = true;

protected:
    /// A touch ended without sliding.
    virtual void tapped(const Touch&) {}
    bool sliding() const { return sliding_; }
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float along(Point point) const { return type_ == SkScrollLayerType::row ? point.x : -point.y; }
    float pageLength() const;
    void moveToPageEnded(int index);

    Node* strip_;
    std::vector<Ref<Node>> pages_;
    float pagesOffset_;
    Point origin_;
    SkScrollLayerType type_;
    int currentScreen_ = 0;
    float startAlong_ = 0;
    bool sliding_ = false;
};

/// Items spread evenly over a grid, each centred in its cell and tagged with its index, from the top left.
class SkMultiGrid : public Node {
public:
    /// Null without a row or a column.
    static SkMultiGrid* multiGrid(Size size, int rows, int cols);

    SkMultiGrid(Size size, int rows, int cols);

    /// The first item's size is the cells' unless one is set. A null item leaves its cell empty.
    void addItems(const std::vector<Node*>& items);
    int itemCount() const { return itemCount_; }

    Size itemSize;

private:
    int rows_;
    int cols_;
    int itemCount_ = 0;
};

struct MultiGridOptions {
    Size size;
    int rows = 1;
    int cols = 1;
    int pages = 1;
    SkScrollLayerType type = SkScrollLayerType::row;
    bool defaultSelect = false;  ///< Each page comes with its first button selected.
    int priority = priority::window;
    /// The button of a slot; null leaves it empty.
    std::function<SkScrollButton*(int page, int index)> makeButton;
    std::function<void(SkScrollButton& button, int page, int index)> onSelect;
};

/// Pages of button grids, of which one button is selected.
class SkMultiGridScrollLayer : public SkScrollLayer {
public:
    explicit SkMultiGridScrollLayer(MultiGridOptions options);

    /// Null where the slot is empty.
    SkScrollButton* buttonForIndex(int page, int index) const;
    /// Builds one more page from `makeButton`.
    void AddGridPage();
    /// The current page's first button, when each page comes with one selected.
    void setPageDefaultSelected();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    bool repeatClicked = false;       ///< Choosing the selected button again reports it again.
    bool buttonPressedState = false;  ///< A button shows pressed while the finger is on it.

protected:
    void tapped(const Touch& touch) override;

private:
    SkMultiGrid* makeGrid(int page);
    SkScrollButton* buttonAt(const Touch& touch) const;
    void select(SkScrollButton& button, bool report);

    MultiGridOptions options_;
    Weak<SkScrollButton> pressed_;
};

}  // namespace nimbo
