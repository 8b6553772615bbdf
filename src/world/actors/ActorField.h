#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

class GameMap;

/// The layer that holds a map's actors, as they see it; their skill effects play in it. An actor outside any field,
/// such as the figure in a window, plays none.
class ActorField : public Layer {
public:
    /// The field that the node lies in, at any depth, or null.
    static ActorField* around(const Node& node);

    /// Null while there is none.
    virtual GameMap* map() const = 0;
    /// A dash has moved an actor: scroll so that the own role is in the middle again.
    virtual void centerOnOwnRole() = 0;
};

}  // namespace nimbo
