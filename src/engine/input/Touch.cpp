/*
 * Flips y against the window's height: in 600, 450 becomes 150.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Stage.h"

namespace nimbo {

Point Touch::locationFromTop() const {
    return {location.x, windowSize().height - location.y};
}

}  // namespace nimbo
