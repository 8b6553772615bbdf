#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace nimbo {

class ProgressSprite;
class Sprite;
class TextLabel;

/// The full-screen cover of the world while it loads: a picture, a tip, a bar with a runner, and the step in hand. It
/// swallows every touch while it is up.
class GameLoading : public Layer {
public:
    static constexpr float barWidth = 400;

    /// Over the world layer as its child 16, unless one is up already; null without a world.
    static GameLoading* putUp(Node* world);

    GameLoading();

    /// Not held to 0 to 100: a smaller value moves the runner back, a larger one past the end.
    void setLoadingForm(int percent);
    void setLoadingStr(std::string_view text);
    int getLength() const { return length_; }

    bool touchBegan(const Touch&) override { return true; }

private:
    TextLabel* label_ = nullptr;
    ProgressSprite* bar_ = nullptr;
    Sprite* runner_ = nullptr;
    int length_ = 0;
};

}  // namespace nimbo
