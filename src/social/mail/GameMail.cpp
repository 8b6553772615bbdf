/*
 * Runs the mailbox window, with a list of mails on one side and the opened mail on the other. The
 * constructor registers the handlers, `gameInit` builds both sides, and a mailbox reply then fills
 * the list. Taps and buttons only send requests; records and widgets change when replies arrive.
 * Replies to operations share one message, so `operType_`, the last operation asked for, decides
 * how such a reply is read. Deletions are carried out by a handler of their own. Rows of the table
 * and entries of `mailListVtr_` share their indexes, so the two must change together.
 */
#include "social/mail/GameMail.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/SocialTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "windows/PriceTag.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

/// What the mailbox asks of the server; taking every attachment has a number of its own on the wire.
enum class Operation : int8_t { open = 0, take = 1, remove = 2, removeAll = 4, takeAll = 5 };

constexpr Size frameSize{366, 296};
constexpr Size innerSize{354, 274};
constexpr float innerBottom = 6;
constexpr float sideMargin = 4;
constexpr Size listPanelSize{172, 190};
constexpr float detailWidth = 172;
constexpr Size paneSize{172, 144};
constexpr float headerHeight = 24;
constexpr float barHeight = 98;
constexpr float textSize = 10;
constexpr int rowPicture = 1475, highlightedRowPicture = 1476;
constexpr Rgb noticeColour{47, 255, 8}, noticeOutline{88, 55, 27};
constexpr Rgb titleColour{0, 0, 255}, titleOutline{255, 0, 0};

// The tags by which a row's parts are found again after it is built: the list swaps the ground,
// `markRead` rewrites the read mark and `markTaken` hides the goods mark.
enum RowChild { backgroundTag = 0, envelopeTag = 1, titleTag = 2, readMarkTag = 3, noteTag = 4, goodsMarkTag = 5 };

// `mailId` is 0 for the operations that concern the whole mailbox. The caller sets `operType_`
// itself, and must do so for the reply to be read rightly.
void askForOperation(Operation operation, int32_t mailId) {
    askAndWait(msg::mailOperate, &GameApp::send_Mail_Oper, static_cast<int8_t>(operation), mailId);
}

std::string_view readMark(int8_t readFlag) {
    switch (readFlag) {
        case 0: return text::mailUnread;
        case 1: return text::mailRead;
        // An unknown flag gives an empty mark; the label is still made.
        default: return {};
    }
}

/// Places a node by its left edge and middle, whatever its anchor.
void placeLeftMiddle(Node* node, Point at) {
    // A node 10 high with its middle at 50 gets its corner at 45.
    if (node) placeCorner(node, {at.x, at.y - node->height() / 2});
}

/// A shadow label draws its text around its origin.
void placeLeftMiddle(SkLabelExtShadow* label, Point at) {
    // The position is the text's centre, so a label 40 wide whose left edge belongs at 32 is put
    // at 52.
    if (label) label->setPosition({at.x + label->width() / 2, at.y});
}

SkLabelExtHTML* richLabel(std::string_view markup, float width = 0) {
    return make<SkLabelExtHTML>(markup, RichTextStyle{.size = static_cast<int>(textSize), .wrap = {width, 0}});
}

SkButton* captionedButton(int background, int caption, int pressedCaption, std::function<void()> onClick) {
    // The pressed ground is the picture numbered after the normal one, as 1150 after 1149; the
    // pressed caption has to be named, since it may be the same picture.
    return getButton({.normal = npic(background),
                      .pressed = npic(background + 1),
                      .caption = npic(caption),
                      .pressedCaption = npic(pressedCaption),
                      .onClick = std::move(onClick)});
}

}  // namespace

GameMail::GameMail() {
    claimTouches(priority::window);
    onReply(msg::mailBox, &GameMail::onGetMailBoxCallBack);
    onReply(msg::mailDelete, &GameMail::onDelMailCallBack);
    onReply(msg::mailOperate, &GameMail::onOperMailCallBack);
}

