/*
 * Runs a shop window whose three variants differ by a table of looks, a range of shop codes and a
 * few branches. Showing a tab empties the area and asks for a page; the reply, if it still belongs
 * to the current tab, refills rows_, rebuilds the list and chooses the first offer. Choosing an
 * offer builds a new demand form, whose callbacks lead back to the window for tips and for the
 * exchange. The tap handlers index rows_ with chosen_, so whatever replaces rows_ has to reset
 * chosen_ before another tap is handled.
 */
#include "shops/exchange/GameExchange.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "hud/guide/GameGuideManage.h"
#include "shops/GoodsButton.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/GoodsSynopsis.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize = tabbedFrame;
constexpr float listBottom = 70, formHeight = 64;
/// From the right ends of the button and of what stands over it to the window's.
constexpr float exchangeMargin = 15;
constexpr Size demandsSize{320, GoodsCell::side};
constexpr int rowPicture = 1748, chosenRowPicture = 1749;
constexpr int closeSlot = 89, tabSlot = 86, rowSlot = 87;
/// The lesson's tab and offer.
constexpr int lessonTab = 4, lessonRow = 5;

enum RowChild { backgroundTag = 0, iconTag = 1, nameTag = 3, linesTag = 4 };
// These continue after the 3 and 4 of GameExchange::FormChild, because both sets tag children of
// the same form; a shared number would make a lookup by tag ambiguous.
enum FormPart { pictureTag = 5, reputationTag = 6 };

constexpr std::string_view nameTemplate = "<html><t>%s<t/><c>255,255,255<c/><m>88,55,27<m/><html/>";
constexpr std::string_view lineTemplate = "<html><t>%s<t/><c>73,39,19<c/><i><i/><html/>";

struct Look {
    int title;
    std::vector<Tab> tabs;
};

const Look& lookOf(GameExchange::Kind kind) {
    // The entries stand in the order of Kind's values, which index them. The tab counts come from
    // here as well: six, three and none. The array is static, so the returned reference stays
    // valid.
    static const std::array<Look, 3> looks{{
        {1747, {{1732, 1731}, {1735, 1734}, {1738, 1737}, {1741, 1740}, {1744, 1743}, {2081, 2080}}},
        {1720, {{1722, 1721}, {1725, 1724}, {1728, 1727}}},
        {2041, {}},
    }};
    return looks[static_cast<size_t>(kind)];
}

// Swaps the picture by tag, so a row's first background must carry the same tag, or the old
// picture would stay beside the new one. The negative z keeps it under the icon and the texts.
void markRow(Node& row, bool chosen) {
    row.removeTagged(backgroundTag);
    row.add(getSprite(npic(chosen ? chosenRowPicture : rowPicture)),
            {.at = row.size().center(), .z = -1, .tag = backgroundTag});
}

/// A goods that an offer asks for; without one, the empty slot.
GoodsCell* makeDemandObjectForm(const CommonGoodsInfo* goods) {
    if (!goods) return make<GoodsCell>();
    GoodsLook look = GoodsLook::ofIcon(*goods);
    // An icon of 0 means no picture; the cell keeps the rest of its look.
    if (goods->icon == 0) look.picture.clear();
    return make<GoodsCell>(look);
}

}  // namespace

int GameExchange::shopCode(Kind kind, int tab) {
    // The dragon-tower shop sells the exchange shop's last page.
    if (kind == Kind::dragonTower) return 35;
    // The exchange shop's tabs give 30 to 35 and the reputation shop's 40 to 42: tab 2 there is 30
    // + 10 * 1 + 2. Each kind has room for ten tabs before its codes run into the next kind's.
    return 30 + 10 * static_cast<int>(kind) + tab;
}

int GameExchange::tabCount(Kind kind) {
    return static_cast<int>(lookOf(kind).tabs.size());
}

