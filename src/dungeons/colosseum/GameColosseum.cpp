/*
 * Builds the colosseum window and runs it by question and reply. A tab or an arrow asks for a
 * stage; the reply replaces monsters_ and rebuilds the cells, whose buttons choose the rewards
 * shown or ask for a fight. A cell, its tag and its buttons share the monster's index in
 * monsters_, so list and cells must change together. A sweep is worked out on the held list, a
 * reset asks for the first stage again, and a fight closes the window. gameInit must have run
 * before a stage arrives, since the reply writes to its nodes.
 */
#include "dungeons/colosseum/GameColosseum.h"

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size panelSize{470, 298};
constexpr float panelDrop = 10;
constexpr Size rewardBox{170, 175};
constexpr int perRow = 4;
constexpr float rowGap = 14, cellGap = 4;
// Tags inside a monster's cell, by which portrait() and challenge() find its two buttons.
constexpr int portraitTag = 1, challengeTag = 0;
constexpr int firstStage = 1;

// The casts lose nothing: kind is a tab, and stage is 1 or at most maxPage_, itself an int8_t.
void askForStage(int kind, int stage) {
    askAndWait(msg::colosseumInfo, &GameApp::send_Instance_Colosseum, static_cast<int8_t>(kind),
               static_cast<int8_t>(stage));
}

/// The challenge button's face: open, or not to be fought now.
void dressChallenge(SkButton& button, bool enabled) {
    recaption(button, ButtonLook::plain, {.normal = npic(5213), .disabled = npic(5228)});
    button.setDisable(!enabled);
}

}  // namespace

GameColosseum::GameColosseum() : TabHost(int8_t{0}) {
    makeModal(priority::window);
    onReply(msg::colosseumInfo, &GameColosseum::onGetInstanceColosseumCallBack);
    onReply(msg::colosseumBattle, &GameColosseum::onGetInstanceColosseumBattleCallBack);
    onReply(msg::colosseumReset, &GameColosseum::onGetInstanceColosseumResetCallBack);
    onReply(msg::colosseumSweep, &GameColosseum::onGetInstanceColosseumSweepCallBack);
}

void GameColosseum::gameInit() {
    frame_ = addWindowFrame(*this, {.size = panelSize,
                                    .title = npic(5227),
                                    .inner = {274, 258},
                                    .innerBottom = 6,
                                    .offset = {0, -panelDrop},
                                    .onClose = [this] { close(); }});
    // The inner panel stands at the left; the rewards and notes have one of their own on the right.
    frame_->inner().setPosition({6 + 274 / 2.f, 6});
    frame_->add(makePanel(Panel::content, {268, 252}), {.at = Point{9, 9} + Point{134, 126}, .z = -1});
    frame_->add(makePanel(Panel::inner, {178, 275}), {.at = Point{286, 6} + Point{89, 137.5f}, .z = -1});
    tabs_ = addTabBar(*frame_, {.captions = {Tab(5207, 5209), Tab(5215, 5217)},
                                .length = 160,
                                .padding = 0,
                                .at = Point{20, panelSize.height - 14},
                                .onSelect = [this](int tab) { switchNode(tab); }});

    content_ = frame_->add(make<Node>(), {.z = 2, .tag = 2});
    content_->setSize(panelSize);
    makeStages();
    content_->add(makeDivider(268), {.at = {134 + 9, 214}, .z = 1});

    Node* rewardPanel = content_->add(make<Node>(), {.at = {286, 88}, .z = 2, .tag = 2});
    rewardPanel->setSize(rewardBox);
    rewardPanel->add(makePanel(Panel::content, rewardBox), {.at = Point{4, 0} + rewardBox.center()});
    rewardPanel->add(getSprite(npic(5212)), {.at = {4 + rewardBox.width / 2, rewardBox.height}, .z = 2});
    // Three cells leave 170 - 3 * side, and a third of that is the gap between columns.
    rewards_ = rewardPanel->add(
        make<PagedGrid>(PagedGridOptions{.columns = 3,
                                         .rows = 3,
                                         .gap = {(rewardBox.width - 3 * GoodsCell::side) / 3, 3},
                                         .onTap =
                                             [this](int index) {
                                                 // curMonster_ starts at 0 while monsters_ is still
                                                 // empty, so a tap before the first stage ends here.
                                                 if (curMonster_ < 0 || curMonster_ >= std::ssize(monsters_)) return;
                                                 const auto& goods =
                                                     monsters_[static_cast<size_t>(curMonster_)].rewards;
                                                 if (index < 0 || index >= std::ssize(goods)) return;
                                                 const GoodsInfo& reward = goods[static_cast<size_t>(index)];
                                                 askItemDetails(ItemSource::catalogue, reward.slot, reward.goodsId);
                                             }}),
        {.z = 1});
    // Placed once the grid has its size: centred in the box, which starts at 4, with its top 12
    // below the box's top.
    rewards_->setPosition({4 + (rewardBox.width - rewards_->width()) / 2, rewardBox.height - 12 - rewards_->height()});

    challengeArea_ = content_->add(make<Node>(), {.at = {15, 15}, .z = 3, .tag = 3});

    Node* notes = content_->add(make<Node>(), {.at = {286, 44}, .z = 4, .tag = 4});
    auto* hint = notes->add(make<SkLabelExtHTML>(text::bossDropHint, RichTextStyle{.size = 10, .wrap = {168, 0}}));
    hint->setPosition({5, 0});
    auto* title = notes->add(make<SkLabelExtHTML>(text::rewardNotesTitle, RichTextStyle{.size = 10, .wrap = {150, 0}}));
    // The hint wraps, so its height is known only once it is made; the title then stands 4 above
    // it.
    title->setPosition({5, hint->height() + 4});

    buttons_ = content_->add(make<Node>(), {.z = 4});
    buttons_->setSize(panelSize);
    // The value of which is copied into the tap handler and is the button's tag too, so button()
    // finds it by the same value.
    const auto addButton = [this](Button which, const ButtonLook& look, int caption, float left) {
        SkButton* button = buttons_->add(
            makeCaptionedButton(look, {.normal = npic(caption)}, [this, which] { onButtonCallback(which); }),
            {.tag = which});
        button->setPosition({left + button->width() / 2, 10 + button->height() / 2});
    };
    addButton(sweep, ButtonLook::refuse, 5210, 294);
    addButton(reset, ButtonLook::accept, 5218, 384);
}

