/*
 * Builds the left half of the sheet from one Options value and keeps its cases in step with later
 * records. The constructor lays the role strip, the figure, two overlapping pages of cases and the
 * page button; just one page is visible at a time. A case index runs from 0 to 16 across both
 * pages and is at once the position in equipmentSlots and the tag of the cell, which is how
 * caseAt, setCase and chooseCase find the same cell. The records in options_.worn decide what a
 * choice reports, so setCase renews them together with the picture.
 */
#include "character/sheet/PortraitLeftPanel.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/texts/CommonTexts.h"
#include "engine/scene/Layer.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

enum PanelChild { stripTag, avatarHolderTag, firstPageTag, secondPageTag, pageButtonTag, idTag };
constexpr int avatarTag = 1;
// Lies far above the case indices that tag the cells on the same page, so a lookup by case index
// does not meet a grey square.
constexpr int greySquareTag = 1000;
enum CaseMark { silhouetteTag = GoodsCell::markZ + 1 };

constexpr int holderEffect = 10100;
constexpr Size holderSize{150, 150};
constexpr float figureScale = 1.5f;
constexpr Rgb stripText = color::black;

/// Where each of a page's ten cases stands, in eighths of the page.
constexpr std::array<Point, casesPerPage> casePlaces{
    {{1, 7}, {7, 7}, {1, 5}, {7, 5}, {1, 3}, {7, 3}, {1, 1}, {3, 1}, {5, 1}, {7, 1}}};

// Sets a picture and a number side by side, both centred in height. A 20 by 10 picture with a 30
// by 16 number makes a group of 50 by 16, the picture's place being (10, 8) and the number's (20,
// 0).
Node* makeDigitsAfter(std::string_view picture, std::string_view digits, int64_t value) {
    auto* group = make<Node>();
    Sprite* icon = group->add(getSprite(picture));
    StripLabel* number = group->add(makeNumberFrame(digits, value));
    const Size iconSize = sizeOf(icon), numberSize = sizeOf(number);
    group->setSize({iconSize.width + numberSize.width, std::max(iconSize.height, numberSize.height)});
    place(icon, {.at = {iconSize.width / 2, group->height() / 2}});
    place(number, {.at = {iconSize.width, (group->height() - numberSize.height) / 2}});
    return group;
}

}  // namespace

// The store names some parts differently: body is cloth here, hair is head, tiara is hairAcc and
// mask is faceAcc. Without an own player the figure is all zeros.
Figure Figure::own() {
    const auto& own = GameData::getInstance().ownPlayer;
    if (!own) return {};
    return {.sex = own->sex,
            .job = own->job,
            .parts = {.weapon = own->weapon,
                      .cloth = own->body,
                      .wings = own->wings,
                      .head = own->hair,
                      .face = own->face,
                      .hairAcc = own->tiara,
                      .faceAcc = own->mask}};
}

void dressFigure(GameAction& figure, const AvatarParts& parts) {
    figure.setAvatar(parts.cloth, AvatarPart::body);
    figure.setAvatar(parts.wings, AvatarPart::wings);
    figure.setAvatar(parts.weapon, AvatarPart::weapon);
    figure.setAvatar(parts.head, AvatarPart::hair);
    figure.setAvatar(parts.face, AvatarPart::face);
    figure.setAvatar(parts.hairAcc, AvatarPart::tiara);
    figure.setAvatar(parts.faceAcc, AvatarPart::mask);
}

// Sex and job are joined without a separator, so sex 1 and job 2 ask for "role12".
GameAction* makeFigure(const Figure& figure, float scale) {
    auto* actor = make<GameAction>(fmt::format("role{}{}", figure.sex, figure.job));
    dressFigure(*actor, figure.parts);
    actor->setScale(scale);
    actor->switchAction(ActionType::stand);
    // Nothing shows before the first step of the animation.
    actor->runActionCallBack();
    return actor;
}

