/*
 * Builds the window once, then refills it from each reply and each tap. gameInit makes the frame,
 * both panels and an empty page; a reply replaces activities_, rebuilds the left list and shows
 * the first activity, and a tap on a row shows that row's activity. updateDailActivityRightPanel
 * is the one place that assigns shown_, and the reward and go handlers find their activity through
 * it. The reply handler adds to panels that gameInit creates, so gameInit must have run before a
 * reply is handled.
 */
#include "rewards/dailyactivity/GameDailyActivity.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/Palette.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "rewards/RewardParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize = tabbedFrame;
constexpr Size contentSize{406, 276};
constexpr Size leftSize{128, 266}, rightSize{272, 266};
constexpr float cellHeight = 60;
constexpr Size detailSize{rightSize.width - 24, 72};
constexpr Size pageSize{rightSize.width - 24, rightSize.height - 100};
constexpr float goodsHeight = 110;
constexpr int goodsColumns = 4;
/// What the page's texts leave free at the right for the go button.
constexpr float pageTextWidth = 160;

RichTextStyle smallWhite(float wrap = 0) {
    return {.size = 10, .color = color::white, .wrap = {wrap, 0}};
}

}  // namespace

/// The chosen activity on the right, under its detail: its name, summary, rewards and note from the top down, and the
/// button that walks the role there. Taller than its view, it scrolls; with no activity it stands empty.
class DailyActivityPage : public Node {
public:
    struct Actions {
        std::function<void(int cell)> rewardTapped;
        std::function<void()> go;
    };

    DailyActivityPage(const DailyActivityInfo* info, Actions actions);

    CellGrid* rewards() const { return rewards_; }
    SkButton* goButton() const { return go_; }

private:
    Actions actions_;
    CellGrid* rewards_ = nullptr;
    SkButton* go_ = nullptr;
};

GameDailyActivity::GameDailyActivity() {
    claimTouches(priority::window);
    onReply(msg::latestActivities, &GameDailyActivity::onGetActiveLastestCallBack);
}

void GameDailyActivity::gameInit() {
    addVeil();
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .title = npic(1880), .offset = {0, -10}, .onClose = [this] { close(); }});
    makeDailyActivityBasicPanel();
}

void GameDailyActivity::makeDailyActivityBasicPanel() {
    auto* content = frame_->add(make<Node>(), {.at = {210, 145}, .anchor = anchor::center, .z = 2, .tag = 2});
    content->setSize(contentSize);
    const float middle = contentSize.height / 2;
    content->add(makePanel(Panel::content, leftSize), {.at = {66, middle}});
    content->add(makePanel(Panel::content, rightSize), {.at = {268, middle}});
    // The two nodes take the contents, over backdrops of the same size and centre. Both must exist
    // before the calls below, which add to them.
    leftPanel_ = content->add(make<Node>(), {.at = {66, middle}, .anchor = anchor::center, .z = 1, .tag = 0});
    leftPanel_->setSize(leftSize);
    rightPanel_ = content->add(make<Node>(), {.at = {268, middle}, .anchor = anchor::center, .z = 1, .tag = 1});
    rightPanel_->setSize(rightSize);
    makeDailyActivityLeftPanel();
    makeDailyActivityRightPanel();
}

void GameDailyActivity::makeDailyActivityLeftPanel() {
    // Null on the first run, from gameInit; later it is the list of the previous reply.
    discard(leftList_);
    const Size size{leftSize.width - 6, leftSize.height - 6};
    leftList_ = leftPanel_->add(
        make<ScrollList>(ScrollListOptions{
            .size = size, .indicator = false, .onTap = [this](int row) { updateDailActivityRightPanel(row); }}),
        {.at = {3, 3}, .tag = 0});
    std::vector<Node*> cells;
    for (size_t index = 0; index < activities_.size(); ++index) {
        // Separators stand between rows only: of three activities, the first two get one.
        cells.push_back(getDailyActivityLeftTableCellNode(activities_[index], index + 1 < activities_.size()));
    }
    leftList_->setRows(cells);
}

