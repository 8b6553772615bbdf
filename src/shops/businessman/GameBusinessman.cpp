/*
 * Shows a merchant's goods beside the player's, sends purchases and sales, and redraws from the
 * replies. What is drawn comes from view_: the constructor puts placeholder figures there,
 * gameInit builds the nodes around them, a view reply replaces it whole, and a trade reply changes
 * the money and the carried goods. Both replies then rebuild the table rows, so a row's index is
 * also its record's index in view_, and the row callbacks keep only the list and that index.
 * gameInit has to run before either reply is handled, as the handlers use its nodes unchecked.
 */
#include "shops/businessman/GameBusinessman.h"

#include <charconv>

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "engine/text/StripLabel.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize{480, 304};
constexpr Size merchantRowSize{195, 60}, carriedRowSize{230, 70};
constexpr Size positionsSize{252, 108};
constexpr float labelGap = 10;
/// A count field takes two digits: no trade moves more at once.
constexpr size_t countDigits = 2;
/// The ticket and the bottom line show these until the server's figures come.
constexpr int32_t firstMoney = 10000, firstTarget = 50000;
constexpr int8_t firstRunsDone = 1, firstRunsAllowed = 5;
constexpr int32_t firstSeconds = 5;

enum Child { backgroundTag = 2 };
enum BackgroundChild {
    normalTag = 1,
    specialityTag = 2,
    carriedTag = 3,
    positionsTag = 4,
    runButtonsTag = 5,
    ticketTag = 6,
    descriptionTag = 7
};
// Tags 4 and 5 are left out because fieldTag and buttonTag in the header use them on the same row
// node. Tags 6 and 7 exist in the player's rows only.
enum ItemChild { pictureTag = 0, nameTag = 1, priceTag = 2, countCaptionTag = 3, paidTag = 6, profitTag = 7 };

constexpr RichTextStyle captionStyle{.size = 12, .priority = priority::scene};
constexpr RichTextStyle smallStyle{.size = 10, .priority = priority::scene};

// Gives 0 unless the whole text is one number that fits an int: "12" gives 12, while "", "1a" and
// an overflowing number give 0. Callers can thus treat an empty field and a typed 0 alike.
int parsedCount(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc{} && end == text.data() + text.size() ? count : 0;
}

/// The goods' picture: its slot, the frame picture under the icon, the icon and its effect.
Node* makeGoodsForm(const BusinessInfo& goods) {
    // The frame picture is a child of the slot, which keeps it below the icon at z 2. Without a
    // slot picture it is left out too, while the icon and the effect are still added.
    auto* form = make<Node>();
    form->setSize({GoodsCell::side, GoodsCell::side});
    const Point middle = form->size().center();
    if (Sprite* slot = form->add(getSprite(npic(1057)), {.at = middle, .tag = 0})) {
        if (goods.Frame > 0) addCentered(slot, getSprite(propsPicture(goods.Frame)));
    }
    form->add(getSprite(propsPicture(goods.Icon)), {.at = middle, .z = 2, .tag = 2});
    GameEffectCache::playCartoon_UnRecycle(form, goods.Effect, {.tag = 3, .at = middle});
    return form;
}

/// Places the labels of a line one after another, each `labelGap` after the one before.
float layOutLine(const std::vector<Node*>& labels, float x) {
    // The result lies one gap past the last label: from x = 2, widths of 50 and 40 put the labels
    // at 2 and 62 and return 112. A caller that wants the last label's right edge takes labelGap
    // off again.
    for (Node* label : labels) {
        placeCorner(label, {x, 0});
        x += label->width() + labelGap;
    }
    return x;
}

}  // namespace

