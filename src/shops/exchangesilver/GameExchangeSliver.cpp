/*
 * Trades gold for silver on terms that come in one kind of reply and with results that come in
 * another. gameInit builds the nodes with placeholder figures; both reply handlers write into
 * those nodes, so it has to run before them. New terms replace the texts and amounts, and then the
 * amounts are laid out again, because their widths may have changed. A result is added to the
 * history and floats up as a label, while the terms shown stay as they are until the next reply
 * that carries them.
 */
#include "shops/exchangesilver/GameExchangeSliver.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Action.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PriceTag.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size panelSize{250, 180}, historySize{250, 108}, historyView{230, 88};
constexpr float rise = 40, riseSeconds = 1, afterCritical = 0.3f;
/// What the window shows until the server's terms come.
constexpr SilverExchangeView placeholder{.allowed = 150, .available = 150, .cost = 10, .yield = 100000};

enum PanelChild { exchangeTag = 5, closeTag = 6 };
enum Kind { silver = 0, gold = 1 };

// The count line starts at x = 55 + 34 = 89, so a wrap width of 158 ends it at 247, just inside
// the panel's 250.
constexpr RichTextStyle lineStyle{.size = 12, .wrap = {158, 0}, .priority = priority::scene};
constexpr RichTextStyle hintStyle{.size = 10, .priority = priority::scene};
constexpr RichTextStyle cartoonStyle{.size = 14, .priority = priority::scene};

/// A coin with the amount beside it, anchored at its lower left corner.
PriceTag* makeMoneyForm(Kind kind, int32_t value) {
    return make<PriceTag>(PriceTagOptions{.coin = kind == gold ? Currency::gold : Currency::silver,
                                          .textSize = 12,
                                          .colour = kind == gold ? Rgb{230, 241, 61} : color::white},
                          value);
}

}  // namespace

GameExchangeSliver::GameExchangeSliver() {
    onReply(msg::silverExchangeView, &GameExchangeSliver::onGetLDSGViewCallBack);
    onReply(msg::silverExchangeGet, &GameExchangeSliver::onGetLDSGGetCallBack);
    makeModal(priority::window);
}

void GameExchangeSliver::gameInit() {
    const Point middle = size().center();
    // With an alpha of 0 the layer is not seen; it serves as the common parent of the two panels.
    auto* layer = add(make<ColorLayer>(Rgba{255, 0, 0, 0}, size()), {.z = 1, .tag = 1});
    // Raised by 60 to make room for the history below. The panel reaches from 30 under the
    // window's middle to 150 over it, and the history, 108 high, goes on down to 138 under it,
    // which leaves the pair nearly centred.
    panel_ = layer->add(getSkScale9Tile(npic(5140), panelSize),
                        {.at = {middle.x - panelSize.width / 2, middle.y - panelSize.height / 2 + 60}, .tag = 0});
    const float top = panelSize.height;
    if (Sprite* bar = getSprite(npic(1713))) {
        panel_->add(bar, {.at = {panelSize.width / 2, top - bar->height() / 2}, .tag = 0});
        addCentered(bar, getSprite(npic(5389)));
    }

    auto* goods = panel_->add(make<GoodsCell>(), {.at = {30, top - 30 - GoodsCell::side}, .z = 1, .tag = 1});
    addCentered(goods, getSprite(npic(5394)));

    // Starts empty and without a place; reloadExchangeForm gives it both at the end of gameInit.
    countLine_ = panel_->add(make<SkLabelExtHTML>("", lineStyle), {.z = 2, .tag = 2});
    auto* hint = panel_->add(make<SkLabelExtHTML>(text::goldHandHint, hintStyle));
    placeCorner(hint, {55 + 34, top - 20 - 55});

    if (Sprite* arrow = getSprite(npic(1218))) {
        // Stays null when the picture is not there, a case that placeAmounts lays out separately.
        arrow_ = panel_->add(arrow, {.at = {panelSize.width / 2, arrow->height() / 2 + 40}});
        addCentered(arrow, getSprite(npic(1058)));
    }
    goldAmount_ = panel_->add(makeMoneyForm(gold, placeholder.cost), {.z = 3, .tag = 3});
    silverAmount_ = panel_->add(makeMoneyForm(silver, placeholder.yield), {.z = 4, .tag = 4});

    exchangeButton_ = panel_->add(makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1163),
                                                      [this] { onCloseButtonCallBack(exchangeTag); }),
                                  {.at = {panelSize.width / 2 - 36, 22}, .z = exchangeTag, .tag = exchangeTag});
    closeButton_ = panel_->add(
        makeCaptionedButton(ButtonLook::refuse, {.normal = npic(5390)}, [this] { onCloseButtonCallBack(closeTag); }),
        {.at = {panelSize.width / 2 + 36, 22}, .z = closeTag, .tag = closeTag});

    // The history hangs from the main panel's lower edge: a gap between the two would show the town, its names and
    // its people, through the middle of the window.
    const float mainBottom = panel_->position().y;
    Node* historyPanel =
        layer->add(getSkScale9Tile(npic(5140), historySize),
                   {.at = {middle.x - historySize.width / 2, mainBottom - historySize.height}, .z = 1, .tag = 1});
    // The view is 20 smaller than its panel each way, so starting at 10, 10 leaves the same margin
    // on all sides.
    history_ = historyPanel->add(
        make<ScrollList>(ScrollListOptions{.size = historyView, .priority = priority::window - 1, .indicator = false}),
        {.at = {10, 10}, .tag = 0});

    // A child of the window itself with a higher z than the panels' layer, so results rise over
    // both panels. It has the window's size, which makes its centre the window's middle.
    cartoon_ = add(make<ColorLayer>(Rgba{255, 0, 0, 0}, size()), {.z = 3, .tag = 3});
    // Comes last, because it writes into the count line and both amounts and moves the arrow.
    reloadExchangeForm(placeholder);
}

