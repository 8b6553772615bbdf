/*
 * Fills two HUD panels from records handed in from outside: a plate with one tracked quest, and a
 * grid of team members. Quest lists enter through showLists, which picks one quest;
 * setShortcutTaskItem stores it in `tracked_` and either rewrites the text of the item on the
 * plate or builds a new item. The item keeps no quest of its own: its buttons call back into the
 * tracker, which reads `tracked_` at the moment of the tap, so text and `tracked_` have to change
 * together. The team panel holds a copy of the last members and redraws its cells from it.
 */
#include "hud/ShortcutPanels.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "hud/HudWorld.h"
#include "hud/PortraitFrame.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

// The order is the ranking: showLists tries the kinds from left to right, so 18 goes before 11 and
// the array must not be sorted.
constexpr std::array<int8_t, 10> urgentKinds{3, 4, 5, 6, 7, 8, 9, 10, 18, 11};
constexpr int8_t acceptedList = 1, openList = 0, doneList = 4;
constexpr Size trackerSize{120, 50};
/// The quest's text starts right of the quest button and wraps at most this wide, short of the plate's border.
constexpr float textLeft = 22, textWidth = 90, plateBorder = 3;
/// A text that does not fit the plate in the first size tries the next; in the last it is cut short.
constexpr std::array<int, 4> textSizes{10, 9, 8, 7};
constexpr Size teamSize{80, 75};
constexpr Size teamTableSize{114, 90};
constexpr float portraitScale = 0.7f;

// Without an own player the level is 0, which lies within guidedLevel, so an item built then gets
// the guide pictures too.
int roleLevel() {
    const auto& player = GameData::getInstance().ownPlayer;
    return player ? player->level : 0;
}

// Accepted quests win over open ones, and an empty list is passed over. The done list is returned
// even when empty, so the caller tests for null and for empty. The result points into `lists` and
// is valid only as long as they are.
const std::vector<MemberOfMission>* chosenList(const MissionLists& lists) {
    for (int8_t key : {acceptedList, openList}) {
        const auto found = lists.find(key);
        if (found != lists.end() && !found->second.empty()) return &found->second;
    }
    const auto done = lists.find(doneList);
    return done == lists.end() ? nullptr : &done->second;
}

}  // namespace

