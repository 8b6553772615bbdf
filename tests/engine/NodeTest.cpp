/*
 * Checks how the node tree owns its nodes, tells them of entering and leaving, orders and places
 * them, and hides them. Cases build a small tree under the running scene, change it, and read the
 * result from positions, pixels or a log. Actors write to one string held by the fixture, and
 * takeLog empties it, so a check sees what happened since the last one. Freeing nodes and
 * switching scenes wait for a frame, which is why step() stands between such an act and its check.
 */
#include "engine/text/TextLabel.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// Logs before it runs its hook, so whatever the hook causes stands after the node's own mark. The
// log is held by reference and must outlive the actor.
class Actor : public Scene {
public:
    Actor(std::string name, std::string& log) : name_(std::move(name)), log_(log) {}

    std::function<void()> onEnter, onLeave;

protected:
    void entered() override {
        log_ += "+" + name_;
        if (onEnter) onEnter();
    }
    void left() override {
        log_ += "-" + name_;
        if (onLeave) onLeave();
    }

private:
    std::string name_;
    std::string& log_;
};

class NodeTest : public EngineTest {
protected:
    Actor* actor(std::string name) { return make<Actor>(std::move(name), log_); }
    std::string takeLog() { return std::exchange(log_, {}); }

private:
    std::string log_;
};

