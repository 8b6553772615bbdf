/*
 * Runs the stage on two tracks that meet in GameData's monster map. Wave replies are stored in
 * waves_ under a running number, and scheduleUpdate takes monsters from there, one at a time, into
 * the map and onto the screen. monsterActionLogic then moves a monster frame by frame towards the
 * x last sent by the server, and hands it to invade when it gets through. The invaders' count is
 * reported once, either on passing the limit or when the waves are done and nobody is left
 * standing. The server's answer clears the waves and shows the failure notice or the end panel.
 */
#include "dungeons/towerdefence/GameEventDuplicate_TowerDefend.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "dungeons/events/EventPanels.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/Window.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"
#include "world/WorldLayers.h"
#include "world/actors/GameMonster.h"
#include "world/map/GameMap.h"
#include "world/registry/WindowRegistry.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr Size statusSize{164, GameEventDuplicate_TowerDefend::statusHeight};
constexpr float boardDrop = 130;
constexpr int statusBox = 5140, countdownDigits = 14, bannerPicture = 5261;
constexpr float lineSize = 10, lineX = 16;
constexpr float waveCountdown = 15;
/// The most that a signed byte of the report can carry.
constexpr int mostCounted = 127;

}  // namespace

GameEventDuplicate_TowerDefend::GameEventDuplicate_TowerDefend() {
    setSize(windowSize());
    // The three layers must exist before gameInit, which takes the status layer by its tag and
    // uses it without a null test. The tag doubles as the drawing order, so banners pass over the
    // board.
    for (const int tag : {statusTag, 2, bannerTag}) add(make<ColorLayer>(), {.z = tag, .tag = tag});
    // The layer is as large as the window, so it lets touches through; otherwise nothing of lower
    // priority would get them.
    listenForTouches({.priority = priority::window, .swallows = false});
    awaitReply<TowerMonsterX>(*this, msg::towerMonsterX,
                              [this](const TowerMonsterX& update) { onGetUpdateMonsterXCallBack(update); });
    awaitReply<TowerWave>(*this, msg::towerWave,
                          [this](const TowerWave& wave) { onGetRequestTowerMonsterCallBack(wave); });
    awaitReply<TowerEnd>(*this, msg::towerPoint, [this](const TowerEnd& end) { onGetTowerDefendEndCallBack(end); });
    gameInit();
}

void GameEventDuplicate_TowerDefend::gameInit() {
    const Size screen = windowSize();
    Node* status = child(statusTag);
    status->setSize(statusSize);
    // Down the left side, under the portrait and the quest list's tab, as the world boss's board stands: the top
    // middle holds the chosen monster's frame, and the top right the small map.
    status->setPosition({4, screen.height - boardDrop - statusSize.height});
    status->add(getSkScale9Tile(npic(statusBox), statusSize));

    const RichTextStyle style{.size = static_cast<int>(lineSize)};
    const std::pair<int, std::string> lines[] = {
        {monstersLine, text::fill(text::waveMonstersLeft, 0, 0)},
        {wavesLine, text::fill(text::wavesLeft, 0, 0)},
        {invasionsLine, text::fill(text::waveInvasions, 0, invasionScale)},
        {-1, std::string(text::nextWaveLabel)},
    };
    float top = statusSize.height - 3;
    for (const auto& [tag, markup] : lines) {
        auto* line = status->add(make<SkLabelExtHTML>(markup, style), {.z = 1, .tag = tag});
        top -= line->height();
        line->setPosition({lineX, top});
        // The label tagged -1 is the one the countdown stands beside, centred on its height. It
        // needs no tag of its own, as its text never changes.
        if (tag == -1) {
            if (StripLabel* countdown = makeNumberFrame(digitStrip(countdownDigits), 0, 11)) {
                status->add(countdown, {.at = {lineX + line->width(), top + (line->height() - countdown->height()) / 2},
                                        .z = 1,
                                        .tag = countdownTag});
            }
        }
    }
    setNextMonsterTime(0);

    SkButton* leave = status->add(makeEventLeaveButton([this] { exitDuplicateCallBack(); }, priority::window),
                                  {.z = 2, .tag = leaveTag});
    leave->setScale(0.75f);
    // The scaled width counts here: a button 40 wide shrinks to 30 and is centred at 164 - 15 - 4
    // = 145, which leaves 4 points to the box's right edge.
    leave->setPosition({statusSize.width - leave->width() * 0.75f / 2 - 4, statusSize.height / 2});

    everyFrame("spawn", [this](float dt) { scheduleUpdate(dt); });
}