Node* GameDailyActivity::getDailyActivityLeftTableCellNode(const DailyActivityInfo& info, bool withSeparator) const {
    auto* cell = make<Node>();
    cell->setSize({leftSize.width - 6, cellHeight});
    if (Sprite* frame = getSprite(npic(1057))) {
        cell->add(frame, {.at = {frame->width() / 2, cellHeight / 2}, .tag = 0});
        // The icon is a child of the frame picture, so a row without that picture has no icon
        // either.
        addCentered(frame, getSprite(info.iconPicture()));
    }
    auto* name = cell->add(make<SkLabelExtHTML>(info.Name, smallWhite()), {.z = 1, .tag = 1});
    // The name's top stays at 50 whatever its height, and the summary hangs 5 below it. A name 14
    // high has its corner at 36, and a summary 20 high then goes to 11.
    placeCorner(name, {60, 50 - name->height()});
    auto* summary = cell->add(make<SkLabelExtHTML>(info.Summary, smallWhite(60)), {.z = 2, .tag = 2});
    placeCorner(summary, {60, name->position().y - 5 - summary->height()});
    if (withSeparator) {
        if (Sprite* line = getSprite(npic(1062))) {
            line->setScale(0.5f, 1);
            cell->add(line, {.at = {cell->width() / 2, 0}, .z = 3, .tag = 3});
        }
    }
    return cell;
}

void GameDailyActivity::makeDailyActivityRightPanel() {
    const Point middle = rightSize.center();
    rightPanel_->add(getSkScale9Tile(npic(1623), {rightSize.width, rightSize.height - 10}),
                     {.at = middle, .anchor = anchor::center, .z = 0, .tag = 0});

    auto* box =
        rightPanel_->add(make<Node>(), {.at = {12, rightSize.height - 16 - detailSize.height}, .z = 1, .tag = 1});
    box->setSize(detailSize);
    box->add(getSprite(npic(1640)), {.at = {0, detailSize.height - 2}, .anchor = anchor::topLeft, .tag = 0});
    detailView_ =
        box->add(make<ScrollView>(Size{detailSize.width - 10, detailSize.height - 24}, ScrollDirection::vertical),
                 {.at = {5, 3}, .z = 1, .tag = 1});
    detailView_->setTouchPriority(priority::window);
    // Dark words, as on every light backdrop.
    detail_ = make<SkLabelExtHTML>(
        "", RichTextStyle{.size = 10, .color = palette::darkBrown, .wrap = {detailSize.width - 10, 0}});
    detailView_->setContainer(make<Node>());
    detailView_->container().add(detail_);

    const float framesTop = box->position().y - 2;
    // The box's corner is at 266 - 16 - 72 = 178, so framesTop is 176. The frame, 170 high, is
    // centred at 91 and spans 6 to 176. Its tag 2 is how the page's scroller finds its place.
    rightPanel_->add(makePanel(Panel::content, {detailSize.width, rightSize.height - 96}),
                     {.at = {middle.x, framesTop - (rightSize.height - 96) / 2}, .z = 2, .tag = 2});
    // Has to come last, as it writes to detail_ and looks up the frame added above.
    updateDailActivityRightPanel(-1);
}

void GameDailyActivity::setDetailMsg(std::string_view text) {
    detail_->setString(text);
    const Size view = detailView_->size();
    // The content is never lower than the view, so a short text hangs from the top instead of
    // lying at the bottom. In a view 48 high, a text of 20 gets its corner at 28; one of 70 makes
    // the content 70 high and starts at 0.
    detailView_->setContentSize({view.width, std::max(detail_->height(), view.height)});
    placeCorner(detail_, {0, detailView_->contentSize().height - detail_->height()});
    detailView_->scrollToTop();
}

void GameDailyActivity::updateDailActivityRightPanel(int index) {
    const bool valid = index >= 0 && index < static_cast<int>(activities_.size());
    // An index past the end leaves the shown page as it is, while a negative one goes on to build
    // the empty page.
    if (index >= 0 && !valid) return;
    shown_ = valid ? index : -1;
    // Points into activities_, so it holds only until a reply replaces the vector. The page reads
    // it in its constructor and does not store it.
    const DailyActivityInfo* info = valid ? &activities_[static_cast<size_t>(index)] : nullptr;
    setDetailMsg(info ? info->Detail : "");

    // The old scroller leaves with its page before the new one takes the same tag.
    rightPanel_->removeTagged(3);
    auto* scroller = rightPanel_->add(make<ScrollView>(pageSize, ScrollDirection::vertical), {.z = 3, .tag = 3});
    scroller->setTouchPriority(priority::window);
    const Node* frame = rightPanel_->child(2);
    // With the frame centred at (136, 91) and half a page being (124, 83), the corner is (12, 8),
    // the same as the fallback.
    placeCorner(scroller, frame ? frame->position() - pageSize.center() : Point{12, 8});
    auto* page = make<DailyActivityPage>(
        info, DailyActivityPage::Actions{.rewardTapped = [this](int cell) { onRewardTapped(cell); },
                                         .go = [this] { onQuickGotoTargetCallBack(); }});
    page_ = page;
    scroller->setContainer(page);
    scroller->scrollToTop();
}

Node* GameDailyActivity::page() const {
    return page_.get();
}

