/*
 * Lists the guild's members by page and opens a menu for the one tapped. A request builds the
 * panel and asks for the first page; the reply fills list_ and MemberVtr_, whose order ties a
 * tapped row to its member. Successful changes of office, chair or roster make the list ask again
 * for its page. Replies that come while the tab is not shown draw nothing.
 */
#include "social/guild/GuildMembersTab.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "platform/Log.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GameConsortiaExt.h"
#include "social/guild/GuildParts.h"
#include "widgets/Pictures.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/ServerPagedList.h"

namespace nimbo {
namespace {

constexpr Size panelSize{406, 262};
constexpr Size rowsSize{390, 204};
constexpr int rowPicture = 5462, chosenRowPicture = 5463;
/// Away members are told apart by a lighter text that still reads on the dark row.
constexpr Rgb awayGrey{200, 200, 200};

// Builds a row of five texts in the order of the header's captions. An office that could not be
// read gives an empty text, and so do the days away of a member who is online, so the columns keep
// their places.
Node* makeMemberOne(const MemberOfConstortia& member) {
    Node* row = makeGuildRow(rowPicture);
    const Rgb colour = member.online ? color::white : awayGrey;
    auto label = [&](std::string_view text) { return make<TextLabel>(text, TextStyle{.size = 12, .color = colour}); };
    ColumnRow::even(5).fill(*row,
                            {label(member.name), label(text::fill("%d", member.level)),
                             label(officeName(member.office)), label(text::onlineStates[member.online ? 1 : 0]),
                             label(member.online ? std::string() : text::fill(text::offlineDays, member.offlineDays))},
                            guildCells);
    return row;
}

}  // namespace

GuildMembersTab::GuildMembersTab(GameConsortia& window) : GuildTab(window, GuildPage::members) {
    onReply(msg::guildMembers, &GuildMembersTab::onGetConsoriaMembersCallback);
    // The three changes share a handler, as it needs only their success and not what was changed.
    for (const int16_t change : {msg::guildOffice, msg::guildHandOver, msg::guildExpel}) {
        onReply(change, &GuildMembersTab::onMembersChanged);
    }
}

// The list must be built first, as it is the list that asks for the page.
void GuildMembersTab::request() {
    makeConsortiaDetail02();
    list_->askFirst();
}

void GuildMembersTab::makeConsortiaDetail02() {
    content().removeChildren();
    Node* panel = content().add(getSkScale9Tile(npic(1053), panelSize), {.tag = 0});
    Node* header = makeSignLabelForm(5420, {5441, 5413, 5464, 5426, 5438}, {15, 0});
    float top = panelSize.height;
    if (header) {
        panel->add(header, {.at = {panelSize.width / 2, panelSize.height - 2 - header->height() / 2}, .tag = 1});
        top -= header->height() + 4;
    }
    list_ = panel->add(
        make<ServerPagedList>(ServerPagedListOptions{
            .size = rowsSize,
            .onAsk =
                [](int page) { askAndWait(msg::guildMembers, &GameApp::send_Conf_Members, static_cast<int8_t>(page)); },
            .mayAsk = [this] { return shown(); },
            .onTap = [this](int row) { onMemberTapped(row); },
            .mark = markGround(guildRowGroundTag, rowPicture, chosenRowPicture)}),
        {.tag = 2});
    // The list hangs from the header: a header of 24 lowers top from 262 to 234 and puts the list
    // at 30. Without the picture it stands at 58.
    list_->setPosition({8, top - list_->height()});
}

void GuildMembersTab::onGetConsoriaMembersCallback(const ServerPage<MemberOfConstortia>& page) {
    logLine("guild", " == maxPage {} curPage {} size {} ", page.pageCount, page.page, page.rows.size());
    // A page for a tab no longer shown is kept and not drawn.
    if (!shown() || !list_) {
        MemberVtr_ = page.rows;
        return;
    }
    // MemberVtr_ changes only with the rows, for a tap is looked up in it by row index.
    if (list_->show<MemberOfConstortia>(page, makeMemberOne)) MemberVtr_ = page.rows;
}

void GuildMembersTab::onMembersChanged(const Outcome& outcome) {
    if (outcome.success && shown() && list_) list_->askAgain();
}

// The row is checked against the records before it is used as an index. The player's own row opens
// no menu.
void GuildMembersTab::onMemberTapped(int row) {
    if (!shown() || row < 0 || row >= std::ssize(MemberVtr_)) return;
    const MemberOfConstortia& member = MemberVtr_[row];
    if (member.playerId == GameData::getInstance().playerID) return;
    GameConsortiaExt::makeMemberList(host(), member);
}

}  // namespace nimbo
