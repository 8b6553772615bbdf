/*
 * Builds the window from which the gold dungeon is entered and keeps its count of entries current.
 * The constructor registers the touches and the reply, while gameInit makes the nodes; gameInit
 * has to run before a reply is handled, since the handler writes to the entries label. The enter
 * button sends its request with dungeonId, and the close button hands over to exitInstanceGold.
 */
#include "dungeons/gold/GameInstanceGold.h"

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize{210, 220};
constexpr int groundPicture = 1054, frame = 5140, backdrop = 5487, statue = 5486, enterCaption = 5488;
constexpr float textSize = 12;

}  // namespace

GameInstanceGold::GameInstanceGold() {
    listenForTouches({.priority = priority::window, .swallows = true});
    onReply(msg::goldDungeonTimes, &GameInstanceGold::onGetInstanceGetTimesCallback);
}

void GameInstanceGold::gameInit() {
    const Size screen = windowSize();
    // Centres the frame: on a screen of 480 by 320 the corner is at (135, 50).
    const Point corner{(screen.width - frameSize.width) / 2, (screen.height - frameSize.height) / 2};
    // The panel's picture lets light through: on a ground of its own, nothing of the HUD or of a panel beneath it
    // shows through the window.
    ground_ = add(getSkScale9Tile(npic(groundPicture), frameSize), {.at = corner, .z = 1});
    Node* panel = add(getSkScale9Tile(npic(frame), frameSize), {.at = corner, .z = 1, .tag = 1});

    close_ = panel->add(makeCloseButton([this] { onCloseButtonCallback(); }), {.z = 6});
    close_->setPosition({frameSize.width - close_->width() / 2, frameSize.height - close_->height() / 2 + 14});

    Sprite* picture = panel->add(getSprite(npic(backdrop)), {.at = {frameSize.width / 2, 140}, .z = 1});
    if (Node* figure = addCentered(picture, getSprite(npic(statue)))) figure->setZ(2);

    const TextStyle style{.size = textSize, .outline = Rgb{88, 55, 27}};
    panel->add(make<TextLabel>(text::attackStatueHint, style), {.at = {frameSize.width / 2, 72}, .z = 3});
    entries_ = panel->add(make<TextLabel>("", style), {.at = {frameSize.width / 2, 54}, .z = 4, .tag = 4});
    // Until the server answers, the label shows the defaults of GoldEntries, 0 entered of 1
    // allowed. The label must exist by this call.
    onGetInstanceGetTimesCallback({});

    enter_ = panel->add(makeCaptionedButton({.normal = 1147, .pressed = 1148}, {.normal = npic(enterCaption)},
                                            [this] { onEnterButtonCallback(); }),
                        {.z = 5});
    // Half the button's height is added so that its lower edge, not its middle, is 12 above the
    // frame's.
    enter_->setPosition({frameSize.width / 2, 12 + enter_->height() / 2});
}

void GameInstanceGold::onGetInstanceGetTimesCallback(const GoldEntries& entries) {
    entries_->setText(text::fill(text::entriesToday, entries.entered, entries.allowed));
}

void GameInstanceGold::onEnterButtonCallback() {
    askAndWait(msg::eventDungeonEnter, dungeonId, 0);
}

void GameInstanceGold::onCloseButtonCallback() {
    exitInstanceGold();
}

}  // namespace nimbo
