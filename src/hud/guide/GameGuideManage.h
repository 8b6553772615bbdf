#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "engine/base/Geometry.h"
#include "platform/Singleton.h"

namespace nimbo {

class Node;

/// A place in a lesson: its chain, and the step within it.
struct GuideStep {
    int chain = 0;
    int step = 0;

    bool operator==(const GuideStep&) const = default;
};

/// Where a control lies on the screen; empty for null. Ask once it is on stage and placed.
Rect guideBox(const Node* control);

/// Runs the tutorial. It never looks into a window for what to point at: windows store the boxes of their controls in
/// agreed slots, and say when they have drawn what a lesson is waiting for.
class GameGuideManage : public Singleton<GameGuideManage> {
public:
    static constexpr int slotCount = 119;
    static constexpr int noIndex = -1;

    /// Where the things that lessons use lie in the windows' lists; the windows fill these in as they draw.
    struct Indexes {
        int cellForChain4 = noIndex;
        int cellForChain2First = noIndex;
        int cellForChain2Second = noIndex;
        int cellForChain21 = noIndex;
        int equipIndexForGem = noIndex;
        int equipIndexForRein = noIndex;
        int gemIndexForSynthesis = noIndex;
        int gemIndexForInlay = noIndex;
        int petBookSelection = noIndex;
    };

    /// Whether a lesson runs and waits for that hook.
    bool expects(GuideStep hook) const { return guiding && expected == hook; }

    /// For the HUD, which stores its boxes whether a lesson runs or not.
    void store(std::initializer_list<int> slots, Rect box);
    /// For windows, which store theirs only while one does.
    void mark(std::initializer_list<int> slots, Rect box);
    /// When the lesson waits for `hook`: stores the box and goes on with that step, which may close the caller.
    bool offer(GuideStep hook, int slot, Rect box);
    /// The same without a box.
    bool reach(GuideStep hook);

    bool guiding = false;
    GuideStep expected;
    std::array<Rect, slotCount> guideRects;
    Indexes indexes;

private:
    std::function<void(GuideStep)> resume_;
};

inline GameGuideManage& guide() {
    return GameGuideManage::getInstance();
}

}  // namespace nimbo