PortraitLeftPanel::PortraitLeftPanel(Options options) : options_(std::move(options)) {
    setSize(options_.size);
    add(getSkScale9Tile(npic(1053), size()), {.z = -1});
    // Must come before the pages, whose height is what the strip leaves free.
    makeRoleInfo(options_.info);

    auto* holder = add(make<ColorLayer>(Rgba{255, 0, 0, 0}, holderSize),
                       {.at = size().center() - holderSize.center(), .tag = avatarHolderTag});
    GameEffectCache::playCartoon_UnRecycle(holder, holderEffect, {.tag = 0, .scale = 2});
    avatar_ = holder->add(makeFigure(options_.figure, figureScale),
                          {.at = {holderSize.width / 2, 35}, .z = avatarTag, .tag = avatarTag});

    // In a panel of 300 by 400 with a strip 60 high, a page is 298 by 338. Standing at (1, 2), it
    // ends at 340, just where the strip begins.
    const Size pageSize{width() - 2, height() - sizeOf(strip_).height - 2};
    for (int index = 0; index < 2; ++index) {
        auto* page = add(make<GameTableView>(TableOptions{.frame = {{0, 0}, pageSize}, .priority = options_.priority}),
                         {.at = {1, 2}, .tag = index == 0 ? firstPageTag : secondPageTag});
        page->notifyForIndex = [this, page](int previous, int current) { chooseCase(*page, previous, current); };
        // Stored before makeCases, which takes the page from pages_.
        pages_[index] = page;
        makeCases(index);
    }
    // Agrees with shownPage_ starting at 0 and with the button's first picture.
    pages_[1]->setVisible(false);

    pageButton_ =
        add(getButton(
                {.normal = npic(1124), .priority = options_.priority, .onClick = [this] { onChangeEquipmentPanel(); }}),
            {.tag = pageButtonTag});
    pageButton_->setPosition(Point{58, 58} + pageButton_->size().center());

    auto* id = add(make<SkLabelExtHTML>(fmt::format("ID:{}", options_.info.playerId),
                                        RichTextStyle{.size = 10, .color = stripText}),
                   {.tag = idTag});
    id->setAnchor(anchor::center);
    id->setPosition({width() / 2, height() - 40});
}

// Lays four items in two rows and two columns. A strip of 240 by 60 puts the columns at 40 and 140
// and the rows at 40 and 20.
void PortraitLeftPanel::makeRoleInfo(const PortraitInfo& info) {
    Sprite* background = getSprite(npic(1061));
    strip_ = add(make<Node>(), {.tag = stripTag});
    strip_->setSize(sizeOf(background));
    strip_->setPosition({(width() - strip_->width()) / 2, height() - strip_->height()});
    strip_->add(background, {.at = strip_->size().center(), .tag = 0});

    const RichTextStyle style{.size = 10, .color = stripText};
    const float upper = strip_->height() - strip_->height() / 3, lower = strip_->height() / 3;
    const float left = strip_->width() / 6, right = left + 100;
    const auto put = [&](Node* item, float x, float y, int tag) {
        // An item that could not be made leaves its place empty, and the others stay where they
        // are.
        if (!item) return;
        strip_->add(item, {.tag = tag});
        // Lowers the corner by half the item's height, so that items of different heights are
        // centred on their row.
        placeCorner(item, {x, y - item->height() / 2});
    };
    put(make<SkLabelExtHTML>(fmt::format("<html><p>{}<p/><html/>:{}", npic(1081), text::careerName(info.job)), style),
        left, upper, 1);
    put(makeDigitsAfter(npic(1077), digitStrip(10), info.level), right, upper, 2);
    put(makeDigitsAfter(npic(1078), digitStrip(11), info.rating), left, lower, 3);
    put(make<SkLabelExtHTML>(fmt::format("<html><p>{}<p/><html/>{}", npic(1064), info.infoText), style), right, lower,
        4);
}

void PortraitLeftPanel::makeCases(int index) {
    GameTableView& page = *pages_[index];
    const Size pageSize = page.size();
    // On a page of 320 by 240, position 2 with its eighths {1, 5} stands at (40, 150).
    const auto placeOf = [&](int position) {
        const Point eighths = casePlaces[position];
        return Point{pageSize.width * eighths.x / 8, pageSize.height * eighths.y / 8};
    };
    const int first = index * casesPerPage;
    for (int position = 0; position < casesPerPage; ++position) {
        const int caseIndex = first + position;
        // On the second page positions 7 to 9 would be cases 17 to 19, past the drawn ones, and
        // get grey squares. This also keeps the index inside equipmentSlots below.
        if (caseIndex >= drawnCases) {
            page.add(make<ColorLayer>(Rgba{128, 128, 128, 128}, Size{GoodsCell::side, GoodsCell::side}),
                     {.at = placeOf(position) - Point{GoodsCell::side / 2, GoodsCell::side / 2}, .tag = greySquareTag});
            continue;
        }
        const auto record = std::ranges::find(options_.worn, equipmentSlots[caseIndex], &GoodsInfo::slot);
        // A slot without any record gets no cell, unlike an empty record, which gets a silhouette.
        // setCase replaces only existing cells, so it cannot fill such a gap later.
        if (record == options_.worn.end()) continue;
        page.add(makePortraitCaseForm(*record),
                 {.at = placeOf(position), .anchor = anchor::center, .z = caseIndex, .tag = caseIndex});
    }
}

