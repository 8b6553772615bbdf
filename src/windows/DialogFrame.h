#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class SkButton;
class Sprite;

struct DialogOptions {
    int background = 1049;  ///< The picture, which gives the dialog its size.
    int title = 0;          ///< A picture in its top left corner; 0 for none.
    int priority = priority::dialog;
    std::function<void()> onClose;  ///< Without it there is no cross.
    /// A touch that none of its controls takes; without it such a touch only goes no further.
    std::function<void()> onStrayTap;
    std::optional<Point> middle;  ///< On the screen; by default the middle of the screen.
};

/// A dialog's panel: its picture, a title in the top left corner and a cross in the top right one, kept in the middle
/// of the screen wherever the window that holds it stands. It is modal: what its controls leave of a touch reaches
/// nothing beneath. Add the contents to it, placed from its lower left corner.
class DialogFrame : public Node {
public:
    explicit DialogFrame(DialogOptions options);

    /// Null without its picture.
    Sprite* background() const { return background_; }
    /// Null for a dialog that has none.
    SkButton* closeButton() const { return closeButton_; }
    Sprite* title() const { return title_; }

    bool touchBegan(const Touch&) override { return onStage(); }
    void touchEnded(const Touch&) override;

protected:
    void entered() override;

private:
    DialogOptions options_;
    Sprite* background_ = nullptr;
    Sprite* title_ = nullptr;
    SkButton* closeButton_ = nullptr;
};

}  // namespace nimbo
