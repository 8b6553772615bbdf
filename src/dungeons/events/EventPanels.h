#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "dungeons/events/EventRecords.h"
#include "engine/scene/Layer.h"
#include "windows/CaptionedButton.h"

namespace nimbo {

class GoodsCell;
class SkButton;
class SkLabelExtHTML;
struct RichTextStyle;

// The pieces that the timed event games of a dungeon share: the rules before the game, the score and time while it
// runs, and the rewards after it, which the server sends for the score.

/// A line of the rules, beside its picture, which the caller scales as it wants it shown.
struct RuleRow {
    Node* picture = nullptr;
    std::string text;
};

/// The rules of an event game, with the button that starts it; centred on the screen, anchored at its centre.
class EventRulesPanel : public Node {
public:
    static constexpr Size size{458, 300};

    /// The rules sit that far below the middle of the screen.
    static constexpr float below = 7;

    EventRulesPanel(const std::vector<RuleRow>& rows, std::function<void()> onStart);

    SkButton* startButton() const { return start_; }

private:
    SkButton* start_ = nullptr;
};

/// The grey box at the top of the screen with the time left and the score. It places itself for a parent that covers
/// the screen: its lower left corner at the middle of the width, 60 points below the top.
class EventScoreBox : public ColorLayer {
public:
    /// The labels' left middles, from the box's lower left corner.
    struct Layout {
        float height = 38;
        float timeY = 28;
        float scoreY = 10;
    };

    explicit EventScoreBox(Layout layout);
    EventScoreBox() : EventScoreBox(Layout{}) {}

    /// The box lets the map show through, sky and clouds alike: its words are outlined to read on any of it.
    static RichTextStyle labelStyle();

    /// A score below 0 shows as 0.
    void showScore(int32_t score);
    /// Minutes and seconds while any are left, then the end of the game.
    void showTime(int seconds);

    SkLabelExtHTML& scoreLabel() const { return *score_; }
    SkLabelExtHTML& timeLabel() const { return *time_; }

private:
    static void placeLeftMiddle(SkLabelExtHTML& label, float y);

    Layout layout_;
    SkLabelExtHTML* score_ = nullptr;
    SkLabelExtHTML* time_ = nullptr;
};

/// What an event run has won: ten cells, the first holding the rewards, the final score and the button that leaves
/// the dungeon; centred on the screen, anchored at its centre. A tap on a reward asks for its details.
class EventRewardPanel : public Node {
public:
    static constexpr Size size{320, 204};
    static constexpr int cellCount = 10;

    /// `onLeave` runs once, after the panel has gone.
    EventRewardPanel(const EventRewards& rewards, int32_t score, std::function<void()> onLeave);

    const std::vector<CommonGoodsInfo>& goods() const { return goods_; }
    GoodsCell* cell(int index) const;
    SkButton* leaveButton() const { return leave_; }
    Node* titlePlate() const { return title_; }

    /// How far below the middle of the screen the panel goes for its title plate to leave the box over it in view,
    /// as far as the screen has room.
    float dropBelow(const Node& box) const;

private:
    std::vector<CommonGoodsInfo> goods_;
    Node* title_ = nullptr;
    std::vector<GoodsCell*> cells_;
    SkButton* leave_ = nullptr;
};

/// The written-on area of an event's panel: 20 points narrower than the frame of that size, `lower` points lower, its
/// top `below` points under the frame's.
Node* addWrittenArea(Node& frame, Size size, float lower, float below);

/// The ground of the event dungeons' own buttons: challenge, continue and leave.
inline constexpr ButtonLook eventButtonLook{.normal = 5377, .pressed = 5378};
/// The button by which a player leaves an event dungeon from its panel or its result.
SkButton* makeEventLeaveButton(std::function<void()> onClick, int priority);

/// Puts the panel in the holder in place of the one there (the rules, then the rewards), that many points below the
/// middle of the screen.
void showEventPanel(Node& holder, Node* panel, float below = 0);

}  // namespace nimbo