// Only the exchange shop follows the requested tab, held to 0 to 5, so a request for 9 opens 5.
// The test of the kind also keeps std::clamp from the dragon-tower shop, where the upper bound
// would be -1, below the lower one. It reads the parameter because kind_ is not yet set while the
// base is built.
GameExchange::GameExchange(Kind kind, const WindowArguments& arguments)
    : TabHost(kind == Kind::exchange ? std::clamp(arguments.tab, 0, tabCount(kind) - 1) : 0), kind_(kind) {
    claimTouches(priority::window);
    onReply(msg::shopView, &GameExchange::onGetShopCallBack);
    // Someone else's goods may still be unknown: none counts as none.
    const auto& own = GameData::getInstance().ownPlayer;
    reputation_ = own ? own->repute : 0;
    // An exchange spends reputation: the form shows what is left, as the purse does.
    listen(worldEvents().assetsChanged, [this] {
        const auto& player = GameData::getInstance().ownPlayer;
        reputation_ = player ? player->repute : 0;
        // The form writes the reputation into a label once, when it is built, so choosing the same
        // row again is what refreshes it. That also drops the selected demand cell and its tip.
        if (kind_ == Kind::reputation && chosen_ >= 0) chooseRow(chosen_);
    });
}

void GameExchange::gameInit() {
    const Look& look = lookOf(kind_);
    const bool tower = kind_ == Kind::dragonTower;
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(look.title),
                                    .inner = {frameSize.width - 12, frameSize.height - (tower ? 22 : 44)},
                                    .innerBottom = 6,
                                    .offset = {0, -10},
                                    .onClose = [this] { onCloseExchangeCallback(); }});
    if (!look.tabs.empty()) {
        tabs_ = addTabBar(*frame_, {.captions = look.tabs,
                                    .look = TabLook::wide,
                                    .length = 365,
                                    .at = Point{14, frameSize.height - 14},
                                    .selected = currentTab(),
                                    .onSelect = [this](int tab) { showTab(tab); }});
        tabs_->setTag(2);
    }
    // Without a tab strip the dragon-tower shop's inner panel is 22 taller, and its list takes up
    // the same 22, from 190 to 212.
    const Size listSize{frameSize.width - 16, tower ? 212.f : 190.f};
    // Placed by its centre, so half the height is added to keep the lower edge at 70 for both
    // heights: the centre lies at 165 for 190 and at 176 for 212.
    listFrame_ = frame_->add(makePanel(Panel::content, listSize),
                             {.at = {frameSize.width / 2, listBottom + listSize.height / 2}, .z = 3, .tag = 3});
    // What belongs to a page hangs under this node, so emptying it clears the page and leaves the
    // frame, the tabs and the list's panel standing.
    area_ = frame_->add(make<Node>(), {.z = 4, .tag = 4});
    area_->setSize(frameSize);

    GameGuideManage& manager = guide();
    if (manager.guiding) manager.mark({closeSlot}, guideBox(frame_->closeButton()));
}

void GameExchange::reopen(const WindowArguments& arguments) {
    // The tab bar is null until gameInit has run, and the other two kinds keep the tab they have.
    if (kind_ != Kind::exchange || !tabs_) return;
    turnTo(std::clamp(arguments.tab, 0, tabCount(kind_) - 1));
    tabs_->setMenuItemSelected(currentTab(), false);
    // Emptying the area takes the list along, and without a list chooseRow does nothing, although
    // rows_ still holds the former page.
    area_->removeChildren();
    chosen_ = -1;
}

Node* GameExchange::row(int index) const {
    return list_ ? list_->row(index) : nullptr;
}

SkButton* GameExchange::iconButton(int index) const {
    Node* offer = row(index);
    return offer ? offer->childAs<SkButton>(iconTag) : nullptr;
}

Node* GameExchange::requirementForm() const {
    return area_ ? area_->child(formTag) : nullptr;
}

Node* GameExchange::synopsis() const {
    return area_ ? area_->child(synopsisTag) : nullptr;
}