SkButton* GameEventDuplicate_TowerDefend::leaveButton() const {
    Node* status = child(statusTag);
    return status ? status->childAs<SkButton>(leaveTag) : nullptr;
}

void GameEventDuplicate_TowerDefend::showLine(int tag, std::string_view markup) {
    // Once the player has left, nothing is drawn.
    Node* status = child(statusTag);
    if (auto* line = status ? status->childAs<SkLabelExtHTML>(tag) : nullptr) line->setString(markup);
}

void GameEventDuplicate_TowerDefend::setMonsterNum(int spawned, int ofWave) {
    showLine(monstersLine, text::fill(text::waveMonstersLeft, spawned, ofWave));
}

// With 2 of 5 waves received the line shows 3 and 5; more waves than announced show as 0 left, not
// as a negative number.
void GameEventDuplicate_TowerDefend::setMonsterWave(int received, int waves) {
    // The line says how many waves are still to come, of the stage's all.
    showLine(wavesLine, text::fill(text::wavesLeft, std::max(waves - received, 0), waves));
}

void GameEventDuplicate_TowerDefend::setMonsterCount(int count) {
    showLine(invasionsLine, text::fill(text::waveInvasions, count, invasionScale));
}

void GameEventDuplicate_TowerDefend::setNextMonsterTime(int seconds) {
    Node* status = child(statusTag);
    if (auto* countdown = status ? status->childAs<StripLabel>(countdownTag) : nullptr) {
        countdown->setText(fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60));
    }
}

GameSpriteManage* GameEventDuplicate_TowerDefend::sprites() const {
    return worldChildAs<GameSpriteManage>(WorldChild::sprites);
}

void GameEventDuplicate_TowerDefend::scheduleUpdate(float dt) {
    if (!spawning_) return;
    GameData& data = GameData::getInstance();
    // maxIndex_ starts at 5, above curIndex_, so an empty field is not taken for a finished stage
    // before the first wave has come. Invaders are deleted from the map, so they don't hold up
    // this test, and an empty map passes it.
    if (curIndex_ >= maxIndex_) {
        const bool allDown = std::ranges::all_of(data.monsters, [](const auto& each) { return each.second.dead; });
        if (allDown && count_ <= mostInvaders) {
            report();
            spawning_ = false;
        }
        return;
    }
    time_ += dt;
    if (time_ < 1) return;
    const auto wave = waves_.find(curIndex_);
    // The time is not reset while a wave is awaited, so its first monster comes in the next frame
    // after it arrives.
    if (wave == waves_.end()) return;
    const int size = static_cast<int>(wave->second.size());
    // The step to the next wave takes a second of its own, so with the next wave already here its
    // first monster comes about two seconds after the last one of this wave.
    if (monsterIdx_ >= size) {
        time_ = 0;
        monsterIdx_ = 0;
        ++curIndex_;
        return;
    }
    spawn(wave->second[static_cast<size_t>(monsterIdx_)], size);
}

void GameEventDuplicate_TowerDefend::spawn(const MonsterInfo& entry, int waveSize) {
    GameData& data = GameData::getInstance();
    // A type that no kind describes still gives a monster, with 1 as its full health.
    MemberOfMonster record{.maxHp = 1};
    // Every kind is searched, however many the waves have brought; the last of a type counts.
    for (const MemberOfMonster& kind : data.monsterKinds) {
        if (kind.typeId == static_cast<int16_t>(entry.typeId)) record = kind;
    }
    // The kind is a pattern shared by many monsters; id, place, direction and life are this
    // monster's own and must be set after the copy.
    record.monsterId = static_cast<int16_t>(entry.monsterId);
    record.dead = false;
    const MapPosition at = MapPosition::fromWord(entry.position);
    record.dir = static_cast<int8_t>(at.dir);
    record.x = static_cast<int16_t>(at.x);
    record.y = static_cast<int16_t>(at.y);
    const MemberOfMonster& stored = data.monsters.AddToMap(record.monsterId, record);
    if (GameSpriteManage* manage = sprites()) manage->addMonster(stored);
    ++monsterIdx_;
    setMonsterNum(monsterIdx_, waveSize);
    time_ = 0;
}

