/*
 * Builds the window from the server's replies. gameInit makes the frame and an empty content node;
 * the statistics reply then fills that node with a left list, the run's figures and the chest
 * table, so gameInit has to run before it arrives. The type in the reply picks the list: clear
 * records for a single run, members with charm buttons for a team. Chest taps pass through
 * notifyForIndex to the server, and the lottery reply opens the table's current chest. Cells,
 * chests and buttons are found again by tag, so tags and lookups must stay in step.
 */
#include "dungeons/result/GameDuplicateScore.h"

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/PlayerPortrait.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{420, 296};
constexpr float frameDrop = 12;
constexpr int gradeStamps = 1441, rankIcons = 1430;
constexpr int openedEffect = 1087;
constexpr int heroRows = 3;
constexpr int charmTag = 5;
constexpr float labelSize = 10;

/// Waits, swells, shakes and settles, once.
Action stampAction() {
    // The turns add up to zero (30 - 30 - 30 + 30) and the last step returns to scale 1, so the
    // stamp ends upright at full size after 2.5 seconds.
    return act::sequence({act::wait(0.5f), act::scaleTo(0.5f, 1.2f), act::turnBy(0.2f, 30), act::turnBy(0.2f, -30),
                          act::wait(0.2f), act::turnBy(0.2f, -30), act::turnBy(0.2f, 30), act::scaleTo(0.5f, 1)});
}

/// Shakes for ever, each chest a little after the one before.
Action chestAction(int index) {
    // The wait stands outside the loop, so it shifts a chest once: chest 3 starts 0.15 seconds
    // after chest 0 and keeps that lag through the 1.4-second rounds. Turns and scales cancel out
    // within a round, so nothing drifts.
    return act::sequence(
        {act::wait(index * 0.05f),
         act::forEver(
             act::sequence({act::scaleTo(0.2f, 1.2f), act::turnBy(0.2f, 30), act::turnBy(0.2f, -30),
                            act::turnBy(0.2f, -30), act::turnBy(0.2f, 30), act::scaleTo(0.2f, 1), act::wait(0.2f)}))});
}

// An action stopped midway leaves the chest swollen or tilted, so scale and rotation are put back
// by hand.
void settle(Node* chest) {
    if (!chest) return;
    chest->stopActions();
    chest->setScale(1);
    chest->setRotation(0);
}

SkLabelExtHTML* label(std::string_view markup, float width) {
    return make<SkLabelExtHTML>(markup, RichTextStyle{.size = static_cast<int>(labelSize), .wrap = {width, 0}});
}

}  // namespace

GameDuplicateScore::GameDuplicateScore() {
    claimTouches(priority::window);
    onReply(msg::dungeonStatistics, &GameDuplicateScore::onGetDuplicateStatisticsCallBack);
    onReply(msg::dungeonLottery, &GameDuplicateScore::onGetLotteryCallBack);
    onReply(msg::addCharm, &GameDuplicateScore::onGetAddCharmCallBack);
}

void GameDuplicateScore::gameInit() {
    const Size screen = windowSize();
    addVeil();
    frame_ = add(make<WindowFrame>(FrameOptions{.size = frameSize,
                                                .title = npic(1434),
                                                .inner = {frameSize.width - 12, frameSize.height - 22},
                                                .innerBottom = 5,
                                                .onClose = [this] { onCloseCallBack(); }}),
                 {.at = {screen.width / 2, screen.height / 2 - frameDrop}});
    // The panels go into a node of their own, so that a new account can clear them without
    // touching the frame, its title or its close button.
    content_ = frame_->add(make<Node>(), {.z = 2, .tag = 2});
    content_->setSize(frameSize);
}

std::vector<Node*> GameDuplicateScore::leftRows() const {
    std::vector<Node*> rows;
    if (!left_) return rows;
    for (const auto& child : left_->children()) {
        if (child->tag() >= 0) rows.push_back(child.get());
    }
    return rows;
}

// A type that is neither single nor team leaves both summaries empty: the left list gets no rows
// and the figures show as zeros. The basic panel must come first, because the later steps add to
// the left_ and stats_ that it makes.
void GameDuplicateScore::onGetDuplicateStatisticsCallBack(const DungeonStatistics& statistics) {
    curType_ = statistics.type;
    // A second account of the run replaces the first.
    singleSummary_.reset();
    teamSummary_.reset();
    if (curType_ == single) singleSummary_ = statistics.summary;
    if (curType_ == team) teamSummary_ = statistics.summary;
    makeDuplicateScoreBasicPanel();
    if (curType_ == single) makeSingleDuplicateLeftPanel();
    if (curType_ == team) makeMultiDuplicateLeftPanel();
    makeRightUpPanel();
}

