/*
 * Runs actions on nodes frame by frame and compares the outcome with values worked out by hand.
 * The fixture puts one node in the scene, and note() builds an action that appends a letter to
 * log, so the order and number of calls can be read from a string.
 */
#include "engine/draw/ProgressSprite.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = scene().add(make<Node>());
    }

    Action note(char mark) {
        return act::call([this, mark] { log += mark; });
    }

    Weak<Node> node;
    std::string log;
};

TEST_F(ActionTest, EachChangeIsRightHalfWayAndAtItsEnd) {
    const auto x = [](Node& n) { return n.position().x; };
    const auto scale = [](Node& n) { return n.scaleY(); };
    const auto angle = [](Node& n) { return n.rotation(); };
    const auto opacity = [](Node& n) -> float { return n.opacity(); };
    const Action slide = act::moveBy(1, {100, 0});
    // The values follow from the start set in the loop: x 10, scale 2, rotation 10, opacity 100.
    // easeOut with 2 takes the square root of half the time, 0.7071, so x is 10 + 70.71 = 80.71.
    // turnTo 350 goes the short way, 20 degrees back to -10. fadeIn starts from 0 and not from
    // 100, hence 128 half way. The reversed sequence moves first and then waits, so it reads 2
    // both times.
    const struct {
        const char* name;
        Action action;
        float (*read)(Node&);
        float half, end;
    } cases[] = {
        {"moveTo", act::moveTo(1, {30, 0}), x, 20, 30},
        {"moveBy back", slide.reversed(), x, -40, -90},
        {"curveTo", act::curveTo(1, {{90, 0}, {90, 0}, {10, 0}}), x, 70, 10},
        {"curveBy back", act::curveBy(1, {{0, 0}, {0, 0}, {80, 0}}).reversed(), x, -60, -70},
        {"easeOut", act::easeOut(slide, 2), x, 80.71f, 110},
        {"sineIn", act::sineIn(slide), x, 39.29f, 110},
        {"scaleTo", act::scaleTo(1, 1, 4), scale, 3, 4},
        {"scaleBy back", act::scaleBy(1, 2).reversed(), scale, 1.5f, 1},
        {"turnTo", act::turnTo(1, 350), angle, 0, -10},
        {"turnBy", act::turnBy(1, 360), angle, 190, 370},
        {"fadeIn", act::fadeIn(1), opacity, 128, 255},
        {"fadeTo", act::fadeTo(1, 200), opacity, 150, 200},
        {"tintTo", act::tintTo(1, {55, 0, 0}), [](Node& n) -> float { return n.color().r; }, 155, 55},
        {"together", act::together({act::moveBy(0.5f, {10, 0}), slide}), x, 70, 120},
        {"repeat", act::repeat(act::moveBy(0.125f, {10, 0}), 8), x, 50, 90},
        {"sequence back", act::sequence({act::wait(0.5f), act::moveBy(0.5f, {8, 0})}).reversed(), x, 2, 2},
    };
    for (const auto& [name, action, read, half, end] : cases) {
        SCOPED_TRACE(name);
        auto* subject = scene().add(make<Node>(), {.at = {10, 0}, .scale = 2});
        subject->setRotation(10);
        subject->setOpacity(100);
        subject->run(action);
        // Fifteen frames are half of a one-second action, so a frame lasts 1/30 s.
        step(15);
        EXPECT_NEAR(read(*subject), half, 0.02);
        step(15);
        EXPECT_NEAR(read(*subject), end, 0.001);
        EXPECT_EQ(subject->actionCount(), 0u);
    }
}

TEST_F(ActionTest, MovesAddUpAndSurviveRepositioning) {
    node->run(act::moveBy(1, {100, 0}));
    node->run(act::moveTo(1, {0, 40}));
    wait(0.5f);
    // Both actions add their share per frame instead of setting an absolute position, so this
    // shift remains and even moveTo ends beside its own target.
    node->setPosition(node->position() + Point{1, 2});
    wait(0.5f);
    EXPECT_LT((node->position() - Point{101, 42}).length(), 0.01);
}

TEST_F(ActionTest, ALongFrameSkipsNoCall) {
    node->run(act::sequence({act::repeat(act::sequence({act::wait(1), note('a')}), 3), act::repeat(note('x'), 0),
                             act::moveTo(0, {5, 5}), note('b')}));
    // A single frame covers all three waits, so the time one step leaves over must pass on to the
    // next.
    clock().advance(std::chrono::seconds(10));
    step();
    EXPECT_EQ(log, "aaab");
    EXPECT_EQ(node->position(), Point(5, 5));
}

TEST_F(ActionTest, ForEverKeepsTimeUntilItsTagIsStopped) {
    // A quarter second is 7.5 frames. The remainder carries over and gives eight calls in 2 s;
    // restarting on whole frames would give seven.
    node->run(act::forEver(act::sequence({act::wait(0.25f), note('a')})), 1);
    wait(2);
    EXPECT_EQ(log, "aaaaaaaa");
    node->run(act::forEver(note('b')), 2);
    node->stopAction(1);
    EXPECT_FALSE(node->runsAction(1));
    EXPECT_TRUE(node->runsAction(2));
    log.clear();
    // An endless action without duration runs once per frame instead of spinning inside one.
    step(9);
    EXPECT_EQ(log, "bbbbbbbbb");
}

TEST_F(ActionTest, AnActionMayRemoveItsNode) {
    // Steps that take no time still run after the detach, hence the a; the wait ends the sequence,
    // and the node's second action does not run any more.
    node->run(act::forEver(act::sequence({act::detach(), note('a'), act::wait(0.001f), note('x')})));
    node->run(note('y'));
    step();
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(node);
}

TEST_F(ActionTest, ACallMayReplaceTheActionThatMadeIt) {
    const auto replace = [this] {
        node->stopActions();
        node->run(act::moveBy(0, {0, 1}));
    };
    // The stopped sequence must not go on to its moveBy, which would show in x.
    node->run(act::sequence({act::call(replace), act::moveBy(1, {100, 0})}));
    step(2);
    EXPECT_EQ(node->position(), Point(0, 1));
}

TEST_F(ActionTest, DrivesSpritesAndGauges) {
    auto* sprite = scene().add(make<Sprite>());
    auto* gauge = scene().add(make<ProgressSprite>(SpriteFrame{}, Fill::clockwise));
    sprite->run(act::flipBook({{.name = FrameName("a")}, {.name = FrameName("b")}, {.name = FrameName("c")}}, 0.25f));
    gauge->run(act::progress(1, 100, 0));
    // The samples at 0.2, 0.4, 0.6 and 0.8 s meet pictures that change at 0.25 and 0.5 s, and the
    // last one stays after 0.75 s.
    for (int i = 0; i < 4; ++i) {
        wait(0.2f);
        log += sprite->frame().name;
    }
    EXPECT_EQ(log, "abcc");
    EXPECT_NEAR(gauge->percent(), 20, 0.1);
}

}  // namespace
}  // namespace nimbo