void GameMail::gameInit() {
    addVeil();
    frame_ = addWindowFrame(
        *this,
        {.size = frameSize, .title = npic(1471), .inner = innerSize, .innerBottom = innerBottom, .onClose = [this] {
             close();
         }});
    makeMailPanel();
}

void GameMail::makeMailPanel() {
    // The corner is at {6, 6}. The list side then spans 10 to 182 and the detail side 184 to 356,
    // which leaves 2 between them.
    const Point corner{(frameSize.width - innerSize.width) / 2, innerBottom};
    auto* listSide = frame_->add(make<Node>(), {.at = corner + Point{sideMargin, 0}, .z = 1});
    listSide->setSize({listPanelSize.width, innerSize.height});
    makeMailListPanel(*listSide);
    auto* detailSide =
        frame_->add(make<Node>(), {.at = corner + Point{innerSize.width - sideMargin - detailWidth, 0}, .z = 1});
    detailSide->setSize({detailWidth, innerSize.height});
    makeMailDetailPanel(*detailSide);
}

void GameMail::makeMailListPanel(Node& side) {
    // The side is 274 high, so the panel's top is at 270 and its lower edge at 80. What follows is
    // stacked downwards from there.
    const float top = side.height() - sideMargin;
    const Point panelCorner{0, top - listPanelSize.height};
    side.add(makePanel(Panel::content, listPanelSize), {.at = panelCorner + listPanelSize.center()});
    // The list reports a tap by its row's index, and marks the chosen row by swapping the picture
    // of the child tagged `backgroundTag`.
    mailTable_ = side.add(
        make<ScrollList>(ScrollListOptions{.size = {listPanelSize.width - 10, listPanelSize.height - 10},
                                           .gap = 2,
                                           .onTap = [this](int row) { notifyForIndex(row); },
                                           .mark = markGround(backgroundTag, rowPicture, highlightedRowPicture)}),
        {.at = panelCorner + Point{5, 5}, .z = 1});

    auto* notice = make<SkLabelExtHTML>(text::mailExpiryHint, RichTextStyle{.size = static_cast<int>(textSize),
                                                                            .color = noticeColour,
                                                                            .outline = noticeOutline,
                                                                            .wrap = {listPanelSize.width, 0}});
    side.add(notice, {.at = {0, panelCorner.y - 2 - notice->height()}, .z = 1});
    // The buttons get whatever height the notice leaves. A notice 24 high lies from 54 to 78, the
    // divider at 50 and the buttons' middle at 25.
    const float barTop = panelCorner.y - 6 - notice->height();
    side.add(makeDivider(side.width()), {.at = {side.width() / 2, barTop}, .z = 1});
    takeAll_ = side.add(captionedButton(1149, 2031, 2031, [this] { onRecieveAllGoodsCallBack(); }),
                        {.at = {side.width() / 4, barTop / 2}, .z = 1});
    deleteAll_ = side.add(captionedButton(1145, 2032, 2032, [this] { onDeleteAllMailCallBack(); }),
                          {.at = {side.width() * 3 / 4, barTop / 2}, .z = 1});
}

