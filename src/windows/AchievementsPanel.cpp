/*
 * Draws the achievements of the model in three panels and keeps them in step with it. Two choices
 * are held apart: `focus_` is the sub-category marked on the left, `shown_` the one listed on the
 * right. Folding rebuilds the left list alone, a choice moves the mark and rebuilds the details,
 * and a take changes the nodes in place, finding them by their tags. The left list does not exist
 * until `showAll` or a fold builds it, so `types()` must wait for that.
 */
#include "windows/AchievementsPanel.h"

#include <algorithm>

#include "core/texts/RewardTexts.h"
#include "core/texts/SocialTexts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/AchievementRow.h"
#include "windows/CaptionedButton.h"
#include "windows/Gauge.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr float leftWidth = 156, rightWidth = 302, topRightHeight = 44, margin = 10, panelGap = 2;
// The right panels start where the left one ends plus the gap: 10 + 156 + 2 = 168. A change of
// `leftWidth` or `panelGap` has to be carried over here by hand.
constexpr Point leftAt{10, 10}, bottomRightAt{168, 10};
constexpr int typeListPriority = priority::window;

/// The picture that names each type.
constexpr std::array<int, achieveTypeCount> typePictures{1592, 1594, 1596, 1588, 1600, 1602};

// `updateRecieveNum` finds the mark and the count again by these tags.
enum TitleChild { typePictureTag = 1, readyMarkTag = 2, readyCountTag = 3 };
// Tags of the parts inside a sub-category's row. The row's own tag is something else, the key of
// its sub-category.
enum RowChild { selectionTag = 0, captionTag = 1, rowReadyTag = 2, allTakenTag = 3 };

/// The fold button's tag tells the type and whether it is open, as its faces do.
int foldTag(int type, bool unfolded) {
    // Type 2 has 200 folded and 201 open, so a lookup must know the present state to find the
    // button.
    return type * 100 + (unfolded ? 1 : 0);
}

Node* addPanelAt(Node& parent, Point corner, Size size) {
    Node* panel = parent.add(makePanel(Panel::content, size));
    placeCorner(panel, corner);
    return panel;
}

// The selection, the mark for ready ones and the one for all taken are added even when they do not
// apply, just hidden. A later choice or take can then switch them without building the row again.
Node* getTableListCellNode(std::string_view caption, int16_t ready, bool full, bool selected) {
    auto* row = make<Node>();
    Sprite* selection = getSprite(npic(1193));
    row->setSize(sizeOf(selection));
    const Point middle = row->size().center();
    if (selection) row->add(selection, {.at = middle, .tag = selectionTag})->setVisible(selected);
    if (Sprite* all = row->add(getSprite(npic(1958)), {.at = middle, .tag = allTakenTag})) all->setVisible(full);
    auto* label = row->add(make<SkLabelExtHTML>(caption, RichTextStyle{.size = 10, .color = color::black}),
                           {.z = 1, .tag = captionTag});
    placeCorner(label, middle - label->size().center());
    if (Sprite* mark = getSprite(npic(1951))) {
        row->add(mark, {.at = {mark->width() / 2 + 20, middle.y}, .z = 2, .tag = rowReadyTag})->setVisible(ready != 0);
    }
    return row;
}

}  // namespace

// The model is kept by reference and read again at each refresh, so it must outlive the panel.
AchievementsPanel::AchievementsPanel(const Achievements& model, Size size, Actions actions,
                                     AchievementsPanelOptions options)
    : model_(model),
      actions_(std::move(actions)),
      options_(options),
      left_{leftWidth, size.height - 2 * margin},
      topRight_{rightWidth, topRightHeight},
      bottomRight_{rightWidth, size.height - 2 * margin - topRightHeight - panelGap},
      topRightAt_{bottomRightAt.x, size.height - margin - topRightHeight} {
    setSize(size);
    addPanelAt(*this, leftAt, left_);
    addPanelAt(*this, topRightAt_, topRight_);
    addPanelAt(*this, bottomRightAt, bottomRight_);
    detailNode_ = add(make<Node>(), {.at = bottomRightAt, .z = 5, .tag = 5});
    detailNode_->setSize(bottomRight_);
    unfolded_.fill(true);
    makeRightUpPanel();
}