SkButton* GameColosseum::arrow(Arrow which) const {
    return stageBar_ ? stageBar_->childAs<SkButton>(which) : nullptr;
}

SkButton* GameColosseum::button(Button which) const {
    return buttons_ ? buttons_->childAs<SkButton>(which) : nullptr;
}

// Cells are tagged with the monster's index, so an index outside the stage finds no cell and gives
// null.
SkButton* GameColosseum::portrait(int monster) const {
    Node* cell = challengeArea_ ? challengeArea_->child(monster) : nullptr;
    return cell ? cell->childAs<SkButton>(portraitTag) : nullptr;
}

SkButton* GameColosseum::challenge(int monster) const {
    Node* cell = challengeArea_ ? challengeArea_->child(monster) : nullptr;
    return cell ? cell->childAs<SkButton>(challengeTag) : nullptr;
}

void GameColosseum::makeStages() {
    Sprite* background = getSprite(npic(1060));
    // The bar takes the stretched width of its picture, or 177 by 22 when there is none, so the
    // arrows and the label can still be placed.
    const Size size = background ? Size{background->width() * 1.18f, background->height()} : Size{177, 22};
    stageBar_ = content_->add(make<Node>(), {.at = {26, 220}, .z = 1, .tag = 1});
    stageBar_->setSize(size);
    if (background) {
        background->setScale(1.18f, 1);
        stageBar_->add(background, {.at = size.center()});
    }
    for (const Arrow which : {previous, next}) {
        SkButton* button = stageBar_->add(
            make<SkButton>(priority::window, [this, which] { onStagesButtonCallback(which); }), {.tag = which});
        Sprite* picture = getSprite(npic(1059));
        if (picture) {
            // One picture serves both arrows, mirrored for the left one.
            picture->setFlippedX(which == previous);
            // A finger finds the small arrow the easier.
            auto* holder = make<Node>();
            holder->setSize(picture->size() * 1.5f);
            holder->add(picture, {.at = holder->size().center()});
            button->setImageForState(holder, ButtonState::normal);
        }
        button->setPosition(
            {which == previous ? button->width() / 2 : size.width - button->width() / 2, size.height / 2});
    }
    stageLabel_ = stageBar_->add(
        make<SkLabelExtHTML>(text::fill(text::stageNumber, curPhase_), RichTextStyle{.size = 16}), {.z = 1});
    // The label is placed by its lower left corner: in a bar 177 wide, one 57 wide starts at 88.5
    // - 28.5 = 60.
    stageLabel_->setPosition(size.center() - stageLabel_->size().center());
}

void GameColosseum::onGetInstanceColosseumCallBack(const ColosseumView& view) {
    curPhase_ = view.stage;
    maxPage_ = view.stageCount;
    monsters_ = view.monsters;
    stageLabel_->setString(text::fill(text::stageNumber, curPhase_));
    // A new number can change the label's width, so it is centred again.
    stageLabel_->setPosition(stageBar_->size().center() - stageLabel_->size().center());
    makeChallengeAll();
    // makeReward reads the monster at its index without a check, so an empty stage must not reach
    // it.
    if (!monsters_.empty()) makeReward(0);
}

void GameColosseum::onGetInstanceColosseumBattleCallBack() {
    // The fight takes the player to its map.
    close();
}