void GameMail::makeMailDetailPanel(Node& side) {
    const float width = side.width();
    // `top` moves down as the parts are placed: first the header, then the text pane below it.
    float top = side.height() - sideMargin;

    auto* header = side.add(getSprite(npic(1474)), {.at = {width / 2, top - headerHeight / 2}, .z = 1});
    auto* sender = side.add(getSprite(npic(1472)), {.z = 2});
    placeLeftMiddle(sender, {8, top - headerHeight / 2});
    // The header text starts 6 to the right of the sender picture, or at 8 if that picture is
    // missing.
    const float headerLeft = sender ? sender->position().x + sender->width() / 2 + 6 : 8;
    header_ = side.add(richLabel("", 80), {.z = 2});
    headerMiddle_ = {headerLeft, top - headerHeight / 2};
    top -= (header ? header->height() : headerHeight) + 2;

    side.add(makePanel(Panel::content, paneSize), {.at = {width / 2, top - paneSize.height / 2}, .z = 1});
    const Size viewSize{paneSize.width - 8, paneSize.height - 8};
    bodyView_ = side.add(make<ScrollView>(viewSize, ScrollDirection::vertical),
                         {.at = {(width - viewSize.width) / 2, top - paneSize.height + 4}, .z = 2, .tag = 100});
    bodyView_->setTouchPriority(priority::window);
    body_ = bodyView_->container().add(richLabel("", viewSize.width), {.tag = 200});

    // The bar under the text: the attachment, its name, the silver, and the two buttons.
    const float bar = barHeight;
    const Size cellSize{GoodsCell::side, GoodsCell::side};
    // The attachment's cell sits in a table with a single entry, 0, which is what makes it answer
    // to a tap.
    auto* cellTap = side.add(make<GameTableView>(TableOptions{.frame = {{}, cellSize},
                                                              .notifyForIndex =
                                                                  [this](int, int current) {
                                                                      if (current == 0) onViewGoodsCallBack();
                                                                  }}),
                             {.at = Point{35, bar - 30} - cellSize.center(), .z = 2, .tag = 1});
    cell_ = cellTap->add(make<GoodsCell>(), {.tag = 0});

    const float right = 35 + GoodsCell::side / 2 + 6;
    goodsName_ = side.add(richLabel("", width - right - 4), {.z = 2, .tag = 4});
    // The name and the silver lie 14 above and 14 below the cell's middle: 82 and 56 around 68.
    goodsNameMiddle_ = {right, bar - 16};
    currency_ = side.add(make<PriceTag>(PriceTagOptions{.coin = Currency::silver,
                                                        .gap = 4,
                                                        .plate = npic(1473),
                                                        .inset = 4,
                                                        .text = PriceText::markup,
                                                        .textSize = textSize}),
                         {.z = 2});
    currency_->placeAt({right, bar - 42});

    take_ = side.add(captionedButton(1149, 1477, 1478, [this] { onRecieveGoodsCallBack(); }),
                     {.at = {width / 4, 18}, .z = 2, .tag = 5});
    delete_ = side.add(captionedButton(1145, 1520, 1521, [this] { onDeleteMailCallBack(); }),
                       {.at = {width * 3 / 4, 18}, .z = 2, .tag = 6});
    // Blanks the side. This has to come last, as it writes to the labels, the scroll view, the
    // price and the cell made above.
    loadMailDetailData({});
}

// The list.

void GameMail::onGetMailBoxCallBack(const MailBox& box) {
    // The old selection and the open mail belong to the list being replaced. `preSelect_` must be
    // -1 before the table is made, since `makeMailTable` highlights that row.
    clearMemory_detail();
    currentSelect_ = -1;
    preSelect_ = -1;
    mailListVtr_ = box.mails;
    makeMailTable();
}

void GameMail::makeMailTable() {
    std::vector<Node*> rows;
    // One row for each mail, in the same order, so that an index from `rowOf` also finds the row
    // in the table.
    for (const MailInfo& mail : mailListVtr_) rows.push_back(makeMailTableItem(mail));
    mailTable_->setRows(rows);
    mailTable_->select(preSelect_);
}

