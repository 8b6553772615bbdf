/*
 * Drifts two copies of one picture across the world while the map with file `cloudyMapFile` is
 * entered. Entering lays them edge to edge and starts a named timer, whose ticks move both by the
 * same step. One that has gone far enough is put back behind the other, so the pair can go on
 * without end. Leaving the map stops the timer and removes their layer.
 */
#include "world/CloudLayer.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

constexpr std::string_view cloudTimer = "clouds";

}  // namespace

void CloudLayer::mapEntering(const MapInfoStruct*, const MapInfoStruct& next) {
    forSrollCloudLayerInit(next.mapFileId);
}

void CloudLayer::forSrollCloudLayerInit(int32_t mapFileId) {
    if (mapFileId != cloudyMapFile) return;
    scrollBgDir = right;
    scrollBgSpeed = 5;
    Node* layer = addToWorld(make<Layer>(), WorldChild::clouds);

    Sprite* first = getSprite("mapData/cloud");
    Sprite* second = first ? getSprite("mapData/cloud") : nullptr;
    if (!second) return;
    const Size window = windowSize();
    layer->add(first, {.at = window.center(), .z = 0, .tag = 0});
    const Point at = first->position();
    const Size size = first->size();
    Point beside;
    // The second picture starts on the side that the drift comes from. Drifting right in a window
    // 480 wide, with pictures 600 wide, the first stands at x 240 and the second at -360.
    switch (scrollBgDir) {
        case up: beside = {window.width / 2, at.y - size.height}; break;
        case down: beside = {window.width / 2, at.y + size.height}; break;
        case left: beside = {window.width / 2 + size.width, window.height / 2}; break;
        default: beside = {window.width / 2 - size.width, window.height / 2}; break;
    }
    layer->add(second, {.at = beside, .z = 1, .tag = 1});
    world().every(cloudTimer, 0.01F, [this] { moveCloudBg(); });
}

void CloudLayer::moveCloudBg() {
    Node* layer = worldChild(WorldChild::clouds);
    // Looked up anew at each tick, so a tick that finds the layer or either picture gone does
    // nothing.
    Node* first = layer ? layer->child(0) : nullptr;
    Node* second = layer ? layer->child(1) : nullptr;
    if (!first || !second) return;
    const Size window = windowSize();
    const auto speed = static_cast<float>(scrollBgSpeed);
    Point step;
    switch (scrollBgDir) {
        case up: step = {0, speed}; break;
        case down: step = {0, -speed}; break;
        case left: step = {-speed, 0}; break;
        case right: step = {speed, 0}; break;
        default: return;
    }
    first->setPosition(first->position() + step);
    second->setPosition(second->position() + step);
    // The second is tested after the first, against where the first is now.
    for (auto [cloud, other] : {std::pair{first, second}, std::pair{second, first}}) {
        const Size size = cloud->size();
        const Point at = cloud->position(), there = other->position();
        if (scrollBgDir == up && at.y > size.height / 2 + window.height) cloud->setY(there.y - size.height);
        if (scrollBgDir == down && at.y < -size.height / 2) cloud->setY(there.y + size.height);
        if (scrollBgDir == left && at.x < -size.width / 2) cloud->setX(there.x + size.width);
        // With those widths the limit is 840: after 121 steps of 5 the first is at 845 and the
        // second at 245, so the first goes to -355, again exactly one width behind.
        if (scrollBgDir == right && at.x > window.width / 2 + size.width) cloud->setX(there.x - size.width);
    }
}

void CloudLayer::stopMoveCloudBg() {
    world().stopTimer(cloudTimer);
}

void CloudLayer::forSrollCloudLayerClear() {
    stopMoveCloudBg();
    removeFromWorld(WorldChild::clouds);
}

}  // namespace nimbo
