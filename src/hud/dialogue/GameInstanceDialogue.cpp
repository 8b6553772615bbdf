/*
 * Plays a dungeon's story as a queue of lines over a frame near the bottom of the window. The
 * constructor subscribes to the reply, gameInit() makes the panel the lines are drawn on, and the
 * reply shows the first line at once. The line on screen has already left the queue, so with three
 * lines two touches show the rest and the third reports type_ to the server and closes the window.
 */
#include "hud/dialogue/GameInstanceDialogue.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/quest/QuestForms.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "world/GameWorld.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr float textLeft = 60;

}  // namespace

std::string portraitName(int16_t portrait) {
    if (portrait != -1) return fmt::format("portrait/busto_{}", portrait);
    // Without an own player both numbers fall back to 0, giving "portrait/busto_0_0".
    const auto& own = GameData::getInstance().ownPlayer;
    return fmt::format("portrait/busto_{}_{}", own ? own->sex : 0, own ? own->job : 0);
}

GameInstanceDialogue::GameInstanceDialogue() {
    setSize(windowSize());
    listenForTouches({.priority = touchPriority});
    onReply(msg::dungeonDialogue, &GameInstanceDialogue::onGetInstanceDialogueCallBack);
}

void GameInstanceDialogue::gameInit() {
    const Size screen = size();
    // Shares its number with portraitTag without a clash: this is the window's child, the portrait
    // is the panel's.
    panel_ = add(make<Node>(), {.z = panelTag, .tag = panelTag});
    panel_->setSize(screen);
    panel_->setAnchor(anchor::center);
    panel_->setPosition(screen.center());
    frame_ = getSprite(pic(6519));
    if (frame_) panel_->add(frame_, {.at = {screen.width / 2, frame_->height() / 2 + 20}, .z = 0, .tag = 0});
}

Node* GameInstanceDialogue::portrait() const {
    return panel_ ? panel_->child(portraitTag) : nullptr;
}

SkLabelExtHTML* GameInstanceDialogue::nameLabel() const {
    return panel_ ? panel_->childAs<SkLabelExtHTML>(nameTag) : nullptr;
}

SkLabelExtHTML* GameInstanceDialogue::textLabel() const {
    return panel_ ? panel_->childAs<SkLabelExtHTML>(textTag) : nullptr;
}

void GameInstanceDialogue::onGetInstanceDialogueCallBack(const DungeonStory& story) {
    type_ = story.type;
    // A story that arrives while another is running joins the end of the queue, but its type
    // replaces the earlier one and the display moves on a line.
    queue_.insert(queue_.end(), story.lines.begin(), story.lines.end());
    // A story without a line has nothing to show: it ends at once, as the last touch would end it.
    if (queue_.empty()) return finish();
    showLine(queue_.front());
    queue_.pop_front();
}

void GameInstanceDialogue::showLine(const DialogueInfo& line) {
    if (!panel_) return;
    const Size frame = sizeOf(frame_);
    const float left = size().width / 2 - frame.width / 2;

    // The nodes are made for the first line and reused by every later one.
    // A line whose portrait is missing keeps the one before.
    if (Sprite* picture = getSprite(portraitName(line.portrait))) {
        panel_->removeTagged(portraitTag);
        panel_->add(picture, {.z = portraitTag, .tag = portraitTag});
    }
    // The portrait's right edge lands 50 points inside the frame whatever its width, 10 short of
    // textLeft: with left = 40 and a width of 120 the centre is at 30 and the edge at 90, while
    // the words begin at 100.
    if (Node* face = portrait()) face->setPosition({left - (face->width() / 2 - 50), face->height() / 2 + 20});

    SkLabelExtHTML* name = nameLabel();
    if (!name) {
        name = panel_->add(getRichLabel("", {.size = 14, .color = {0, 0, 255}}), {.z = nameTag, .tag = nameTag});
    }
    name->setString(line.name);
    // Heights are read after the string is set, as they depend on it: in a frame 100 high a name
    // 16 high stands at 81, and a text 30 high at 48, its top 3 under the name.
    name->setPosition({left + textLeft, frame.height - name->height() - 3});

    SkLabelExtHTML* text = textLabel();
    if (!text) {
        text = panel_->add(getRichLabel("", {.size = 14, .color = color::black, .wrap = {frame.width - 70, 0}}),
                           {.z = textTag, .tag = textTag});
    }
    text->setString(line.text);
    text->setPosition({left + textLeft, frame.height - name->height() - 6 - text->height()});

    // shown_ is false only until the first line is drawn, so later lines do not add another arrow.
    if (!shown_ && frame_) {
        if (Sprite* arrow = getSprite(pic(6520))) {
            arrow->setFlippedX(true);
            const Point start{frame.width - arrow->width() / 2 - 20, arrow->height() / 2 + 20};
            frame_->add(arrow, {.at = start, .tag = 0});
            arrow->run(
                act::forEver(act::sequence({act::moveTo(0.2f, start + Point{10, 0}), act::moveTo(0.1f, start)})));
        }
    }
    shown_ = true;
}

bool GameInstanceDialogue::touchBegan(const Touch&) {
    const GameWorld* world = liveWorld();
    return shown() && !(world && world->isLoading());
}

void GameInstanceDialogue::touchEnded(const Touch&) {
    if (queue_.empty()) return finish();
    showLine(queue_.front());
    queue_.pop_front();
}

void GameInstanceDialogue::finish() {
    GameApp::send_Guide_InstanceDialogue_End(type_);
    exitInstanceDialogue();
}

}  // namespace nimbo
