/*
 * Builds the leaderboard window and carries a choice through to the rows on screen. Choosing a
 * group rebuilds the kind list and requests its first kind; choosing a kind empties the stored
 * lists, draws a blank table and asks the server. The reply is stored under its kind number, and
 * the table is built anew and filled from it. The current tab also indexes the stored lists, so
 * drawing a kind and turning to it must go together.
 */
#include "social/ranking/GameRanking.h"

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "social/ranking/GameRankingExt.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/ColumnRow.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{396, 290};
constexpr Size listFrameSize{124, 226}, tableFrameSize{250, 226};
constexpr Size kindListSize{122, 220};
constexpr Size detailSize{240, 224};
constexpr Point kindListCorner{11, 27}, detailCorner{140, 26};
constexpr Size headerSize{240, 20};
constexpr Size rowSize{240, 20};
constexpr int rowCount = 10;
constexpr float textSize = 10;
constexpr int rowPicture = 1095, highlightedRowPicture = 1105;
/// The looping shine over each of the first three rows, and the sparkle over their medals.
constexpr std::array<int, 3> rowShine{1020, 1022, 1021};
/// What lies under a player's sheet, the list's own close button among them, is shaded: only the sheet's closes it.
constexpr Rgba coveredShade{0, 0, 0, 120};
constexpr int shadeTag = 90;
constexpr int medalSparkle = 1019;

// markRow finds the highlight by its tag and loadRankingDetailData finds the cells by theirs, so
// makeRow must give each child its own.
enum RowChild { backgroundTag = 0, highlightTag = 1, badgeTag = 2, cellsTag = 3 };

constexpr int kindBackground = 1388, selectedKindBackground = 1389;

/// A row shows its highlight while it is the chosen one.
void markRow(Node& row, bool chosen) {
    if (Node* highlight = row.child(highlightTag)) highlight->setVisible(chosen);
}

/// The medal and the title of the first three rows.
const ColumnRow badgeColumns = ColumnRow::at({0.1f, 0.5f});

/// Where the cells of an entry stand in each layout: the marker first, then the texts in their order.
ColumnRow columnsOf(RankingLayout layout) {
    // Each layout needs one fraction for each node that drawEntry collects: three for plain and
    // flagged, four for pet and wing, and five for arena, which shows the marker, the name and
    // three figures.
    switch (layout) {
        case RankingLayout::plain:
        case RankingLayout::flagged: return ColumnRow::at({0.25f, 0.5f, 0.8f});
        case RankingLayout::pet: return ColumnRow::at({0.18f, 0.35f, 0.62f, 0.85f});
        case RankingLayout::wing: return ColumnRow::at({0.2f, 0.4f, 0.65f, 0.85f});
        case RankingLayout::arena: return ColumnRow::at({0.18f, 0.35f, 0.55f, 0.7f, 0.85f});
    }
    return ColumnRow::at({});
}

Node* text(std::string_view shown) {
    return getShadowLabel(shown, textSize, LabelType::white);
}

Node* number(int64_t shown) {
    return text(std::to_string(shown));
}

// Makes a row with its rank but without a player; drawEntry fills the empty cells node later. All
// ten rows are made before any entry is known, so the ranks stand even where the reply has no
// player for them.
Node* makeRow(int index) {
    auto* row = make<Node>();
    row->setSize(rowSize);
    row->add(getSkScale9Tile(pic(rowPicture), rowSize), {.tag = backgroundTag});
    Node* highlight = row->add(getSkScale9Tile(pic(highlightedRowPicture), rowSize), {.tag = highlightTag});
    highlight->setVisible(false);
    auto* badge = row->add(make<Node>(), {.z = 1, .tag = badgeTag});
    badge->setSize(rowSize);
    // The index counts from 0, and this limit also keeps it within the three entries of rowShine.
    // Index 0 takes pictures 1099 and 1096, index 2 takes 1101 and 1098.
    if (index < 3) {
        Sprite* medal = getSprite(pic(1099 + index));
        badgeColumns.fill(*badge, {medal, getSprite(pic(1096 + index))}, {.z = 1});
        if (medal) GameEffectCache::playCartoon_UnRecycle(medal, medalSparkle);
        GameEffectCache::playCartoon_UnRecycle(badge, rowShine[index]);
    }
    if (StripLabel* number = makeNumberFrame("npic/digit05", index + 1)) {
        // The number is centred at a tenth of the width, like the medal: 240 * 0.1 is 24, so a
        // number 10 wide starts at 19. Its z of 2 draws it over the medal's 1.
        badge->add(number, {.at = {rowSize.width * 0.1f - number->width() / 2, (rowSize.height - number->height()) / 2},
                            .z = 2});
    }
    auto* cells = row->add(make<Node>(), {.z = 2, .tag = cellsTag});
    cells->setSize(rowSize);
    return row;
}

