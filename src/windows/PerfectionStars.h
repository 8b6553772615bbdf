#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace nimbo {

class Sprite;

/// "完美度" and ten stars after it, lit from the left as far as the perfection reached; anchored at its centre.
class PerfectionStars : public Node {
public:
    static constexpr int stars = 10;

    explicit PerfectionStars(int perfection = 0);

    /// Any number will do: below 0 lights none, above ten all.
    void setPerfection(int perfection);
    int perfection() const { return perfection_; }
    bool lit(int star) const;

private:
    std::array<Sprite*, stars> stars_{};
    int perfection_ = 0;
};

}  // namespace nimbo