void GameExchange::showTab(int tab) {
    // The tab turns before the request goes out, because the reply is compared with the current
    // tab.
    turnTo(tab);
    area_->removeChildren();
    chosen_ = -1;
    askAndWait(msg::shopView, shopCode(kind_, tab));
}

// After a move from tab 1 to tab 2 of the exchange shop, a late page with code 31 meets the
// expected 32 and is dropped.
void GameExchange::onGetShopCallBack(const ExchangePage& page) {
    // The page of a tab left before it came is not drawn over the one shown, which asks for its own.
    if (page.shopId != shopCode(kind_, currentTab())) return;
    shopId_ = page.shopId;
    rows_ = page.rows;
    makeCommonForm();
    // Comes after the form is built, since a lesson may point at a row node of the new list.
    offerLessonTargets();
}

void GameExchange::makeCommonForm() {
    area_->removeChildren();
    chosen_ = -1;
    // Hides the file's constant of the same name: from here on it is the size of the list's panel,
    // not of the window.
    const Size frameSize = listFrame_->size();
    // The panel's position is its centre, so half its size is taken off to get the lower left
    // corner, at a height of 165 - 95 = 70 for the list of 190.
    const Point frameCorner = listFrame_->position() - frameSize.center();
    auto* listNode = area_->add(make<Node>(), {.at = frameCorner, .tag = listTag});
    listNode->setSize(frameSize);
    const Size viewSize{frameSize.width - 10, frameSize.height - 4};
    auto* list = listNode->add(
        make<ScrollList>(ScrollListOptions{.size = viewSize,
                                           .gap = 2,
                                           .columns = 2,
                                           // Beside the right column, whose rows end a gap's width inside the list.
                                           .indicatorInset = 0,
                                           .onTap = [this](int row) { chooseRow(row); },
                                           .mark = markRow}),
        {.at = {2, 2}, .tag = 0});
    std::vector<Node*> offers;
    for (int index = 0; index < static_cast<int>(rows_.size()); ++index) offers.push_back(makeExchangeForm(index));
    list->setRows(offers);
    // Has to be set before the first row is chosen, since chooseRow returns at once without a
    // list.
    list_ = list;
    area_->add(make<Node>(), {.tag = synopsisTag});
    // An empty page leaves chosen_ at -1 and builds no demand form, so there is no exchange button
    // either.
    if (!rows_.empty()) chooseRow(0);
}

Node* GameExchange::makeExchangeForm(int index) {
    const ExchangeItem& item = rows_[static_cast<size_t>(index)];
    auto* row = make<Node>();
    Sprite* background = getSprite(npic(rowPicture));
    // All parts of the row are laid out from this size, so it falls back to 190 by 60 when the
    // picture is not there.
    row->setSize(background ? background->size() : Size{190, 60});
    const Size size = row->size();
    row->add(background, {.at = size.center(), .z = -1, .tag = backgroundTag});

    // The button's callback takes a copy of the id, because item refers into rows_, which the next
    // page replaces.
    const int32_t id = item.offer.id;
    GoodsLook look = GoodsLook::of(item.offer);
    look.effect = 0;
    SkButton* icon = makeGoodsButton(look, [id] { askItemDetails(ItemSource::catalogue, 0, id); });
    row->add(icon, {.at = {GoodsCell::side / 2 + 8, size.height / 2}, .z = iconTag, .tag = iconTag});

    // The name starts at x = 70, so the wrap width is what remains of the row: 120 of 190.
    const RichTextStyle nameStyle{.size = 12, .wrap = {size.width - 70, 0}, .maxLines = 1, .priority = priority::scene};
    auto* name = row->add(make<SkLabelExtHTML>(text::fill(nameTemplate, item.offer.name), nameStyle),
                          {.z = nameTag, .tag = nameTag});
    placeCorner(name, {70, 40});

    // Under the name: the reputation and dragon-tower shops say what an offer needs, then every shop describes it.
    auto* lines = row->add(make<Node>(), {.z = linesTag, .tag = linesTag});
    // The upper edge of the next text, moving down as texts are placed. A tip 12 high has its
    // corner at 26, and a description 20 high then goes to 6; without a tip the description starts
    // from 38.
    float top = 38;
    if (kind_ != Kind::exchange && !item.offer.description.empty()) {
        auto* tips = lines->add(make<SkLabelExtHTML>(text::fill(lineTemplate, item.offer.description),
                                                     RichTextStyle{.size = 10, .priority = priority::scene}));
        placeCorner(tips, {70, top - tips->height()});
        top -= tips->height();
    }
    if (!item.description.empty()) {
        auto* description = lines->add(make<SkLabelExtHTML>(
            text::fill(lineTemplate, item.description),
            RichTextStyle{.size = 10, .wrap = {size.width - 85, 0}, .maxLines = 2, .priority = priority::scene}));
        placeCorner(description, {70, top - description->height()});
    }
    return row;
}

