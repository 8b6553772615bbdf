/*
 * Keeps the tree and its stage state in step, works out transforms from position, anchor, scale
 * and rotation, and draws from back to front. Entering and leaving the stage run hooks that may
 * change the tree, so parents and stage flags are looked at again after them. Changes of z only
 * mark the child order stale, and `children` sorts it when next asked. Transforms are worked out
 * on each call and not stored.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/NodeActivity.h"

namespace nimbo {
namespace {

size_t nodesAlive = 0;

/// What a childless node lists.
const std::vector<Ref<Node>> noChildren;

/// From the back: what goes is usually what came last.
auto findChild(std::vector<Ref<Node>>& children, const Node* child) {
    // The child must be in the list: a miss would give a position before the first.
    return std::prev(std::find(children.rbegin(), children.rend(), child).base());
}

}  // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    leaveStage();
    if (children_) {
        // Children held elsewhere may outlive this node and must not point back to it.
        for (const auto& child : *children_) child->parent_ = nullptr;
    }
    --nodesAlive;
}

size_t Node::liveCount() {
    return nodesAlive;
}

void Node::adopt(Node& child, const Placement& placement) {
    // Changing parents is not an ending, so timers and actions are kept.
    child.detach(Removal::keepActivity);
    if (child.parent_) return;  // Leaving has found it another place.
    // Placed while it has no parent, so `setZ` merely stores the value and leaves the old and new
    // siblings alone.
    place(&child, placement);
    if (!children_) children_ = std::make_unique<std::vector<Ref<Node>>>();
    // Looking at the last child is enough: the list is either sorted or already marked stale.
    // After a last z of 5, a 3 makes it stale and another 5 does not.
    if (!children_->empty() && children_->back()->z_ > child.z_) orderStale_ = true;
    children_->emplace_back(&child);
    child.parent_ = this;
    // Comes last, as the hooks it runs should find the child in its place.
    if (onStage_) child.enterStage();
}

void Node::remove(Node* child, Removal removal) {
    if (!child || child->parent_ != this) return;
    child->leaveStage();
    if (child->parent_ != this || child->onStage_) return;  // Leaving has found it a new place.
    if (removal == Removal::stopActivity) child->stopActivity();
    child->parent_ = nullptr;
    // This gives up the parent's `Ref`, so the child is not touched after it.
    children_->erase(findChild(*children_, child));
}

void Node::removeChildren() {
    if (!children_) return;
    const auto leaving = *children_;
    // Backwards, so that `findChild` meets each one at once. The qualified call goes past any
    // override of `remove`.
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) Node::remove(*child);
}

void Node::detach(Removal removal) {
    if (parent_) parent_->remove(this, removal);
}

const std::vector<Ref<Node>>& Node::children() const {
    if (!children_) return noChildren;
    // Written only when stale, as drawing asks every parent each frame.
    if (orderStale_) {
        orderStale_ = false;
        std::ranges::stable_sort(*children_, {}, [](const Ref<Node>& child) { return child->z_; });
    }
    return *children_;
}

Node* Node::child(int tag) const {
    // Untagged nodes carry `noTag`, so a search for it would find the first of them.
    if (tag == noTag) return nullptr;
    for (const auto& child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    auto& siblings = *parent_->children_;
    const auto self = findChild(siblings, this);
    // Moved to the end, where the stable sort leaves it last among its equals: from A0, B0, C1,
    // setting A to 1 gives B0, C1, A1. This holds for an unchanged z too.
    std::rotate(self, std::next(self), siblings.end());
    parent_->orderStale_ = true;
}

// Any hook may add, remove or move nodes, this one included: both walks go over a copy and look again at each step.
void Node::enterStage() {
    if (onStage_) return;
    onStage_ = true;
    if (activity_) activity_->resume();
    // Resuming may already have taken the node off stage again.
    if (onStage_) entered();
    for (const auto& child : std::vector(children())) {
        if (onStage_ && child->parent_ == this) child->enterStage();
    }
}

void Node::leaveStage() {
    if (!onStage_) return;
    onStage_ = false;
    for (const auto& child : std::vector(children())) {
        if (!onStage_ && child->parent_ == this) child->leaveStage();
    }
    // When a hook has put the node back on stage, its activity runs again and must not be
    // suspended here.
    if (onStage_) return;
    if (activity_) activity_->suspend();
    left();
}

void Node::setSize(Size size) {
    if (size_ == size) return;
    size_ = size;
    resized();
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    // Every setter of scale or rotation must renew this, as drawing skips both while it is true.
    // The test is exact: 360 degrees counts as turned.
    onlyMoved_ = rotation_ == 0 && scale_ == Point{1, 1};
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    onlyMoved_ = rotation_ == 0 && scale_ == Point{1, 1};
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

Transform Node::toParentTransform() const {
    if (onlyMoved_) {
        const Point corner = placedByCorner_ ? position_ : position_ - size_.at(anchor_);
        return {.tx = corner.x, .ty = corner.y};
    }
    Transform t{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
        const float sine = std::sin(radians), cosine = std::cos(radians);
        t = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
    }
    const Point pivot = size_.at(anchor_);
    // Shifts the picture so that the anchor keeps still. Take a size of 100 by 50, a centre anchor
    // and scale 2: the pivot (50, 25) goes to (100, 50). Placed at (200, 100), the corner lands at
    // (100, 50) and the anchor at (200, 100); placed by corner, they land at (150, 75) and (250,
    // 125), where the anchor would be unscaled.
    const Point shift = (placedByCorner_ ? pivot : Point{}) - t.apply(pivot);
    t.tx = position_.x + shift.x;
    t.ty = position_.y + shift.y;
    return t;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Point Node::toWorld(Point local) const {
    return toWorldTransform().apply(local);
}

Point Node::toLocal(Point world) const {
    return toWorldTransform().inverse().apply(world);
}

Rect Node::bounds() const {
    return toParentTransform().apply(Rect{{}, size_});
}

Rect Node::worldBounds() const {
    return toWorldTransform().apply(Rect{{}, size_});
}

TouchRank Node::touchRank() const {
    // Climbs to the nearest ancestor that asks in drawing order; `node` is then its direct child
    // on the way. All handlers below that child share its index as their rank, so the third
    // child's, with 2, are asked before the first's, with 0.
    for (const Node* node = this; node->parent_; node = node->parent_) {
        const Node& stack = *node->parent_;
        if (!stack.asksChildrenInDrawingOrder_) continue;
        const auto& parts = stack.children();
        const auto rank = std::ranges::find(parts, node, [](const Ref<Node>& part) { return part.get(); });
        return {.group = &stack, .rank = static_cast<int>(rank - parts.begin())};
    }
    return {};
}

bool Node::clippedAt(Point world) const {
    // Starts at the parent, as a node's own clip area cuts only its children.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (const auto area = ancestor->clipArea(); area && !area->contains(world)) return true;
    }
    return false;
}

void Node::render(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    if (!onlyMoved_) return drawSubtree(renderer, parentToWorld * toParentTransform());
    // Most nodes are neither scaled nor turned: the same sums as the product, without those that add nothing.
    const Point corner = placedByCorner_ ? position_ : position_ - size_.at(anchor_);
    Transform toWorld = parentToWorld;
    toWorld.tx = parentToWorld.a * corner.x + parentToWorld.c * corner.y + parentToWorld.tx;
    toWorld.ty = parentToWorld.b * corner.x + parentToWorld.d * corner.y + parentToWorld.ty;
    drawSubtree(renderer, toWorld);
}

void Node::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    // Most nodes that draw have no children, and a crowded scene draws thousands of them.
    if (!children_ || children_->empty()) return draw(renderer, toWorld);
    drawWithChildren(renderer, toWorld);
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    // Not a copy, unlike in the stage walks: nothing drawn here may add, remove or reorder this
    // node's children.
    const auto& ordered = children();
    size_t next = 0;
    for (; next < ordered.size() && ordered[next]->z_ < 0; ++next) ordered[next]->render(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < ordered.size(); ++next) ordered[next]->render(renderer, toWorld);
}

Size sizeOf(const Node* node) {
    return node ? node->size() : Size{};
}

Point positionOf(const Node* node) {
    return node ? node->position() : Point{};
}

Rect boundsOf(const Node* node) {
    return node ? node->bounds() : Rect{};
}

Rect worldBoundsOf(const Node* node) {
    return node ? node->worldBounds() : Rect{};
}

void place(Node* node, const Placement& placement) {
    if (!node) return;
    if (placement.at) node->setPosition(*placement.at);
    if (placement.anchor) node->setAnchor(*placement.anchor);
    // Left out, it spares the node the move behind its equals that `setZ` makes even for the same
    // value.
    if (placement.z) node->setZ(*placement.z);
    if (placement.tag) node->setTag(*placement.tag);
    if (placement.scale) node->setScale(*placement.scale);
}

void showIf(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace nimbo