GameBusinessman::GameBusinessman() {
    // A purchase and a sale share one handler, because both replies are read as a MerchantTrade.
    onReply(msg::merchantView, &GameBusinessman::onGetRBViewCallBack);
    onReply(msg::merchantBuy, &GameBusinessman::onGetRBSaleCallBack);
    onReply(msg::merchantSell, &GameBusinessman::onGetRBSaleCallBack);
    onReply(msg::merchantPost, &GameBusinessman::onGetRBPostCallBack);
    onReply(msg::merchantCancel, &GameBusinessman::onGetRBCancelCallBack);
    onReply(msg::mapPath, &GameBusinessman::onGetMapPathCallBack);
    makeModal(priority::window);
    // The placeholders go into view_ itself, so that showFigures can draw the first lines by the
    // same path as the server's figures.
    view_.money = firstMoney;
    view_.maxTarget = firstTarget;
    view_.target = firstTarget;
    view_.runsDone = firstRunsDone;
    view_.runsAllowed = firstRunsAllowed;
}

void GameBusinessman::gameInit() {
    WindowFrame* frame = addWindowFrame(
        *this, {.size = frameSize, .title = npic(5320), .inner = {468, 282}, .innerBottom = 6, .onClose = [this] {
                    onCloseBusinessmanCallback();
                }});
    standInMiddle(*frame);
    background_ = frame;
    background_->setTag(backgroundTag);
    // Takes the lower left corner and adds half the size, as a panel is placed by its middle. With
    // y counted upwards, 304 - 143 - 19 puts the bottom of the upper panels at 142. A title of 0
    // means no heading.
    const auto addPanel = [this](Size size, Point corner, int title) {
        Node* panel = background_->add(makePanel(Panel::content, size), {.at = corner + size.center()});
        if (title > 0) {
            if (Sprite* heading = getSprite(npic(title))) {
                panel->add(heading, {.at = {size.width / 2, size.height - heading->height() / 2}, .z = 1});
            }
        }
    };
    addPanel({208, 143}, {9, frameSize.height - 143 - 19}, 5321);
    addPanel({208, 113}, {9, 24}, 0);
    addPanel({252, 143}, {frameSize.width - 252 - 9, frameSize.height - 143 - 19}, 5325);
    addPanel({252, 113}, {frameSize.width - 252 - 9, 24}, 0);

    const auto addList = [this](Size size, Point corner, int tag) {
        return background_->add(make<ScrollList>(ScrollListOptions{.size = size, .indicator = false}),
                                {.at = corner, .z = 1, .tag = tag});
    };
    // Each list is inset by 3 from its panel's left edge. The upper ones are 120 high in panels of
    // 143, which leaves 23 at the top for the heading.
    normal_ = addList({200, 120}, {12, 142}, normalTag);
    speciality_ = addList({200, 105}, {12, 27}, specialityTag);
    carried_ = addList({244, 120}, {222, 142}, carriedTag);

    positions_ = background_->add(make<Node>(), {.at = {222, 24}, .z = 1, .tag = positionsTag});
    positions_->setSize(positionsSize);

    // The children's tags 0 and 1 are the numbers that runButton looks up and that the callbacks
    // hand to onButtonNodecallback, so the three must change together.
    runButtons_ = background_->add(make<Node>(), {.at = {260, 43}, .z = 2, .tag = runButtonsTag});
    SkButton* post = makeCaptionedButton(ButtonLook::plain, {.normal = npic(5323), .pressed = npic(5324)},
                                         [this] { onButtonNodecallback(0); });
    runButtons_->add(post, {.at = post->size().center(), .tag = 0});
    SkButton* cancel = makeCaptionedButton(ButtonLook::plain, {.normal = npic(5318), .pressed = npic(5319)},
                                           [this] { onButtonNodecallback(1); });
    runButtons_->add(cancel, {.at = {post->width() + 35 + cancel->width() / 2, cancel->height() / 2}, .tag = 1});

    // Has to exist before makeDescriptionForm, which calls showFigures, and that writes to ticket_
    // without a check.
    ticket_ = background_->add(make<SkLabelExtHTML>("", smallStyle), {.z = 2, .tag = ticketTag});
    makeDescriptionForm();
    resetTimeDescription(firstSeconds);
    // Set after the label was given its first time, so that the placeholder doesn't run down: the
    // next tick takes delayTime_ to -1 and stops the timer, and the text stays until a view sets a
    // real time.
    delayTime_ = 0;
}