void GameExchange::chooseRow(int index) {
    // Also covers the time between a tab's change and its page, when rows_ is still filled but the
    // list is gone.
    if (!list_ || index < 0 || index >= static_cast<int>(rows_.size())) return;
    list_->select(index);
    chosen_ = index;
    // Form and tip belong to the former offer and go together, so no selected cell or tip carries
    // over to the new one.
    area_->removeTagged(formTag);
    area_->removeTagged(synopsisTag);
    area_->add(make<Node>(), {.tag = synopsisTag});
    const ExchangeItem& item = rows_[static_cast<size_t>(index)];
    exchangeTips_ = item.offer.description;
    // The optional decides the form's layout: with a value it shows the reputation box, without
    // one only a caption picture.
    Node* form = area_->add(
        make<ExchangeDemandForm>(item, kind_ == Kind::reputation ? std::optional(reputation_) : std::nullopt,
                                 ExchangeDemandForm::Actions{.tapCell = [this](int cell) { onDemandTapped(cell); },
                                                             .exchange = [this] { onExchangeCallback(); }}),
        {.z = formTag, .tag = formTag});
    placeCorner(form, {0, 6});
}

// The item is read only while the form is built; the form keeps no reference to it, so rows_ may
// be replaced afterwards.
ExchangeDemandForm::ExchangeDemandForm(const ExchangeItem& item, std::optional<int32_t> reputation, Actions actions)
    : actions_(std::move(actions)) {
    setSize({frameSize.width, formHeight});
    grid_ = add(make<CellGrid>(CellGridOptions{.width = demandsSize.width,
                                               .viewHeight = demandsSize.height,
                                               .columns = GameExchange::demandCells,
                                               .onTap = [this](int cell) { actions_.tapCell(cell); }}),
                {.at = {10, 4.5f}, .tag = GameExchange::cellsTag});
    std::vector<Node*> cells;
    // Five cells are made whatever the offer asks. Two demands fill cells 0 and 1 and leave 2 to 4
    // empty; a sixth demand would not be drawn.
    for (size_t index = 0; index < GameExchange::demandCells; ++index) {
        cells.push_back(makeDemandObjectForm(index < item.demands.size() ? &item.demands[index] : nullptr));
    }
    grid_->setCells(cells);

    exchange_ = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1341), [this] { actions_.exchange(); });
    add(exchange_, {.at = {frameSize.width - exchange_->width() / 2 - exchangeMargin, exchange_->height() / 2 + 4},
                    .tag = GameExchange::exchangeTag});

    if (!reputation) {
        if (Sprite* caption = getSprite(npic(1746))) {
            add(caption, {.at = {frameSize.width - caption->width() / 2 - exchangeMargin, caption->height() / 2 + 40},
                          .tag = pictureTag});
        }
        return;
    }
    // The reputation's box keeps the exchange button's margin from the frame on its right, and its caption stands
    // against its left end.
    Sprite* box = getSprite(npic(1608));
    // Without the box's picture a width of 40 is assumed, so that the caption still gets a place.
    // A box 60 wide starts 75 from the form's right end.
    const float boxLeft = frameSize.width - exchangeMargin - (box ? box->width() : 40);
    if (Sprite* caption = getSprite(npic(1730))) {
        add(caption, {.at = {boxLeft - caption->width() / 2, caption->height() / 2 + 40}, .tag = pictureTag});
    }
    if (box) {
        add(box, {.at = {boxLeft, 40}, .anchor = anchor::bottomLeft, .tag = reputationTag});
        addCentered(box, make<TextLabel>(std::to_string(*reputation), TextStyle{.size = 10}));
    }
}

