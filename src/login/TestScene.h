#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace nimbo {

class SoTableView;

/// Lists the servers of "config.plist" as buttons; a touch makes that one the log-in server.
class GameNetWork : public Layer {
public:
    /// "Chois0", "Chois1", ... of the file, each with "ServerIp" and "ServerPort".
    explicit GameNetWork(std::string configFile = "config.plist");

    void onButtonCallBack(int choice);

private:
    std::string configFile_;
    SoTableView* list_ = nullptr;
};

/// A tester's first screen, where the log-in server is picked before anything else runs.
class TestScene : public Layer, public MultiTouchHandler {
public:
    static constexpr int serverChoiceTag = 101;

    static Scene* scene();

    TestScene();

    void touchesChanged(TouchPhase, std::span<const Touch>) override {}
    /// Ends the application.
    static void menuCloseCallback();

protected:
    void entered() override;
    void left() override;

private:
    Subscription touches_;
};

}  // namespace nimbo
