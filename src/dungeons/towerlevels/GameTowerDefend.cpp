/*
 * Builds the window where the tower defence is entered and redraws its map as the server replies.
 * gameInit makes the frame, the map and the buttons; a view reply then fills levels_ and mapIdx_,
 * a reset reply changes mapIdx_ alone, and an arrow changes stage_. All of these end in
 * reloadChallengeLevelForm, which draws the page anew from those members. The reply handlers use
 * nodes that gameInit makes, so it has to run before a reply is handled.
 */
#include "dungeons/towerlevels/GameTowerDefend.h"

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/events/EventPanels.h"
#include "engine/draw/Caches.h"
#include "engine/scene/Stage.h"
#include "hud/dialogue/GuideHint.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CheckBox.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize{468, 294};
constexpr int titlePicture = 5371;
// Indexed by stage_, one picture for each page. If pages grows without a new entry here, the array
// still compiles and the added page gets picture 0.
constexpr std::array<int, GameTowerDefend::pages> mapPictures{5384, 5383};
/// The maps' size, which holds the levels' places even where a map's picture is missing.
constexpr Size mapSize{430, 214};
constexpr int arrowPicture = 5280, markerPlate = 5374, cellFrame = 1057;
constexpr ButtonLook resetLook{.normal = 5372, .pressed = 5373};
constexpr int challengeCaption = 5375, canReset = 5379, cannotReset = 5381;
constexpr float badgeScale = 0.2f;
constexpr int flagFrames = 5;

// One picture serves both arrows, flipped for the backward one. Without the picture the button is
// still made, only with no image.
SkButton* makeArrow(bool backwards, std::function<void()> onClick) {
    Sprite* picture = getSprite(npic(arrowPicture));
    if (picture) picture->setFlippedX(backwards);
    auto* arrow = make<SkButton>(priority::window, std::move(onClick));
    if (picture) arrow->setImageForState(picture, ButtonState::normal);
    return arrow;
}

}  // namespace

GameTowerDefend::GameTowerDefend() {
    claimTouches(priority::window);
    getTexture(npic(mapPictures[0]));
    getTexture(npic(mapPictures[1]));
    onReply(msg::towerReset, &GameTowerDefend::onGetInstanceTowerReset);
    onReply(msg::towerLevels, &GameTowerDefend::onGetInstanceTowerView);
}

void GameTowerDefend::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(titlePicture),
                                    .inner = {frameSize.width - 12, frameSize.height - 22},
                                    .innerBottom = 6,
                                    .onClose = [] { exitTowerDefend(); }});
    // Needs frame_, as the map is added to it.
    makeChallengeLevelForm();

    challenge_ = frame_->add(makeCaptionedButton(eventButtonLook, ButtonCaptions::pair(challengeCaption),
                                                 [this] { onButtonCallback(challengeTag); }),
                             {.z = challengeTag, .tag = challengeTag});
    // Adding half the width turns a left edge into a middle: this button starts at 105 and the
    // reset at 238, whatever their widths, while the check option ends 60 points short of the
    // frame's right edge, at 408.
    challenge_->setPosition({challenge_->width() / 2 + 105, 30});
    reset_ = frame_->add(
        makeCaptionedButton(resetLook, ButtonCaptions::pair(canReset), [this] { onButtonCallback(resetTag); }),
        {.z = resetTag, .tag = resetTag});
    reset_->setPosition({reset_->width() / 2 + 238, 30});
    autoClear_ = frame_->add(makeCheckOption({.text = std::string(text::waveAutoAdvance),
                                              .checked = auto_,
                                              .onToggle = [this](bool) { onButtonCallback(autoTag); }}),
                             {.z = autoTag, .tag = autoTag});
    autoClear_->setPosition({frameSize.width - autoClear_->width() / 2 - 60, 30});
}