TEST_F(NodeTest, RemovedAndUnadoptedNodesLiveUntilTheFrameEnds) {
    const Weak<Node> stray = make<Node>();
    const Weak<Node> window = scene().add(make<Node>());
    const Weak<Node> button = window->add(make<Node>());
    const Ref<Node> kept = window->add(make<Node>());
    bool survived = false;
    // The timer belongs to button, inside the subtree it detaches, so both nodes must outlive the
    // callback. Until the frame ends button still hangs under window.
    button->after(0, [&] {
        window->detach();
        survived = window && button && button->parent() == window;
    });
    step();
    EXPECT_TRUE(survived);
    EXPECT_FALSE(stray || window || button);
    // The Ref keeps this node alive after window is gone, and its parent pointer must not dangle.
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(NodeTest, CopiedAndMovedWeakPointersTurnNullWithTheirObject) {
    Node* node = make<Node>();
    Weak<Node> watcher = node;
    const std::vector copies{watcher, watcher};
    // Watches another node first, so the assignment has to drop one watch and take up the other.
    Weak<Node> assigned = make<Node>();
    assigned = watcher;
    const Weak<Node> moved = std::move(watcher);
    { const Weak<Node> gone = node; }
    EXPECT_EQ(watcher.get(), nullptr);  // NOLINT(bugprone-use-after-move): a moved pointer watches nothing.
    EXPECT_TRUE(copies[0] == node && copies[1] == node && assigned == node && moved == node);
    step();
    EXPECT_FALSE(copies[0] || copies[1] || assigned || moved);
}

TEST_F(NodeTest, EnteringAndLeavingAreImmediate) {
    auto* parent = actor("p");
    // add returns the child, so b hangs under a and the three form one chain. Entering runs down
    // it and leaving runs back up.
    parent->add(actor("a"))->add(actor("b"));
    EXPECT_EQ(takeLog(), "");
    scene().add(parent);
    EXPECT_EQ(takeLog(), "+p+a+b");
    // Neither a new z nor the removal of a node that is no child counts as leaving.
    parent->setZ(5);
    scene().remove(actor("stranger"));
    EXPECT_EQ(takeLog(), "");
    parent->detach();
    EXPECT_EQ(takeLog(), "-b-a-p");
}

TEST_F(NodeTest, HooksMayRearrangeTheTree) {
    auto* parent = actor("p");
    auto* first = parent->add(actor("a"));
    auto* second = parent->add(actor("b"));
    // b goes before its turn to enter and so leaves no mark. c joins a parent already on stage and
    // must enter once, not twice.
    first->onEnter = [&] {
        second->detach();
        parent->add(actor("c"))->onLeave = [parent] { parent->detach(); };
    };
    scene().add(parent);
    EXPECT_EQ(takeLog(), "+p+a+c");
    // c leaves first, and its hook detaches p in the middle of the removal. a and p must still
    // leave just once each.
    parent->removeChildren();
    EXPECT_EQ(takeLog(), "-c-a-p");
    EXPECT_TRUE(parent->children().empty());
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(NodeTest, ActivityWaitsOffStageAndEndsWithRemoval) {
    // Holds the tree through the frames it spends off stage, where it would otherwise be freed.
    const Ref<Node> parent = make<Node>();
    auto* node = parent->add(make<Node>());
    int ticks = 0, heard = 0;
    Signal<> signal;
    node->every("tick", 0.5f, [&] { ++ticks; });
    // Half a second of this two second move covers 20 * 0.5 / 2 = 5 points.
    node->run(act::moveBy(2, {20, 0}));
    node->listen(signal, [&] { ++heard; });
    const auto play = [&] {
        wait(0.5f);
        signal.emit();
        return std::array{ticks, static_cast<int>(std::lround(node->position().x)), heard};
    };

    EXPECT_THAT(play(), ElementsAre(0, 0, 0));
    scene().add(parent.get());
    EXPECT_THAT(play(), ElementsAre(1, 5, 1));
    parent->detach(Removal::keepActivity);
    EXPECT_THAT(play(), ElementsAre(1, 5, 1));
    scene().add(parent.get());
    EXPECT_THAT(play(), ElementsAre(2, 10, 2));
    parent->detach();
    scene().add(parent.get());
    // The plain detach ended the timer and the move, so 2 and 10 stand still. The signal is heard
    // again, as listening outlasts removal.
    EXPECT_THAT(play(), ElementsAre(2, 10, 3));
}

TEST_F(NodeTest, ASceneSwitchWaitsForTheCallbackAndTheOldSceneLeavesFirst) {
    stage().show(actor("old"));
    step();
    const Ref<Node> overlay = scene().add(make<Node>());
    scene().after(0, [&] {
        stage().show(actor("skipped"));
        // The later request replaces the earlier one, so the skipped scene never enters.
        stage().show(actor("new"));
        EXPECT_EQ(takeLog(), "+old");
    });
    step();
    EXPECT_EQ(takeLog(), "-old+new");
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(overlay->onStage());
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    auto* a = scene().add(make<Node>(), {.z = 1, .tag = 7});
    auto* b = scene().add(make<Node>(), {.z = -1});
    auto* c = scene().add(make<Node>(), {.z = 1, .tag = 7});
    // A negative z puts a child before its own parent; a and c share a z and keep the order they
    // came in.
    EXPECT_THAT(shownNodes(), ElementsAre(b, &scene(), a, c));
    EXPECT_EQ(scene().child(7), a);
    EXPECT_EQ(scene().child(noTag), nullptr);
    // On reaching the z of a and c, b lines up behind them although it was added between the two.
    b->setZ(1);
    EXPECT_THAT(shownNodes(), ElementsAre(&scene(), a, c, b));
}

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutTheAnchor) {
    auto* node = scene().add(make<Node>(), {.at = {100, 50}, .anchor = anchor::center, .scale = 2});
    node->setSize({20, 10});
    EXPECT_EQ(node->bounds(), Rect(80, 40, 40, 20));
    node->setRotation(90);
    // The point lies 10 right of the anchor, 20 after scaling. A quarter turn clockwise points
    // that down: (100, 50 - 20).
    EXPECT_LT((node->toWorld({20, 5}) - Point{100, 30}).length(), 1e-3);
    EXPECT_LT((node->toLocal({100, 30}) - Point{20, 5}).length(), 1e-3);
    // A zero scale has no inverse, yet the answer must not fall inside the node, or an invisible
    // node could be hit.
    node->setScale(0);
    EXPECT_FALSE(Rect({}, node->size()).contains(node->toLocal({100, 50})));

    auto* layer = scene().add(make<Layer>(), {.at = {10, 0}, .scale = 0.5f});
    // The position sets the unscaled corner while scaling works about the middle: 10 + 480 / 4 =
    // 130 and 320 / 4 = 80.
    EXPECT_EQ(layer->bounds(), Rect(130, 80, 240, 160));
}

TEST_F(NodeTest, VisibilityPassesToChildrenButOpacityAndColourDoNot) {
    auto* holder = scene().add(make<ColorLayer>(Rgba{255, 0, 0, 0}), {.at = {100, 100}});
    holder->add(make<ColorLayer>(withAlpha(color::green), Size{10, 10}));
    EXPECT_EQ(pixelAt({105, 105}), color::green);
    EXPECT_EQ(pixelAt({115, 105}), color::black);
    holder->setVisible(false);
    EXPECT_EQ(pixelAt({105, 105}), color::black);
}

TEST_F(NodeTest, TheWindowCoversASurfaceOfAnotherShape) {
    stage().setSurfaceSize({1920, 640});
    // Width asks for a scale of 4 and height for 2; the larger wins. 640 / 4 = 160 points of
    // height stay in view, so 80 are cut at each end.
    EXPECT_EQ(stage().surfaceToWorld({0, 0}), Point(0, 240));
    EXPECT_EQ(stage().worldToSurface({480, 80}), Point(1920, 640));
}

TEST_F(NodeTest, TextIsFoundAcrossLabelsButNotWhenHidden) {
    auto* line = scene().add(make<Node>());
    line->add(make<TextLabel>("金币"));
    auto* amount = line->add(make<TextLabel>("120"));
    EXPECT_EQ(findText("12"), amount);
    // The text runs over two labels, so the answer is the node that holds both.
    EXPECT_EQ(findText("金币120"), line);
    line->setVisible(false);
    EXPECT_FALSE(showsText("120"));
}

}  // namespace
}  // namespace nimbo
