#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

/// A place for a button that follows several fingers. It takes no touch yet: it registers for none, so nothing it
/// could do with them is decided.
class MultiTouchesButton : public Layer, public MultiTouchHandler {
public:
    void touchesChanged(TouchPhase, std::span<const Touch>) override {}
};

}  // namespace nimbo
