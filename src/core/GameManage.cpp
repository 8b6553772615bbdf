/*
 * Makes scenes through registered factories and hands them to the stage, remembering the current
 * type and one step back. A factory must be registered before its type is asked for.
 */
#include "core/GameManage.h"

#include "engine/scene/Stage.h"
#include "platform/Log.h"

namespace nimbo {

void GameManage::setSceneFactory(SceneType type, SceneFactory factory) {
    factories_[type] = std::move(factory);
}

Scene* GameManage::newOneScene(SceneType type) const {
    const auto found = factories_.find(type);
    return found == factories_.end() ? nullptr : found->second();
}

void GameManage::replaceScene(Scene* scene, SceneType type) {
    const auto leaving = current_;
    // `show` overwrites `current_`, hence the copy taken beforehand. A failed switch leaves
    // `previous_` alone.
    if (show(scene, type) && leaving != SceneType::none) previous_ = leaving;
}

void GameManage::runWithScene(SceneType type) {
    show(newOneScene(type), type);
}

void GameManage::runPreviousScene() {
    // Clearing the step after use means a second call in a row does nothing.
    if (previous_ != SceneType::none && show(newOneScene(previous_), previous_)) previous_ = SceneType::none;
}

bool GameManage::show(Scene* scene, SceneType type) {
    if (!scene) {
        logLine("scenes", "there is no scene {}", static_cast<int>(type));
        return false;
    }
    stage().show(scene);
    current_ = type;
    return true;
}

}  // namespace nimbo
