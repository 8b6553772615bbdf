#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

/// Scene 2: the maker's animation, once, on white; then the log-in menu. It warns of a device short of memory.
class GameLogo : public Layer {
public:
    enum Tag { backgroundTag = 0, animationTag = 1 };
    static constexpr int animationAction = 999;
    static constexpr long leastMemoryKb = 716800;

    static Scene* scene();

    GameLogo();
    ~GameLogo() override;

    bool touchBegan(const Touch&) override { return true; }

private:
    void recycleCartoonCallBack(Node* node);
    void onGotoGameMenuCallback();
};

}  // namespace nimbo
