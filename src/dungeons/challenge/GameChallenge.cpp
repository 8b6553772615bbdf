/*
 * Shows the rank ladder in four boxes: the title values, the players within reach, the top players
 * and the log. gameInit builds the boxes and labels once, with the tables blank at first. A view
 * reply then stores the whole ladder in the members and rebuilds the three tables from them, while
 * the replies for attempts and cool-down change one field of titleInfo_ and refresh the title box
 * alone. A one-second timer counts titleInfo_ down between replies. Challenge buttons send a rank
 * to the server, and the outcome that comes back only plays an effect.
 */
#include "dungeons/challenge/GameChallenge.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/ArenaTexts.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/ItemTexts.h"
#include "core/texts/SocialTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/challenge/GameChallengeExt.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size bodySize = wideFrame;
// The boxes are given in the frame's coordinates and must fit together by hand: the left column
// ends at 238 and the right begins at 242, the log ends at 140 and the top players begin at 144,
// and both columns end at 216, below the title box at 220.
constexpr Rect titleBox{{10, 220}, {460, 60}};
constexpr Rect roleBox{{10, 10}, {228, 206}};
constexpr Rect topBox{{242, 144}, {228, 72}};
constexpr Rect logBox{{242, 10}, {228, 130}};
// How many rows fill each box without scrolling; the row heights are derived from them, so 206 / 8
// gives 25.75 for the players within reach and 72 / 3 gives 24 for the top players.
constexpr int rolesShown = 8, topShown = 3, linesShown = 3;
// Tags of the children of a table row. challengeButton and the selection mark find their nodes by
// these, so the builders must set the same ones.
constexpr int selectionTag = 0, itemTag = 1, dividerTag = 2;
constexpr int effectZ = 3;
constexpr int wonEffect = 1033, lostEffect = 1034;
// Any other result plays the effect for a loss.
constexpr int8_t won = 1;
constexpr RichTextStyle textStyle{.size = 10};
constexpr Rgb noticeColour{246, 226, 198}, noticeOutline{76, 33, 13};

/// The name, job and log colours.
std::string plain(std::string_view words) {
    return text::fill(text::plainItemName, words, text::plainItemOutline);
}
std::string green(std::string_view words) {
    return text::fill(text::greenItemName, words, text::greenItemOutline);
}

// A job outside the table, below 0 or past its end, takes the table's last name instead of reading
// out of bounds.
std::string_view jobName(int8_t job) {
    const auto& names = text::careerNames;
    return names[job >= 0 && job < std::ssize(names) ? static_cast<size_t>(job) : names.size() - 1];
}

/// A panel of that place and size, holding what is put in it from its lower left corner.
Node* addBox(Node& frame, Rect box) {
    auto* holder = frame.add(make<Node>(), {.at = box.origin, .z = 1});
    holder->setSize(box.size);
    // The panel lies at -1 so that tables and labels added later at the default depth stand in
    // front of it.
    holder->add(makePanel(Panel::content, box.size), {.at = box.size.center(), .z = -1});
    return holder;
}

}  // namespace

GameChallenge::GameChallenge() {
    claimTouches(priority::window);
    onReply(msg::rankChallengeView, &GameChallenge::onGetRankChallengeViewCallBack);
    onReply(msg::rankChallenge, &GameChallenge::onGetRankChallengeCallBack);
    // The answer to a challenge and the separate result message share one handler, so either plays
    // the outcome's effect.
    onReply(msg::rankChallengeResult, &GameChallenge::onGetRankChallengeCallBack);
    onReply(msg::rankChallengeAddTimes, &GameChallenge::onGetRankChallengeAddTimesCallBack);
    onReply(msg::rankChallengeClearCool, &GameChallenge::onGetRankChallengeClearCoolTimesCallBack);
    // The wait for a friendship asked for from the options ends with its answer.
    onReply(msg::relationOperate, [] {});
}