void AchievementsPanel::showAll() {
    unfolded_.fill(true);
    const auto& first = Achievements::functionTypes(0);
    // Set before the left list is built, since its rows read `focus_` to decide which one is
    // marked. Without sub-categories the functiontype falls back to 0.
    focus_ = {0, first.empty() ? 0 : first.front()};
    shown_ = focus_;
    makeAchieveLeftPanel();
    updateRightUpPanel();
    makeAchieveRightDownPanel();
}

void AchievementsPanel::makeAchieveLeftPanel() {
    // A list built anew stays as far down from its top as the old one was.
    const float scrolled = types_ ? types_->view().offset().y - types_->view().minOffset().y : 0;
    discard(types_);
    types_ = add(make<ScrollList>(ScrollListOptions{.size = {left_.width - 6, left_.height - 6}, .indicator = false}),
                 {.z = 1, .tag = 1});
    placeCorner(types_, leftAt + Point{3, 3});
    std::vector<Node*> cells;
    // The cells go in by type, so a row's index in `types_` is its type; `foldButton`,
    // `subCategory` and `updateRecieveNum` count on it.
    for (int type = 0; type < achieveTypeCount; ++type) cells.push_back(getAchieveTableCellNode(type));
    types_->setRows(cells);
    ScrollView& view = types_->view();
    const float top = view.minOffset().y;
    // Offsets run from a negative minimum at the top to 0 at the bottom. With an old minimum of
    // -200 and an offset of -150, `scrolled` is 50; a new minimum of -80 gives -30, while one of
    // -30 would give 20 and is held at 0. Content that fits, with `top` not below 0, is left as it
    // is.
    if (top < 0) view.setOffset({0, std::min(top + scrolled, 0.0f)});
}

// A cell is a title with tag 1 above a list with tag 0. The list is left out while the type is
// folded, and lookups of its rows then give null. Each call makes a new cell from the model, so it
// carries the current counts.
Node* AchievementsPanel::getAchieveTableCellNode(int type) {
    auto* cell = make<Node>();
    const bool open = unfolded_[static_cast<size_t>(type)];
    const int16_t ready = model_.getCanRecieveNumWithBasicMap(type);

    Node* title = getSkScale9Tile(npic(1216), sizeOf(getSprite(npic(1216))));
    const Size titleSize = title->size();
    // The whole title folds its type; its button, asked first, shows the press where it is drawn.
    auto* titleTap = make<SkButton>(priority::window, [this, type] { fold(type); });
    titleTap->setImageForState(makeClearFace(titleSize), ButtonState::normal);
    title->add(titleTap, {.at = titleSize.center(), .z = -1});
    auto* folder =
        getButton({.normal = npic(open ? 1212 : 1214), .pressed = npic(open ? 1213 : 1215), .onClick = [this, type] {
                       fold(type);
                   }});
    title->add(folder, {.at = {18, titleSize.height / 2}, .tag = foldTag(type, open)});
    title->add(getSprite(npic(typePictures[static_cast<size_t>(type)])),
               {.at = titleSize.center(), .z = 1, .tag = typePictureTag});
    // Mark and number are made even when nothing is ready, and hidden, so that `updateRecieveNum`
    // has nodes to work on. Without the option they are not made at all.
    if (options_.counts) {
        if (Sprite* mark =
                title->add(getSprite(npic(1950)),
                           {.at = {titleSize.width - 25, titleSize.height / 2}, .z = 2, .tag = readyMarkTag})) {
            mark->setVisible(ready != 0);
        }
        auto* count =
            title->add(make<SkLabelExtHTML>(std::to_string(ready), RichTextStyle{.size = 10, .color = color::black}),
                       {.z = 3, .tag = readyCountTag});
        placeCorner(count, Point{titleSize.width - 25, titleSize.height / 2} - count->size().center());
        count->setVisible(ready != 0);
    }

    // Stays 0 for a folded type, so the cell is then just as high as its title.
    float listHeight = 0;
    if (open) {
        const TypeGroupMap& groups = model_.getDataMapWithType(type);
        std::vector<Node*> rows;
        for (const auto& [key, group] : groups) {
            // The first achievement's condition stands for the whole group; an empty group gets an
            // empty caption.
            const std::string caption = group.empty() ? std::string() : group.begin()->second.condition1;
            const bool chosen = focus_.type == type && focus_.functiontype == key;
            Node* row =
                getTableListCellNode(caption, options_.counts ? Achievements::getCanRecieveNumWithMap(group) : 0,
                                     options_.counts && Achievements::isFullRecieveWithMap(group), chosen);
            // The key as tag lets `subCategory` find the row by its functiontype, and it is what
            // the table's callback below takes `current` to be.
            row->setTag(key);
            rows.push_back(row);
            listHeight += row->height();
        }
        auto* list = cell->add(make<GameTableView>(TableOptions{.priority = typeListPriority}), {.tag = 0});
        list->setSize({titleSize.width, listHeight});
        // y grows upwards, so the rows are laid from the top edge down: three rows 30 high make a
        // list of 90 with centres at 75, 45 and 15.
        float top = listHeight;
        for (Node* row : rows) {
            top -= row->height();
            list->add(row, {.at = {titleSize.width / 2, top + row->height() / 2},
                            .anchor = anchor::center,
                            .z = row->tag(),
                            .tag = row->tag()});
        }
        list->notifyForIndex = [this, type](int, int current) {
            // A change to no row leaves both the mark and the details as they were.
            if (current != GameTableView::noRow) locateFocusWithTypeAndSelect({type, current});
        };
    }
    cell->setSize({titleSize.width, titleSize.height + listHeight});
    cell->add(title, {.tag = 1});
    placeCorner(title, {0, listHeight});
    return cell;
}