void GameExchangeSliver::onCloseButtonCallBack(int tag) {
    // The close button's tag leaves the window; any other tag asks for an exchange.
    if (tag == closeTag) {
        exitExchangeSliver();
        return;
    }
    askAndWait(msg::silverExchangeGet, &GameApp::send_Ld_Sg_Get);
}

void GameExchangeSliver::reloadExchangeForm(const SilverExchangeView& view) {
    countLine_->setString(text::fill(text::goldHandTitle, view.available, view.allowed));
    // The corner lies at 180 - 8 - 55 = 117, which is 12 above the hint's 105.
    placeCorner(countLine_, {55 + 34, panelSize.height - 8 - 55});
    goldAmount_->setAmount(view.cost);
    silverAmount_->setAmount(view.yield);
    // Must follow the new amounts, since the layout is worked out from their widths.
    placeAmounts();
}

void GameExchangeSliver::placeAmounts() {
    // The price and the yield stand on either side of the arrow's plate, clear of it and of the panel's edges whatever
    // their figures: the three are centred together, and the plate narrows where they would not fit.
    constexpr float gap = 4, inset = 12;
    // Inside this function these widths hide the enumerators of the same names.
    const float gold = goldAmount_->width(), silver = silverAmount_->width();
    // Without the arrow there is nothing to centre around, so both amounts go to fixed columns.
    // Here as below, 61 is the height of their common middle line.
    if (!arrow_) {
        placeCorner(goldAmount_, {46, 61 - goldAmount_->height() / 2});
        placeCorner(silverAmount_, {146, 61 - silverAmount_->height() / 2});
        return;
    }
    // What is left for the plate. With gold 40 and silver 70 wide it is 250 - 24 - 110 - 8 = 108.
    const float room = panelSize.width - 2 * inset - gold - silver - 2 * gap;
    // A plate 120 wide is then scaled to 0.9, and one 60 wide keeps its size, since the scale
    // never exceeds 1. The lower bound keeps amounts that are too wide from giving a negative
    // scale, which would mirror the arrow; the 1 in std::max prevents a division by zero.
    arrow_->setScale(std::clamp(room / std::max(arrow_->width(), 1.f), 0.f, 1.f), 1);
    const float plate = arrow_->width() * arrow_->scaleX();
    // With the plate narrowed to 108 the row is 40 + 4 + 108 + 4 + 70 = 226 wide and starts at 12,
    // exactly the inset. With a plate of 60 it is 178 wide and starts at 36.
    const float left = (panelSize.width - (gold + gap + plate + gap + silver)) / 2;
    placeCorner(goldAmount_, {left, 61 - goldAmount_->height() / 2});
    // The arrow is placed by its centre and the amounts by their corners, hence the half plate: 12
    // + 40 + 4 + 54 = 110.
    arrow_->setPosition({left + gold + gap + plate / 2, arrow_->position().y});
    placeCorner(silverAmount_, {left + gold + gap + plate + gap, 61 - silverAmount_->height() / 2});
}