void GameBusinessman::makeDescriptionForm() {
    // The three text labels start empty and are all made before showFigures fills them. Their
    // widths are needed for the layout below, so the filling can't come later.
    description_ = background_->add(make<Node>(), {.z = 2, .tag = descriptionTag});
    runs_ = description_->add(make<SkLabelExtHTML>("", smallStyle), {.tag = 0});
    ticketMoney_ = description_->add(make<SkLabelExtHTML>("", smallStyle), {.tag = 1});
    target_ = description_->add(make<SkLabelExtHTML>("", smallStyle), {.tag = 2});
    countdown_ = description_->add(makeStripLabel(digitStrip(14), "00:00:00", 11), {.tag = 3});
    auto* suffix = description_->add(make<SkLabelExtHTML>(text::tradePriceRefreshSuffix, smallStyle), {.tag = 4});
    showFigures();
    // The line keeps the places that its first figures give it.
    const float end = layOutLine({runs_, ticketMoney_, target_}, 2) + 20 - labelGap;
    // The end already leaves 20 after the target: layOutLine's trailing gap of 10 is taken off and
    // 20 put on. Without a countdown strip the suffix moves up into its place.
    if (countdown_) placeCorner(countdown_, {end, (runs_->height() - countdown_->height()) / 2});
    placeCorner(suffix, {end + (countdown_ ? countdown_->width() : 0) + labelGap, 0});
    // The form's size is known only once the suffix stands, and the centring in the next step
    // depends on it.
    description_->setSize({suffix->bounds().right(), runs_->height()});
    placeCorner(description_, {frameSize.width / 2 - description_->width() / 2, 15 - description_->height() / 2});
}

// Writes the figures of view_ into labels that already exist, so it can run after every reply. The
// money appears twice, on the ticket and in the bottom line, and both are set here to stay equal.
void GameBusinessman::showFigures() {
    ticket_->setString(text::fill(text::tradeTickets, view_.money, view_.maxTarget));
    // It stands on the positions' panel, under the run buttons, clear of the panel's lower edge.
    placeCorner(ticket_, {270, 28});
    runs_->setString(text::fill(text::tradeRunsToday, view_.runsDone, view_.runsAllowed));
    ticketMoney_->setString(text::fill(text::tradeTicketValue, view_.money));
    target_->setString(text::fill(text::tradeTargetValue, view_.target));
}

// Starts the countdown afresh for a new view. Only the shown time is held at 0 or above;
// delayTime_ keeps a negative value, which the first tick then answers by stopping the timer. As
// an example, 3725 seconds show as 01:02:05.
void GameBusinessman::resetTimeDescription(int32_t seconds) {
    delayTime_ = seconds;
    if (countdown_) {
        const int32_t shown = std::max(seconds, 0);
        countdown_->setText(fmt::format("{:02}:{:02}:{:02}", shown / 3600, shown % 3600 / 60, shown % 60));
    }
    every("countdown", 1, [this] { reloadTimeDescription(); });
}

// Counts first and draws afterwards: from 2 seconds left, the ticks show 00:00:01 and 00:00:00,
// and the third stops the timer without drawing. delayTime_ therefore rests at -1 after a full
// run, with zeros left on the label.
void GameBusinessman::reloadTimeDescription() {
    --delayTime_;
    if (delayTime_ < 0) {
        stopTimer("countdown");
        return;
    }
    if (countdown_) {
        countdown_->setText(
            fmt::format("{:02}:{:02}:{:02}", delayTime_ / 3600, delayTime_ % 3600 / 60, delayTime_ % 60));
    }
}

void GameBusinessman::onGetRBViewCallBack(const MerchantView& view) {
    // A second view is the merchant's goods anew, never more of them.
    view_ = view;
    // These steps all read view_, so they must follow the assignment. The rows also depend on its
    // money, for the first counts, and on viewOnly, for the buttons.
    showFigures();
    resetTimeDescription(view.seconds);
    makePositions();
    reloadTableView();
}

