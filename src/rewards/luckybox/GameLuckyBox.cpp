/*
 * Shows a grid of boxes to open, a grid of prizes, the jackpot and the list of winners. gameInit
 * builds the panels before there is a view; each view reply is then stored in view_ and the panels
 * are filled from it. The box grid is built once and keeps its selection, while the prize grid and
 * the winners' list are thrown away and rebuilt. A first tap on a box chooses it and a second
 * sends the opening request, whose result comes with the next view. Choosing in one grid clears
 * the choice in the other.
 */
#include "rewards/luckybox/GameLuckyBox.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/TextNotices.h"

namespace nimbo {
namespace {

constexpr Size frameSize = wideFrame;
constexpr Size pondSize{316, 142}, prizesSize{316, 126}, winnersSize{144, 190};
constexpr float boxesHeight = 112, prizesHeight = 110;
constexpr int perRow = 6;
/// Six cells of full size are wider than the panels: drawn a little smaller they keep a gap from each other and from
/// the panels' edges.
constexpr float cellScale = 0.9f;
constexpr Size cellSize{GoodsCell::side * cellScale, GoodsCell::side* cellScale};
constexpr int selectionTag = 10;
// Both can be 0 because they are looked up under different parents: the picture is a child of the
// box, the effect a child of the picture.
constexpr int boxPictureTag = 0, openingTag = 0;

/// A box shows that it is chosen by the frame that a goods cell has.
void markBox(Node& box, bool chosen) {
    // Removed whatever the new state is, so that marking a chosen box again does not stack a
    // second frame on it.
    box.removeTagged(selectionTag);
    if (chosen) box.add(getSprite(pic(1012)), {.at = box.size().center(), .z = selectionTag, .tag = selectionTag});
}

Node* addPanel(Node& parent, Panel panel, Size size, Point centre, int tag) {
    return parent.add(makePanel(panel, size), {.at = centre, .tag = tag});
}

}  // namespace

GameLuckyBox::GameLuckyBox() {
    claimTouches(priority::window);
    onReply(msg::luckyBoxView, &GameLuckyBox::onGetLuckyBoxViewCallBack);
    onReply(msg::luckyBoxOpen, &GameLuckyBox::onGetLuckyBoxOptionCallBack);
}

void GameLuckyBox::gameInit() {
    addVeil();
    // The shift puts the middle of the inner area at x = 313, where the pond and prizes panels are
    // centred too; moving one means moving the others.
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(1410),
                                    .inner = {322, 278},
                                    .innerBottom = 6,
                                    .innerShift = 313 - frameSize.width / 2,
                                    .offset = {0, -10},
                                    .onClose = [this] { close(); }});

    auto* content = frame_->add(make<Node>(), {.z = 2, .tag = 2});
    content->setSize(frameSize);
    makeTitlePanel(*content);
    frame_->add(make<TabBar>(TabBarOptions{.captions = {{1418, 1419}},
                                           .look = TabLook::wide,
                                           .onSelect =
                                               [this](int tab) {
                                                   if (tab == 0) makeRecordPanel();
                                               }}),
                {.at = {50, 196}, .z = 1, .tag = 1});
    winnersPanel_ = addPanel(*content, Panel::inner, winnersSize, {78, 101}, 2);
    makePondPanel(*addPanel(*content, Panel::content, pondSize, {313, 209}, 3));
    prizesPanel_ = addPanel(*content, Panel::content, prizesSize, {313, 72}, 4);
    // prizesPanel_ has to be set by now: updateAllPrizePanel, which this calls, adds the grid to
    // that member and not to the node passed.
    makeAllPrizePanel(*prizesPanel_);
    makeRecordPanel();
}

void GameLuckyBox::makeTitlePanel(Node& content) {
    Node* panel = addPanel(content, Panel::inner, {144, 64}, {78, 252}, 0);
    panel->add(makePanel(Panel::content, {140, 60}), {.at = panel->size().center(), .tag = 0});
    panel->add(getSprite(npic(1412)), {.at = {72, 50}, .tag = 1});
    newestWinner_ = panel->add(
        make<SkLabelExtHTML>("", RichTextStyle{.size = 10, .wrap = {128, 0}, .align = Align::center}), {.tag = 2});
    // The label wraps at 128 and is centred on the panel's middle at 72, hence the left edge at 8.
    // Its top is held at 40, so longer text grows downwards: when 24 high, its corner is at 16.
    placeCorner(newestWinner_, {72 - 64, 40 - newestWinner_->height()});
}