Node* GameMail::makeMailTableItem(const MailInfo& mail) const {
    Sprite* background = getSprite(npic(rowPicture));
    auto* row = make<Node>();
    // Without its ground picture a row is 158 by 36, so the other parts still have a place.
    row->setSize(background ? background->size() : Size{listPanelSize.width - 14, 36});
    const Size size = row->size();
    row->add(background, {.at = size.center(), .tag = backgroundTag});
    row->add(getSprite(npic(1470)), {.at = {16, size.height / 2}, .z = 1, .tag = envelopeTag});
    auto* title =
        row->add(make<TextLabel>(
                     mail.title,
                     TextStyle{.size = textSize, .color = titleColour, .outline = titleOutline, .outlineWidth = 0.1f}),
                 {.z = 1, .tag = titleTag});
    placeLeftMiddle(title, {32, size.height - 11});
    auto* mark = row->add(getLabelExt(readMark(mail.readFlag), textSize), {.z = 1, .tag = readMarkTag});
    // Aligned to the right: the mark's own width is taken off so that it ends 8 before the row's
    // edge.
    placeLeftMiddle(mark, {size.width - 8 - mark->width(), size.height - 9});
    placeLeftMiddle(row->add(getLabelExt(mail.note, textSize), {.z = 1, .tag = noteTag}), {32, 11});
    // The goods mark is made for every mail and hidden where nothing is attached, so a row has the
    // same children either way.
    Sprite* goodsMark = row->add(getSprite(npic(1991)), {.at = {size.width - 10, 12}, .z = 1, .tag = goodsMarkTag});
    showIf(goodsMark, mail.hasGoods());
    return row;
}

void GameMail::notifyForIndex(int current) {
    currentSelect_ = current;
    // A tap outside the list changes only `currentSelect_`; the highlighted row stays.
    if (mailListVtr_.empty() || current < 0 || current >= std::ssize(mailListVtr_)) return;
    // With row 2 highlighted, another tap on it sends nothing, while a tap on row 5 moves the
    // highlight at once and asks for that mail. The detail side keeps the former mail until the
    // reply.
    if (current != preSelect_) {
        mailTable_->select(current);
        askForOperation(Operation::open, mailListVtr_[static_cast<size_t>(current)].mailId);
        operType_ = MailOperation::open;
    }
    preSelect_ = currentSelect_;
}

void GameMail::onRecieveAllGoodsCallBack() {
    // With no mails there is nothing to ask for. The rows stay as they are here, and change with a
    // later mailbox or deletion reply.
    if (mailListVtr_.empty()) return;
    askForOperation(Operation::takeAll, 0);
    operType_ = MailOperation::takeAll;
}

void GameMail::onDeleteAllMailCallBack() {
    if (mailListVtr_.empty()) return;
    askForOperation(Operation::removeAll, 0);
    operType_ = MailOperation::removeAll;
}

// The mail opened.

void GameMail::onOperMailCallBack(BuffPacket& packet) {
    // Opening brings a whole mail and taking brings only a mail's id. Replies to the other
    // operations are ignored here. A reply that cannot be read changes nothing.
    switch (operType_) {
        case MailOperation::open: {
            auto mail = readWhole<MailDetail>(packet);
            if (!mail) return;
            // The entry of the mail that came, which need not be the row touched last.
            markRead(rowOf(mail->mailId));
            // Drawn before the move below, which would leave `mail` without its contents.
            loadMailDetailData(*mail);
            mailDetail_ = std::move(mail);
            return;
        }
        case MailOperation::take: {
            const auto taken = readWhole<MailIdReply>(packet);
            if (!taken) return;
            const int32_t mailId = taken->mailId;
            // Another mail may have been opened since the request, so the detail side is drawn
            // again only if it still shows this one. The list row loses its mark in either case.
            if (mailDetail_ && mailDetail_->mailId == mailId) {
                mailDetail_->dropAttachment();
                loadMailDetailData(*mailDetail_);
            }
            markTaken(rowOf(mailId));
            return;
        }
        default: return;
    }
}

void GameMail::onDelMailCallBack(const MailIdReply& reply) {
    const int32_t mailId = reply.mailId;
    const int row = rowOf(mailId);
    const bool wasOpen = mailDetail_ && mailDetail_->mailId == mailId;
    // A mail that is neither listed nor open has nothing to remove, so the selection is kept too.
    if (row < 0 && !wasOpen) return;
    if (wasOpen) clearMemory_detail();
    // Erasing shifts the later rows: with row 2 gone, the mail at 5 moves to 4. The old indexes
    // are therefore dropped. A different mail that is open stays open, though no row is
    // highlighted.
    preSelect_ = -1;
    currentSelect_ = -1;
    // The open mail need not be in the list, in which case there is no row to erase.
    if (row >= 0) mailListVtr_.erase(mailListVtr_.begin() + row);
    makeMailTable();
}

