/*
 * Ends the game on the device's back key, through a layer that makeScene puts into each scene it
 * builds.
 */
#include "widgets/SkLayerExt.h"

#include "engine/input/DeviceInput.h"
#include "platform/DeviceBridge.h"

namespace nimbo {

SkLayerExt::SkLayerExt() {
    listen(deviceInput().backKey, [] { deviceBridge().finishGame(); });
}

Scene* makeScene(Node* screen) {
    auto* scene = make<Scene>();
    scene->add(screen, {.z = 0, .tag = 0});
    scene->add(make<SkLayerExt>());
    return scene;
}

}  // namespace nimbo