void GameLuckyBox::makeRecordPanel() {
    winnersPanel_->removeChildren();
    // The list has just gone with the panel's children, so the pointer to it must not outlive
    // them.
    winners_ = nullptr;
    const Size size = winnersPanel_->size();
    winnersPanel_->add(makePanel(Panel::content, {size.width - 4, size.height - 4}), {.at = size.center(), .tag = 0});
    // The sizes nest: a panel of 144 by 190 holds a content panel of 140 by 186 and a list of 136
    // by 182, which at {4, 4} keeps a margin of 4 on all sides.
    const Size listSize{size.width - 8, size.height - 8};
    winners_ = winnersPanel_->add(make<ScrollList>(ScrollListOptions{.size = listSize, .indicator = false}),
                                  {.at = {4, 4}, .tag = 1});
    // Before the first view the list stays empty; the view's handler builds the panel again with
    // its rows.
    if (!view_) return;
    std::vector<Node*> rows;
    for (const std::string& record : view_->Records) rows.push_back(getRecordTableCellNode(record, listSize.width));
    winners_->setRows(rows);
}

Node* GameLuckyBox::getRecordTableCellNode(const std::string& record, float width) {
    auto* row = make<Node>();
    auto* words = make<SkLabelExtHTML>(record, RichTextStyle{.size = 10, .wrap = {width, 0}, .align = Align::center});
    Sprite* line = getSprite(npic(1062));
    const float lineHeight = line ? line->height() : 0;
    // From the bottom up a row is 2 of space, the line, 2 more of space and the words, which is
    // why the words start at lineHeight + 4. Without the line's picture lineHeight is 0 and only
    // the space remains.
    row->setSize({width, words->height() + lineHeight + 4});
    if (line) {
        // Stretches the line to the row: a picture 68 wide in a row of 136 is scaled by 2. The max
        // keeps a picture of no width from causing a division by zero.
        line->setScale(width / std::max(line->width(), 1.f), 1);
        row->add(line, {.at = {width / 2, 2 + lineHeight / 2}});
    }
    row->add(words, {.at = {0, lineHeight + 4}});
    return row;
}

void GameLuckyBox::makePondPanel(Node& panel) {
    // The strip takes the top 30 of the panel's 142, which leaves exactly the 112 of boxesHeight
    // for the grid below it.
    auto* strip = panel.add(make<Node>(), {.at = {0, panel.height() - 30}, .tag = 0});
    strip->setSize({pondSize.width, 30});
    // The figures' colours read on the strip's tan by their outline.
    const RichTextStyle style{.size = 10, .outline = {60, 30, 10}, .wrap = {154, 0}};
    costLabel_ = strip->add(make<SkLabelExtHTML>("", style), {.tag = 0});
    purchasesLabel_ = strip->add(make<SkLabelExtHTML>("", style), {.at = {8, 0}, .tag = 4});
    freeLabel_ = strip->add(make<SkLabelExtHTML>("", style), {.at = {196, 0}, .tag = 5});
    strip->add(getSprite(npic(1413)), {.at = {196, 20}, .anchor = anchor::left, .tag = 1});
    strip->add(getSprite(npic(1414)), {.at = {246, 20}, .tag = 2});
    jackpotLabel_ = strip->add(
        make<SkLabelExtHTML>("0", RichTextStyle{.size = 10, .wrap = {60, 0}, .align = Align::center}), {.tag = 3});
    placeCorner(jackpotLabel_, Point{276, 20} - jackpotLabel_->size().center());

    // The boxes are plain nodes without the chosen state that a GoodsCell has, so this grid is
    // given markBox to draw it.
    boxes_ = panel.add(make<CellGrid>(CellGridOptions{.width = pondSize.width,
                                                      .viewHeight = boxesHeight,
                                                      .columns = perRow,
                                                      .cell = cellSize,
                                                      .onTap = [this](int cell) { onBoxTapped(cell); },
                                                      .mark = markBox}),
                       {.tag = 1});
    std::vector<Node*> cells;
    for (int index = 0; index < boxCount; ++index) {
        auto* cell = make<Node>();
        // The node keeps the full side and is shrunk by its scale, so that it fills the cellSize
        // that the grid was given.
        cell->setSize({GoodsCell::side, GoodsCell::side});
        cell->add(getSprite(npic(1057)), {.at = cell->size().center()});
        cell->add(getSprite(pic(6362)), {.at = cell->size().center(), .tag = boxPictureTag});
        cell->setScale(cellScale);
        cells.push_back(cell);
    }
    boxes_->setCells(cells);
}

// Needs a view: view_ is not tested here, and the one caller sets it first.
void GameLuckyBox::updatePondPanel() {
    freeLabel_->setString(text::fill(text::freeBoxOpensLeft, view_->FreeTimes));
    costLabel_->setString(text::fill(text::openBoxForGold, view_->Cost));
    // The label's height may change with its text, so its middle is put back at 20 after the words
    // are set.
    placeCorner(costLabel_, {8, 20 - costLabel_->height() / 2});
    purchasesLabel_->setString(text::fill(text::purchasesLeft, view_->BuyTimes, view_->BuyTimesMax));
    jackpotLabel_->setString(std::to_string(view_->Pond));
    placeCorner(jackpotLabel_, Point{276, 20} - jackpotLabel_->size().center());
}