void GameChallenge::gameInit() {
    addVeil();
    frame_ = addWindowFrame(*this, {.size = bodySize, .onClose = [this] { close(); }});
    standInMiddle(*frame_);
    // The title stands on the frame's top edge, lowered as far as it must be to stay inside the screen.
    if (Sprite* title = getSprite(npic(1224))) {
        // The frame's position is its middle, hence the half height, and it is final only after
        // standInMiddle. On a screen 320 high, a frame top at 310 and a title 30 high leave 320 -
        // 310 - 15 - 1 = -6, so the title sinks by 6; with room to spare it stays on the edge.
        const float frameTop = frame_->position().y + bodySize.height / 2;
        const float room = windowSize().height - frameTop - title->height() / 2 - 1;
        frame_->add(title, {.at = {bodySize.width / 2, bodySize.height + std::min(0.0f, room)}, .z = 3});
    }
    makeChallengeBasicPanel();
    makeChallengeTitlePanel();
}

// Gives null for a label that makeChallengeTitlePanel has not made yet; showCoolTime relies on
// that.
SkLabelExtHTML* GameChallenge::titleLabel(TitleLabel label) const {
    const auto found = titleLabels_.find(label);
    return found == titleLabels_.end() ? nullptr : found->second;
}

Node* GameChallenge::challengeButton(int row) const {
    Node* cell = roleTable_ ? roleTable_->row(row) : nullptr;
    Node* item = cell ? cell->child(itemTag) : nullptr;
    if (!item || row >= std::ssize(challengeRoles_)) return nullptr;
    // The button is tagged by the rank it challenges and not by its row: rank 57 in row 0 has tag
    // 1057. The 1000 keeps it apart from the row's text labels, tagged 0 to 3. A blank row has no
    // item and gives null above.
    return item->child(1000 + challengeRoles_[static_cast<size_t>(row)].rank);
}

// The three boxes stay for the window's life; only the tables inside them are replaced. They must
// exist before the table builders run, which take their sizes from them.
void GameChallenge::makeChallengeBasicPanel() {
    roleBox_ = addBox(*frame_, roleBox);
    topBox_ = addBox(*frame_, topBox);
    logBox_ = addBox(*frame_, logBox);
    makeLeftTablePanel();
    makeRightUpTablePanel();
    makeChallengeMsgTablePanel();
}

void GameChallenge::makeChallengeTitlePanel() {
    Node* box = addBox(*frame_, titleBox);
    // The picture is anchored at its right middle and so ends at the given point; the value starts
    // 10 points further right.
    const auto caption = [&](int picture, Point at, TitleLabel tag) {
        box->add(getSprite(npic(picture)), {.at = at, .anchor = {1, 0.5f}});
        // Anchored at its left middle, so that a new value keeps its place.
        auto* label = box->add(make<SkLabelExtHTML>("", textStyle),
                               {.at = at + Point{10, 0}, .anchor = anchor::left, .tag = tag});
        // A value stays hidden until loadTitleData fills it, so that no empty figure stands beside
        // its caption.
        label->setVisible(false);
        titleLabels_[tag] = label;
    };
    caption(1242, {65, 48}, rankLabel);
    caption(1243, {180, 48}, reputationLabel);
    caption(1245, {280, 48}, extraLabel);
    caption(1246, {420, 48}, attemptsLabel);
    box->add(make<SkLabelExtHTML>(text::rankingRefreshHint,
                                  RichTextStyle{.size = 10, .color = noticeColour, .outline = noticeOutline}),
             {.at = {36, 12}, .anchor = anchor::left, .tag = 8});
    caption(1244, {280, 12}, coolDownLabel);
    caption(1870, {420, 12}, buyableLabel);
    // The cool-down alone is shown at once, as zero, before a ladder has come.
    showCoolTime();
}

