/*
 * Lets the player flip switches on a private copy of the stored options and writes that copy back.
 * gameInit builds the rows and slides the frame in. A tap on a row then goes through
 * onButtonCallBack, which changes the copy, applies music or the joystick's placement at once and
 * redraws the tick. Reset and close both store the copy through saveOption, so what is saved comes
 * from the copy and not from the ticks on screen.
 */
#include "hud/GameOptions.h"

#include <string_view>

#include "core/texts/HudTexts.h"
#include "hud/GameControlPanel.h"
#include "hud/HudWorld.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{275, 216};
constexpr float slideSeconds = 0.2f;
// tickTag and boxTag can share 0 because they name children of different nodes: the tick hangs on
// the box, the box on the face.
constexpr int tickTag = 0, boxTag = 0, barTag = 1;

/// A row's face: the tick box at the left of its bar, and the label over the bar.
Node* optionButton(std::string_view markup) {
    Sprite* bar = getSprite(npic(5337));
    auto* face = make<Node>();
    face->setSize(sizeOf(bar));
    face->setAnchor(anchor::center);
    face->add(bar, {.at = face->size().center(), .tag = barTag});
    face->add(getSprite(npic(5340)), {.at = {0, face->height() / 2}, .anchor = anchor::left, .z = 1, .tag = boxTag});
    if (bar) {
        bar->add(getRichLabel(markup, {.size = 10}), {.at = bar->size().center(), .anchor = anchor::center});
    }
    return face;
}

OptionKey keyOf(int index) {
    return static_cast<OptionKey>(index);
}

}  // namespace

GameOptions::GameOptions() : optionMap_(GameDataBase::getInstance().getOption()) {
    makeModal(priority::window);
}

// A key with no entry counts as off, and find keeps the lookup from adding one.
bool GameOptions::readOptonMap(OptionKey key) const {
    const auto found = optionMap_.values.find(key);
    return found != optionMap_.values.end() && found->second;
}

void GameOptions::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize, .title = npic(5343), .onClose = [this] { close(); }});
    frame_->add(makePanel(Panel::content, {frameSize.width - 16, frameSize.height - 26}),
                {.at = {frameSize.width / 2, (frameSize.height - 26) / 2 + 8}});
    auto* panel = frame_->add(make<Node>(), {.z = panelTag, .tag = panelTag});
    for (int index = 0; index < optionCount; ++index) {
        auto* row = make<SkButton>(priority::window, [this, key = keyOf(index)] { onButtonCallBack(key); });
        row->setImageForState(optionButton(text::settingLabels[index]), ButtonState::normal);
        const float x = 74 + static_cast<float>(index % 2) * (row->width() + 5);
        const float y = 176 - static_cast<float>(index / 2) * (row->height() + 1.5f);
        rows_[index] = panel->add(row, {.at = {x, y}, .z = index, .tag = index});
        // Must follow the store into rows_, because the tick's box is found through row(key).
        updataChoisButton(keyOf(index));
    }
    reset_ = frame_->add(
        makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(5341), [this] { resetOptionCallBack(); }),
        {.at = {frameSize.width / 2 - 60, 25}});
    save_ = frame_->add(makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(5335), [this] { close(); }),
                        {.at = {frameSize.width / 2 + 60, 25}});

    // Slides down from above the screen.
    const Point home = frame_->position();
    // Half the frame's height, 108, beyond the top edge. home has to be read before this move, or
    // the slide would have nowhere to go.
    frame_->setPosition({home.x, height() + frameSize.height / 2});
    frame_->run(act::moveTo(slideSeconds, home));
}

// Looks for the tick in the scene, so it tells what is shown rather than what the copy holds.
bool GameOptions::ticked(OptionKey key) const {
    Node* face = row(key) ? row(key)->imageForState(ButtonState::normal) : nullptr;
    Node* box = face ? face->child(boxTag) : nullptr;
    return box && box->child(tickTag);
}

void GameOptions::updataChoisButton(OptionKey key) {
    Node* face = row(key) ? row(key)->imageForState(ButtonState::normal) : nullptr;
    Node* box = face ? face->child(boxTag) : nullptr;
    if (!box) return;
    // Clearing first keeps repeated calls from stacking ticks and leaves the box empty when the
    // option is off.
    box->removeChildren();
    if (readOptonMap(key)) box->add(getSprite(npic(5339)), {.at = box->size().center(), .tag = tickTag});
}

void GameOptions::onButtonCallBack(OptionKey key) {
    const bool on = !readOptonMap(key);
    optionMap_[key] = on;
    if (key == OptionKey::music && hudWorld().setMusic) hudWorld().setMusic(on);
    if (key == OptionKey::lockDirectionKeys) GameControlPanel::lockJoystick(on);
    updataChoisButton(key);
}

void GameOptions::resetOptionCallBack() {
    for (int index = 0; index < optionCount; ++index) {
        const OptionKey key = keyOf(index);
        // The defaults go by position: indices 0 and 1 on, 2 to 5 off.
        optionMap_[key] = index < 2;
        updataChoisButton(key);
    }
    // Only music comes back at once; the joystick keeps its placement until the next map.
    if (!hudWorld().asks(hudWorld().musicOn) && hudWorld().setMusic) hudWorld().setMusic(true);
    saveOption();
}

void GameOptions::saveOption() {
    GameDataBase::getInstance().saveOption(optionMap_);
}

// closing_ turns away a second call while the frame is still sliding out. The options are saved
// before the slide starts, and the window itself closes only when it ends.
void GameOptions::close() {
    if (closing_) return;
    closing_ = true;
    saveOption();
    frame_->run(act::sequence({act::moveTo(slideSeconds, {frame_->position().x, height() + frameSize.height / 2}),
                               act::call([this] { Window::close(); })}));
}

}  // namespace nimbo