// The run buttons close the window at once; a reply that still finds it closes it too.
void GameBusinessman::onGetRBPostCallBack(BuffPacket&) {
    exitBusinessman();
}

void GameBusinessman::onGetRBCancelCallBack(BuffPacket&) {
    exitBusinessman();
}

void GameBusinessman::onGetMapPathCallBack(BuffPacket&) {
    // The walk is the world's; the reply only takes the overlay down.
}

// The reply holds only what a trade changes; the merchant's goods, the target and the runs stay as
// the last view gave them. The merchant's rows are rebuilt all the same, because their first
// counts follow from the money left. A count typed in any row is lost with the old rows.
void GameBusinessman::onGetRBSaleCallBack(const MerchantTrade& trade) {
    view_.money = trade.money;
    view_.carried = trade.carried;
    showFigures();
    reloadTableView();
}

void GameBusinessman::makePositions() {
    // Clears the places of an earlier view, which would otherwise stay beneath the new ones.
    positions_->removeChildren();
    for (size_t index = 0; index < view_.positions.size(); ++index) {
        Node* item = makePositionItem(view_.positions[index]);
        // Fills two columns from the top left, row by row. With items of 120 by 20, index 3 falls
        // in the second column and second row: x is 125 and y is 108 - 22 * 2 = 64.
        const int at = static_cast<int>(index);
        positions_->add(item, {.at = {(item->width() + 5) * static_cast<float>(at % 2),
                                      positionsSize.height - (item->height() + 2) * static_cast<float>(at / 2 + 1)},
                               .z = at,
                               .tag = at});
    }
}

// The caption starts at the left and the link is centred on the plate at the right; the item is 40
// wider than the plate to make room. If the plate picture is lacking, a size of 80 by 20 keeps the
// same layout.
Node* GameBusinessman::makePositionItem(const MerchantPosition& position) {
    auto* item = make<Node>();
    Sprite* plate = getSprite(npic(5326));
    const Size plateSize = plate ? plate->size() : Size{80, 20};
    item->setSize({plateSize.width + 40, plateSize.height});
    item->add(make<SkLabelExtHTML>(position.caption,
                                   RichTextStyle{.size = 10, .color = color::black, .priority = priority::scene}),
              {.at = {0, 2}});
    if (plate) item->add(plate, {.at = {item->width() - plateSize.width / 2, plateSize.height / 2}});
    auto* link =
        item->add(make<SkLabelExtHTML>(text::fill(text::dailyLink, position.linkText, position.linkId),
                                       RichTextStyle{.size = 10, .priority = priority::window, .delegate = this}));
    placeCorner(link, Point{item->width() - plateSize.width / 2, plateSize.height / 2} - link->size().center());
    return item;
}

void GameBusinessman::skLabelExtHTMLTouchedBegin(SkLabelExtHTML&, Node&, const CStringHTML& run) {
    // Only underlined runs act as links; a touch on other text must neither raise the overlay nor
    // send a request.
    if (!run.underline) return;
    GameGc::show(msg::mapPath);
    GameApp::send_Map_Path(1, run.itemId, 0);
}

// Its cases must match those of table(), since a row index is used in both. The reference points
// into view_, so the records behind it change with the next reply.
const std::vector<BusinessInfo>& GameBusinessman::goodsOf(List list) const {
    switch (list) {
        case List::normal: return view_.normal;
        case List::speciality: return view_.speciality;
        default: return view_.carried;
    }
}

// Null until gameInit has made the lists. row() checks for that, and countField and tradeButton
// pass the null on.
ScrollList* GameBusinessman::table(List list) const {
    switch (list) {
        case List::normal: return normal_;
        case List::speciality: return speciality_;
        default: return carried_;
    }
}