// All four members are replaced before anything is drawn, since the title and the table builders
// read only the members. The new tables start without the old selection and scroll position.
void GameChallenge::onGetRankChallengeViewCallBack(const ChallengeView& view) {
    titleInfo_ = view.title;
    goodRoles_ = view.goodRoles;
    challengeRoles_ = view.challengeRoles;
    messages_ = view.messages;
    loadTitleData();
    makeChallengeMsgTablePanel();
    makeLeftTablePanel();
    makeRightUpTablePanel();
}

// Only the effect changes here. Ranks, attempts and cool-down keep their values until a reply that
// carries them arrives.
void GameChallenge::onGetRankChallengeCallBack(const ChallengeOutcome& outcome) {
    const int8_t result = outcome.result;
    // The effect is held weakly, so it may already be gone. One still playing is taken off first,
    // so that two outcomes do not overlap.
    if (Node* previous = resultEffect_.get()) previous->detach();
    resultEffect_ = GameEffectCache::playCartoon_Recycle(
        this, result == won ? wonEffect : lostEffect,
        {.tag = effectZ, .frameDelay = 0.2f, .at = windowSize().center(), .scale = 2});
}

void GameChallenge::onGetRankChallengeAddTimesCallBack(const ChallengeAttempts& attempts) {
    // Without a ladder there is no title to amend, so an early reply is dropped.
    if (!titleInfo_) return;
    titleInfo_->times = attempts.times;
    loadTitleData();
}

void GameChallenge::onGetRankChallengeClearCoolTimesCallBack(const ChallengeCoolDown& coolDown) {
    if (!titleInfo_) return;
    titleInfo_->coolTime = coolDown.coolTime;
    loadTitleData();
}

// Refreshes the title box from titleInfo_ and restarts the countdown. It needs the labels of
// makeChallengeTitlePanel, since the helper below uses each one unchecked.
void GameChallenge::loadTitleData() {
    if (!titleInfo_) return;
    const ChallengeTitleInfo& title = *titleInfo_;
    const auto show = [this](TitleLabel tag, const std::string& markup) {
        SkLabelExtHTML* label = titleLabel(tag);
        label->setString(markup);
        label->setVisible(true);
    };
    show(rankLabel, green(std::to_string(title.myRank)));
    show(reputationLabel, plain(text::fill(text::reputationOf, title.reputation)));
    show(extraLabel, plain(std::to_string(title.extraValue)));
    show(attemptsLabel, green(text::fill(text::attemptsOfBase, title.times, title.timesBase)));
    show(buyableLabel, green(text::fill(text::timesCount, attemptsToBuy(title))));
    // Stopped before it is started again, so that repeated replies leave a single timer running. A
    // reply that changes only the attempts passes here too, and the second under way then begins
    // anew.
    stopTimer("cool down");
    showCoolTime();
    // A cool-down of 0 or less needs no timer; showCoolTime has already drawn it as zero.
    if (title.coolTime >= 1) every("cool down", 1, [this] { updateCoolTime(); });
}

// Runs once a second and counts down the stored value itself, so titleInfo() gives the time left
// now and not the one the server sent. From 2, the first tick shows 1, the second shows 0 and
// stops the timer.
void GameChallenge::updateCoolTime() {
    if (!titleInfo_ || titleInfo_->coolTime < 0) return stopTimer("cool down");
    --titleInfo_->coolTime;
    showCoolTime();
    if (titleInfo_->coolTime <= 0) {
        stopTimer("cool down");
        titleInfo_->coolTime = 0;
    }
}

void GameChallenge::showCoolTime() {
    SkLabelExtHTML* label = titleLabel(coolDownLabel);
    if (!label) return;
    // No ladder yet and a negative time both show as zero. 125 seconds are split into 2 minutes
    // and 5 seconds.
    label->setString(text::fill(text::redItemName, coolDownText(titleInfo_ ? std::max(titleInfo_->coolTime, 0) : 0),
                                text::redItemOutline));
    label->setVisible(true);
}