// Null as well when the page shown has no goods, since each page starts without a grid.
CellGrid* GameDailyActivity::rewards() const {
    return page_ ? page_->rewards() : nullptr;
}

// Null on the empty page too, whose constructor returns before it makes the button.
SkButton* GameDailyActivity::goButton() const {
    return page_ ? page_->goButton() : nullptr;
}

DailyActivityPage::DailyActivityPage(const DailyActivityInfo* info, Actions actions) : actions_(std::move(actions)) {
    setSize(pageSize);
    if (!info) return;

    // Laid out from the top down; a page taller than the view scrolls.
    std::vector<std::pair<Node*, float>> column;  // each node with its left edge
    auto* name = make<SkLabelExtHTML>(info->Name, smallWhite());
    // From its left edge at 8 the summary wraps by 168 of the page's 248, which keeps it clear of
    // the button at the upper right.
    auto* summary = make<SkLabelExtHTML>(info->Summary, smallWhite(pageTextWidth));
    Sprite* title = getSprite(npic(1882));
    column.emplace_back(name, 5);
    column.emplace_back(summary, 8);
    column.emplace_back(title, 5);
    if (!info->Goods.empty()) {
        rewards_ = make<CellGrid>(CellGridOptions{
            .width = pageSize.width - 8, .viewHeight = goodsHeight, .columns = goodsColumns, .onTap = [this](int cell) {
                actions_.rewardTapped(cell);
            }});
        std::vector<Node*> cells;
        // Cells follow the order of Goods, and onRewardTapped relies on that to use the cell's
        // number as an index.
        for (const CommonGoodsInfo& goods : info->Goods) cells.push_back(makeGoodsForm(&goods));
        rewards_->setCells(cells);
        column.emplace_back(rewards_, 4);
    }
    auto* note = make<SkLabelExtHTML>(info->Note, smallWhite(pageSize.width - 16));
    column.emplace_back(note, 8);

    float needed = 0;
    // Heights are summed before anything is placed, because positions count up from the bottom and
    // the first one needs the full height. Nodes of 14, 30, 16, 110 and 20 need 190 plus five gaps
    // of 2, so the page grows from 166 to 200 and the name's corner is at 186.
    for (const auto& [node, left] : column) needed += sizeOf(node).height + 2;
    const float height = std::max(needed, pageSize.height);
    setSize({pageSize.width, height});
    float top = height;
    int z = 0;
    for (const auto& [node, left] : column) {
        // A missing title picture takes no room, so the nodes after it move up.
        if (!node) continue;
        add(node, {.z = z, .tag = z});
        placeCorner(node, {left, top - node->height()});
        top -= node->height() + 2;
        ++z;
    }

    go_ = makeCaptionedButton(ButtonLook::plain, {.normal = npic(1881)}, [this] { actions_.go(); });
    // The column holds at most five nodes, with tags 0 to 4, which leaves 5 free for the button.
    // It keeps 10 from the page's right and top edges and scrolls with the page.
    add(go_, {.at = {pageSize.width - 10 - go_->width() / 2, height - go_->height() / 2 - 10}, .z = 5, .tag = 5});
    // Where the role cannot walk, the button is hidden but still exists, so goButton() does not
    // return null.
    go_->setVisible(info->PathKind != 0);
}

void GameDailyActivity::onRewardTapped(int cell) const {
    if (shown_ < 0) return;
    const auto& goods = activities_[static_cast<size_t>(shown_)].Goods;
    // A currency has no details to ask for, so a tap on one does nothing.
    if (cell < 0 || cell >= static_cast<int>(goods.size()) || !goods[static_cast<size_t>(cell)].isItem()) return;
    askItemDetails(goods[static_cast<size_t>(cell)]);
}

void GameDailyActivity::onQuickGotoTargetCallBack() const {
    if (shown_ < 0) return;
    // Looked up at the tap through shown_, not captured when the page was built.
    const DailyActivityInfo& info = activities_[static_cast<size_t>(shown_)];
    askAndWait(msg::mapPath, &GameApp::send_Map_Path, info.PathKind, info.TargetID, 0);
}

void GameDailyActivity::onGetActiveLastestCallBack(const LatestActivities& latest) {
    // A second list is the day's list again, never more of it.
    activities_ = latest.activities;
    makeDailyActivityLeftPanel();
    // Also brings shown_ back into range: if row 4 of five was shown and the new list has two, it
    // becomes 0, and an empty list makes it -1.
    updateDailActivityRightPanel(activities_.empty() ? -1 : 0);
    // The first page was opened without a tap, so the list's current row is set here to match it.
    if (!activities_.empty()) leftList_->table().currentIndex = 0;
}

}  // namespace nimbo
