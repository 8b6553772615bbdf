#pragma once

#include <string>

#include "engine/Engine.h"

namespace nimbo {

/// The game's launch, and its going to the background and back.
class AppDelegate : public Application {
public:
    /// `configFile` names the log-in server; it is looked up like any resource.
    explicit AppDelegate(std::string configFile = "config.plist") : configFile_(std::move(configFile)) {}

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// The scale, frame rate, design size and picture folder that every screen is laid out for.
    static void setUpScreen();

private:
    void chooseServer() const;

    std::string configFile_;
};

}  // namespace nimbo