void GameDuplicateScore::makeDuplicateScoreBasicPanel() {
    // This drops the nodes that left_, stats_, lottery_ and chests_ point to, so all four are made
    // anew below before anything uses them.
    content_->removeChildren();
    const Size leftSize{160, curType_ == team ? 270.f : 234.f};
    // Panels are placed by their centres, hence a lower left corner plus half the size. The left
    // list spans x 8 to 168 and the right column starts at 172.
    left_ = content_->add(makePanel(Panel::content, leftSize), {.at = Point{8, 8} + leftSize.center(), .tag = 0});
    stats_ = content_->add(makePanel(Panel::content, {240, 172}), {.at = Point{172, 105} + Point{120, 86}, .tag = 1});
    stats_->add(getSprite(npic(1433)), {.at = stats_->size().center()});
    stats_->add(getSprite(npic(1438)), {.at = {stats_->width() / 2, stats_->height()}});
    lottery_ = content_->add(makePanel(Panel::content, {240, 94}), {.at = Point{172, 8} + Point{120, 47}, .tag = 2});
    makeRightDownPanel();
}

void GameDuplicateScore::makeRightUpPanel() {
    const std::optional<DuplicateScoreSummary>& shown = curType_ == team ? teamSummary_ : singleSummary_;
    const DuplicateScoreSummary summary = shown.value_or(DuplicateScoreSummary{});
    // A negative grade gets no stamp. The others count up from the first picture, so grade 2 takes
    // 1443.
    if (summary.grade >= 0) {
        if (Sprite* stamp = stats_->add(getSprite(npic(gradeStamps + summary.grade)), {.at = {72, 82}, .tag = 2})) {
            stamp->setScale(0.5f);
            stamp->run(stampAction());
        }
    }
    auto* block = stats_->add(make<Node>(), {.at = {stats_->width() - 104, 40}, .tag = 3});
    block->setSize({100, 90});
    const std::vector<std::string> lines{
        text::fill(text::clearTime, summary.clearSeconds / 60, summary.clearSeconds % 60),
        text::fill(text::finalDamage, summary.finalDamage), text::fill(text::monstersKilled, summary.killCount),
        text::fill(text::experienceGained, summary.experience), text::fill(text::silverGained, summary.silver)};
    // Lines are stacked downwards: a label's own height is taken off first, then its lower edge is
    // set, so a line that wraps pushes the rest down instead of covering them.
    float top = block->height();
    for (const std::string& line : lines) {
        auto* each = block->add(label(line, 96));
        top -= each->height();
        each->setPosition({0, top});
        top -= 2;
    }
}

void GameDuplicateScore::makeSingleDuplicateLeftPanel() {
    const auto& heroes = singleSummary_->heroes;
    const Sprite* header = left_->add(getSprite(npic(1439)), {.at = {left_->width() / 2, left_->height() - 12}});
    // The rows start under the header, so that none hides it.
    const float listTop = left_->height() - 12 - (header ? header->height() / 2 : 0) - 2;
    // Every rank has its row; one that nobody has reached yet shows no name and no time.
    for (int index = 0; index < heroRows; ++index) {
        Sprite* row = getSprite(npic(1437));
        if (!row) continue;
        row->add(getSprite(npic(rankIcons + index + 1)), {.at = {10, row->height() / 2}});
        left_->add(row, {.at = {left_->width() / 2, listTop - row->height() / 2 - 70 * index}, .tag = index + 1});
        if (index >= std::ssize(heroes)) continue;
        const DuplicateScoreHeroInfo& hero = heroes[static_cast<size_t>(index)];
        // A negative time is shown as zero, since splitting it would put minus signs into the
        // text: -65 would give -1 and -5.
        const int seconds = std::max(hero.clearSeconds, 0);
        auto* text = row->add(
            label(text::fill(text::clearRecord, hero.name, seconds / 60, seconds % 60), row->width() - 20), {.z = 1});
        text->setPosition({22, (row->height() - text->height()) / 2});
    }
}

void GameDuplicateScore::makeMultiDuplicateLeftPanel() {
    const auto& members = teamSummary_->team;
    // `top` is the upper edge of the next row. A row whose picture can't be had takes no room, so
    // those after it move up.
    float top = left_->height() - 7;
    for (int index = 0; index < std::ssize(members); ++index) {
        Node* row = getMultiLeftCellNode(members[static_cast<size_t>(index)]);
        if (!row) continue;
        const float height = row->height();
        left_->add(row, {.at = {left_->width() / 2, top - height / 2}, .tag = index});
        top -= height + 3;
    }
}