void GameBusinessman::reloadTableView() {
    for (const List list : {List::normal, List::speciality, List::carried}) {
        const auto& goods = goodsOf(list);
        std::vector<Node*> rows;
        // One row for each record, in the same order: this is what lets a callback find its record
        // by index. Every row but the first asks for a dividing line.
        for (size_t index = 0; index < goods.size(); ++index) {
            const int at = static_cast<int>(index);
            rows.push_back(list == List::carried ? makeMyGoodsTableViewItem(goods[index], at, index > 0)
                                                 : makeTableViewItem(goods[index], list, at, index > 0));
        }
        table(list)->setRows(rows);
    }
}

Node* GameBusinessman::row(List list, int index) const {
    ScrollList* rows = table(list);
    return rows ? rows->row(index) : nullptr;
}

EditBox* GameBusinessman::countField(List list, int index) const {
    Node* item = row(list, index);
    return item ? item->childAs<EditBox>(fieldTag) : nullptr;
}

SkButton* GameBusinessman::tradeButton(List list, int index) const {
    Node* item = row(list, index);
    return item ? item->childAs<SkButton>(buttonTag) : nullptr;
}

SkButton* GameBusinessman::runButton(int which) const {
    return runButtons_ ? runButtons_->childAs<SkButton>(which) : nullptr;
}

// The callbacks keep the list and the index instead of the record, as a reply may replace the
// records while the field is in use. They differ only in the flag that tells whether the return
// key ended the typing.
EditBox* GameBusinessman::makeCountField(List list, int index, int32_t first) {
    Node* background = getSprite(npic(5322));
    const Size size = background ? background->size() : Size{30, 18};
    auto* field = make<EditBox>(size, background, TextStyle{.size = 10});
    field->setTouchPriority(priority::window);
    field->setDigitsOnly(true);
    field->setLimit(countDigits);
    field->setText(std::to_string(first));
    field->onEnd = [this, list, index] { onCountEnded(list, index, false); };
    field->onReturn = [this, list, index] { onCountEnded(list, index, true); };
    return field;
}

void GameBusinessman::onCountEnded(List list, int index, bool returned) {
    EditBox* field = countField(list, index);
    const auto& goods = goodsOf(list);
    // The field and the record are looked up anew, and either may be gone by now.
    if (!field || index >= static_cast<int>(goods.size())) return;
    const BusinessInfo& record = goods[static_cast<size_t>(index)];
    const int count = parsedCount(field->text());
    // The player's goods are capped at what he carries: with 7 carried, a typed 12 becomes 7. An
    // empty field stays empty here, and the trade button then ignores it. For a merchant's goods
    // with a Count of 20, an empty field or a 0 becomes 20 on return and 1 otherwise.
    if (list == List::carried) {
        if (count > record.Count) field->setText(std::to_string(record.Count));
    } else if (count <= 0) {
        field->setText(returned ? std::to_string(record.Count) : "1");
    }
}

// Builds what both kinds of row share, while the look supplies the differences. Picture, name and
// price hang from the heights given there; the count line and the button stand at the bottom in
// either kind.
Node* GameBusinessman::makeTradeRow(const BusinessInfo& goods, List list, int index, const TradeRow& look) {
    auto* item = make<Node>();
    item->setSize(look.size);
    const float top = look.size.height;
    placeCorner(item->add(makeGoodsForm(goods), {.tag = pictureTag}), {2, (top - GoodsCell::side) / 2});
    placeCorner(
        item->add(make<SkLabelExtHTML>(text::fill(text::tradeGoodsName, goods.Name), captionStyle), {.tag = nameTag}),
        {60, look.nameY});
    placeCorner(item->add(make<SkLabelExtHTML>(look.price, captionStyle), {.tag = priceTag}), {60, look.priceY});
    auto* caption = item->add(make<SkLabelExtHTML>(text::tradeCountLabel, captionStyle), {.tag = countCaptionTag});
    placeCorner(caption, {60, 5});
    EditBox* field = item->add(makeCountField(list, index, look.firstCount), {.tag = fieldTag});
    // The field is placed by its middle, so half its width is added to put its left edge right
    // after the caption, whatever the caption's length.
    field->setPosition({60 + caption->width() + field->width() / 2, 5 + caption->height() / 2});
    SkButton* trade = makeCaptionedButton(ButtonLook::accept, look.button,
                                          [this, list, index] { onTableViewItemButtonCallback(list, index); });
    item->add(trade, {.at = {look.size.width - trade->width() / 2 - 2, trade->height() / 2}, .tag = buttonTag});
    // The button is hidden, not left out, so tradeButton finds it in a view-only row as well.
    trade->setVisible(!view_.viewOnly);
    if (look.withLine) {
        // The line lies on the row's lower edge. It takes tag 8 in the player's rows, where
        // paidTag and profitTag already hold 6 and 7.
        if (Node* line = makeDivider(look.size.width)) {
            item->add(line, {.at = {look.size.width / 2, 0}, .tag = list == List::carried ? 8 : 6});
        }
    }
    return item;
}

