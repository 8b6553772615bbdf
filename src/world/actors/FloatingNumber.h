#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace nimbo {

/// The box in which a hit or a gain floats over an actor, anchored at its centre. Its owner moves and removes it.
class FloatingNumber : public Node {
public:
    static constexpr int criticalKind = 3;
    static constexpr int experienceKind = 7;

    /// `digits` names a strip of ten glyphs, or of eleven when `wide`. A value of 0 is a miss.
    FloatingNumber(int kind, int32_t value, std::string_view digits, bool wide);

    /// Fades what the box holds in and out again; all in seconds.
    void fadeContents(float delay, float fadeIn, float stay, float fadeOut);
};

}  // namespace nimbo