// Builds the table of players within reach anew from challengeRoles_, rather than changing rows in
// place, so that each button matches the rank in its row.
void GameChallenge::makeLeftTablePanel() {
    discard(roleTable_);
    const Size box = roleBox_->size();
    const Size row{box.width, box.height / rolesShown};
    roleTable_ = roleBox_->add(make<ScrollList>(ScrollListOptions{.size = box, .indicator = false}));
    // An empty list gives eight blank rows with their dividers, which fill the box. Otherwise
    // there is one row for each player, and more than eight make the table scroll.
    const int count = challengeRoles_.empty() ? rolesShown : static_cast<int>(challengeRoles_.size());
    std::vector<Node*> rows;
    for (int index = 0; index < count; ++index) {
        auto* cell = make<Node>();
        cell->setSize(row);
        if (index < std::ssize(challengeRoles_)) {
            cell->add(
                makeLeftTableItem(ChallengeCellType::challengeRole, challengeRoles_[static_cast<size_t>(index)], row),
                {.tag = itemTag});
        }
        // The last row has no divider, as the box's edge already ends it.
        if (index + 1 < count) cell->add(makeDivider(row.width), {.at = {row.width / 2, 0}, .tag = dividerTag});
        rows.push_back(cell);
    }
    roleTable_->setRows(rows);
}

// Unlike the players within reach, these rows can be chosen. The list reports a tap to
// notifyForIndex and calls the mark function to show or hide a row's bar.
void GameChallenge::makeRightUpTablePanel() {
    discard(topTable_);
    const Size box = topBox_->size();
    const Size row{box.width, box.height / topShown};
    topTable_ = topBox_->add(make<ScrollList>(
        ScrollListOptions{.size = box,
                          .indicator = false,
                          .onTap = [this](int index) { notifyForIndex(index); },
                          .mark = [](Node& row, bool chosen) { showIf(row.child(selectionTag), chosen); }}));
    const int count = goodRoles_.empty() ? topShown : static_cast<int>(goodRoles_.size());
    std::vector<Node*> rows;
    for (int index = 0; index < count; ++index) {
        auto* cell = make<Node>();
        cell->setSize(row);
        // The bar is made hidden and lies at the default depth, with the player's texts and the
        // divider above it at 1.
        if (Sprite* bar = cell->add(getSprite(npic(1193)), {.at = row.center(), .tag = selectionTag})) {
            bar->setScale(1.5f, 1);
            bar->setVisible(false);
        }
        if (index < std::ssize(goodRoles_)) {
            cell->add(makeLeftTableItem(ChallengeCellType::topPlayer, goodRoles_[static_cast<size_t>(index)], row),
                      {.z = 1, .tag = itemTag});
        }
        if (index + 1 < count) cell->add(makeDivider(row.width), {.at = {row.width / 2, 0}, .z = 1, .tag = dividerTag});
        rows.push_back(cell);
    }
    topTable_->setRows(rows);
}

