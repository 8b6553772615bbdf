#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Singleton.h"

namespace nimbo {

class Scene;

enum class SceneType : int32_t { none = 0, logo = 2, menu = 3, video = 4, roleCreation = 5, world = 6 };

/// Builds the game's full-screen stages by number and switches between them.
class GameManage : public Singleton<GameManage> {
public:
    /// Makes a new scene whose child with tag 0 is the screen's layer.
    using SceneFactory = std::function<Scene*()>;

    /// The screens lie above the core, so the application tells how each is made.
    void setSceneFactory(SceneType type, SceneFactory factory);

    /// A scene that is not shown yet, so that the caller can prepare it; null for a number without a factory.
    Scene* newOneScene(SceneType type) const;
    /// Without a scene nothing changes.
    void replaceScene(Scene* scene, SceneType type);
    void replaceScene(SceneType type) { replaceScene(newOneScene(type), type); }
    /// Shows a new scene without remembering the one it replaces.
    void runWithScene(SceneType type);
    /// Goes back one step, if there is one.
    void runPreviousScene();

    /// `none` until the first switch: the logo is shown by the launch itself.
    SceneType getcurScene() const { return current_; }
    SceneType previousScene() const { return previous_; }

private:
    bool show(Scene* scene, SceneType type);

    std::map<SceneType, SceneFactory> factories_;
    SceneType current_ = SceneType::none;
    SceneType previous_ = SceneType::none;
};

}  // namespace nimbo
