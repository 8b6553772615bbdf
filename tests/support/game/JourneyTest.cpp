#include "support/game/JourneyTest.h"

#include "app/AppDelegate.h"
#include "core/data/GameData.h"
#include "host/machine/MachineBridge.h"
#include "sandbox/server/features/Tutorial.h"

namespace nimbo {

JourneyTest::JourneyTest() {
    // A new role meets the tutorial's lessons, which have a journey of their own.
    server_.state<sandbox::Teaching>().newRoles = false;
    openServer();
}

JourneyTest::~JourneyTest() {
    stop();  // the game hangs up first
}

void JourneyTest::openServer() {
    if (!listeners_) listeners_.emplace(server_);
}

void JourneyTest::closeServer() {
    listeners_.reset();
}

void JourneyTest::dropConnections() {
    if (listeners_) listeners_->dropConnections();
}

testing::AssertionResult JourneyTest::appears(std::string_view text, float seconds) {
    if (waitInRealTime([text] { return findText(text) != nullptr; }, seconds)) return testing::AssertionSuccess();
    return showsText(text);
}

std::unique_ptr<Application> JourneyTest::makeApplication() {
    // As the desktop has it: the film ends as soon as it starts.
    setDeviceBridge(std::make_unique<MachineBridge>());
    return std::make_unique<AppDelegate>(writeFile("sandbox.plist", server_.address.clientConfig()));
}

void JourneyTest::beforeFrame() {
    if (listeners_) listeners_->advance(stage().frameInterval());
}

std::string JourneyTest::sessionId() {
    return GameData::getInstance().getSessionID();
}

}  // namespace nimbo
