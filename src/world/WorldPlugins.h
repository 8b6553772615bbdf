#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "platform/Singleton.h"

namespace nimbo {

class GameWorld;
class WorldConcern;
class WorldHud;
struct GameDialogueData;

/// The tutorial, as the world starts it.
class WorldTutorial {
public:
    virtual ~WorldTutorial() = default;
    /// `echo` is the value that the server wants back in the tutorial's own requests.
    virtual void startChain(int chain, int16_t echo) = 0;
    /// The world that lessons point into, or null.
    virtual void setOwner(Node* world) = 0;
    virtual Node* owner() const = 0;
};

/// The table of the features open to the player, which the HUD keeps and draws its icons from. Unset, it knows of
/// none.
struct FeatureTable {
    /// Adds the feature, with its name and picture, or opens the one there; false for an id that is no feature.
    std::function<bool(int8_t id, Point position)> open;
    std::function<bool(int8_t id)> isOpen;
    /// Where its icon is; the features of the More panel answer with the More icon's place.
    std::function<Point(int8_t id)> position;
    /// The number in the names of its icon's frames.
    std::function<std::optional<int>(int8_t id)> picture;
    /// The features that every player has.
    std::function<void()> addDefaults;
    std::function<void()> clear;
};

/// What the higher layers lend the world. Set once in the wiring; a slot left empty makes the world go without it.
struct WorldPlugins : Singleton<WorldPlugins> {
    /// World child 5: a node that implements `WorldHud` and `SpriteHud`.
    std::function<Node*(GameWorld&)> makeHud;
    /// World child 11, for what an NPC says.
    std::function<Node*(const GameDialogueData&)> makeNpcDialogue;
    /// World child 17.
    std::function<Node*()> makeReconnect;
    /// The log-in menu, as a kick-out (`loggedOut` false) or the channel's log-out (true) leaves for it. Without one
    /// the scene manager builds its own.
    std::function<Scene*(bool loggedOut)> makeMenuScene;
    /// World child 6, by map type.
    std::map<int8_t, std::function<Node*()>> instancePanels;
    /// A singleton that outlives every world.
    std::function<WorldTutorial*()> tutorial;
    FeatureTable features;
    /// Each world makes one of each, in this order, after its own.
    std::vector<std::function<std::unique_ptr<WorldConcern>(GameWorld&)>> concerns;
};

inline WorldPlugins& worldPlugins() {
    return WorldPlugins::getInstance();
}

}  // namespace nimbo
