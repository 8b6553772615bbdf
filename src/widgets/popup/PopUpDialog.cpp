/*
 * Turns one record into either a toast or a panel and reports presses and the end of the time
 * through the callbacks in `Answers`. It neither closes itself nor touches the queue; whoever
 * supplied the callbacks does that. Everything visible hangs from `content_`, so frame, texts and
 * buttons grow together when a panel opens. Toasts and timed panels share a one-second tick on
 * `delayTime_`, while questions and notices wait for a press.
 */
#include "widgets/popup/PopUpDialog.h"

#include <fmt/format.h>

#include "core/util/Strings.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"

namespace nimbo {
namespace {

constexpr Size frameSize{216, 152};
constexpr Size textSize{180, 85};
constexpr int fontSize = 16;
constexpr int acceptFace = 1151, refuseFace = 1145;  ///< The pressed look of each is the next picture.

// The buttons and the countdown also use their tag as z, which puts them above the frame at 1 and
// the texts at 2.
enum Tag { frameTag = 1, textTag, leftTag, middleTag, rightTag, countdownTag };

std::string clockText(int seconds) {
    // 75 seconds read "01:15".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

PopUpDialog::PopUpDialog(const GamePopUpData& record, int touchPriority, Answers answers)
    : answers_(std::move(answers)), content_(add(make<Layer>(), {.tag = 1})), delayTime_(record.delay) {
    if (record.type == CueType::toast) {
        buildToast(record);
    } else {
        // Has to come before `buildPanel`, because the buttons take their priority from
        // `touchRule()`.
        listenForTouches({.priority = touchPriority});
        // The panel is not on a stage while it is being constructed, so taking the keyboard waits
        // until it is.
        whileOnStage([this] {
            takeKeyboardFromBeneath(*this);
            return Subscription();
        });
        buildPanel(record);
    }
}

void PopUpDialog::buildToast(const GamePopUpData& record) {
    auto* label = getRichLabel(
        record.message, {.size = fontSize, .color = {165, 236, 29}, .outline = {34, 51, 5}, .align = Align::center});
    auto* bar = make<ColorLayer>(Rgba{128, 128, 128, 128}, label->size());
    bar->add(label);
    // The bar is placed by its corner, so half its size comes off the centre: a 100 x 20 bar in a
    // 480 x 320 layer goes to (190, 150).
    content_->add(bar, {.at = size().center() - bar->size().center()});
    bar->run(act::moveBy(1, {0, height() / 4}));
    startCountdown();
}

void PopUpDialog::buildPanel(const GamePopUpData& record) {
    addFrame();
    addTexts(record);
    addButtons(record);
    if (record.type == CueType::countdown || record.type == CueType::timedQuestion ||
        record.type == CueType::timedOffer) {
        addCountdown(record.type == CueType::timedOffer);
        startCountdown();
    }
    content_->setScale(0.5f);
    content_->run(act::scaleTo(0.1f, 1));
}

Node* makeNoticeFrame() {
    Node* frame = getSkScale9Tile(npic(1054), frameSize);
    if (!frame) return nullptr;
    const float middle = frame->width() / 2;
    // Two plates inset in the frame. The first is 204 x 130 and leaves 6 points at the sides and
    // bottom and 16 at the top; the second is 198 x 124 and leaves 9 at the sides and bottom and
    // 19 at the top.
    frame->add(getSkScale9Tile(npic(1051), {frameSize.width - 12, frameSize.height - 22}),
               {.at = {middle, 6}, .anchor = anchor::bottom});
    frame->add(getSkScale9Tile(npic(1053), {frameSize.width - 18, frameSize.height - 28}),
               {.at = {middle, 9}, .anchor = anchor::bottom, .z = 1});
    return frame;
}

void PopUpDialog::addFrame() {
    content_->add(makeNoticeFrame(), {.at = size().center(), .anchor = anchor::center, .z = 1, .tag = frameTag});
}

void PopUpDialog::addTexts(const GamePopUpData& record) {
    auto* box = make<Node>();
    box->setSize(textSize);
    content_->add(box, {.at = size().center() + Point{0, 6}, .anchor = anchor::center, .z = 2, .tag = textTag});

    const auto paragraph = [](std::string_view markup, Rgb color) {
        return getRichLabel(trimmed(markup),
                            {.size = fontSize, .color = color, .wrap = {textSize.width, 0}, .align = Align::center});
    };
    box->add(paragraph(record.title, color::white), {.at = {0, textSize.height - 4}, .anchor = anchor::topLeft});
    // Anchored at its own middle on half the height of the box, so a long message grows upwards as
    // well as downwards, towards the title and the buttons.
    box->add(paragraph(record.message, color::black), {.at = {0, textSize.height / 2}, .anchor = anchor::left});
}

void PopUpDialog::addButtons(const GamePopUpData& record) {
    const Rect frame = Rect::around(size().center(), frameSize);
    const Rect row{frame.left() + 24, frame.bottom() + 12, frame.size.width - 48, 0};
    // `side` runs from 0, at the row's left end, to 1.
    const auto addButton = [&](Tag tag, float side, ButtonOptions options) {
        options.priority = touchRule().priority;
        SkButton* button = getButton(std::move(options));
        // Keeps the whole button inside the row. In the row of 168 points, a button 60 wide has
        // its centre 30, 84 or 138 from the left end for a `side` of 0, 0.5 or 1.
        const float x = row.left() + button->width() / 2 + side * (row.size.width - button->width());
        return content_->add(button, {.at = {x, row.bottom() + button->height() / 2}, .z = tag, .tag = tag});
    };

    const CueType type = record.type;
    const bool asks = type == CueType::question || type == CueType::timedQuestion;
    const bool tells = type == CueType::notice || type == CueType::timedOffer;
    // A type outside the enum gets all three buttons; with neither buttons nor a countdown the
    // panel could not be closed by the player or by time.
    const bool unknown = !asks && !tells && type != CueType::countdown;
    if (asks || unknown) {
        addButton(leftTag, 0,
                  {.normal = npic(acceptFace),
                   .pressed = npic(acceptFace),
                   .caption = record.imageLNormal,
                   .pressedCaption = record.imageLPressed,
                   .onClick = answers_.left});
        addButton(rightTag, 1,
                  {.normal = npic(refuseFace),
                   .pressed = npic(refuseFace),
                   .caption = record.imageRNormal,
                   .pressedCaption = record.imageRPressed,
                   .onClick = answers_.right});
    }
    if (tells || unknown) {
        SkButton* middle = addButton(middleTag, 0.5f,
                                     {.normal = npic(acceptFace),
                                      .pressed = npic(acceptFace + 1),
                                      .caption = record.imageMNormal,
                                      .pressedCaption = record.imageMPressed,
                                      .onClick = answers_.middle});
        // Raises the button's lower edge from 64 to 48 points below the centre, since the large
        // countdown is centred 56.5 below it.
        if (type == CueType::timedOffer) middle->setY(middle->position().y + 16);
    }
}

void PopUpDialog::addCountdown(bool large) {
    // 42.5 points below the centre, or 56.5 for the large one.
    const Point under = size().center() - Point{0, textSize.height / 2 + (large ? 14 : 0)};
    countdown_ = content_->add(
        makeStripLabel(digitStrip(14), clockText(delayTime_), 11),
        {.at = under, .anchor = anchor::center, .z = countdownTag, .tag = countdownTag, .scale = large ? 1.5f : 1});
}

void PopUpDialog::startCountdown() {
    every("countdown", 1, [this] { tick(); });
}

void PopUpDialog::tick() {
    // A delay of 3 shows 3, 2, 1 and 0, and the fourth tick reports the end. The method returns at
    // once because the callback may discard this dialog, after which no member may be touched.
    if (delayTime_ <= 0) return answers_.timeUp();
    --delayTime_;
    // A toast counts down too, but has no label to update.
    if (countdown_) countdown_->setText(clockText(delayTime_));
}

}  // namespace nimbo