void GameExchangeSliver::onGetLDSGViewCallBack(const SilverExchangeView& view) {
    reloadExchangeForm(view);
}

void GameExchangeSliver::onGetLDSGGetCallBack(const SilverExchangeResult& result) {
    addExchangeHistoryItem(result);
    showExchangeCartoon(result.gained, result.multiplier());
}

void GameExchangeSliver::showExchangeCartoon(int32_t gained, float multiplier) {
    const Point middle = cartoon_->size().center();
    // Makes one label in the middle that rises by 40 within a second. It captures by reference, so
    // it may only be called while this function runs.
    const auto rising = [&](std::string markup, int tag, float delay) {
        auto* label = cartoon_->add(make<SkLabelExtHTML>(markup, cartoonStyle), {.z = tag, .tag = tag});
        placeCorner(label, middle - label->size().center());
        std::vector<Action> steps;
        if (delay > 0) {
            // A delayed label is hidden at first, otherwise it would stand still in the middle
            // until its turn.
            label->setVisible(false);
            steps.push_back(act::wait(delay));
            steps.push_back(act::show());
        }
        steps.push_back(act::moveBy(riseSeconds, {0, rise}));
        // Each label removes itself at the end, so repeated exchanges do not pile up labels on the
        // layer.
        steps.push_back(act::detach());
        label->run(act::sequence(std::move(steps)));
    };
    // Without a critical the gain rises at once. With one, the multiplier goes first and the gain
    // follows 0.3 seconds later, so that the two do not lie on top of each other.
    float delay = 0;
    if (multiplier > 0) {
        rising(text::fill(text::goldHandCrit, multiplier), 0, 0);
        delay = afterCritical;
    }
    rising(text::fill(text::goldHandSilverGain, gained), 1, delay);
}

void GameExchangeSliver::addExchangeHistoryItem(const SilverExchangeResult& result) {
    made_.push_back(result);
    std::vector<Node*> rows;
    rows.reserve(made_.size());
    // made_ keeps the results in order of arrival, and the list is rebuilt from its end: after
    // three exchanges the rows show the third, the second and the first.
    for (auto entry = made_.rbegin(); entry != made_.rend(); ++entry) rows.push_back(makeExchangeHistoryItem(*entry));
    history_->setRows(rows);
}

Node* GameExchangeSliver::makeExchangeHistoryItem(const SilverExchangeResult& result) const {
    auto* row = make<Node>();
    const RichTextStyle style = cartoonStyle;
    auto* use = row->add(make<SkLabelExtHTML>(text::goldHandUse, style), {.tag = 0});
    Node* spent = row->add(makeMoneyForm(gold, result.spent), {.z = 1, .tag = 1});
    auto* get = row->add(make<SkLabelExtHTML>(text::goldHandGet, style), {.z = 2, .tag = 2});
    Node* gained = row->add(makeMoneyForm(silver, result.gained), {.z = 3, .tag = 3});
    // An exchange without a critical names no multiplier: "x0.0" would read as if it had given nothing.
    auto* critical = result.critical > 0
                         ? row->add(make<SkLabelExtHTML>(text::fill(text::goldHandCrit, result.multiplier()), style),
                                    {.z = 4, .tag = 4})
                         : nullptr;
    // The tallest part sets the row's height, and the amounts are centred in it: one 12 high in a
    // row of 16 sits at 2.
    const float height = std::max(
        {use->height(), spent->height(), get->height(), gained->height(), critical ? critical->height() : 0.f});
    placeCorner(use, {0, 0});
    placeCorner(spent, {use->width() + 1, (height - spent->height()) / 2});
    // The second word and the critical start at fixed columns, 76 and 174, so they line up from
    // row to row however wide the figures before them are.
    placeCorner(get, {76, 0});
    placeCorner(gained, {76 + get->width() + 1, (height - gained->height()) / 2});
    placeCorner(critical, {174, 0});
    // Without a critical the row ends where that column would begin, at 174.
    row->setSize({174 + (critical ? critical->width() : 0.f), height});
    return row;
}

}  // namespace nimbo