void GameTowerDefend::makeChallengeLevelForm() {
    mapPicture_ = getSprite(npic(mapPictures[0]));
    const Size size = mapPicture_ ? mapPicture_->size() : mapSize;
    // With the fallback size the map's lower edge is at 294 - 214 - 22 = 58, which leaves the
    // strip below it to the buttons, whose middles are at 30.
    levelMap_ = frame_->add(make<Node>(), {.at = {9, frameSize.height - size.height - 22}, .z = 2, .tag = 2});
    levelMap_->setSize(size);
    levelMap_->add(getSkScale9Tile(npic(static_cast<int>(Panel::content)), size), {.tag = 0});
    if (mapPicture_) levelMap_->add(mapPicture_, {.anchor = anchor::bottomLeft, .z = 1, .tag = 1});
    // The list swallows what it takes: the arrows, drawn under it or over it, are asked first.
    list_ = levelMap_->add(
        make<GameTableView>(TableOptions{.frame = {{}, size},
                                         .swallows = true,
                                         .notifyForIndex = [this](int, int current) { notifyForIndex(current); }}),
        {.z = 3, .tag = 3});
    previous_ = levelMap_->add(makeArrow(true, [this] { onChallengeLevelFormButtonCallback(previousTag); }),
                               {.at = {0, size.height / 2}, .z = 2, .tag = previousTag});
    // nextTag and resetTag are both 4, but this arrow hangs on levelMap_ and the reset on frame_,
    // so a search by tag must start from the right parent.
    next_ = levelMap_->add(makeArrow(false, [this] { onChallengeLevelFormButtonCallback(nextTag); }),
                           {.at = {size.width, size.height / 2}, .z = 4, .tag = nextTag});
    // levels_ is still empty on this first call, so it hides both arrows and draws no marker.
    reloadChallengeLevelForm();
}

void GameTowerDefend::reloadChallengeLevelForm() {
    if (mapPicture_) mapPicture_->setTexture(getTexture(npic(mapPictures[static_cast<size_t>(stage_)])));
    // An arrow shows only where there is a page to turn to.
    previous_->setVisible(stage_ > 0);
    // With 7 levels the first page shows this arrow, as 7 > 5, and the second hides it, being the
    // last page. With exactly 5 levels it stays hidden.
    next_->setVisible(stage_ + 1 < pages && std::ssize(levels_) > perPage * (stage_ + 1));
    // Takes the old flag away too, since makeFlagAnimate adds it to the list and not to its
    // marker.
    list_->removeChildren();
    bool flagged = false;
    const int first = perPage * stage_;
    for (int index = first; index < first + perPage && index < std::ssize(levels_); ++index) {
        const LevelData& level = levels_[static_cast<size_t>(index)];
        // The tag is the place in the whole list, not on the page: the second page's markers have
        // 5 to 9. notifyForIndex looks up levels_ by such an index, without adding the page.
        Node* marker = list_->add(makeLevelFormOne(level), {.z = index, .tag = index});
        // Half points, the division truncating toward zero.
        marker->setPosition({static_cast<float>(level.posX / 2), static_cast<float>(level.posY / 2)});
        // The match is on the level's own index, not on its place in the list. Only the first
        // match gets the flag. The marker must have its position by now, because the flag's is
        // worked out from it.
        if (!flagged && level.levelIndex == mapIdx_) {
            makeFlagAnimate(*marker);
            flagged = true;
        }
    }
}

Node* GameTowerDefend::makeLevelFormOne(const LevelData& level) const {
    auto* marker = make<Node>();
    Sprite* plate = getSprite(npic(markerPlate));
    const Size plateSize = sizeOf(plate);
    Sprite* frame = getSprite(npic(cellFrame));
    // Hides the window's constant of the same name: from here to the end of the method, frameSize
    // is the size of the portrait's frame.
    const Size frameSize = sizeOf(frame);
    // The plate is at the bottom and the portrait's frame at the top, with 2 points between them;
    // the wider of the two sets the width.
    marker->setSize({std::max(plateSize.width, frameSize.width), plateSize.height + frameSize.height + 2});
    const float middle = marker->width() / 2;
    if (plate) marker->add(plate, {.at = {middle, plateSize.height / 2}});
    auto* name = make<SkLabelExtHTML>(level.levelName,
                                      RichTextStyle{.size = 10, .color = color::black, .priority = priority::scene});
    marker->add(name, {.at = {middle - name->width() / 2, (plateSize.height - name->height()) / 2}, .z = 1});
    if (frame) {
        marker->add(frame, {.at = {middle, marker->height() - frameSize.height / 2}, .z = 1, .tag = 1});
        addCentered(frame, getSprite(fmt::format("portrait/monster{}", level.monsterPortrait)));
    }
    // A negative index means no badge; 0 is a badge here.
    if (level.badgeIndex >= 0) {
        if (Sprite* badge = getSprite(badgePicture(level.badgeIndex))) {
            badge->setScale(badgeScale);
            // The size as drawn, a fifth of the picture's: 100 points become 20. It is needed to
            // set the badge flush with the marker's right edge, with its lower edge 55 points
            // below the top.
            const Size shown = badge->size() * badgeScale;
            marker->add(badge, {.at = {marker->width() - shown.width / 2, marker->height() - 55 + shown.height / 2},
                                .z = 2,
                                .tag = 2});
        }
    }
    return marker;
}

