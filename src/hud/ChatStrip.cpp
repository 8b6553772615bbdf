/*
 * Builds two chat displays from the same rich labels, which lineLabel makes out of a ChatInfo. The
 * strip keeps one label per line in a node of its own, tagged by index; after each new list it
 * stacks the labels afresh, stretches a bubble behind them and scrolls to the foot. The bar holds
 * at most one label at a time: a repeating timer and the end of the label's own run can both clear
 * it, and the line to show is asked of hudWorld().
 */
#include "hud/ChatStrip.h"

#include <algorithm>

#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/HudWorld.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr int bubbleTag = 0, linesTag = 1, messageTag = 0;
constexpr int channelColours = 12, coloredChannel = 5;
constexpr Rgb magenta{255, 0, 255};
constexpr std::string_view hornTimer = "horn";
constexpr float atOnce = 0.01f;

SkLabelExtHTML* lineLabel(const ChatInfo& line, Size wrap) {
    return getRichLabel(line.name + line.content, {.size = 14, .color = channelColour(line.channel), .wrap = wrap});
}

Node* makeBubble(Size size) {
    Sprite* bubble = getSkSprite(HD_PNG("cbd18"), HD_NAME("chat/chat", "plist"));
    if (!bubble || size.width <= 0 || size.height <= 0) return nullptr;
    bubble->setAnchor(anchor::bottomLeft);
    bubble->setScale(size.width / bubble->width(), size.height / bubble->height());
    return bubble;
}

}  // namespace

// Channels 5 and 17 both give entry 5 and so magenta. Channel -11 becomes 4294967285, whose
// remainder by 12 is 5 as well.
Rgb channelColour(int8_t channel) {
    // The table is indexed by the channel as an unsigned number, so that the server's negative channels wrap.
    const uint32_t entry = static_cast<uint32_t>(static_cast<int32_t>(channel)) % channelColours;
    return entry == coloredChannel ? magenta : color::white;
}

ChatStrip::ChatStrip(const std::vector<ChatInfo>& lines) {
    setSize({stripWidth, viewHeight});
    form_ = make<Node>();
    lines_ = form_->add(make<Node>(), {.z = linesTag, .tag = linesTag});
    view_ = add(make<ScrollView>(Size{stripWidth, viewHeight}, ScrollDirection::vertical, form_));
    view_->setTouchEnabled(false);
    upDateChatForm(lines);
}

void ChatStrip::upDateChatForm(const std::vector<ChatInfo>& lines) {
    const int count = static_cast<int>(lines.size());
    for (int index = 0; index < count; ++index) {
        lines_->removeTagged(index);
        lines_->add(lineLabel(lines[index], {stripWidth, 0}), {.z = index, .tag = index});
    }
    // The children are copied first because remove changes the list being walked. Labels tagged
    // `count` or higher are left from a longer list: going from five lines to three drops tags 3
    // and 4.
    for (Node* label : std::vector<Node*>(lines_->children().begin(), lines_->children().end())) {
        if (label->tag() >= count) lines_->remove(label);
    }
    restack();
}

void ChatStrip::restack() {
    float total = 0;
    for (const auto& label : lines_->children()) total += label->height();
    lines_->setSize({stripWidth, total});
    form_->setSize(lines_->size());
    float y = total;
    // Tags run from 0 without a gap, so the first missing one ends the loop. Labels 14 and 28 high
    // give a total of 42, and their feet stand at 28 and 0.
    for (int index = 0; Node* label = lines_->child(index); ++index) {
        y -= label->height();
        label->setPosition({0, y});
    }
    form_->removeTagged(bubbleTag);
    if (total > 0) form_->add(makeBubble(lines_->size()), {.z = bubbleTag, .tag = bubbleTag});
    view_->setContentSize(form_->size());
    // The newest line is at the bottom, in view.
    view_->setOffset({0, 0});
}

int ChatStrip::lineCount() const {
    return static_cast<int>(lines_->children().size());
}

Node* ChatStrip::line(int index) const {
    return lines_->child(index);
}

Node* ChatStrip::bubble() const {
    return form_->child(bubbleTag);
}

LoudspeakerBar::LoudspeakerBar() : ColorLayer({0, 0, 0, 128}, {windowSize().width, barHeight}) {
    setPlacedByCorner(false);
    setAnchor(anchor::center);
    setVisible(false);
    // In a window 480 wide the timer ticks every 16 seconds, the time that one message runs; a
    // line shown from the start puts the first tick off to 48.
    const float crossing = windowSize().width / speed;
    float first = atOnce;
    if (hudWorld().loudspeakerLine) {
        // The first message is shown without being taken, so the first tick shows it once more.
        if (std::optional<ChatInfo> line = hudWorld().loudspeakerLine(false)) {
            run(*line);
            first = windowSize().width / 10;
        }
    }
    startTimer(hornTimer, {.interval = crossing, .firstDelay = first}, [this](float) { upDateChatHornForm(); });
}

Node* LoudspeakerBar::message() const {
    return child(messageTag);
}

void LoudspeakerBar::run(const ChatInfo& line) {
    SkLabelExtHTML* label = lineLabel(line, {});
    const Size row = label->lineSizes().empty() ? label->size() : label->lineSizes().front();
    const float y = (barHeight - row.height) / 2;
    add(label, {.at = {width(), y}, .tag = messageTag});
    // The run takes the same time whatever the length, so long messages move faster: on a bar 480
    // wide a row of 240 covers 720 points in 16 seconds.
    label->run(act::sequence({act::moveTo(width() / speed, {-row.width, y}), act::call([this] {
                                  setVisible(false);
                                  removeTagged(messageTag);
                              })}));
    setVisible(true);
}

void LoudspeakerBar::upDateChatHornForm() {
    // A tick that has to clear asks for no line, so the next message waits for the tick after.
    if (message()) {
        removeTagged(messageTag);
        setVisible(false);
        return;
    }
    if (!hudWorld().loudspeakerLine) return;
    if (std::optional<ChatInfo> line = hudWorld().loudspeakerLine(true)) run(*line);
}

}  // namespace nimbo