// The first count is a whole division: 10000 on the ticket at a price of 300 gives 33. A price of
// 0 or below gives 0, which also keeps the division from failing.
Node* GameBusinessman::makeTableViewItem(const BusinessInfo& goods, List list, int index, bool withLine) {
    // At first as many as the ticket pays for.
    const int32_t affordable = goods.BuyPrice > 0 ? view_.money / goods.BuyPrice : 0;
    return makeTradeRow(goods, list, index,
                        {.size = merchantRowSize,
                         .nameY = 40,
                         .priceY = 23,
                         .price = text::fill(text::tradeBuyPrice, goods.BuyPrice),
                         .firstCount = affordable,
                         .button = {.normal = npic(1318), .pressed = npic(1319)},
                         .withLine = withLine});
}

// Adds a second column at x = 150 to the shared row: the price paid beside the name, and the
// profit for one beside the selling price. The count starts at all that the player carries.
Node* GameBusinessman::makeMyGoodsTableViewItem(const BusinessInfo& goods, int index, bool withLine) {
    Node* item = makeTradeRow(goods, List::carried, index,
                              {.size = carriedRowSize,
                               .nameY = 44,
                               .priceY = 27,
                               .price = text::fill(text::tradeSellPrice, goods.SellPrice),
                               .firstCount = goods.Count,
                               .button = {.normal = npic(1447), .pressed = npic(1448)},
                               .withLine = withLine});
    placeCorner(item->add(make<SkLabelExtHTML>(text::fill(text::tradeBuyPrice, goods.BuyPrice), captionStyle),
                          {.tag = paidTag}),
                {150, 44});
    // Computed wide, as the server's prices may be anything.
    const int64_t profit = int64_t{goods.SellPrice} - goods.BuyPrice;
    // A loss shows as a negative number: goods bought at 300 and now worth 250 give -50.
    placeCorner(
        item->add(make<SkLabelExtHTML>(text::fill(text::tradeProfitEach, profit), captionStyle), {.tag = profitTag}),
        {150, 27});
    return item;
}

// Reads the count from the field at the moment of the press, so typing counts even if onCountEnded
// hasn't run. Nothing is sent for a missing field, a stale index or a count below 1.
void GameBusinessman::onTableViewItemButtonCallback(List list, int index) {
    const auto& goods = goodsOf(list);
    EditBox* field = countField(list, index);
    if (!field || index < 0 || index >= static_cast<int>(goods.size())) return;
    const int count = parsedCount(field->text());
    if (count < 1) return;
    // The goods are named by ID, not by row. The reply comes to onGetRBSaleCallBack, which updates
    // the money and the rows; nothing is changed here in advance.
    askAndWait(list == List::carried ? msg::merchantSell : msg::merchantBuy, view_.npcId,
               goods[static_cast<size_t>(index)].ID, count);
}

void GameBusinessman::onCloseBusinessmanCallback() {
    exitBusinessman();
}

void GameBusinessman::onButtonNodecallback(int tag) {
    // The window closes at once, and nothing would take a wait overlay down: the screen stays free.
    if (tag == 0) {
        GameApp::send_RB_Post();
    } else {
        GameApp::send_RB_Cancel();
    }
    exitBusinessman();
}

}  // namespace nimbo