// Minutes are not carried over into hours: 3600 seconds give "60:00".
std::string clockText(int seconds) {
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

QuestTracker::QuestTracker() {
    setSize(trackerSize);
}

void QuestTracker::showLists(const MissionLists& lists, bool hasLists, const MemberOfMission* accepted) {
    // This also takes the old item off the plate, so item() is null below and setShortcutTaskItem
    // builds a new one instead of rewriting the old text.
    removeChildren();
    if (!hasLists || lists.empty()) {
        SkButton* button =
            getButtonFromSpriteFrameCache({.normal = HD_PNG("task"), .priority = priority::panel, .onClick = [this] {
                                               onShortcutTaskButtonCallBack(true);
                                           }});
        add(button,
            {.at = {button->width() / 2 + 10, button->height() / 2}, .z = emptyButtonTag, .tag = emptyButtonTag});
        return;
    }
    const std::vector<MemberOfMission>* list = chosenList(lists);
    // Lists that hold no quest to choose leave the plate bare, without even the button of the
    // empty state.
    if (!list || list->empty()) return;
    // Kinds are the outer loop, so a kind's rank beats a quest's place in the list: with quests of
    // kinds 5 and 3 in that order, the second is taken.
    for (int8_t kind : urgentKinds) {
        for (const MemberOfMission& quest : *list) {
            // `accepted` lends only its id and kind to the comparison; the record that gets shown
            // is the list's own.
            const bool isAccepted = accepted && accepted->missionId == quest.missionId && accepted->acceptType == kind;
            if (quest.acceptType == kind || isAccepted) {
                setShortcutTaskItem(quest);
                return;
            }
        }
    }
    // Reached when no quest is of a listed kind; the test for an empty list above makes back()
    // valid.
    setShortcutTaskItem(list->back());
}

TrackedQuestItem::TrackedQuestItem(const MemberOfMission& quest, Actions actions) : actions_(std::move(actions)) {
    Sprite* back = getSpriteWithFileNameFromCache(HD_PNG("tb02"));
    setSize(sizeOf(back));
    const Size box = size();
    add(back, {.at = box.center(), .tag = 0});

    SkButton* open = getButtonFromSpriteFrameCache(
        {.normal = HD_PNG("task"), .priority = priority::panel, .onClick = [this] { actions_.openLog(); }});
    open->setSize({20, box.height});
    add(open, {.at = {10, box.height / 2}, .z = 1, .tag = 1});

    // A plate 100 wide leaves 78 for the text, one 130 wide would leave 108 and is held to 90, and
    // one narrower than 22 gives 0.
    const Size listSize{std::clamp(box.width - textLeft, 0.f, textWidth), box.height};
    list_ = add(make<GameTableView>(TableOptions{.frame = {{}, listSize}, .priority = priority::panel}),
                {.at = {textLeft, 0}, .z = 2, .tag = 2});
    list_->notifyForIndex = [this](int, int) {
        if (shown()) actions_.goToTarget(0);
    };
    text_ = list_->add(make<SkLabelExtHTML>(""), {.tag = 0});
    // showText measures `list_` and writes to `text_`, so both must exist by now.
    showText(quest.text);

    Sprite* pin = getSprite(pic(1226));
    if (pin) pin->setScale(1.4f);
    auto* go = make<SkButton>(priority::panel, [this] {
        // The tap is dropped while this holds. Otherwise stopFindPoint, where one is set, runs
        // before the transfer is requested.
        if (hudWorld().asks(hudWorld().inTransfer)) return;
        if (hudWorld().stopFindPoint) hudWorld().stopFindPoint();
        actions_.goToTarget(1);
    });
    go->setImageForState(pin, ButtonState::normal);
    go->setSize({sizeOf(pin).width * 1.4f + 10, box.height});
    add(go, {.at = {go->width() / 2 + box.width, box.height / 2}, .z = 3, .tag = 3});

    if (roleLevel() <= QuestTracker::guidedLevel) {
        if (Sprite* bounds = getSprite("guide/clickbounds")) {
            bounds->setScale(1.7f, 1);
            add(bounds, {.at = box.center(), .z = 50, .tag = 50});
            // 1.2 and 1 / 1.2 cancel out, so each round ends at the scale it began with and the
            // frame does not grow over time.
            bounds->run(act::forEver(act::sequence({act::scaleBy(1, 1.2f), act::scaleBy(1, 1 / 1.2f)})));
        }
        if (Sprite* arrow = getSprite("guide/arrow")) {
            add(arrow, {.at = {box.width / 2 + arrow->width() + 50, box.height / 2}, .z = 100, .tag = 100});
            arrow->run(act::forEver(act::sequence({act::moveBy(1, {6, 0}), act::moveBy(1, {-6, 0})})));
        }
    }
}

void TrackedQuestItem::showText(std::string_view text) {
    // Light on the dark plate, as the HUD's other words are; the lines take the plate's whole width, so that a quest's
    // name and its monster's, each kept whole, share the first line where they can.
    const float room = list_->height() - 2 * plateBorder;
    RichTextStyle style{.color = color::white, .outline = color::black, .wrap = {list_->width() - plateBorder, 0}};
    // The height is known only once style and text are set, so each size is really laid out; the
    // first that fits stays.
    for (const int size : textSizes) {
        style.size = size;
        text_->setStyle(style);
        text_->setString(text);
        if (text_->height() <= room) break;
    }
    if (text_->height() > room && !text_->lineSizes().empty()) {
        // Whole lines only: with room for 44 points and lines of 9, four are kept. The lower bound
        // of 1 on the line height avoids a division by zero, and at least one line is shown
        // however small the room is.
        const float line = std::max(text_->lineSizes().front().height, 1.f);
        style.maxLines = std::max(1, static_cast<int>(room / line));
        text_->setStyle(style);
        text_->setString(text);
    }
    // Centred last, because the height depends on the size and the line limit settled above.
    text_->setPosition({0, (list_->height() - text_->height()) / 2});
}

SkLabelExtHTML* QuestTracker::text() const {
    TrackedQuestItem* shown = item();
    return shown ? &shown->text() : nullptr;
}

TrackedQuestItem* QuestTracker::item() const {
    // One taken off the plate lives on to the frame's end: it is no longer the item.
    TrackedQuestItem* shown = item_.get();
    return shown && shown->parent() == this ? shown : nullptr;
}

// An item already on the plate keeps its buttons and guide pictures and changes only its text; the
// role's level is looked at only when an item is built.
void QuestTracker::setShortcutTaskItem(const MemberOfMission& quest) {
    tracked_ = quest;
    if (TrackedQuestItem* shown = item()) return shown->showText(quest.text);
    // Clears away the empty state's button before the item takes its place.
    removeChildren();
    item_ = add(make<TrackedQuestItem>(
                    quest, TrackedQuestItem::Actions{.openLog = [this] { onShortcutTaskButtonCallBack(false); },
                                                     .goToTarget = [this](int8_t how) { quickGoToTarget(how); }}),
                {.z = itemTag, .tag = itemTag});
}

// Updates of other quests are ignored, so they never switch the plate to another quest.
void QuestTracker::onGetMissionListUpCallBack(const MemberOfMission& quest) {
    if (quest.missionId == tracked_.missionId) setShortcutTaskItem(quest);
}

// When the key or the id is not found, the plate stays as it is.
void QuestTracker::onGetMissionChangeCallBack(const MissionLists& lists, int8_t key, int32_t id) {
    const auto list = lists.find(key);
    if (list == lists.end()) return;
    for (const MemberOfMission& quest : list->second) {
        if (quest.missionId == id) return setShortcutTaskItem(quest);
    }
}

// `isFinished` carries a list's key rather than a yes or no: doneList from the empty plate,
// otherwise the list kind of the tracked quest.
void QuestTracker::onShortcutTaskButtonCallBack(bool fromEmpty) {
    askOnOpening(gotoTask({.type = tracked_.acceptType,
                           .id = tracked_.missionId,
                           .isFinished = fromEmpty ? doneList : tracked_.listKind}));
}

void QuestTracker::quickGoToTarget(int8_t how) {
    askAndWait(msg::questGo, how, tracked_.missionId, 1);
}

TeamPanel::TeamPanel() {
    setSize(teamSize);
    table_ = add(make<GameTableView>(TableOptions{.frame = {{8, 6}, teamTableSize}, .priority = priority::panel}),
                 {.z = 1, .tag = 1});
    table_->notifyForIndex = [](int, int) { gotoSocial(1); };
}

// Cells are found by their tag, which show() sets to the member's index.
Node* TeamPanel::member(int index) const {
    return table_->child(index);
}

namespace {

Node* makeTeamMember(const ShortcutAsTeam& member) {
    Sprite* bound = getSpriteWithFileNameFromCache(HD_PNG("handBound"));
    auto* node = make<Node>();
    node->setAnchor(anchor::center);
    node->setSize(sizeOf(bound));
    node->add(bound, {.at = node->size().center(), .tag = 0});
    if (Sprite* face = getSprite(fmt::format("portrait/portrait_{:02d}", member.portrait()))) {
        // The negative width factor mirrors the face.
        face->setScale(-portraitScale, portraitScale);
        addCentered(bound, face)->setTag(0);
    }
    Sprite* trough = getSprite("ncontrolPanel/bloodBg");
    const float troughHeight = sizeOf(trough).height;
    // The cell grows by the trough's height and what is in it moves up by as much, which frees the
    // bottom edge: a frame 40 high with a trough of 6 becomes 46, and its centre goes from 20 to
    // 26. The trough is added only afterwards, so that it is not shifted too.
    node->setSize({node->width(), node->height() + troughHeight});
    for (Node* child : node->children()) child->setPosition(child->position() + Point{0, troughHeight});
    node->add(trough, {.at = {node->width() / 2, troughHeight / 2}, .z = 1, .tag = 1});
    if (trough) {
        auto* bar = make<StrandBar>("ncontrolPanel/blood", 0);
        bar->setPercent(member.hp);
        // The bar is anchored at its left middle, so x is its left edge: a bar of 46 in a trough
        // of 50 starts at 2.
        trough->add(bar, {.at = {(trough->width() - bar->width()) / 2, trough->height() / 2}, .tag = 0});
    }
    return node;
}

}  // namespace

void TeamPanel::onGetUpdateTeamCallBack(const TeamShortcuts& team) {
    members_ = team.members;
    show();
}

void TeamPanel::onTeamBeCancelCallBack() {
    members_.clear();
    show();
}

void TeamPanel::show() {
    const Size grid = table_->size();
    for (int index = 0; index < shown; ++index) {
        // Removed before the count is checked, so that places of members who left are emptied as
        // well. Members past the fourth stay in `members_` but are not drawn.
        table_->removeTagged(index);
        if (index >= static_cast<int>(members_.size())) continue;
        // Cell centres lie at one and three quarters of each side, and y counts from the bottom,
        // so rows fill from the top. On a grid of 114 by 90, index 2 is the left cell of the lower
        // row, at 28.5 and 22.5.
        const float x = grid.width * 0.25f * static_cast<float>(2 * (index % 2) + 1);
        const float y = grid.height - grid.height * 0.25f * static_cast<float>(2 * (index / 2) + 1);
        table_->add(makeTeamMember(members_[index]), {.at = {x, y}, .z = index, .tag = index});
    }
}

}  // namespace nimbo
