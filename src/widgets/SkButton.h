#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// Any other number is a state too, with a look of its own if it is given one: `ButtonState{2}`.
enum class ButtonState : unsigned { normal = 1, disabled = 4, pressed = 8, selected = pressed };

/// Picture names; whatever is left out the button goes without.
struct ButtonOptions {
    std::string normal;
    std::string pressed;  ///< Without one a press shows by growing.
    std::string disabled;
    std::string caption;         ///< A picture centred on each of the three.
    std::string pressedCaption;  ///< Takes the caption's place on the pressed one.
    std::string title;           ///< Text over every state.
    std::string titleFont;       ///< A bitmap font's file; empty for the game's font.
    int priority = priority::window;
    std::function<void()> onClick;
};

/// The push button. Its picture is centred on its *origin*: leave its anchor at (0, 0), place it by its centre, and
/// place what is added to it from that centre. It answers wherever its picture is drawn.
class SkButton : public Node {
public:
    static constexpr int backgroundTag = 1000001, imageTag = 1000002, titleTag = 1000003;

    explicit SkButton(int touchPriority = priority::window, std::function<void()> click = {});

    ButtonState getState() const { return state_; }
    /// Shows that state's look; a state without an image keeps the one on show. It also resets the scale.
    void setState(ButtonState state);
    void setDisable(bool disabled) { setState(disabled ? ButtonState::disabled : ButtonState::normal); }
    void setSelected(bool selected) { setState(selected ? ButtonState::selected : ButtonState::normal); }
    bool disabled() const { return state_ == ButtonState::disabled; }

    /// The button takes the node's size; setting the normal one also goes to that state. Null is ignored.
    void setImageForState(Node* image, ButtonState state);
    void setBackgroundImageForState(Node* background, ButtonState state);
    Node* imageForState(ButtonState state) const;
    Node* backgroundImageForState(ButtonState state) const;

    void setTitleForState(std::string_view title, ButtonState state);
    std::optional<std::string> titleForState(ButtonState state) const;
    /// Colours the title only if that state is on show; a state remembers the first colour it was given.
    void setTitleColorForState(Rgb color, ButtonState state);
    Rgb titleColorForState(ButtonState state) const;
    void setTitleScale(float scale);

    /// The touch area in local points: where its shown looks lie, wherever they are anchored; without one, its size
    /// about its origin.
    Rect rect() const;
    /// Where the button's picture lies on the screen.
    Rect worldRect() const;
    bool containsTouchLocation(const Touch& touch) const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    std::function<void()> onClick;
    /// A tap on the button while it is disabled: where set, the owner says why nothing happens.
    std::function<void()> onDisabledClick;
    /// Touches count only inside this world rectangle. Lists and other clipping ancestors need none.
    std::optional<Rect> viewRect;
    /// A press that comes sooner than this after the last accepted one only sounds.
    std::chrono::milliseconds intervalTime{333};
    /// Touches leave the state to the owner.
    bool isToggle = false;
    /// Holding it down clicks again and again.
    bool repeats = false;

protected:
    void left() override;

private:
    struct Look {
        Ref<Node> background;
        Ref<Node> image;
        std::optional<std::string> title;
        std::optional<Rgb> titleColor;
    };

    const Look& lookOf(ButtonState state) const;
    std::optional<Rect> faceRect() const;
    void showPart(Node& part, int tag, int z);
    class Label& titleLabel();
    void showReleased();
    void click();

    void startScheduleContinueClick();
    void stopScheduleContinueClick();
    void checkClickContinue(float elapsed);

    std::map<ButtonState, Look> looks_;
    ButtonState state_ = ButtonState::normal;
    std::optional<std::chrono::microseconds> lastPress_;
    float repeatTime_ = 0;
    bool pressed_ = false;
    bool refused_ = false;  ///< A press began while the button was disabled.
    bool repeatStarted_ = false;
};

/// `getButton({.normal = npic(1145), .pressed = npic(1146), .caption = npic(1105), .onClick = [this] { buy(); }})`.
/// Never null. It takes the size of its normal picture.
SkButton* getButton(ButtonOptions options);
/// The same with full frame names of the control panel's sheets in place of the three picture names.
SkButton* getButtonFromSpriteFrameCache(ButtonOptions options);

/// An invisible face of that size, centred on the button's origin as every face is, for a button that only takes the
/// touches on what lies under it.
Node* makeClearFace(Size size);

/// What every clickable widget does on a press, and after a click.
void playClickSound();
void announceClick();

}  // namespace nimbo
