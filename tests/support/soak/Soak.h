#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Pages.h"
#include "support/game/JourneyTest.h"
#include "support/soak/ResidentKinds.h"

namespace nimbo {

/// How the soak's player goes about it: the long soak plays as a player does, the short one under the sanitizers more
/// briskly, so that two rounds fit in two minutes.
struct SoakPace {
    /// A player's pause, in the game's seconds, after a window opens and after it closes.
    float pause = 1;
    /// How long the fight in the field lasts, in real seconds.
    float fight = 20;
    /// One frame in so many is drawn.
    int drawEvery = 1;
    /// A player's pause, in the game's seconds, after each button pressed.
    float press = 0.3f;
    /// It plays so many rounds at least, however long they take.
    int rounds = 1;
};

/// A player's long play against the sandbox, by taps on what is drawn, at 960 x 640 pixels: every window that an icon
/// of the control panel opens, each of its tabs pressed, closed again; out of the town to the field, a fight there and
/// back; the link lost and found again. Each frame is drawn and timed, and once a minute the process's memory, the
/// frames' times and the counts of what is alive are reported.
class Soak : public JourneyTest {
public:
    /// What a window that outlives its closing leaves behind.
    struct Counts {
        size_t nodes = 0;
        /// Those of the pictures, not the shared pages that hold the small ones and the glyphs, which the engine keeps
        /// while any piece of them is used: the memory shows what they take.
        size_t textures = 0;
        size_t pages = 0;
        size_t handlers = 0;
        size_t timers = 0;

        static Counts now();
        std::string text() const;
    };

    /// One report, of the minute before it. A frame's time is that of its logic and drawing on the game's thread, and
    /// of the touches delivered since the frame before, in the processor's time of that thread (a machine that other
    /// work keeps busy stretches the real time of a frame many times over), and in real time.
    struct Minute {
        int minute = 0;
        double residentMb = 0;
        double medianMs = 0;
        double slowestMs = 0;
        double percentile99Ms = 0;
        double realMedianMs = 0;
        double realPercentile99Ms = 0;
        size_t frames = 0;
        Counts counts;
        /// What each page holds.
        std::vector<PageUse> pages;
        ResidentKinds kinds;
        std::string text() const;
        std::string pagesText() const;
    };

    /// A round's memory: the highest, taken at every frame drawn, and at rest after its last step, in MB, with the
    /// pages then.
    struct Round {
        int round = 0;
        double highestMb = 0;
        size_t pagesAtHighest = 0;
        double atRestMb = 0;
        size_t pagesAtRest = 0;
        ResidentKinds kindsAtRest;
        std::string text() const;
    };

    /// Plays round after round until that much real time has passed, the last round to its end; `report` hears each
    /// minute, and `note` each window that outlives its closing and each stumble as it happens. The first round fills
    /// the caches that the later ones share.
    void play(std::chrono::seconds length, const std::function<void(const Minute&)>& report, SoakPace pace = {},
              std::function<void(const std::string&)> note = {});

    /// From the second round on, each visit after whose closing more handlers live than before its opening, more
    /// textures than before and than after it in the round before, or more nodes than before by more than the round
    /// before added; the same of the fight in the field and of the lost link; and each round that ends with more
    /// nodes or timers than the round before.
    const std::vector<std::string>& outlived() const { return outlived_; }
    /// Each step of a round that did not go as a player's would, as "round 2: the field is not reached".
    const std::vector<std::string>& stumbles() const { return stumbles_; }
    /// After the first round, what the player was doing in each frame that took three times the median or more, with
    /// how many such frames and the slowest, as "feature 12: 3 frames, 41.0 ms at most".
    std::vector<std::string> slowFrames() const;
    int rounds() const { return rounds_; }
    /// The resident memory at the end of the first round, and the highest after it, in MB.
    double residentAfterFirstRound() const { return afterFirstRound_; }
    double highestResidentLater() const { return highestLater_; }
    /// Each round's memory, so that a later round is set against the first like with like: its highest against the
    /// first's highest, its rest at the end against the first's.
    const std::vector<Round>& roundFigures() const { return roundFigures_; }
    /// The frames' times after the first round.
    double medianLaterMs() const;
    double slowestLaterMs() const;

    static double residentMb();

protected:
    /// One visit of a feature's window from the town, at that pace, as a round makes it.
    void visitAt(int feature, SoakPace pace);
    void beforeFrame() override;
    void afterFrame() override;
    void beforeTouch() override;
    void afterTouch() override;

private:
    void round();
    /// Opens the feature's window from its icon, presses its tabs and its buttons, and closes it.
    void visit(int feature);
    /// Each button that the open windows show but their crosses and tabs, in drawing order, and after each press what
    /// it brought up answered or closed.
    void pressButtons();
    /// Where a window has set the role walking on its own, waits for it to arrive; and closes what speaks there.
    void readWhatTheWalkBrings();
    /// Takes down the pop-ups and the windows that came over those open before.
    void dismissWhatCameOver(const std::vector<Weak<Node>>& windowsBefore);
    /// Once what the server has answered is on the screen, cancels the question or takes the notice that stands, if
    /// one does; false when none has buttons to answer.
    bool answerThePopUp();
    /// Answers pop-ups until none stands but a toast, and lets that go.
    void answerWhatStands();
    void fightInTheField();
    /// From the field, by its exit; false, as a stumble, when the town is not reached.
    bool walkBackToTheTown();
    void loseTheLink();
    void stumble(const std::string& what);
    /// Records what the step that `doing_` names left behind.
    void judge(const Counts& before, const Counts& after);
    /// Records a round that ends with more nodes or timers than the round before, and the steps that added some.
    void judgeTheRound(const Counts& end);
    void reportIfDue();

    const std::function<void(const Minute&)>* report_ = nullptr;
    std::function<void(const std::string&)> note_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point frameStarted_;
    double frameStartedCpuMs_ = 0;
    /// A tap that opens a window builds it as the touch ends, before the frame that shows it: that frame pays for it.
    std::chrono::steady_clock::time_point touchStarted_;
    double touchStartedCpuMs_ = 0;
    double touchesMs_ = 0;
    double touchesRealMs_ = 0;
    std::vector<double> minuteRealFrames_;
    std::chrono::steady_clock::time_point lastReport_;
    std::vector<double> minuteFrames_;
    int minutes_ = 0;
    SoakPace pace_;
    int64_t frames_ = 0;
    int rounds_ = 0;
    /// Whether a button pressed in the visit took the role to another map.
    bool leftTheTown_ = false;
    double afterFirstRound_ = 0;
    double highestLater_ = 0;
    std::vector<Round> roundFigures_;
    Round thisRound_;
    std::vector<std::string> outlived_;
    /// By step, the counts before and after it the round before.
    struct Step {
        Counts before;
        Counts after;
    };
    std::map<std::string, Step> lastRound_;
    Counts lastEnd_;
    std::vector<std::string> addedThisRound_;
    std::vector<std::string> stumbles_;
    /// What the player is doing, for the frames' record.
    std::string doing_;
    /// The frames after the first round, by step, counted in bins of a tenth of a millisecond, and the slowest: an
    /// hour of frames kept one by one, each with the name of its step, would grow the memory that the soak measures.
    struct Frames {
        std::map<int, int64_t> bins;
        double slowest = 0;
    };
    std::map<std::string, Frames> laterFrames_;
};

}  // namespace nimbo