void drawEntry(Node& cells, RankingLayout layout, const RankingEntry& entry) {
    // The marker changes the picture only in the flagged layout; in the others even a nonzero
    // marker shows 1103.
    const bool flagged = layout == RankingLayout::flagged && entry.marker != 0;
    // The order here must match columnsOf, which places the nodes by position alone.
    std::vector<Node*> shown{getSprite(pic(flagged ? 1102 : 1103)), text(entry.playerName)};
    switch (layout) {
        case RankingLayout::plain:
        case RankingLayout::flagged: shown.push_back(number(entry.value)); break;
        case RankingLayout::pet:
        case RankingLayout::wing:
            shown.push_back(text(entry.itemName));
            shown.push_back(number(entry.value));
            break;
        case RankingLayout::arena:
            for (int64_t stat : entry.stats) shown.push_back(number(stat));
            break;
    }
    columnsOf(layout).fill(cells, shown, {.z = 1});
}

/// Each kind's item shows its own text picture, of either folder, on the list's backgrounds.
void dressItems(TabBar& list, const std::vector<const RankingKind*>& kinds) {
    for (int i = 0; i < std::ssize(kinds); ++i) {
        // Items and kinds share their positions, because makeKindList makes one tab for each kind.
        SkScrollButton* item = list.item(i);
        if (!item) continue;
        item->setImageForState(getCaptionedSprite(npic(selectedKindBackground), kinds[i]->selectedItemPicture),
                               ButtonState::selected);
        item->setImageForState(getCaptionedSprite(npic(kindBackground), kinds[i]->itemPicture), ButtonState::normal);
    }
}

}  // namespace

// The host starts on kind 0, the same kind whose blank table gameInit draws.
GameRanking::GameRanking() : TabHost(int8_t{0}) {
    claimTouches(priority::window);
    onReply(msg::rankList, &RankingList::read, &GameRanking::onGetRankingDataCallBack);
    onReply(msg::relationOperate, &GameRanking::onGetSocialOperateCallBack);
}

// Order matters here: content_ must stand before makeKindList and makeRankingDetailPanel, which
// add their nodes to it, and ownRank_ must exist before a reply sets its text.
void GameRanking::gameInit() {
    addVeil();
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(1360),
                                    .inner = {frameSize.width - 12, frameSize.height - 44},
                                    .innerBottom = 8,
                                    .onClose = [this] { close(); }});
    // onGroupSelected casts a tab's position to RankingGroup, so the caption sets must keep that
    // enumeration's order: accumulative at 0, week at 1.
    groupTabs_ = frame_->add(make<TabBar>(TabBarOptions{.captions = {{1362, 1363, 1361}, {1365, 1366, 1364}},
                                                        .look = TabLook::wide,
                                                        .length = 150,
                                                        .padding = 0,
                                                        .onSelect = [this](int group) { onGroupSelected(group); }}),
                             {.z = 2});
    groupTabs_->setPosition({14, frameSize.height - groupTabs_->height() - 14});
    content_ = frame_->add(make<Node>(), {.z = 3});
    content_->setSize({frameSize.width, frameSize.height - 40});
    // The two inset frames lie behind the kind list and the table.
    content_->add(makePanel(Panel::content, listFrameSize), {.at = kindListCorner + kindListSize.center()});
    content_->add(makePanel(Panel::content, tableFrameSize), {.at = detailCorner + detailSize.center()});
    Sprite* caption = content_->add(getSprite(pic(5070)), {.z = 1});
    if (caption) caption->setPosition({30 + caption->width() / 2, 15});
    ownRank_ = content_->add(getShadowLabel(text::unranked, textSize, LabelType::white), {.z = 1});
    // Adding half the width holds the left edge at 75 whatever the text: a label 30 wide is
    // centred at 90. loadRankingDetailData repeats this after each change of text.
    ownRank_->setPosition({75 + ownRank_->width() / 2, 15});
    makeKindList(RankingGroup::accumulative);
    makeRankingDetailPanel(*RankingKind::of(0));
}

// The group goes first because choosing it replaces kindList_, and the item is then sought in the
// new list. The item is a position and not a kind number: item 3 of the accumulative group is kind
// 4, since kind 3 is in no list.
void GameRanking::switchMenuItem(int group, int item) {
    if (groupTabs_->selected() != group) groupTabs_->select(group);
    if (kindList_->selected() != item) kindList_->select(item);
}

void GameRanking::onGroupSelected(int group) {
    const auto chosen = static_cast<RankingGroup>(group);
    makeKindList(chosen);
    // Taking the front needs a group with at least one kind; the table has nine for accumulative
    // and one for week.
    requestKind(*RankingKind::listed(chosen).front());
}

void GameRanking::makeKindList(RankingGroup group) {
    if (kindList_) kindList_->detach();
    const std::vector<const RankingKind*> kinds = RankingKind::listed(group);
    kindList_ = content_->add(make<TabBar>(TabBarOptions{.captions = std::vector<Tab>(kinds.size(), Tab(0)),
                                                         .look = {kindBackground, selectedKindBackground},
                                                         .layout = MenuLayout::column,
                                                         .length = kindListSize.height,
                                                         .padding = -2,
                                                         .onSelect =
                                                             [this, kinds](int item) {
                                                                 // The handler holds its own copy of the kinds, so it
                                                                 // outlives this method, and the pointers in it stay
                                                                 // valid because they lead into a static table.
                                                                 if (item < std::ssize(kinds))
                                                                     requestKind(*kinds[item]);
                                                             }}),
                              {.at = kindListCorner, .z = 5, .tag = 5});
    dressItems(*kindList_, kinds);
    kindList_->setMenuItemSelected(0);
}