void GameEventDuplicate_TowerDefend::monsterActionLogic(int16_t monsterId, GameMonster& actor) {
    if (actor.status == ActionType::vanish) return;
    GameData& data = GameData::getInstance();
    MemberOfMonster* record = data.monsters.GetFromMap(monsterId);
    GameSpriteManage* manage = sprites();
    const GameMap* map = manage ? manage->map() : nullptr;
    GameWorld* world = gameWorld();
    if (!record || !map) return;

    const int cols = map->cols(), tile = map->tile();
    for (const int block : world ? world->exitBlocks() : std::vector<int>{}) {
        const Point centre = coverBlockToPostion(block, cols, tile, true);
        const Rect goal{{centre.x - MapLoader::exitHalfWidth, centre.y - MapLoader::exitHalfHeight},
                        {2.f * MapLoader::exitHalfWidth, 2.f * MapLoader::exitHalfHeight}};
        if (goal.contains({static_cast<float>(actor.x), static_cast<float>(actor.y)})) {
            actor.setVisible(false);
            record->untargetable = 1;
            // invade deletes the record and takes the monster's node off its layer, so neither may
            // be touched afterwards. That is why this returns at once and the test for the map's
            // edge stands last.
            return invade(monsterId, *record);
        }
    }
    if (record->dead) {
        actor.switchAction(ActionType::vanish, 0, 0);
    } else if (actor.x > record->x) {
        // They walk left at a point a frame, to where the server last saw them.
        actor.switchAction(ActionType::walk, 0, 0);
        // The walk ends at the server's x and never goes back to the right: an actor at 210 with a
        // record at 150 walks 60 frames, then waits for the next update.
        actor.x -= 1;
    }
    if (actor.x <= 0) invade(monsterId, *record);
}

void GameEventDuplicate_TowerDefend::invade(int16_t monsterId, const MemberOfMonster& record) {
    const int before = count_;
    // Held at what the report's byte can carry, so that it never reads as a cleared stage.
    count_ = std::min(mostCounted, count_ + record.invasionWeight);
    setMonsterCount(count_);
    // The old count is compared too, to catch the crossing itself: 8 plus a weight of 3 gives 11
    // and reports, while 11 to 12 does not.
    if (count_ > mostInvaders && before <= mostInvaders) report();
    // This comes last because `record` refers to the entry that it deletes.
    removeMonster(monsterId);
}

// Both the spawner and invade can come here, and the flag lets just the first through. The cast
// keeps the count whole because invade holds it at 127; 128 would turn into -128.
void GameEventDuplicate_TowerDefend::report() {
    if (reported_) return;
    reported_ = true;
    askAndWait(msg::towerPoint, &GameApp::send_Instance_Tower_Point, static_cast<int8_t>(count_));
}

void GameEventDuplicate_TowerDefend::removeMonster(int16_t monsterId) {
    GameData& data = GameData::getInstance();
    data.monsters.DelFromMap(monsterId);
    GameSpriteManage* manage = sprites();
    if (Node* layer = manage ? manage->layer(GameSpriteManage::monsterLayer) : nullptr) layer->removeTagged(monsterId);
    // The selection has to go with its monster, or it would keep naming an id that is no longer in
    // the map.
    if (data.select == SelectKind::monster && data.selectID == monsterId) {
        if (manage) manage->touchActionSelect(-1);
        data.clearSelection();
    }
}

// Drops a wave along with its monsters that are still on the map. They don't count as invaders.
void GameEventDuplicate_TowerDefend::clearSpecifyMemory(int wave) {
    const auto found = waves_.find(wave);
    if (found == waves_.end()) return;
    for (const MonsterInfo& entry : found->second) removeMonster(static_cast<int16_t>(entry.monsterId));
    waves_.erase(found);
}

