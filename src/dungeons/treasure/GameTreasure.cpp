/*
 * Shows where a treasure lies and offers two ways to reach it. The constructor copies the spot and
 * builds the bare layers; gameInit then sizes them and fills in the panel, so it must run before
 * anything here is placed or can be tapped. The spot's tile number serves twice: treasureMarkerAt
 * turns it into a point on the map picture, and both requests send it on as the destination.
 * Flying closes the window, while asking for the walk leaves that open here.
 */
#include "dungeons/treasure/GameTreasure.h"

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr int panelPicture = 1660, titlePicture = 1665;
constexpr ButtonLook wayLook{.normal = 1666, .pressed = 1667};
constexpr int flyCaption = 1661, walkCaption = 1663;
constexpr Size mapFrameSize{312, 190};
constexpr int markerEffect = 1029;
/// What the path request names: the way to a tile of a map.
constexpr int8_t pathToTile = 3;
constexpr int flyKind = 1;

}  // namespace

// Tiles are numbered row by row from the top left, so the remainder by cols is the column and the
// quotient the row. With 10 x 8 tiles, title 43 is column 3, row 4, which gives 0.3 of the width
// and 1 - 0.5 + 0.25 = 0.75 of the height.
std::optional<Point> treasureMarkerAt(int32_t title, int cols, int rows, Size picture) {
    if (cols <= 0 || rows <= 0) return std::nullopt;
    const int col = title % cols;
    const int row = title / cols;
    // Counted from the picture's bottom, and a tile's height above its row's top: the top row's marker stands over
    // the picture.
    return Point{static_cast<float>(col) / cols * picture.width,
                 (1 - static_cast<float>(row) / rows + 2.f / rows) * picture.height};
}

GameTreasure::GameTreasure(const WindowArguments& arguments) : spot_(arguments.treasure) {
    setSize(windowSize());
    add(make<ColorLayer>(), {.tag = 0});
    holder_ = add(make<ColorLayer>(Rgba{128, 128, 128, 0}, Size{}), {.z = 1, .tag = 1});
    claimTouches(priority::window);
}

void GameTreasure::gameInit() {
    Sprite* panel = getSprite(npic(panelPicture));
    // Everything below is laid out from this size, so a missing panel picture still leaves a
    // usable window.
    const Size size = panel ? panel->size() : Size{340, 262};
    holder_->setSize(size);
    holder_->setPosition({(width() - size.width) / 2, (height() - size.height) / 2});
    if (panel) holder_->add(panel, {.at = size.center(), .tag = 0});
    holder_->add(makeTitlePlate(npic(titlePicture)), {.at = {size.width / 2, size.height}, .z = 100, .tag = 100});

    content_ = holder_->add(make<Node>(), {.z = 2, .tag = 2});
    content_->setSize(size);

    close_ = holder_->add(makeCloseButton([] { exitTreasure(); }), {.z = 1, .tag = 1});
    close_->setPosition({size.width - close_->width() / 2, size.height - close_->height() / 2 + 10});
    // Comes last, because the layout reads the size that content_ has just been given.
    makeBasicTreasurePanel();
}

void GameTreasure::makeBasicTreasurePanel() {
    const Size size = content_->size();
    Node* frame = content_->add(getSkScale9Tile(npic(static_cast<int>(Panel::content)), mapFrameSize), {.tag = 0});
    frame->setPosition({size.width / 2 - mapFrameSize.width / 2, size.height / 2 + 20 - mapFrameSize.height / 2});
    // Stays null when the map has no picture; the two buttons are made all the same.
    map_ = addCentered(frame, getSkSprite(HD_NAME(fmt::format("mapData/{}", spot_.mapId), "jpg")));

    fly_ = content_->add(
        makeCaptionedButton(wayLook, ButtonCaptions::pair(flyCaption), [this] { onSelectBtnItemCallBack(flyTag); }),
        {.z = 1, .tag = flyTag});
    fly_->setPosition({size.width / 2 - fly_->width() / 2 - 25, 35});
    walk_ = content_->add(
        makeCaptionedButton(wayLook, ButtonCaptions::pair(walkCaption), [this] { onSelectBtnItemCallBack(walkTag); }),
        {.z = 2, .tag = walkTag});
    walk_->setPosition({size.width / 2 + walk_->width() / 2 + 25, 35});
    setTreasureLocationInMap();
}

void GameTreasure::setTreasureLocationInMap() {
    if (!map_) return;
    // The marker is a child of the map picture, so the point is in the picture's own coordinates
    // and needs no offset for the frame.
    const auto at = treasureMarkerAt(spot_.title, spot_.col, spot_.row, map_->size());
    if (!at) return;
    marker_ = GameEffectCache::playCartoon_UnRecycle(map_, markerEffect, {.at = *at});
}

SkButton* GameTreasure::button(int tag) const {
    return tag == flyTag ? fly_ : tag == walkTag ? walk_ : nullptr;
}

void GameTreasure::onSelectBtnItemCallBack(int tag) {
    if (tag == flyTag) {
        // Sent before the window closes, while spot_ is certainly still there to read.
        GameApp::sendCommand(msg::transfer, flyKind, spot_.mapId, spot_.title, 0, 0);
        exitTreasure();
    } else if (tag == walkTag) {
        askForTheWay();
    }
}

void GameTreasure::askForTheWay() const {
    GameApp::send_Map_Path(pathToTile, spot_.mapId, spot_.title);
}

void GameTreasure::touchEnded(const Touch& touch) {
    if (!shown()) return;
    // Judged by where the touch began, so a finger that slides off a button does not ask for the
    // walk. The walk button sends its own request, which would otherwise go out twice.
    for (const SkButton* each : {fly_, walk_}) {
        if (each && worldBoundsOf(each).contains(touch.start)) return;
    }
    askForTheWay();
}

}  // namespace nimbo