// A cell that is not open starts from a plain look, yet an item in it still shows its picture;
// icon 7 becomes "props/07". The silhouette of the slot and the outgrown arrow exclude each other,
// as the arrow needs an item.
GoodsCell* PortraitLeftPanel::makePortraitCaseForm(const GoodsInfo& record) const {
    GoodsLook look = record.cellState == CellState::open ? GoodsLook::of(record) : GoodsLook{};
    if (!record.isEmpty) look.picture = fmt::format("props/{:02}", record.icon);
    auto* cell = make<GoodsCell>(look);
    const Point middle = cell->size().center();
    if (record.isEmpty) {
        cell->add(getSprite(fmt::format("npic/eqMask_{:02}", record.slot)), {.at = middle, .z = silhouetteTag});
    } else if (options_.marksOutgrown && isOutgrown(record)) {
        markOutgrown(*cell);
    }
    return cell;
}

GoodsCell* PortraitLeftPanel::caseAt(int index) const {
    // Guards the division below, which picks the page: case 13 is on page 1 and keeps 13 as its
    // tag there.
    if (index < 0 || index >= drawnCases) return nullptr;
    return pages_[index / casesPerPage]->childAs<GoodsCell>(index);
}

void PortraitLeftPanel::setCase(const GoodsInfo& record) {
    const auto index = caseIndexOf(record.slot);
    const auto found = std::ranges::find(options_.worn, record.slot, &GoodsInfo::slot);
    // Done before the drawing and even without a cell, so that chooseCase reports the new record.
    // A slot that is not in the list is not added.
    if (found != options_.worn.end()) *found = record;
    GoodsCell* old = index ? caseAt(*index) : nullptr;
    if (!old) return;
    Node* page = old->parent();
    // The place is read before the old cell is removed, as the new one must stand there and the
    // old one may be gone by then.
    const Point at = old->position();
    page->remove(old);
    page->add(makePortraitCaseForm(record), {.at = at, .anchor = anchor::center, .z = *index, .tag = *index});
}

void PortraitLeftPanel::setAvatar(const AvatarParts& parts) {
    if (avatar_) dressFigure(*avatar_, parts);
}

// Unmarks the cell and resets the index together on both pages, so neither keeps a choice that is
// no longer shown.
void PortraitLeftPanel::clearSelection() {
    for (GameTableView* page : pages_) {
        if (GoodsCell* chosen = page->childAs<GoodsCell>(page->currentIndex)) chosen->setSelected(false);
        page->currentIndex = GameTableView::noRow;
    }
}

void PortraitLeftPanel::onChangeEquipmentPanel() {
    clearSelection();
    // Swaps 0 and 1; everything below follows from the new value.
    shownPage_ = 1 - shownPage_;
    pages_[0]->isEnabled = shownPage_ == 0;
    // The second page's grey squares are see-through: the first page's cases would show through them.
    pages_[0]->setVisible(shownPage_ == 0);
    pages_[1]->setVisible(shownPage_ == 1);
    pageButton_->setImageForState(getSprite(npic(shownPage_ == 0 ? 1124 : 1123)), ButtonState::normal);
}

// Takes case indices, not rows of the page. The old mark goes first, so choosing an empty case
// still unmarks the one before.
void PortraitLeftPanel::chooseCase(GameTableView& page, int previous, int current) {
    if (previous != current) {
        if (GoodsCell* left = page.childAs<GoodsCell>(previous)) left->setSelected(false);
    }
    // Turns away an index that stands for no drawn case before it is used on equipmentSlots.
    if (current < 0 || current >= drawnCases) return;
    const auto record = std::ranges::find(options_.worn, equipmentSlots[current], &GoodsInfo::slot);
    if (record == options_.worn.end() || record->isEmpty || !options_.onChoose) return;
    GoodsCell* chosen = page.childAs<GoodsCell>(current);
    // The callback stands first in the condition, so it runs even if no cell was found; its answer
    // alone decides whether a found cell is marked.
    if (options_.onChoose(*record) && chosen) chosen->setSelected(true);
}

// Slot 28 gives 17, an index that caseAt refuses because that case is not drawn.
std::optional<int> caseIndexOf(int16_t slot) {
    const auto found = std::ranges::find(equipmentSlots, slot);
    if (found == equipmentSlots.end()) return std::nullopt;
    return static_cast<int>(found - equipmentSlots.begin());
}

}  // namespace nimbo
