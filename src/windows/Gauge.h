#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace nimbo {

class ProgressSprite;
class SkLabelExtShadow;

struct GaugeOptions {
    std::string trough;  ///< Picture names; the trough may be left out.
    std::string bar;
    float textSize = 0;  ///< Above 0, "value/maximum" is written across it.
};

/// A bar that fills from the left, as large as its trough and anchored at its centre.
class Gauge : public Node {
public:
    explicit Gauge(const GaugeOptions& options);

    /// Any numbers will do: the bar stays between empty and full.
    void setValue(int64_t value, int64_t maximum);
    int percent() const { return percent_; }

private:
    ProgressSprite* bar_ = nullptr;
    SkLabelExtShadow* text_ = nullptr;
    int percent_ = 0;
};

}  // namespace nimbo
