#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/GoodsInfo.h"
#include "engine/base/Geometry.h"
#include "platform/Singleton.h"
#include "world/WorldPlugins.h"

namespace nimbo {

class GameGuide;
class GameWorld;
class WorldConcern;
class Node;

/// A place in a lesson: its chain, and the step within it.
struct GuideStep {
    int chain = 0;
    int step = 0;

    bool operator==(const GuideStep&) const = default;
};

/// Where a control lies on the screen; empty for null. Ask once it is on stage and placed.
Rect guideBox(const Node* control);

/// One step of a lesson, as a row of its table. A step first removes the overlay of the step before, then names the
/// hook it waits for, then acts, then points; so a window that the action builds may already call the hook.
struct LessonStep {
    /// Where the step points: a target slot, the top left corner, or nowhere.
    static constexpr int nowhere = -1, corner = -2;

    int slot = nowhere;
    /// The picture of the chain's sheet; `sheet` names another chain's.
    int frame = 0;
    /// What it does before it points; false gives the lesson up (its window has gone).
    std::function<bool()> act = {};
    /// The step of this chain whose hook is waited for.
    std::optional<int> expect = {};
    /// The next step follows at once, not on a touch.
    bool direct = false;
    /// The lesson ends with this step: the action closes its windows, and the server hears of it.
    bool finish = false;
    /// The touch on the target goes to the control under it and nothing more; a window's reply goes on.
    bool hint = false;
    int sheet = 0;
};

/// A chain of steps, step 0 first.
using Lesson = std::vector<LessonStep>;

/// Runs the tutorial. It never looks into a window for what to point at: windows store the boxes of their controls in
/// agreed slots, and say when they have drawn what a lesson is waiting for.
class GameGuideManage : public Singleton<GameGuideManage>, public WorldTutorial {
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

    /// The chains that can be taught; a chain the server names that is not here is given up at once.
    void addLesson(int chain, Lesson lesson);
    bool hasLesson(int chain) const { return lessons_.contains(chain); }

    // As the world starts it.
    void startChain(int chain, int16_t echo) override;
    void setOwner(Node* world) override { world_ = world; }
    Node* owner() const override { return world_; }

    /// Gives the lesson up, and tells the server.
    void stopGuideManage();
    /// The map is going: a lesson cannot point into the next one.
    void mapLeaving();
    /// Removes the overlay, and the NPC's and the quest's dialogues that a step may have opened.
    void exitGuide();
    /// Closes every window, stops walking and hides the NPC's words, before a lesson starts.
    void beginGuide();
    /// The overlay on show, or null.
    GameGuide* getGuidance() const;
    bool isGuideing() const { return getGuidance() != nullptr; }
    /// Moves the overlay on show, if any, onto a control that has moved.
    void upDataGuide(Rect target);

    /// The first-login greeting, whose reward panel sits on an overlay that lets nothing else be touched.
    void onGuide_1_0_Callback();
    void onGetRewardCallback();

    bool guiding = false;
    GuideStep expected;
    std::array<Rect, slotCount> guideRects;
    Indexes indexes;
    /// The bag item whose use the lesson teaches, as it was when the step chose it.
    std::optional<GoodsInfo> goodsToUse;
    /// What the server sent with the chain, and wants back when it ends.
    int16_t reportId = -1;
    /// Where a hint's sparkle goes, when the window that offers the hint knows the control the finger starts on;
    /// taken by the next hint.
    std::optional<Point> hintAt;

private:
    void runStep(int step);
    void point(const LessonStep& step, int number);

    Node* world_ = nullptr;
    std::map<int, Lesson> lessons_;
    int chain_ = 0;
    /// Counts the steps run, so that a step knows when one it set off has already moved on.
    unsigned moves_ = 0;
};

/// Gives the lesson up when the world leaves its map.
std::unique_ptr<WorldConcern> makeGuideConcern(GameWorld& world);

inline GameGuideManage& guide() {
    return GameGuideManage::getInstance();
}

}  // namespace nimbo