ExchangeDemandForm* GameExchange::demandForm() const {
    // Null while no offer is chosen, and the two accessors below pass that null on.
    return dynamic_cast<ExchangeDemandForm*>(requirementForm());
}

CellGrid* GameExchange::demandGrid() const {
    ExchangeDemandForm* form = demandForm();
    return form ? &form->grid() : nullptr;
}

SkButton* GameExchange::exchangeButton() const {
    ExchangeDemandForm* form = demandForm();
    return form ? &form->exchangeButton() : nullptr;
}

void GameExchange::onDemandTapped(int cell) {
    CellGrid* grid = demandGrid();
    if (chosen_ < 0 || !grid) return;
    const auto& demands = rows_[static_cast<size_t>(chosen_)].demands;
    const bool has = cell < static_cast<int>(demands.size());
    // The first tap on a cell selects it and shows its tip; a second tap on the same cell asks for
    // the details. An empty cell can be selected too, which clears the former tip, but a second
    // tap on it does nothing.
    if (grid->selected() == cell) {
        if (has) askItemDetails(demands[static_cast<size_t>(cell)]);
        return;
    }
    grid->select(cell);
    showSynopsis(has ? &demands[static_cast<size_t>(cell)] : nullptr, cell);
}

void GameExchange::showSynopsis(const CommonGoodsInfo* goods, int cell) {
    area_->removeTagged(synopsisTag);
    // An empty node stands in where there is no goods, so that the tag stays occupied.
    Node* tip = area_->add(goods ? makeGoodsSynopsis(goods->name, goods->des) : make<Node>(),
                           {.z = synopsisTag, .tag = synopsisTag});
    const CellGrid* grid = demandGrid();
    const Node* tapped = grid ? grid->cell(cell) : nullptr;
    if (!goods || !tapped) return;
    // It hangs from the cell's top left corner, over the list.
    const Point corner = area_->toLocal(tapped->toWorld({0, tapped->height()}));
    placeCorner(tip, corner);
}

void GameExchange::onCloseExchangeCallback() {
    close();
}

void GameExchange::onExchangeCallback() {
    if (chosen_ < 0 || chosen_ >= static_cast<int>(rows_.size())) return;
    // Sends the id that arrived with the rows, so that shop and offer come from the same page.
    askAndWait(msg::shopBuy, shopId_, rows_[static_cast<size_t>(chosen_)].offer.id, 1);
}

void GameExchange::offerLessonTargets() {
    GameGuideManage& manager = guide();
    // The first case needs the tab bar as well; without one the second is tested. Both indices
    // count from zero, so the targets are the fifth tab and the sixth offer.
    if (manager.expects({17, 4}) && tabs_) {
        manager.offer({17, 4}, tabSlot, guideBox(tabs_->item(lessonTab)));
    } else if (manager.expects({17, 6})) {
        // The lesson exchanges the sixth offer; a page without one has nothing to teach.
        if (Node* target = row(lessonRow)) {
            manager.offer({17, 6}, rowSlot, guideBox(target));
        } else {
            manager.stopGuideManage();
        }
    }
}

}  // namespace nimbo