// The heights of the cells change, so the whole left list is built again, after the flag and the
// focus that its cells read have been set.
void AchievementsPanel::fold(int type) {
    bool& open = unfolded_[static_cast<size_t>(type)];
    open = !open;
    // `shown_` is left alone, so the details on the right stay although their sub-category is no
    // longer marked.
    if (!open && options_.foldForgetsChoice && focus_.type == type) focus_.functiontype = AchievementFocus::none;
    makeAchieveLeftPanel();
}

// Null before the left list is built. The tag holds the open state, so the lookup goes by the
// present value of `unfolded_`.
SkButton* AchievementsPanel::foldButton(int type) const {
    Node* cell = types_ ? types_->row(type) : nullptr;
    Node* title = cell ? cell->child(1) : nullptr;
    return title ? title->childAs<SkButton>(foldTag(type, unfolded(type))) : nullptr;
}

Node* AchievementsPanel::subCategory(int type, int32_t functiontype) const {
    Node* cell = types_ ? types_->row(type) : nullptr;
    Node* list = cell ? cell->child(0) : nullptr;
    return list ? list->child(functiontype) : nullptr;
}

void AchievementsPanel::locateFocusWithTypeAndSelect(AchievementFocus focus) {
    // The old row is looked up through `focus_`, so its mark must go before `focus_` is
    // overwritten. It may lie in another type's list, which the new choice does not touch, or be
    // gone with a folded type.
    if (Node* old = subCategory(focus_.type, focus_.functiontype)) showIf(old->child(selectionTag), false);
    focus_ = focus;
    shown_ = focus;
    if (Node* chosen = subCategory(focus_.type, focus_.functiontype)) showIf(chosen->child(selectionTag), true);
    makeAchieveRightDownPanel();
}

void AchievementsPanel::makeRightUpPanel() {
    auto* node = add(make<Node>(), {.at = topRightAt_, .z = 3, .tag = 3});
    node->setSize(topRight_);
    // Beside the take-all button the bar stands left of the middle.
    const float middle = topRight_.width / 2 - (options_.takeAll ? 25 : 0);
    auto* caption = node->add(make<SkLabelExtHTML>(text::maxHpGained, RichTextStyle{.size = 10, .color = {80, 29, 12}}),
                              {.tag = 0});
    placeCorner(caption, {middle - caption->width() / 2, topRight_.height - caption->height() - 8});
    bar_ = node->add(make<Gauge>(GaugeOptions{.trough = npic(1604), .bar = npic(1605), .textSize = 10}),
                     {.z = 1, .tag = 1});
    bar_->setPosition({middle, 6 + bar_->height() / 2});
    if (options_.takeAll) {
        takeAll_ = makeCaptionedButton(ButtonLook::accept, {.normal = npic(1956), .disabled = npic(1957)}, [this] {
            if (actions_.takeAll) actions_.takeAll();
        });
        node->add(takeAll_,
                  {.at = {topRight_.width - takeAll_->width() / 2 - 2, topRight_.height / 2}, .z = 2, .tag = 2});
    }
    // Gives the bar its first values and the button its first state; `bar_` must exist by now, as
    // it is used there without a check.
    updateRightUpPanel();
}

