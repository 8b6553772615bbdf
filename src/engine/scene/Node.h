#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/input/Touch.h"
#include "engine/time/Action.h"
#include "engine/time/Scheduler.h"

namespace nimbo {

class Renderer;

inline constexpr int noTag = -1;

/// Where a child goes: `{.at = {10, 20}, .anchor = anchor::left}`. What is left out stays as the child has it.
struct Placement {
    struct OptionalPoint : std::optional<Point> {
        constexpr OptionalPoint() = default;
        constexpr OptionalPoint(Point point) : std::optional<Point>(point) {}
        template <class X, class Y>
        constexpr OptionalPoint(X x, Y y) : OptionalPoint(Point{x, y}) {}
    };

    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<float> scale;
};

/// What becomes of the timers and actions of a removed subtree.
enum class Removal { stopActivity, keepActivity };

/// A member of the scene graph. It owns its children, which are placed from its lower left corner and drawn by z, ties
/// in order of adding, negative z behind it. Visibility and transforms pass to children; colour and opacity do not.
class Node : public Object, public TouchHandler {
public:
    Node();
    ~Node() override;

    /// Adopts `child`, taking it from any other parent, and returns it. Null is passed through, so that a missing
    /// picture costs no test. Under a parent on stage the child enters at once.
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        if (child) adopt(*child, placement);
        return child;
    }
    /// A removed node leaves the stage at once and lives until the end of the frame. Null and strangers are ignored.
    virtual void remove(Node* child, Removal removal = Removal::stopActivity);
    void removeTagged(int tag) { remove(child(tag)); }
    virtual void removeChildren();
    void detach(Removal removal = Removal::stopActivity);

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before adding or removing in a loop.
    const std::vector<Ref<Node>>& children() const;
    /// The first with that tag, or null.
    virtual Node* child(int tag) const;
    template <class T>
    T* childAs(int tag) const {
        return dynamic_cast<T*>(child(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Puts the node last among its new equals; it stays on stage.
    void setZ(int z);

    /// Where the anchor lies in the parent.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size);
    /// A fraction of the size; scaling and rotation keep it still.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    /// When set, as it is for layers, the position is that of the lower left corner, whatever the anchor.
    void setPlacedByCorner(bool byCorner);
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    /// Clockwise degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool shown() const;
    Rgb color() const { return color_; }
    virtual void setColor(Rgb color) { color_ = color; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    /// Local points count from the lower left corner.
    Point toWorld(Point local) const;
    Point toLocal(Point world) const;
    /// The upright box around the node, in its parent's points and in the world's.
    Rect bounds() const;
    Rect worldBounds() const;
    /// The world rectangle to which this node cuts its children, if it does.
    virtual std::optional<Rect> clipArea() const { return std::nullopt; }
    /// Whether an ancestor cuts that world point away, as a list does to a row scrolled out of view.
    bool clippedAt(Point world) const;

    bool onStage() const { return onStage_; }
    /// Calls `subscribe` each time the node enters the stage (at once when it is there) and cancels the result when
    /// it leaves. This is how a node listens to anything.
    void whileOnStage(std::function<Subscription()> subscribe);
    /// The same for a listener that may go before the node: once the result ends, `subscribe` is no longer called and
    /// what it returned is cancelled, so that nothing of the listener stays on the node.
    Subscription whileOnStageUntilCancelled(std::function<Subscription()> subscribe);
    /// How many listen through `whileOnStage` and its like.
    size_t stageListenerCount() const;
    template <class... Args, class Listener>
    void listen(Signal<Args...>& signal, Listener listener) {
        whileOnStage([&signal, listener = std::move(listener)] { return signal.connect(listener); });
    }

    /// The `touch...` functions are called while the node is on stage. A node registers before its children; a changed
    /// rule registers it anew.
    void listenForTouches(TouchRule rule);
    void ignoreTouches();
    bool listensForTouches() const;
    /// Among equal priorities, the touches go first to the child drawn in front, and only within one child by the
    /// order of registration: for a stack of panels that may come in any order and are drawn by their z.
    void askChildrenInDrawingOrder() { asksChildrenInDrawingOrder_ = true; }
    TouchRank touchRank() const override;
    /// The rule last given.
    TouchRule touchRule() const;

    /// Timers and actions wait while the node is off stage, and end with it. See `Scheduler` for the rules.
    void startTimer(std::string_view name, Timing timing, Tick tick);
    void every(std::string_view name, float seconds, std::function<void()> tick);
    void everyFrame(std::string_view name, Tick tick) { startTimer(name, {}, std::move(tick)); }
    /// Once. Give it a name to be able to stop it.
    void after(float seconds, std::function<void()> call, std::string_view name = {});
    void stopTimer(std::string_view name);
    void stopTimers();
    bool hasTimer(std::string_view name) const;

    void run(Action action, int tag = noTag);
    void stopAction(int tag);
    void stopActions();
    bool runsAction(int tag) const;
    size_t actionCount() const;

    /// Draws the subtree when visible. `parentToWorld` maps the parent's points.
    void render(Renderer& renderer, const Transform& parentToWorld);

    /// Nodes alive in the process.
    static size_t liveCount();

protected:
    virtual void adopt(Node& child, const Placement& placement);
    /// After the node's own registrations and before its children enter.
    virtual void entered() {}
    /// After its children have left and its registrations are cancelled.
    virtual void left() {}
    virtual void resized() {}

    /// The node's own picture, in local points.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    /// Children behind, `draw`, children in front. Override it to wrap them in a clip or a mask.
    virtual void drawSubtree(Renderer& renderer, const Transform& toWorld);

private:
    friend class Stage;
    /// Timers, actions, touches and subscriptions; most nodes have none and carry only the pointer.
    struct Activity;

    void enterStage();
    void leaveStage();
    void stopActivity();
    Activity& activity();
    void drawWithChildren(Renderer& renderer, const Transform& toWorld);

    // Drawing reads the node's first two cache lines, and the kinds of node that draw keep what they draw from
    // beside what it reads here: a crowded scene draws thousands of nodes a frame, and the caches hold few of them.
    // Drawing writes none of it, and the transform is worked out as it is drawn, which costs less than fetching it.
    Node* parent_ = nullptr;
    std::unique_ptr<Activity> activity_;
    /// Made when the first child comes, and kept: most nodes that draw never have one.
    std::unique_ptr<std::vector<Ref<Node>>> children_;
    Point position_;
    Size size_;
    Point anchor_;
    Point scale_{1, 1};
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = noTag;
    Rgb color_ = color::white;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    /// Neither scaled nor turned, as most nodes are: its transform only moves.
    bool onlyMoved_ = true;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    mutable bool orderStale_ = false;
    bool asksChildrenInDrawingOrder_ = false;
};

/// These accept null: a missing picture measures 0 and goes nowhere.
Size sizeOf(const Node* node);
Point positionOf(const Node* node);
Rect boundsOf(const Node* node);
Rect worldBoundsOf(const Node* node);
void place(Node* node, const Placement& placement);
void showIf(Node* node, bool visible);

/// Takes the node that a member points at out of its parent and clears the member.
template <class Pointer>
void discard(Pointer& node) {
    if (node) node->detach();
    node = nullptr;
}

}  // namespace nimbo
