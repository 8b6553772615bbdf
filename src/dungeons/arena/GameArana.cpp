/*
 * Shows the arena hall as two tabs that share one content node. Choosing a tab empties that node,
 * builds the tab's panel from the data held and asks the server for newer data. The replies are
 * stored in arenaList_ and warView_, and the update methods then write them into whichever widgets
 * exist. The widgets are held weakly, so a reply that comes after a change of tab is kept but
 * finds nothing of its own panel to write to.
 */
#include "dungeons/arena/GameArana.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/ArenaTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/PlayerPortrait.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size bodySize{330, 240};
constexpr float bodyDrop = 10;
constexpr float rowHeight = 40;
constexpr float tabHeight = 24;
constexpr int8_t brawlMapType = 12;
// Marks the button within its row's cell, where joinButton looks it up.
constexpr int joinTag = 5;
constexpr int goodsCellFrame = 1057;
constexpr RichTextStyle textStyle{.size = 10};

SkLabelExtHTML* makeText(std::string_view text) {
    return make<SkLabelExtHTML>(text, textStyle);
}

/// Joins a room and enters the brawl alike.
SkButton* makeJoinButton(std::function<void()> onClick) {
    return makeCaptionedButton(ButtonLook::accept, {.normal = npic(1985), .disabled = npic(1992)}, std::move(onClick));
}

// Points into GameData, so it is fetched anew for each use and not kept in the window.
const MemberOfPlayer* ownRecord() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? &*own : nullptr;
}

int32_t ownId() {
    const MemberOfPlayer* own = ownRecord();
    return own ? own->playerId : 0;
}

}  // namespace

// The starting tab must match the panel that gameInit builds, because the title strip is made
// according to currentTab().
GameArana::GameArana() : TabHost(dailyDuel) {
    claimTouches(priority::window);
    onReply(msg::arenaList, &GameArana::onGetInstanceArenaListCallBack);
    onReply(msg::arenaWarView, &GameArana::onGetInstanceWarViewCallBack);
}

void GameArana::gameInit() {
    addVeil();
    frame_ = addWindowFrame(*this, {.size = bodySize,
                                    .inner = {bodySize.width - 12, bodySize.height - 44},
                                    .innerBottom = 6,
                                    .offset = {0, -bodyDrop},
                                    .onClose = [this] { close(); }});
    frame_->add(getCaptionedSprite(npic(1970), npic(1971)), {.at = {bodySize.width / 2, bodySize.height + 2}, .z = 3});
    // Made before the tabs, which are placed by its height: 240 - 44 gives 196, so they stand at 6
    // + 196 + 24 = 226.
    content_ = frame_->add(make<Node>(), {.at = {6, 6}, .z = 1});
    content_->setSize({bodySize.width - 12, bodySize.height - 44});
    // The tabs stand on the inner panel.
    tabs_ = addTabBar(*frame_, {.captions = {Tab(1973, 1972), Tab(1976, 1975)},
                                .look = TabLook::wide,
                                .length = 305,
                                .at = Point{14, 6 + content_->height() + tabHeight},
                                .onSelect = [this](int tab) { switchPanelWithIndex(tab); }});
    // Built without a request: the list comes from the server with the opening, and until then the
    // rows show as free.
    makeDailyPKPanel();
}

// Null on the brawl's tab, where there is no list, and for a row that the list does not have.
SkButton* GameArana::joinButton(int row) const {
    Node* cell = rooms_ ? rooms_->row(row) : nullptr;
    return cell ? cell->childAs<SkButton>(joinTag) : nullptr;
}

void GameArana::onGetInstanceArenaListCallBack(const ArenaListInfo& list) {
    // The rooms of a reply take the place of those held.
    arenaList_ = list;
    // Safe to call on either tab, since it picks its values by the current tab, not by the reply
    // that has just come.
    updateArenaListTitle();
    updateDailyPkTableList();
}

void GameArana::onGetInstanceWarViewCallBack(const ArenaWarViewInfo& view) {
    warView_ = view;
    updateArenaListTitle();
    updateArenaListDetail();
}

void GameArana::switchPanelWithIndex(int index) {
    if (index != dailyDuel && index != brawl) return;
    // Comes before the building, because the title strip reads currentTab() to decide whether it
    // has a count.
    turnTo(index);
    // This turns the weak widget pointers null, so the update methods skip the parts of the old
    // tab.
    content_->removeChildren();
    if (index == dailyDuel) {
        makeDailyPKPanel();
        askAndWait(msg::arenaList, &GameApp::send_Instance_Arena_List);
    } else {
        makeBrawlPanel();
        askAndWait(msg::arenaWarView, &GameApp::send_Instance_War_View);
    }
}