void GameEventDuplicate_TowerDefend::onGetRequestTowerMonsterCallBack(const TowerWave& wave) {
    auto& kinds = GameData::getInstance().monsterKinds;
    kinds.insert(kinds.end(), wave.kinds.begin(), wave.kinds.end());
    maxIndex_ = wave.waves;
    // Waves are numbered from 0, as curIndex_ counts them, while index_ after the step below is
    // the number received, so the first banner says 1. The sixth wave makes six entries, one over
    // keptWaves, and wave 0 is dropped.
    waves_[index_] = wave.monsters;
    if (std::ssize(waves_) > keptWaves) clearSpecifyMemory(waves_.begin()->first);
    ++index_;
    playMonsterDisapperCartoon(index_);
    setMonsterWave(index_, maxIndex_);
    delayTime_ = waveCountdown;
    every("countdown", 1, [this] { nextMonsterTime(); });
}

// Shows the time before taking a second off, so the board runs from 00:15 down to 00:00 and the
// timer stops there. It is for show: the spawner doesn't read delayTime_.
void GameEventDuplicate_TowerDefend::nextMonsterTime() {
    setNextMonsterTime(static_cast<int>(delayTime_));
    if (delayTime_ <= 0) {
        stopTimer("countdown");
    } else {
        delayTime_ -= 1;
    }
}

// Sends the banner for a coming wave across the screen from right to left in 1.4 seconds, after
// which it removes itself. On a screen 480 wide, a holder 240 wide starts at 600 and ends at -120,
// both just out of sight. Without the picture the text still passes by.
void GameEventDuplicate_TowerDefend::playMonsterDisapperCartoon(int wave) {
    Node* layer = child(bannerTag);
    if (!layer) return;
    const Size screen = windowSize();
    Sprite* banner = getSprite(npic(bannerPicture));
    auto* holder = make<Node>();
    holder->setSize(banner ? banner->size() : Size{240, 40});
    holder->setAnchor(anchor::center);
    if (banner) holder->add(banner, {.at = holder->size().center()});
    auto* line = make<SkLabelExtHTML>(text::fill(text::waveIncoming, wave), RichTextStyle{.size = 12});
    holder->add(line, {.at = holder->size().center() - Point{line->width() / 2, line->height() / 2}, .z = 1});
    layer->add(holder, {.at = {screen.width + holder->width() / 2, screen.height / 2}});
    holder->run(act::sequence({act::moveTo(0.2f, screen.center()), act::wait(1),
                               act::moveTo(0.2f, {-holder->width() / 2, screen.height / 2}), act::detach()}));
}

void GameEventDuplicate_TowerDefend::onGetUpdateMonsterXCallBack(const TowerMonsterX& update) {
    MemberOfMonster* record = GameData::getInstance().monsters.GetFromMap(update.monsterId);
    if (!record || record->untargetable == 1 || record->dead) return;
    // The server's x is halved for the map, so 301 is stored as 150. The actor isn't moved here;
    // monsterActionLogic walks it there.
    record->x = static_cast<int16_t>(update.x / 2);
}

void GameEventDuplicate_TowerDefend::onGetTowerDefendEndCallBack(const TowerEnd& end) {
    // With no waves left the spawner finds nothing to bring out, whichever way the stage ended.
    waves_.clear();
    if (!end.passed) {
        GamePopUp::add({.type = CueType::notice,
                        .message = std::string(text::challengeFailed),
                        .commandL = "",
                        .commandM = leaveDungeonCommand(LeaveFrom::eventEnd),
                        .commandR = ""});
        return;
    }
    if (end.kind != TowerEnd::gameEnd && end.kind != TowerEnd::taskEnd) return;
    // The level just finished; the panel gets the one after it, so an end at level 3 lets the
    // player continue to 4.
    mapIndex_ = end.level;
    otherGuiClear();
    // A second end takes the place of the first. The stage is over: its board goes, so that the panel stands alone.
    removeTagged(endTag);
    if (Node* status = child(statusTag)) status->setVisible(false);
    auto* panel =
        add(make<GameEventDuplicate_TowerDefendExt>(static_cast<int8_t>(mapIndex_ + 1)), {.z = endZ, .tag = endTag});
    if (end.kind == TowerEnd::gameEnd) {
        panel->makeGameEndDesPanel(end.rating, end.experience, end.silver, end.goods);
    } else {
        panel->makeTaskEndDesPanel(end);
    }
}

void GameEventDuplicate_TowerDefend::exitDuplicateCallBack() {
    // Timers and replies may still call the setters after this, which is why they look up the
    // status layer afresh and test it for null.
    removeChildren();
    leaveDungeon(LeaveFrom::eventEnd);
}

}  // namespace nimbo