// Lays out a row for either table. The four places are the middle of the rank, the left edges of
// the name and level, and the middle of the job. Rows with a challenge button are set closer
// together to leave the right end free.
Node* GameChallenge::makeLeftTableItem(ChallengeCellType type, const ChallengeRoleInfo& role, Size size) {
    const bool withChallenge = type == ChallengeCellType::challengeRole;
    auto* item = make<Node>();
    item->setSize(size);
    const float middle = size.height / 2;
    const std::array<float, 4> at =
        withChallenge ? std::array<float, 4>{25, 38, 102, 152} : std::array<float, 4>{38, 60, 124, 182};
    const std::string rank = text::fill(withChallenge ? text::ladderRank : text::topLadderRank, role.rank);
    auto* rankLabel =
        item->add(make<SkLabelExtHTML>(text::fill(text::purpleItemName, rank, text::purpleItemOutline), textStyle),
                  {.at = {at[0], middle}, .anchor = anchor::center, .tag = 0});
    // The rank of the top players stands before the name.
    const float nameX = withChallenge ? at[1] : std::max(at[1], at[0] + rankLabel->width() / 2 + 4);
    item->add(make<SkLabelExtHTML>(plain(role.name), textStyle),
              {.at = {nameX, middle}, .anchor = anchor::left, .tag = 1});
    item->add(make<SkLabelExtHTML>(
                  text::fill(text::blueItemName, text::fill(text::ladderLevel, role.level), text::blueItemOutline),
                  textStyle),
              {.at = {at[2], middle}, .anchor = anchor::left, .tag = 2});
    item->add(make<SkLabelExtHTML>(plain(jobName(role.job)), textStyle),
              {.at = {at[3], middle}, .anchor = anchor::center, .tag = 3});
    if (withChallenge) {
        // The button keeps its own copy of the rank. The role is a reference into a list that the
        // next view reply replaces, so capturing it would leave it dangling.
        const int16_t rank = role.rank;
        SkButton* button = item->add(getButton({.normal = npic(1225),
                                                .pressed = npic(1225),
                                                .caption = npic(1227),
                                                .onClick = [this, rank] { onCombatCallBack(rank); }}),
                                     {.z = 4, .tag = 1000 + rank});
        // As far right as the row leaves room for.
        const float left = std::min(194.f, size.width - button->width() - 2);
        button->setPosition({left + button->width() / 2, middle});
    }
    return item;
}

// The first tap on a player selects him, and a tap on the one already selected opens his options,
// placed from the row's middle in world coordinates. Taps on the blank rows of an empty list are
// ignored by the range check.
void GameChallenge::notifyForIndex(int current) {
    if (current < 0 || current >= std::ssize(goodRoles_)) return;
    if (current != topTable_->selected()) return topTable_->select(current);
    // The chosen player tapped again.
    Node* row = topTable_->row(current);
    putOver(make<GameChallengeExt>(*this, goodRoles_[static_cast<size_t>(current)],
                                   row->toWorld({row->width() / 2, row->height() / 2})));
}

// Gives -1 while there is no table.
int GameChallenge::getPreSelect() const {
    return topTable_ ? topTable_->selected() : -1;
}

void GameChallenge::makeChallengeMsgTablePanel() {
    discard(messageTable_);
    const Size box = logBox_->size();
    const Size line{box.width - 20, box.height / linesShown};
    messageTable_ =
        logBox_->add(make<ScrollList>(ScrollListOptions{.size = {box.width - 4, box.height}}), {.at = {2, 0}});
    // Whole pages of three lines, so that the indicator tells the pages.
    const int pages = (static_cast<int>(messages_.size()) - 1) / linesShown + 1;
    std::vector<Node*> rows;
    for (int index = 0; index < pages * linesShown; ++index) {
        auto* cell = make<Node>();
        cell->setSize(line);
        if (index < std::ssize(messages_)) {
            cell->add(
                make<SkLabelExtHTML>(messages_[static_cast<size_t>(index)], RichTextStyle{.size = 10,
                                                                                          .color = noticeColour,
                                                                                          .outline = noticeOutline,
                                                                                          .wrap = {line.width, 0},
                                                                                          .align = Align::center}),
                {.at = {line.width / 2, line.height / 2 + 1}, .anchor = anchor::center, .tag = 0});
            // Only lines that hold a message get a divider, so the blank lines that fill up the
            // last page stay bare.
            cell->add(makeDivider(line.width), {.at = {line.width / 2, 0}, .tag = 1});
        }
        rows.push_back(cell);
    }
    messageTable_->setRows(rows);
}

// The opponent is named by rank and not by player id. The wait is for the rankChallenge reply,
// which onGetRankChallengeCallBack handles.
void GameChallenge::onCombatCallBack(int16_t rank) {
    askAndWait(msg::rankChallenge, &GameApp::send_Rank_Challenge, rank);
}

}  // namespace nimbo