// Serves both tabs and points range_ and count_ at the new strip. It starts with stand-by texts;
// updateArenaListTitle, called when a reply comes, puts in the numbers.
Node* GameArana::getArenaListTitleNode() {
    Node* strip = getSkScale9Tile(npic(1534), {content_->width() - 18, 20});
    const float middle = strip->height() / 2;
    // Places a caption picture and returns where its value begins: a picture 40 wide at x 10 gives
    // 10 + 40 + 4 = 54.
    const auto caption = [&](int picture, float x) -> float {
        Sprite* sprite = strip->add(getSprite(npic(picture)), {.anchor = {0, 0.5f}});
        if (sprite) sprite->setPosition({x, middle});
        return x + sizeOf(sprite).width + 4;
    };
    // The values are anchored at their left middle, so that a new one keeps its place.
    range_ = strip->add(makeText(text::arenaFirstRange), {.at = {caption(1979, 10), middle}, .anchor = anchor::left});
    // The brawl has no rooms: its strip gives the range alone, not a count of rooms that it does not use.
    count_ = nullptr;
    if (currentTab() == dailyDuel) {
        count_ = strip->add(makeText(text::arenaNoRooms),
                            {.at = {caption(1978, strip->width() / 2 + 10), middle}, .anchor = anchor::left});
    }
    return strip;
}

void GameArana::updateArenaListTitle() {
    std::string range(text::arenaLaterRange);
    std::string count(text::arenaNoRooms);
    // A tab whose reply has not come keeps the default texts set above, even if the other tab's
    // data is there.
    if (currentTab() == dailyDuel && arenaList_) {
        range = text::fill(text::arenaRange, arenaList_->rangeLow, arenaList_->rangeHigh);
        count = text::fill(text::arenaCount, arenaList_->usedCount, arenaList_->totalCount);
    } else if (currentTab() == brawl && warView_) {
        range = text::fill(text::arenaRange, warView_->rangeLow, warView_->rangeHigh);
    }
    if (range_) range_->setString(range);
    if (count_) count_->setString(count);
}

void GameArana::makeDailyPKPanel() {
    const Size size = content_->size();
    content_->add(makePanel(Panel::content, {size.width - 8, size.height - 8}), {.at = size.center()});
    Node* title = content_->add(getArenaListTitleNode());
    title->setPosition({(size.width - title->width()) / 2, size.height - 4 - title->height()});
    // Fills the space below the strip. In a content 196 high the strip, 20 high, stands at 172, so
    // the list is 166 high and ends at 170, just under it.
    rooms_ = content_->add(
        make<ScrollList>(ScrollListOptions{.size = {size.width - 10, title->position().y - 6}, .indicator = true}),
        {.at = {5, 4}});
    updateDailyPkTableList();
}

void GameArana::updateDailyPkTableList() {
    if (!rooms_) return;
    std::vector<Node*> rows;
    // All thirty rows are made anew each time, also those without a room, so a pointer to a cell
    // or its button does not outlast an update.
    for (int row = 0; row < rowCount; ++row)
        rows.push_back(getArenaListTableCellNode({rooms_->width(), rowHeight}, row));
    rooms_->setRows(rows);
}

// Worked out on each call from the list held now, so that drawing a row and clicking it follow the
// same rule.
ArenaRoomRow GameArana::roomRow(int row) const {
    return arenaRoomRow(arenaList_ ? &*arenaList_ : nullptr, row, ownId());
}

Node* GameArana::getArenaListTableCellNode(Size size, int row) {
    const ArenaRoomRow shown = roomRow(row);
    auto* cell = make<Node>();
    cell->setSize(size);
    const float middle = size.height / 2;
    // Rows count from 0 in the code and from 1 on the screen.
    cell->add(makeNumberFrame("ncontrolPanel/digit", row + 1), {.at = {30, middle}, .anchor = anchor::center});
    auto* first = cell->add(makeText(shown.firstName));
    // Centred by hand on x 115 by the text's own width, so the text must be made before it can be
    // placed.
    first->setPosition({115 - first->width() / 2, middle + 3});
    cell->add(makeDivider(60), {.at = {115, middle}});
    auto* second = cell->add(makeText(shown.secondName));
    second->setPosition({115 - second->width() / 2, middle - 3 - second->height()});
    auto* seats = cell->add(makeText(shown.seats));
    seats->setPosition({210 - seats->width() / 2, middle - seats->height() / 2});
    // The button remembers its row, not its room; the room is looked up at the click.
    SkButton* join = cell->add(makeJoinButton([this, row] { onEnterPvpRoomCallBack(row); }), {.tag = joinTag});
    join->setPosition({size.width - 5 - join->width() / 2, middle});
    join->setDisable(!shown.joinable);
    cell->add(makeDivider(size.width), {.at = {size.width / 2, 0}});
    return cell;
}