void GameMail::clearMemory_detail() {
    // The stored mail goes together with its picture on screen, so the take, delete and view
    // handlers then find no mail and return.
    mailDetail_.reset();
    loadMailDetailData({});
}

void GameMail::loadMailDetailData(const MailDetail& mail) {
    header_->setString(mail.header);
    // Placed again after each change of text, because the label's height, and with it the corner,
    // may differ.
    placeLeftMiddle(header_, headerMiddle_);
    body_->setString(mail.body);
    // The extra 4 leaves 2 below and 2 above the text: a body 100 high gets a content of 104 and
    // starts at 2.
    bodyView_->setContentSize({bodyView_->width(), body_->height() + 4});
    body_->setPosition({0, 2});
    // Scrolled only once the new height is set, so that each mail starts at its first line.
    bodyView_->scrollToTop();
    currency_->setAmount(mail.currency);
    goodsName_->setString(mail.goods ? mail.goods->goodsName : std::string());
    placeLeftMiddle(goodsName_, goodsNameMiddle_);
    GoodsLook look;
    if (mail.goods) {
        look.picture = propsPicture(mail.goods->iconId);
        // A single item shows no number; a count of 5 shows 5. Without goods the empty look clears
        // the cell.
        if (mail.goods->count >= 2) look.number = mail.goods->count;
    }
    cell_->show(look);
}

void GameMail::onRecieveGoodsCallBack() {
    if (!mailDetail_) return;
    // Sent directly and not through `askForOperation`, unlike the other operations. The attachment
    // stays on show until the reply confirms it was taken.
    GameApp::send_Mail_Oper(static_cast<int8_t>(Operation::take), mailDetail_->mailId);
    operType_ = MailOperation::take;
}

void GameMail::onDeleteMailCallBack() {
    if (!mailDetail_) return;
    // The mail leaves the list and the detail side only when `onDelMailCallBack` receives its id.
    askForOperation(Operation::remove, mailDetail_->mailId);
    operType_ = MailOperation::remove;
}

void GameMail::onViewGoodsCallBack() {
    // An id of 0 means there is no item to look up, so a tap on an empty cell does nothing.
    if (!mailDetail_ || mailDetail_->goodsId == 0) return;
    askItemDetails(ItemSource::otherPlayer, 0, mailDetail_->goodsId);
}

// Rows.

int GameMail::rowOf(int32_t mailId) const {
    // Gives the first entry with this id, or -1, which `markRead` and `markTaken` accept as
    // nothing to mark.
    const auto found = std::ranges::find(mailListVtr_, mailId, &MailInfo::mailId);
    return found == mailListVtr_.end() ? -1 : static_cast<int>(found - mailListVtr_.begin());
}

void GameMail::markRead(int row) {
    if (row < 0 || mailListVtr_[static_cast<size_t>(row)].readFlag == 1) return;
    // The record is changed as well as the label, since `makeMailTable` builds its rows from the
    // records and would otherwise bring the old mark back.
    mailListVtr_[static_cast<size_t>(row)].readFlag = 1;
    Node* shown = mailTable_->row(row);
    if (auto* mark = shown ? shown->childAs<SkLabelExtShadow>(readMarkTag) : nullptr) mark->setString(text::mailRead);
}

void GameMail::markTaken(int row) {
    if (row < 0) return;
    // Kept in the record too, for the same reason; the row on show only needs its goods mark
    // hidden.
    mailListVtr_[static_cast<size_t>(row)].goodsFlag = 0;
    Node* shown = mailTable_->row(row);
    if (shown) showIf(shown->child(goodsMarkTag), false);
}

}  // namespace nimbo