void GameLuckyBox::makeAllPrizePanel(Node& panel) {
    if (Sprite* title = getSprite(npic(1411))) {
        panel.add(title, {.at = {panel.width() / 2, panel.height() - 2 - title->height() / 2}, .tag = 0});
    }
    updateAllPrizePanel();
}

void GameLuckyBox::updateAllPrizePanel() {
    // The whole grid is made anew, so a prize chosen earlier is no longer chosen after a view.
    // gameInit comes here too, when view_ is still empty and the cells are all blank.
    discard(prizes_);
    prizes_ = prizesPanel_->add(make<CellGrid>(CellGridOptions{.width = prizesSize.width,
                                                               .viewHeight = prizesHeight,
                                                               .columns = perRow,
                                                               .cell = cellSize,
                                                               .onTap = [this](int cell) { onPrizeTapped(cell); }}),
                                {.z = 1, .tag = 1});
    const std::vector<LuckyboxGoods> none;
    const std::vector<LuckyboxGoods>& goods = view_ ? view_->Goods : none;
    // The first twelve prizes; the box holds no more cells.
    std::vector<Node*> cells;
    for (int index = 0; index < prizeCells; ++index) {
        // Fewer goods leave blank cells at the end. A cell's index is also its place in Goods, on
        // which onPrizeTapped relies.
        const bool has = index < static_cast<int>(goods.size());
        auto* cell = make<GoodsCell>(has ? GoodsLook::ofIcon(goods[static_cast<size_t>(index)]) : GoodsLook{});
        cell->setScale(cellScale);
        cells.push_back(cell);
    }
    prizes_->setCells(cells);
}

Node* GameLuckyBox::box(int index) const {
    return boxes_ ? boxes_->cell(index) : nullptr;
}

GoodsCell* GameLuckyBox::prizeCell(int index) const {
    return prizes_ ? dynamic_cast<GoodsCell*>(prizes_->cell(index)) : nullptr;
}

void GameLuckyBox::onBoxTapped(int cell) {
    Node* chosen = box(cell);
    if (!chosen) return;
    // The box grid outlives a view, so an opened box is still chosen, and once its effect is gone
    // a single tap asks for another opening.
    if (boxes_->selected() != cell) {
        boxes_->select(cell);
        if (prizes_) prizes_->select(-1);
        // The first tap only chooses; the player is told what the second does, among the world's notices, so that
        // the opening's word that follows rises clear of it.
        if (GameWorld* world = gameWorld()) world->notices().queue(text::tapAgainToOpen, TextNotices::text);
        return;
    }
    // The second tap on a box opens it, once while its effect runs.
    Node* picture = chosen->child(boxPictureTag);
    if (!picture) return;
    // The effect's node is the sign that an opening is under way. It has to be looked for before
    // the effect is played below, or it would be found on the very first opening and no request
    // would go out.
    if (!picture->child(openingTag)) {
        // No box index is passed with the request; the box tapped only decides where the effect
        // plays.
        askAndWait(msg::luckyBoxOpen, &GameApp::send_LuckyBox_Option);
    }
    GameEffectCache::playCartoon_Recycle(picture, openingEffect,
                                         {.tag = openingTag, .at = picture->size().center() + Point{3, 3}});
}

void GameLuckyBox::onPrizeTapped(int cell) {
    // Blank cells past the goods do not answer a tap, and neither does the grid before the first
    // view.
    if (!view_ || cell < 0 || cell >= static_cast<int>(view_->Goods.size())) return;
    if (prizes_->selected() != cell) {
        prizes_->select(cell);
        boxes_->select(-1);
    }
    // Stands outside the test above, so that tapping the chosen prize again asks for its details
    // again.
    askItemDetails(view_->Goods[static_cast<size_t>(cell)]);
}

void GameLuckyBox::onGetLuckyBoxOptionCallBack() {
    // What an opening yields comes with the view that follows it.
}

void GameLuckyBox::updateLeftTitlePanel() {
    // Without records the newest winner stays as it was.
    if (view_->Records.empty()) return;
    newestWinner_->setString(view_->Records.back());
    placeCorner(newestWinner_, {72 - 64, 40 - newestWinner_->height()});
}

void GameLuckyBox::onGetLuckyBoxViewCallBack(const LuckyBoxView& view) {
    // Stored first, because the updates below read view_ and not the argument.
    view_ = view;
    updateLeftTitlePanel();
    makeRecordPanel();
    updatePondPanel();
    updateAllPrizePanel();
    GameGc::disappear();
}

}  // namespace nimbo
