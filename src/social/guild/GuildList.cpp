/*
 * Shows guilds a page at a time, with the chosen guild's chair and notice in a column beside them.
 * A page from the server fills rows_ and guilds_ together, so that a row's index also finds its
 * guild. A page with rows, or a tap on a row, sets the apply button and asks for the chosen
 * guild's notice, which comes back as a reply of its own. Apply sends the chosen guild's id, and
 * create opens a panel over the window. The constructor builds both columns, since the reply
 * handlers write into their nodes.
 */
#include "social/guild/GuildList.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GameConsortiaExt.h"
#include "social/guild/GuildParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size noticePanelSize{155, 156};
constexpr Size noticeViewSize{125, 100};
constexpr Size listPanelSize{304, 264};
/// The rows of a page; the page line lies under them.
constexpr Size tableSize{290, 200};
constexpr int rowPicture = 5414, chosenRowPicture = 5415;
// The ground is the same picture in all three states, so a pressed or disabled button can differ
// only by its caption.
constexpr ButtonLook buttonLook{.normal = 5461, .pressed = 5461, .disabled = 5461};

TextLabel* rowText(std::string_view text) {
    return make<TextLabel>(text, TextStyle{.size = 12, .color = color::black});
}

}  // namespace

GuildList::GuildList(GameConsortia& window) : window_(window) {
    awaitReply<ServerPage<Consortia>>(*this, msg::guildList,
                                      [this](const ServerPage<Consortia>& page) { onGetConsoriaListCallback(page); });
    awaitReply<ConsortiaNotice>(*this, msg::guildInfo,
                                [this](const ConsortiaNotice& notice) { onGetConsoriaInfoCallback(notice); });
    setSize(GameConsortia::frameSize);
    makeNoticeColumn();
    makeListColumn();

    apply_ = makeCaptionedButton(buttonLook, {.normal = npic(5452), .pressed = npic(5453), .disabled = npic(5484)},
                                 [this] { onEnterButtonCallBack(); });
    // Apply stands above create with 5 between them, whatever the picture's height: at a height of
    // 40, create's centre is at 40 and apply's at 85.
    add(apply_, {.at = {apply_->width() / 2 + 12, apply_->height() * 1.5f + 25}, .tag = 2});
    create_ = add(makeCaptionedButton(buttonLook, ButtonCaptions::pair(5406), [this] { onCreateButtonCallBack(); }),
                  {.tag = 3});
    create_->setPosition({create_->width() / 2 + 12, create_->height() / 2 + 20});
}

void GuildList::makeNoticeColumn() {
    auto* column = add(make<Node>(), {.tag = 0});
    Node* panel = column->add(getSkScale9Tile(npic(1053), noticePanelSize));
    const float middle = noticePanelSize.width / 2;

    leader_ = getRichLabel(text::fill(text::guildListChair, ""), {.size = 12});
    column->add(leader_, {.at = {10, noticePanelSize.height - 6 - leader_->height()}, .tag = 1});
    if (Sprite* plate = column->add(getSprite(npic(5418)), {.at = {middle, noticePanelSize.height - 30}, .tag = 2})) {
        addCentered(plate, getRichLabel(text::guildNoticeTitle, {.size = 12}))->setAnchor(anchor::center);
    }
    notice_ = column->add(make<TextScroller>(noticeViewSize, priority::dialog),
                          {.at = {middle - noticeViewSize.width / 2, 3}, .tag = 3});
    float height = panel->height();
    if (Sprite* banner = getSprite(npic(5425))) {
        column->add(banner, {.at = {middle, height + 4 + banner->height() / 2}, .tag = 5});
        height += banner->height() + 4;
    }
    column->setSize({noticePanelSize.width, height});
    // The column's top stays 24 below the frame's top, with or without the banner. Without it the
    // height is 156 and y is the frame's height less 180; a banner 30 high makes that 190 and 214.
    column->setPosition({9, GameConsortia::frameSize.height - 24 - height});
}

