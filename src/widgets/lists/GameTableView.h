#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

struct TableOptions {
    Rect frame;  ///< Without a size it covers the window.
    int priority = priority::window;
    bool swallows = false;  ///< A list that swallows keeps a scroll view of the same priority from scrolling.
    std::function<void(int previous, int current)> notifyForIndex;
};

/// Turns touches on its children into taps on rows, each known by its tag. It neither places nor scrolls them;
/// `ScrollList` does both. Anchored at its lower left corner.
class GameTableView : public Node {
public:
    static constexpr int noRow = -1;

    explicit GameTableView(TableOptions options = {});

    /// The tag of the first row under the finger. Children without a tag are decoration.
    int rowForTouch(const Touch& touch, bool includeHidden = false) const;
    bool isTouchInside(const Touch& touch) const;
    bool isOnTouch() const { return isOnTouch_; }
    bool slipping() const { return slipping_; }
    /// A dropped row is sliding home; no touch is taken meanwhile.
    bool running() const { return running_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// A tap on a row, the current one included, and a tap on none.
    std::function<void(int previous, int current)> notifyForIndex;
    std::function<void()> notifyUnForIndex;
    /// While `shifty`: a row is pressed, dragged, dropped on another (the two then swap), or let go without a swap.
    std::function<void(int index)> shiftDidPress;
    std::function<void(int index)> shiftDidScroll;
    std::function<void(int from, int to)> shiftForIndex;
    std::function<void(int index)> shiftDidEnd;

    int currentIndex = noRow;
    int previousIndex = noRow;
    /// Touches count only inside this world rectangle. Under a scroll view or other clipping ancestor it needs none.
    std::optional<Rect> viewRect;
    bool isEnabled = true;
    bool correctTouch = true;  ///< A finger that slides is not tapping.
    bool shifty = false;       ///< Rows are dragged onto each other rather than selected.

protected:
    void left() override;

private:
    bool isBeingScrolled() const;
    void tapRow(int row);
    void dropOn(int target);
    void sendRowHome();
    void onReleaseLayerCallback();

    Weak<Node> dragged_;
    Point initialPosition_;
    bool isOnTouch_ = false;
    bool slipping_ = false;
    bool running_ = false;
};

}  // namespace nimbo
