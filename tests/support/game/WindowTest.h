#pragma once

#include <stdexcept>
#include <utility>

#include "support/game/GameTest.h"

namespace nimbo {

/// The stand-in world shown before each test, with `own` as the own player, and the test as its server: for tests of
/// panels and windows that the test adds to the world itself, or of several windows at once.
class StandInWorldTest : public GameTest {
protected:
    explicit StandInWorldTest(MemberOfPlayer own = standInPlayer()) : own_(std::move(own)) {}

    void SetUp() override {
        GameTest::SetUp();
        world_ = showStandInWorld(own_);
    }

    /// The world layer that the windows open in, while the test has shown no other screen.
    Node& world() const {
        if (!world_) throw std::logic_error("the stand-in world is no longer shown");
        return *world_;
    }

private:
    MemberOfPlayer own_;
    Weak<Node> world_;
};

/// One window of class W in the stand-in world, opened through the registry as its goto opens it:
///
///     class LotteryTest : public WindowTest<GameLottery> {
///     protected:
///         LotteryTest() : WindowTest({.id = WindowId::lottery}) {}
///     };
///     TEST_F(LotteryTest, ...) { GameLottery& window = open(); ... }
template <class W>
class WindowTest : public StandInWorldTest {
protected:
    struct Opens {
        WindowId id;
        /// `asPlayer` also sends what the window asks for on opening, which the test then finds in `takeSent`.
        Opening opening = Opening::quietly;
        MemberOfPlayer own = standInPlayer();
    };

    explicit WindowTest(Opens opens) : StandInWorldTest(opens.own), id_(opens.id), opening_(opens.opening) {}

    /// Opens the window with those arguments and draws a frame of it. The test ends where the id opens nothing or a
    /// window of another class.
    W& open(const WindowArguments& arguments = {}) {
        W* window = openWindowAs<W>(id_, arguments, opening_);
        if (!window) throw std::logic_error("there is no window to test");
        step();
        return *window;
    }

private:
    WindowId id_;
    Opening opening_;
};

}  // namespace nimbo