void AchievementsPanel::updateRightUpPanel() {
    bar_->setValue(model_.curHpAdded(), model_.allHpAdded());
    if (takeAll_) takeAll_->setDisable(model_.getAllCanRecieveNum() == 0);
}

void AchievementsPanel::makeAchieveRightDownPanel() {
    // The old list is a child of this node and goes with the rest, so the pointer and the ids are
    // reset before the early return below. `row` then gives null rather than reaching for a
    // removed list.
    detailNode_->removeChildren();
    details_ = nullptr;
    detailIds_.clear();
    const Size size = detailNode_->size();
    if (Sprite* header = getSprite(npic(1591))) {
        detailNode_->add(header, {.at = {size.width / 2, size.height - header->height() / 2}});
    }
    const TypeGroupMap& groups = model_.getDataMapWithType(shown_.type);
    const auto group = groups.find(shown_.functiontype);
    // For a sub-category that the model does not have, the header picture alone remains.
    if (group == groups.end()) return;
    // The list runs to the panel's edge, so that its scroll bar stands right of the rows' take buttons.
    details_ =
        detailNode_->add(make<ScrollList>(ScrollListOptions{.size = Size{size.width - 4, size.height - 25}, .gap = 3}),
                         {.z = 1, .tag = 1});
    placeCorner(details_, {2, 5});
    std::vector<Node*> rows;
    // The highest id on top.
    for (auto entry = group->second.rbegin(); entry != group->second.rend(); ++entry) {
        rows.push_back(make<AchievementRow>(entry->second, actions_.take));
        // Filled in step with `rows`, so that an id's place here is its row's index: ids 3, 5 and
        // 9 are listed as 9, 5, 3, and `row(5)` looks at index 1.
        detailIds_.push_back(entry->first);
    }
    details_->setRows(rows);
}

// Null for an id outside the sub-category shown.
AchievementRow* AchievementsPanel::row(int32_t id) const {
    const auto found = std::ranges::find(detailIds_, id);
    if (!details_ || found == detailIds_.end()) return nullptr;
    return dynamic_cast<AchievementRow*>(details_->row(static_cast<int>(found - detailIds_.begin())));
}

// The model must already hold the take, for the bar, the button and the counts are read from it
// here. `place` is where the achievement belongs, which need not be the sub-category shown.
void AchievementsPanel::updateRecieveNum(int32_t id, Achievements::Place place) {
    // Rows of other sub-categories do not exist now; they are made from the model when chosen.
    if (place.type == shown_.type && place.functiontype == shown_.functiontype) {
        if (AchievementRow* listed = row(id)) listed->markTaken();
    }
    updateRightUpPanel();
    // Without counts the titles have no mark or number, and the rows' marks were built hidden and
    // stay so.
    if (!options_.counts) return;
    // The counts of the type and of its sub-category.
    if (Node* cell = types_ ? types_->row(place.type) : nullptr) {
        const int16_t ready = model_.getCanRecieveNumWithBasicMap(place.type);
        if (Node* title = cell->child(1)) {
            showIf(title->child(readyMarkTag), ready != 0);
            if (auto* count = title->childAs<SkLabelExtHTML>(readyCountTag)) {
                count->setString(std::to_string(ready));
                count->setVisible(ready != 0);
            }
        }
    }
    // Null while the type is folded: its title has been updated above, and the rows get their
    // marks from the model when it is unfolded.
    if (Node* row = subCategory(place.type, place.functiontype)) {
        const auto& groups = model_.getDataMapWithType(place.type);
        if (const auto group = groups.find(place.functiontype); group != groups.end()) {
            showIf(row->child(rowReadyTag), Achievements::getCanRecieveNumWithMap(group->second) != 0);
            showIf(row->child(allTakenTag), Achievements::isFullRecieveWithMap(group->second));
        }
    }
}

}  // namespace nimbo
