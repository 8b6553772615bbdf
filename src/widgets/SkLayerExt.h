#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

/// Every scene holds one, so that the device's back key ends the game from any screen.
class SkLayerExt : public Layer {
public:
    SkLayerExt();
};

/// A scene with `screen` as its child 0, and an `SkLayerExt`.
Scene* makeScene(Node* screen);

}  // namespace nimbo