Node* GameDuplicateScore::getMultiLeftCellNode(const DuplicateScoreTeamInfo& member) {
    Sprite* row = getSprite(npic(1440));
    if (!row) return nullptr;
    const float width = row->width(), height = row->height();
    row->add(makeFramedPortrait(member.sex, member.job), {.at = {30, height - 26}});
    const float right = width - 46;
    const auto line = [&](std::string markup, float y, float lineWidth, int tag) {
        auto* each = row->add(label(markup, lineWidth), {.z = 2, .tag = tag});
        each->setPosition({right - lineWidth / 2, y - each->height() / 2});
    };
    line(fmt::format("<html><t>{}<t/><c>255,255,255<c/><m>88,55,27<m/><html/>", member.name), 50, 65, 2);
    line(fmt::format("<html><t>{}<t/><c>47,255,8<c/><m>88,55,27<m/><html/>", member.remark), 31, 65, 3);
    line(text::fill(text::monstersKilled, member.killCount), 13, 70, 4);
    // The callback keeps the id by value, not a reference into teamSummary_, whose members go when
    // a new account comes.
    const int32_t player = member.playerId;
    auto* charm = getButton({.normal = npic(1225),
                             .pressed = npic(1226),
                             .disabled = npic(1446),
                             .caption = npic(1435),
                             .pressedCaption = npic(1436),
                             .onClick = [this, player] { onSelectAddCharmCallBack(player); }});
    row->add(charm, {.at = {30, 14}, .z = 3, .tag = charmTag});
    return row;
}

void GameDuplicateScore::onSelectAddCharmCallBack(int32_t player) {
    const int grade = teamSummary_ ? teamSummary_->grade : 0;
    GameApp::sendCommand(msg::addCharm, player, 2, grade, 0);
}

void GameDuplicateScore::makeRightDownPanel() {
    const float width = lottery_->width() - 4;
    chests_ =
        lottery_->add(make<GameTableView>(TableOptions{
                          .frame = {{}, {width, 55}},
                          .notifyForIndex = [this](int previous, int current) { notifyForIndex(previous, current); }}),
                      {.at = {2, 32}});
    // The spare width is shared among five gaps: the table is 236 wide and four cards take 220, so
    // a gap is 3.2 and the cards' centres fall at 30.7, 88.9, 147.1 and 205.3.
    const float card = 55, gap = (width - chestCount * card) / (chestCount + 1);
    for (int index = 0; index < chestCount; ++index) {
        Sprite* cell = getSprite(npic(1057));
        if (!cell) continue;
        if (Sprite* chest = cell->add(getSprite(pic(6362)), {.at = cell->size().center(), .tag = 0})) {
            chest->run(chestAction(index));
        }
        chests_->add(cell, {.at = {gap + card / 2 + index * (card + gap), 55.f / 2}, .tag = index});
    }
    auto* hint = lottery_->add(label(text::resultChestHint, lottery_->width() - 10));
    hint->setPosition({5, 30 - hint->height()});
}

// Moving to another chest asks at once, unless that chest was the last one opened or two are open
// already. A tap on the current chest asks again just while chestOpening_ is set: if the request
// for chest 2 was refused, tapping chest 2 once more sends another.
void GameDuplicateScore::notifyForIndex(int previous, int current) {
    const bool spent = current == curSelect_ || openCount_ >= mostOpened;
    if (current != previous) {
        if (!spent) askForChest();
    } else if (!spent && chestOpening_) {
        askForChest();
    }
}

void GameDuplicateScore::askForChest() {
    chestOpening_ = true;
    askAndWait(msg::dungeonLottery, &GameApp::send_Duplicate_Ld);
}

void GameDuplicateScore::onGetLotteryCallBack(const Outcome& opened) {
    // A refusal leaves chestOpening_ set, which is what lets the same chest be tried again.
    if (!opened.success || !chests_) return;
    chestOpening_ = false;
    ++openCount_;
    curSelect_ = chests_->currentIndex;
    if (Node* cell = chests_->child(curSelect_)) {
        auto* chest = dynamic_cast<Sprite*>(cell->child(0));
        settle(chest);
        if (chest) {
            if (TexturePtr opened = getTexture(pic(1153))) chest->setTexture(opened);
            GameEffectCache::playCartoon_Recycle(cell, openedEffect,
                                                 {.tag = 5, .at = cell->size().center() + Point{3, 3}});
        }
    }
    // With one chest open the others go on shaking, as one more may be taken; after the second
    // they are put to rest too.
    if (openCount_ < mostOpened) return;
    for (int index = 0; index < chestCount; ++index) {
        if (index == curSelect_) continue;
        if (Node* cell = chests_->child(index)) settle(cell->child(0));
    }
}

void GameDuplicateScore::onGetAddCharmCallBack() {
    updateAddCharmBtn();
}

void GameDuplicateScore::updateAddCharmBtn() {
    // Charm is given once for a run, to the whole team.
    for (Node* row : leftRows()) {
        if (auto* button = row->childAs<SkButton>(charmTag)) button->setDisable(true);
    }
}

void GameDuplicateScore::onCloseCallBack() {
    GameApp::send_Duplicate_Clear();
    close();
}

}  // namespace nimbo