void GameColosseum::onGetInstanceColosseumResetCallBack() {
    // The reply says only that the ladder starts over: its first stage, with every monster to be fought again, is
    // asked for, so that no monster stays shown as beaten.
    askForStage(currentTab(), firstStage);
}

void GameColosseum::onGetInstanceColosseumSweepCallBack(const ColosseumSwept& sweep) {
    // The list is changed first, and the buttons are then dressed from it; the cells and the
    // rewards shown stay.
    applySweep(monsters_, sweep.sweptTo);
    for (int index = 0; index < std::ssize(monsters_); ++index) {
        setChallenge(index, monsters_[static_cast<size_t>(index)].challengeable());
    }
}

void GameColosseum::switchNode(int index) {
    turnTo(static_cast<int8_t>(index));
    // The old ladder's stage stays in monsters_ until the reply; both ladders open at the first
    // stage.
    askForStage(index, firstStage);
}

void GameColosseum::onStagesButtonCallback(Arrow arrow) {
    // previous is 0 and next is 2, so arrow - 1 is a step of -1 or 1: from stage 3 to 2 or 4.
    const int stage = curPhase_ + arrow - 1;
    // maxPage_ is 0 until the first reply, so no arrow asks before then.
    if (stage >= firstStage && stage <= maxPage_) askForStage(currentTab(), stage);
}

void GameColosseum::makeChallengeAll() {
    // The old cells go first, or portrait() and challenge() could find one by a tag used twice.
    challengeArea_->removeChildren();
    float cellHeight = 0;
    for (int index = 0; index < std::ssize(monsters_); ++index) {
        Node* cell = makeChallengeOne(monsters_[static_cast<size_t>(index)], index);
        cellHeight = cell->height();
        const int row = index / perRow;
        // Four to a row, filled downwards: index 5 is column 1, row 1. With cells 80 high that row
        // stands at 102 - (80 + 14) = 8.
        cell->setPosition({static_cast<float>(index % perRow) * cell->width(), 102 - row * (cellHeight + rowGap)});
        challengeArea_->add(cell, {.z = index, .tag = index});
    }
    challengeArea_->add(makeDivider(268 - 30), {.at = {(268 - 30) / 2.f, 94}, .z = -1});
}

Node* GameColosseum::makeChallengeOne(const ColosseumInfo& monster, int index) {
    auto* cell = make<Node>();
    auto* fight = cell->add(make<SkButton>(priority::window, [this, index] { onChallengeButtonCallback(index); }),
                            {.tag = challengeTag});
    dressChallenge(*fight, monster.challengeable());
    auto* face = make<GoodsCell>();
    // A button's face is centred on it.
    face->setAnchor(anchor::center);
    face->add(getSprite(text::fill("portrait/monster%d", monster.portraitId)), {.at = face->size().center()});
    auto* look = cell->add(make<SkButton>(priority::window, [this, index] { onIconButtonCallback(index); }),
                           {.tag = portraitTag});
    look->setImageForState(face, ButtonState::normal);
    // The face stands above the challenge button. A button 60 by 24 under a face 40 by 40 makes a
    // cell 60 wide and 24 + 4 + 40 = 68 high.
    cell->setSize({std::max(fight->width(), look->width()), fight->height() + cellGap + look->height()});
    fight->setPosition({cell->width() / 2, fight->height() / 2});
    look->setPosition({cell->width() / 2, fight->height() + cellGap + look->height() / 2});
    return cell;
}

void GameColosseum::onChallengeButtonCallback(int monster) {
    if (monster < 0 || monster >= std::ssize(monsters_)) return;
    askAndWait(msg::colosseumBattle, currentTab(), monsters_[static_cast<size_t>(monster)].monsterId);
}

void GameColosseum::onIconButtonCallback(int monster) {
    if (monster >= 0 && monster < std::ssize(monsters_)) makeReward(monster);
}

void GameColosseum::setChallenge(int index, bool enabled) {
    if (SkButton* button = challenge(index)) dressChallenge(*button, enabled);
}

// The index must lie within monsters_. It is kept in curMonster_ because the grid reports a tap by
// cell, and the cells stand in the order of the rewards.
void GameColosseum::makeReward(int monster) {
    curMonster_ = monster;
    std::vector<Node*> cells;
    for (const GoodsInfo& goods : monsters_[static_cast<size_t>(monster)].rewards) {
        cells.push_back(make<GoodsCell>(GoodsLook::of(goods)));
    }
    rewards_->setCells(cells);
}

void GameColosseum::onButtonCallback(Button which) {
    // Both questions go to the ladder of the current tab and differ in the message id alone; their
    // replies bring the change to the window.
    askAndWait(which == sweep ? msg::colosseumSweep : msg::colosseumReset, currentTab(), 0);
}

}  // namespace nimbo