void GameArana::onEnterPvpRoomCallBack(int row) {
    const ArenaRoomRow shown = roomRow(row);
    // Sends the row counted from 0 along with the room id, which is 0 where the row has no room.
    // The window then closes without waiting for the answer.
    askAndWait(msg::arenaJoin, row, shown.roomId);
    close();
}

void GameArana::makeBrawlPanel() {
    const Size size = content_->size();
    const Size box{size.width - 8, 90};
    // The parts are stacked downwards from here. With a content 196 high, the detail box runs from
    // 193 to 103 and the rules from 101 to 32, which leaves the button centred at 16.
    const float boxTop = size.height - 3;
    content_->add(makePanel(Panel::content, box), {.at = {size.width / 2, boxTop - box.height / 2}});
    content_->add(getBrawlDetailPanel(box), {.at = {4, boxTop - box.height}, .z = 1});

    const Size rulesBox{size.width - 8, 69};
    const float rulesTop = boxTop - box.height - 2;
    content_->add(makePanel(Panel::content, rulesBox), {.at = {size.width / 2, rulesTop - rulesBox.height / 2}});
    // The wrapping width is given at the making, because the height of the wrapped text decides
    // where it is placed.
    auto* rules = content_->add(
        make<SkLabelExtHTML>(text::brawlRules, RichTextStyle{.size = 10, .wrap = {rulesBox.width - 24, 0}}), {.z = 1});
    rules->setPosition({20, rulesTop - 5 - rules->height()});

    enter_ = content_->add(makeJoinButton([this] { onEnterBrawlRoomCallBack(); }), {.z = 1});
    const float below = rulesTop - rulesBox.height;
    enter_->setPosition({size.width / 2, below / 2});
    // Must follow getBrawlDetailPanel, which makes the four labels. A score from an earlier reply
    // shows at once; without one it is 0.
    updateArenaListDetail();
}

Node* GameArana::getBrawlDetailPanel(Size size) {
    auto* panel = make<Node>();
    panel->setSize(size);
    Node* title = panel->add(getArenaListTitleNode());
    title->setPosition({(size.width - title->width()) / 2, size.height - 2 - title->height()});

    const MemberOfPlayer* own = ownRecord();
    // Without an own player, -1 is passed for both sex and job.
    panel->add(makeFramedPortrait(own ? own->sex : -1, own ? own->job : -1, goodsCellFrame), {.at = {55, 35}});
    constexpr int captions[] = {1987, 1988, 1989, 1990};
    // In a panel 90 high the strip stands at 68, so the lines lie at 58, 42, 26 and 10. Captions
    // end at x 175 and values begin at 180.
    const float top = title->position().y - 10;
    for (int line = 0; line < 4; ++line) {
        const float y = top - static_cast<float>(line) * 16;
        panel->add(getSprite(npic(captions[line])), {.at = {175, y}, .anchor = {1, 0.5f}});
        details_[static_cast<size_t>(line)] = panel->add(makeText(""), {.at = {180, y}, .anchor = anchor::left});
    }
    return panel;
}

void GameArana::updateArenaListDetail() {
    // The first label speaks for all four, as they are made and removed together. It is null until
    // the brawl's tab is first shown and again after it is left.
    if (!details_[0]) return;
    const MemberOfPlayer* own = ownRecord();
    // The order must match the caption pictures in getBrawlDetailPanel, since value and label are
    // paired by index alone.
    const std::string values[] = {own ? own->nickname : "", text::fill("%d", own ? own->level : 0),
                                  text::fill("%d", own ? own->combatValue : 0),
                                  text::fill("%d", warView_ ? warView_->score : 0)};
    for (size_t line = 0; line < details_.size(); ++line) details_[line]->setString(values[line]);
}

void GameArana::onEnterBrawlRoomCallBack() {
    // Unlike joining a room, this does not close the window itself.
    askAndWait(msg::arenaEnter, &GameApp::send_Instance_Arena_Enter, brawlMapType);
}

}  // namespace nimbo
