/*
 * Climbs from the node's parent, so the nearest field wins and the node itself never counts.
 */
#include "world/actors/ActorField.h"

namespace nimbo {

ActorField* ActorField::around(const Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* field = dynamic_cast<ActorField*>(ancestor)) return field;
    }
    return nullptr;
}

}  // namespace nimbo
