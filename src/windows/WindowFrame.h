#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class SkButton;

/// The panels that windows are made of, by picture number.
enum class Panel { inner = 1051, content = 1053, outer = 1054, sheet = 1934 };

/// The frame sizes that several windows share. Across most of the screen: the character sheet, the world map, the
/// cash shop, the team lobby.
inline constexpr Size wideFrame{480, 300};
/// Beside another window: the bag, the warehouse, the NPC shop.
inline constexpr Size columnFrame{236, 272};
/// With a column of tabs: the adventure helper, the rewards window.
inline constexpr Size tabbedFrame{420, 300};

/// Anchored at its centre.
Node* makePanel(Panel panel, Size size);
/// The cross. Like every button it is placed by its centre.
SkButton* makeCloseButton(std::function<void()> onClose, int touchPriority = priority::window);
/// The plate that sits on a window's top edge, with that picture on it.
Node* makeTitlePlate(std::string_view titlePicture);
/// A thin line across a panel; null without its picture.
Node* makeDivider(float width);

struct FrameOptions {
    Size size;
    std::string title;  ///< A picture's name; without one there is no plate.
    /// The inner panel, centred `innerBottom` points above the bottom; (0, 0) makes it 14 narrower and 24 lower than
    /// the frame.
    Size inner;
    float innerBottom = 7;
    float innerShift = 0;  ///< Right of the middle, to leave room for tabs down the left edge.
    Point offset;          ///< From the middle of the window that holds the frame.
    int priority = priority::window;
    std::function<void()> onClose;  ///< Without it there is no close button.
};

/// A window's border, with its inner panel, title plate and close button. Add the contents to it, placed from its lower
/// left corner: they are drawn over the panels and under the plate.
class WindowFrame : public Node {
public:
    explicit WindowFrame(FrameOptions options);

    Node& inner() const { return *inner_; }
    /// Null for a frame that has none.
    SkButton* closeButton() const { return closeButton_; }
    /// Without its border and button the frame only positions its contents, as when it lies inside another window.
    void setBordered(bool bordered);
    /// How far the title plate stands above the frame's top edge, in points; 0 without one.
    float plateOverhang() const;

private:
    Node* border_ = nullptr;
    Node* inner_ = nullptr;
    Node* plate_ = nullptr;
    SkButton* closeButton_ = nullptr;
};

/// Centres a new frame in `window`.
WindowFrame* addWindowFrame(Node& window, FrameOptions options);

}  // namespace nimbo