// The old data goes before the blank table appears, and the tab turns before the request is sent,
// so a tap made while waiting looks up the new kind and finds no entries.
void GameRanking::requestKind(const RankingKind& kind) {
    clearMemory();
    makeRankingDetailPanel(kind);
    turnTo(kind.kind);
    askAndWait(msg::rankList, &GameApp::send_Rank_List, kind.kind);
}

void GameRanking::clearMemory() {
    for (RankingList& list : lists_) list = {};
}

// Replaces the whole panel, header and rows alike, because captions and columns differ from kind
// to kind. The old table goes with the old panel, so a table or row obtained earlier must not be
// used after this call.
void GameRanking::makeRankingDetailPanel(const RankingKind& kind) {
    if (detail_) detail_->detach();
    detail_ = content_->add(make<Node>(), {.at = detailCorner, .z = 6, .tag = 6});
    detail_->setSize(detailSize);
    // The header starts at 224 - 3 - 20 = 201, just above the 200 that ten rows of 20 take up.
    auto* header = detail_->add(make<Node>(), {.at = {0, detailSize.height - 3 - headerSize.height}});
    header->setSize(headerSize);
    std::vector<float> shares;
    std::vector<Node*> captions;
    for (const RankingCaption& caption : kind.captions) {
        shares.push_back(caption.at);
        captions.push_back(getSprite(npic(caption.picture)));
    }
    ColumnRow::at(std::move(shares)).fill(*header, captions, {.z = 1});
    table_ = detail_->add(make<ScrollList>(ScrollListOptions{.size = {rowSize.width, rowSize.height * rowCount},
                                                             .indicator = false,
                                                             .onTap = [this](int row) { notifyForIndex(row); },
                                                             .mark = markRow}),
                          {.z = 1, .tag = 1});
    std::vector<Node*> rows;
    for (int i = 0; i < rowCount; ++i) rows.push_back(makeRow(i));
    table_->setRows(rows);
}

void GameRanking::onGetRankingDataCallBack(const std::optional<RankingList>& reply) {
    if (!reply) return;
    // RankingList::read has already found this kind in the table, so the pointer is not null and
    // the number fits the eleven lists.
    const RankingKind& kind = *RankingKind::of(reply->kind);
    lists_[reply->kind] = *reply;
    loadRankingDetailData(kind);
}

void GameRanking::loadRankingDetailData(const RankingKind& kind) {
    // Each reply is drawn on fresh rows, so that a list never lies over the one before.
    makeRankingDetailPanel(kind);
    // The tab follows the kind of the reply, so that notifyForIndex looks up taps in the same list
    // that is on screen.
    turnTo(kind.kind);
    const RankingList& list = lists_[kind.kind];
    // Row i shows entry i, in the order received. With three entries rows 0 to 2 are filled and
    // the rest keep only their ranks; entries past the tenth are stored but not drawn.
    for (int i = 0; i < rowCount && i < std::ssize(list.entries); ++i) {
        if (Node* row = table_->row(i)) drawEntry(*row->child(cellsTag), kind.layout, list.entries[i]);
    }
    ownRank_->setString(list.ownRank == 0 ? std::string(text::unranked) : std::to_string(list.ownRank));
    ownRank_->setPosition({75 + ownRank_->width() / 2, 15});
}

void GameRanking::notifyForIndex(int row) {
    const RankingList& list = lists_[currentTab()];
    // A row without a player offers nothing to act on.
    if (row < 0 || row >= std::ssize(list.entries)) return;
    const RankingEntry& entry = list.entries[row];
    // The target is kept in members because the menu's view option calls back later without
    // passing a player.
    targetId_ = entry.playerId;
    targetName_ = entry.playerName;
    // The pet id is set only here for the pet kind, and it is read only while that kind is
    // current.
    if (currentTab() == petRankingKind) petId_ = entry.petId;
    table_->select(row);
    putOver(make<GameRankingExt>(*this, MenuPlayer{targetId_, targetName_},
                                 Point{(windowSize().width + 50) / 2, rowSize.height * rowCount / 2 + 25}));
}

void GameRanking::onViewOtherRolePortraitCallBack() {
    if (currentTab() == petRankingKind) {
        // Widening from unsigned 32 bits keeps a large id positive: 3000000000 stays 3000000000.
        askAndWait(msg::petView, static_cast<int64_t>(petId_), targetId_);
        return;
    }
    showPlayerSheet(*this, targetId_);
    if (Node* sheet = over()) {
        const Size screen = windowSize();
        // The shade hangs on the sheet and so goes away with it. It is three screens wide and high
        // and starts one screen to the left and below, so it covers the screen wherever on it the
        // sheet's corner lies.
        sheet->add(make<ColorLayer>(coveredShade, screen * 3),
                   {.at = {-screen.width, -screen.height}, .tag = shadeTag});
    }
}

}  // namespace nimbo