void GameTowerDefend::makeFlagAnimate(const Node& marker) {
    // Without the sheet or its first frame the page simply has no flag.
    if (!frameCache().addSheet(HD_NAME("Icon_1017", "plist"))) return;
    Sprite* flag = Sprite::fromFrame("Icon_1017_00.png");
    if (!flag) return;
    // Markers have their index as z, so flagTag as z draws the flag over all of them.
    list_->add(
        flag,
        {.at = marker.position() + Point{marker.width() / 2, marker.height() + 16}, .z = flagTag, .tag = flagTag});
    std::vector<SpriteFrame> frames;
    for (int index = 0; index < flagFrames; ++index) {
        // A frame that the sheet lacks is left out, and the animation runs on the others.
        if (const SpriteFrame* frame = frameCache().find(fmt::format("Icon_1017_{:02}.png", index))) {
            frames.push_back(*frame);
        }
    }
    flag->run(act::forEver(act::flipBook(std::move(frames), 0.2f)));
}

void GameTowerDefend::setResetButtonState(int8_t state) {
    // The state shows in the caption alone; a tap sends the request whatever it is.
    recaption(*reset_, resetLook, ButtonCaptions::pair(state != 0 ? canReset : cannotReset));
}

SkButton* GameTowerDefend::button(int tag) const {
    switch (tag) {
        case challengeTag: return challenge_;
        case resetTag: return reset_;
        case autoTag: return autoClear_;
        default: return nullptr;
    }
}

SkButton* GameTowerDefend::arrow(int tag) const {
    return tag == previousTag ? previous_ : tag == nextTag ? next_ : nullptr;
}

void GameTowerDefend::onButtonCallback(int tag) {
    switch (tag) {
        case challengeTag:
            // mapIdx_ + 1 is the level asked for, so an index of 3 enters level 4. The sum is an
            // int, hence the cast back. The last argument is 1 when the auto-clear is ticked.
            askAndWait(msg::towerEnter, &GameApp::send_Instance_Tower_Enter, static_cast<int8_t>(mapIdx_ + 1),
                       auto_ ? 1 : 0);
            return;
        case resetTag: askAndWait(msg::towerReset, &GameApp::send_Instance_Tower_Reset); return;
        // Flips the member instead of taking the box's own value. The two agree because the box
        // starts from auto_ and each toggle comes here once.
        case autoTag: auto_ = !auto_; return;
        default: return;
    }
}

void GameTowerDefend::onChallengeLevelFormButtonCallback(int tag) {
    // Only two pages are shown; the levels past them never are.
    const int wanted = tag == previousTag ? stage_ - 1 : stage_ + 1;
    if (wanted < 0 || wanted >= pages) return;
    stage_ = wanted;
    reloadChallengeLevelForm();
}

// The members are set before the redraw, which reads them. stage_ is kept, so a new list opens on
// the page that was showing. The guide's hint is added only while the button has no child 100, so
// repeated replies do not pile up hints.
void GameTowerDefend::onGetInstanceTowerView(const TowerLevels& levels) {
    setResetButtonState(levels.resetState);
    mapIdx_ = levels.mapIdx;
    // A second list replaces the first.
    levels_ = levels.levels;
    reloadChallengeLevelForm();
    // Beside the button, between it and the reset: above it the arrow would stand on the map, where it reads as the
    // mark of a level.
    if (levels.guide && challenge_ && !challenge_->child(100)) addButtonGuideHint(*challenge_, HintSide::right);
}

void GameTowerDefend::onGetInstanceTowerReset(const TowerReset& reset) {
    // The levels and the page stay as they are, and only the flag moves. If its level is on the
    // other page, no flag shows until the player turns there.
    mapIdx_ = reset.mapIdx;
    reloadChallengeLevelForm();
}

void GameTowerDefend::notifyForIndex(int current) {
    if (current < 0 || current >= std::ssize(levels_)) return;
    // An open popup goes first, so a second tap replaces the details instead of stacking them.
    removeTagged(popupTag);
    add(make<GameTowerDefendExt>(levels_[static_cast<size_t>(current)]), {.z = popupTag, .tag = popupTag});
}

}  // namespace nimbo
