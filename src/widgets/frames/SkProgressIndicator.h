#pragma once

#include "widgets/frames/Boxes.h"

namespace nimbo {

struct ProgressOptions {
    std::string barFile;
    std::string backFile;   ///< Optional.
    std::string flashFile;  ///< Optional; shown for a moment whenever an animation fills the bar.
    float width = 0;
    float ratio = 0;
};

/// A progress bar, anchored at its centre, that can run through several fills as experience does through levels.
class SkProgressIndicator : public Node {
public:
    /// Null without the bar's picture, or for a negative width.
    static SkProgressIndicator* progressIndicator(const ProgressOptions& options);

    SkProgressIndicator(SkStretchBox& bar, const ProgressOptions& options);

    float getRatio() const { return ratio_; }
    void setRatio(float ratio);
    /// Forwards only. For each whole 1 that `to` goes beyond, the bar fills, flashes and starts again from empty.
    void setRatioWithAction(float from, float to, float seconds);
    bool flashing() const { return flashTicks_ > 0; }

private:
    void updateTime();
    void setFlashTicks(int ticks);

    SkStretchBox* bar_;
    SkStretchBox* flash_;
    float ratio_ = 0;
    float target_ = 0;
    float step_ = 0;
    int flashTicks_ = 0;  ///< Still to show.
};

}  // namespace nimbo