void GuildList::makeListColumn() {
    auto* column = add(make<Node>(), {.tag = 1});
    column->setSize(listPanelSize);
    column->add(getSkScale9Tile(npic(1053), listPanelSize), {.tag = 0});
    // The rows reach from 20 to 220 in a column 264 high, which leaves 44 above them for the
    // header and 20 below for the page line.
    rows_ = column->add(
        make<ServerPagedList>(ServerPagedListOptions{
            .size = tableSize,
            .onAsk =
                [](int page) { askAndWait(msg::guildList, &GameApp::send_Conf_List, static_cast<int8_t>(page), 0); },
            .onTap = [this](int row) { tableDidSelectCallBack(row); },
            .mark = markGround(guildRowGroundTag, rowPicture, chosenRowPicture)}),
        {.at = {7, 20}, .z = 2, .tag = 2});
    if (Node* header = makeSignLabelForm(5419, {5442, 5424, 5413, 5445})) {
        column->add(
            header,
            {.at = {listPanelSize.width / 2, listPanelSize.height - 6 - header->height() / 2}, .z = 3, .tag = 4});
    }
    column->setPosition({GameConsortia::frameSize.width - 9 - listPanelSize.width,
                         GameConsortia::frameSize.height - 18 - listPanelSize.height});
}

Node* GuildList::makeConsortiaOne(const Consortia& guild, int rank) {
    Node* row = makeGuildRow(rowPicture);
    ColumnRow::even(4).fill(
        *row,
        {rowText(text::fill("%d", rank)), rowText(guild.name), rowText(text::fill("%d", guild.level)),
         rowText(text::fill("%d/%d", guild.memberCount, guild.memberMax))},
        guildCells);
    return row;
}

void GuildList::onGetConsoriaListCallback(const ServerPage<Consortia>& page) {
    // The rank goes on over the pages: the server fills every page but the last alike, and the list is paged from its
    // first page on.
    if (page.page < page.pageCount - 1) pageRows_ = std::max(pageRows_, static_cast<int>(page.rows.size()));
    // Pages count from 0, and the rank is raised before each row is made. With 6 rows to a page,
    // page 2 starts from 12 and its first guild gets rank 13. A single page leaves pageRows_ at 0
    // and still starts at rank 1.
    int rank = page.page * pageRows_;
    if (!rows_->show<Consortia>(page, [&](const Consortia& guild) { return makeConsortiaOne(guild, ++rank); })) return;
    // Replaced only once the list has taken the page; a page it turns down must leave guilds_
    // matching the rows on show.
    guilds_ = page.rows;
    if (guilds_.empty()) return;
    // Must follow the assignment to guilds_, because chosen() looks the selected row up there.
    setApplyState();
    askAndWait(msg::guildInfo, &GameApp::send_Conf_Info, guilds_.front().consortiaId);
}

void GuildList::onGetConsoriaInfoCallback(const ConsortiaNotice& notice) {
    leader_->setString(text::fill(text::guildListChair, notice.leaderName));
    notice_->setContent(make<TextLabel>(notice.notice, TextStyle{.size = 12, .box = {notice_->width(), 0}}));
}

// The selection belongs to the list and the records to guilds_, so the index is checked against
// both ends. The pointer leads into guilds_ and holds only until the next page replaces it.
const Consortia* GuildList::chosen() const {
    const int index = rows_->selected();
    return index >= 0 && index < std::ssize(guilds_) ? &guilds_[index] : nullptr;
}

// The row passed in is not used: the list's own selection decides, so a tap and the buttons agree
// on the guild.
void GuildList::tableDidSelectCallBack(int) {
    const Consortia* guild = chosen();
    if (!guild) return;
    setApplyState();
    askAndWait(msg::guildInfo, &GameApp::send_Conf_Info, guild->consortiaId);
}

// With no guild chosen the button keeps its state.
void GuildList::setApplyState() {
    if (const Consortia* guild = chosen()) apply_->setDisable(guild->applied);
}

void GuildList::onEnterButtonCallBack() {
    const Consortia* guild = chosen();
    if (!guild) return;
    askAndWait(msg::guildApply, &GameApp::send_Conf_Request, guild->consortiaId);
}

// The panel is put over the window first and builds its create form after that, through the
// pointer that putOver returns.
void GuildList::onCreateButtonCallBack() {
    window_.putOver(make<GameConsortiaExt>())->createConsortiaInit();
}

}  // namespace nimbo
