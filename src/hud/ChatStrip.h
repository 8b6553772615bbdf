#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "hud/HudRecords.h"

namespace nimbo {

class ScrollView;

/// The default colour of a line of that channel.
Rgb channelColour(int8_t channel);

/// The last few chat lines above the skill bar, the oldest at the top.
class ChatStrip : public Node {
public:
    static constexpr float stripWidth = 280, viewHeight = 50;

    explicit ChatStrip(const std::vector<ChatInfo>& lines);

    /// Shows exactly these lines.
    void upDateChatForm(const std::vector<ChatInfo>& lines);
    int lineCount() const;
    Node* line(int index) const;
    Node* bubble() const;

private:
    void restack();

    ScrollView* view_ = nullptr;
    Node* form_ = nullptr;
    Node* lines_ = nullptr;
};

/// The band across the upper screen on which loudspeaker messages run from right to left, one at a time.
class LoudspeakerBar : public ColorLayer {
public:
    static constexpr float barHeight = 14;
    /// Points a second; a message crosses the screen in its width over thirty.
    static constexpr float speed = 30;

    LoudspeakerBar();

    /// A tick of the bar: clears a message still running, else starts the next.
    void upDateChatHornForm();
    Node* message() const;

private:
    void run(const ChatInfo& line);
};

}  // namespace nimbo
