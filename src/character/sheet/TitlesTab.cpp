/*
 * Keeps titles by category, lists one category at a time and lets the player wear a title or take
 * it off. The reply to request() is merged with the title table into titles_, and the panel is
 * then built if the tab is shown. The list knows only row numbers, so rowTitles_ translates them
 * to ids and must be refilled whenever the rows are. What is worn is kept in the player's role,
 * not here: the command that the button sends comes from comparing the chosen title with
 * wornTitle().
 */
#include "character/sheet/TitlesTab.h"

#include <algorithm>

#include "character/sheet/GamePortrait.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/services/Value.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/actors/GameAction.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

constexpr std::string_view tableFile = "title/label.json";
/// The categories that the table may fill; the last one of the sheet's stays empty.
constexpr int tableCategories = 4;

enum LeftChild { categoriesTag = 1, listTag = 3 };
// These serve as both tag and z order in the right panel, so their sequence is also the drawing
// order: the plate lies under the figure, and the title's picture above the rest.
enum RightChild { plateTag = 4, figureTag = 5, upperTextTag = 6, useTag = 7, lowerTextTag = 8, pictureTag = 9 };
enum RowChild { markTag, nameTag, separatorTag };

constexpr Size panelSize{218, 248};
constexpr Rgb bodyText{80, 29, 12};
constexpr Rgb chosenText{0, 255, 0};
constexpr int wearFace = 1234, takeOffFace = 1235;
constexpr int8_t wear = 0, takeOff = 1;

GameRole* ownRole() {
    return GameData::getInstance().getPlayer();
}

/// A chosen title's row shows its mark, and its name in another colour.
void markTitleRow(Node& row, bool chosen) {
    showIf(row.child(markTag), chosen);
    if (Node* name = row.child(nameTag)) name->setColor(chosen ? chosenText : bodyText);
}

}  // namespace

int16_t wornTitle() {
    const GameRole* role = ownRole();
    return role ? static_cast<int16_t>(role->label) : 0;
}

TitlesTab::TitlesTab(GamePortrait& sheet) : PortraitTab(sheet, SheetTab::titles) {
    onReply(msg::titleList, &TitlesTab::onGetLabelListCallBack);
    onReply(msg::titleUpdate, &TitlesTab::onGetUpdateLabelCallBack);
}

void TitlesTab::request() {
    askAndWait(msg::titleList, &GameApp::send_Lable_List);
}

void TitlesTab::forget() {
    for (TitleMap& titles : titles_) titles.clear();
}

const TitleMap& TitlesTab::getTargetMap(int category) const {
    return titles_[category >= 0 && category < categoryCount ? category : 0];
}

int TitlesTab::category() const {
    // Gives 0 while there is no tab bar or it reports a negative selection, so the result can
    // index titles_.
    return categories_ ? std::max(categories_->selected(), 0) : 0;
}

// Sorts the table into categories. Types of 4 and above are dropped and negative ones go to
// category 0. An id already present in its category keeps its old entry, so reading the table
// again adds no duplicates.
void TitlesTab::parseTitleJson() {
    const Value table = readJson(tableFile);
    const auto file = [this](const Value& entry) {
        const std::optional<TitleModel> title = TitleModel::fromTable(entry);
        if (!title || title->type >= tableCategories) return;
        auto& titles = titles_[title->type >= 0 ? title->type : 0];
        titles.try_emplace(title->id, *title);
    };
    for (const Value& entry : table.items()) file(entry);
    for (const auto& [key, entry] : table.entries()) file(entry);
}

void TitlesTab::onGetLabelListCallBack(const TitleList& list) {
    sheet().clearMemory();
    parseTitleJson();
    // The table goes in first, so for an id that it has already placed in category 0 its entry
    // wins over the reply's. A held title of table type 2 ends up in both category 2 and category
    // 0.
    for (const TitleModel& title : list.titles) titles_[0].try_emplace(title.id, title);
    if (!shown()) return;
    makeTitlePanel();
    findAndUpdateRoleTitle();
}

void TitlesTab::makeTitlePanel() {
    Node& area = content();
    area.removeChildren();
    left_ = area.add(getSkScale9Tile(npic(1053), {panelSize.width, area.height() - 52}), {.tag = 0});
    left_->setPosition({32, 11});
    right_ = area.add(getSkScale9Tile(npic(1053), {panelSize.width, area.height() - 52}), {.z = 1, .tag = 1});
    right_->setPosition({area.width() - panelSize.width - 10, 11});

    std::vector<Tab> captions;
    for (int k = 0; k < shownCategories; ++k) {
        // Each tab takes three consecutive pictures, highest number first: tab 0 gets 1135, 1134
        // and 1133, tab 1 gets 1138, 1137 and 1136.
        const int caption = 1135 + 3 * k;
        captions.emplace_back(caption, caption - 1, caption - 2);
    }
    categories_ = addTabBar(*left_, {.captions = captions,
                                     .look = {.normal = 1178, .selected = 1176, .disabled = 1177},
                                     .layout = MenuLayout::column,
                                     .length = 240,
                                     .padding = -2,
                                     .at = Point{-24, 240},
                                     .onSelect = [this](int category) { onSelectSignAsTitleCallback(category); }});
    categories_->setTag(categoriesTag);
    list_ = left_->add(make<ScrollList>(ScrollListOptions{.size = left_->size(),
                                                          .indicator = false,
                                                          .onTap = [this](int row) { notifyForIndex(row); },
                                                          .mark = markTitleRow}),
                       {.z = 3, .tag = listTag});
    makeTitleListTablePanel(getTargetMap(0));

    const float row = left_->height() / rowsPerPage;
    const Point origin = list_->view().toWorld({});
    // The offered box is the top row: nine rows fill the page, so it starts eight rows above the
    // bottom, and 6 is trimmed from each side.
    guide().offer({24, 5}, 111, Rect{origin.x + 6, origin.y + 8 * row + 6, left_->width() - 12, row - 12});

    const Size right = right_->size();
    right_->add(getSprite(npic(1131)), {.at = right.center(), .z = plateTag, .tag = plateTag});
    right_->add(makeFigure(Figure::own(), 2), {.at = {right.width / 2, 70}, .z = figureTag, .tag = figureTag});
    const RichTextStyle style{.size = 10, .color = bodyText, .priority = priority::scene};
    RichTextStyle centred = style;
    centred.wrap = {right.width, 0};
    centred.align = Align::center;
    upperText_ = right_->add(make<SkLabelExtHTML>("", centred), {.z = upperTextTag, .tag = upperTextTag});
    // The texts and the button stay hidden until loadTitleDetail() fills them.
    upperText_->setVisible(false);
    RichTextStyle leftAligned = style;
    leftAligned.wrap = {right.width - 40, 0};
    lowerText_ = right_->add(make<SkLabelExtHTML>("", leftAligned), {.z = lowerTextTag, .tag = lowerTextTag});
    lowerText_->setVisible(false);
    useButton_ = right_->add(
        makeCaptionedButton(ButtonLook::plain, {.normal = npic(wearFace)}, [this] { onUseTitleCallBack(); }),
        {.at = {right.width / 2, 25}, .z = useTag, .tag = useTag});
    useButton_->setVisible(false);
}

void TitlesTab::makeTitleListTablePanel(const TitleMap& titles) {
    const Size size = list_->size();
    const float rowHeight = size.height / rowsPerPage;
    std::vector<Node*> rows;
    // Row i of the list and rowTitles_[i] are filled in the same pass: ids 3, 7 and 12 give the
    // rows 12, 7, 3, so a tap on row 1 means title 7.
    rowTitles_.clear();
    // The highest title stands at the top.
    for (auto entry = titles.rbegin(); entry != titles.rend(); ++entry) {
        const auto& [id, title] = *entry;
        auto* row = make<Node>();
        row->setSize({size.width, rowHeight});
        Sprite* mark = row->add(getSprite(npic(1132)), {.at = row->size().center(), .z = markTag, .tag = markTag});
        showIf(mark, false);
        row->add(getLabel(title.name, 10, bodyText), {.at = row->size().center(), .z = nameTag, .tag = nameTag});
        row->add(getSprite(npic(1062)), {.at = {size.width / 2, 0}, .z = separatorTag, .tag = separatorTag});
        rows.push_back(row);
        rowTitles_.push_back(id);
    }
    list_->setRows(rows);
}

void TitlesTab::onSelectSignAsTitleCallback(int category) {
    makeTitleListTablePanel(getTargetMap(category));
    // The detail returns to the worn title even when that title is not in the category just
    // opened.
    findAndUpdateRoleTitle();
}

Node* TitlesTab::row(int16_t id) const {
    const auto found = std::ranges::find(rowTitles_, id);
    return list_ && found != rowTitles_.end() ? list_->row(static_cast<int>(found - rowTitles_.begin())) : nullptr;
}

std::optional<int16_t> TitlesTab::chosenTitle() const {
    const int index = list_ ? list_->selected() : -1;
    if (index < 0 || index >= std::ssize(rowTitles_)) return std::nullopt;
    return rowTitles_[index];
}

void TitlesTab::chooseRow(int16_t id) {
    const auto found = std::ranges::find(rowTitles_, id);
    if (list_ && found != rowTitles_.end()) notifyForIndex(static_cast<int>(found - rowTitles_.begin()));
}

void TitlesTab::notifyForIndex(int index) {
    if (index < 0 || index >= std::ssize(rowTitles_) || index == list_->selected()) return;
    list_->select(index);
    const TitleMap& titles = getTargetMap(category());
    // The id is looked up in the category that the tab bar reports, which must be the one the rows
    // were made from.
    const auto found = titles.find(rowTitles_[index]);
    if (found != titles.end()) loadTitleDetail(found->second, false);
}

void TitlesTab::loadTitleDetail(const TitleModel& title, bool held) {
    if (!right_) return;
    if (guide().expects({24, 6})) guide().store({112}, guideBox(useButton_));
    upperText_->setString(title.description1);
    // The upper text hangs from y 60 and grows downwards: a text 24 high is placed at 36.
    upperText_->setPosition({(right_->width() - upperText_->width()) / 2, 60 - upperText_->height()});
    upperText_->setVisible(true);
    lowerText_->setString(title.description3);
    lowerText_->setPosition({20, right_->height() - 25 - lowerText_->height() / 2});
    lowerText_->setVisible(true);
    right_->removeTagged(pictureTag);
    right_->add(getSprite(fmt::format("title/{}", title.id)),
                {.at = {right_->width() / 2, 195}, .z = pictureTag, .tag = pictureTag});
    // Category 0 always gets the button. Elsewhere a tap passes held as false and hides it, while
    // findAndUpdateRoleTitle() passes true for the title being worn.
    const bool usable = category() == 0 || held;
    useButton_->setVisible(usable);
    if (usable) updateUseTitleBtnTexture(title.id);
}

void TitlesTab::updateUseTitleBtnTexture(int16_t id) {
    setUseFace(wornTitle() == id ? takeOffFace : wearFace);
}

void TitlesTab::setUseFace(int face) {
    recaption(*useButton_, ButtonLook::plain, {.normal = npic(face)});
}

void TitlesTab::onUseTitleCallBack() {
    const int16_t worn = wornTitle();
    // With no row chosen the worn title stands for the choice, so the press takes it off. With 5
    // worn, choosing 8 sends wear and 8; choosing 5 sends takeOff and 0.
    const int16_t chosen = chosenTitle().value_or(worn);
    if (chosen == worn) {
        askAndWait(msg::titleUpdate, &GameApp::send_Lable_Update, takeOff, 0);
    } else {
        askAndWait(msg::titleUpdate, &GameApp::send_Lable_Update, wear, chosen);
    }
}

void TitlesTab::onGetUpdateLabelCallBack(const TitleWorn& worn) {
    const int16_t title = worn.title;
    // The role is updated even when the tab is hidden, and before the panel, because
    // findAndUpdateRoleTitle() reads the worn title back from it.
    if (GameRole* role = ownRole()) {
        role->updateRoleTitle(title);
        role->label = title;
    }
    if (!shown() || !useButton_) return;
    // Without a chosen row the detail follows the worn title. With one, the detail stays and only
    // the button's face changes.
    if (!chosenTitle()) {
        findAndUpdateRoleTitle();
    } else {
        setUseFace(title == 0 ? wearFace : takeOffFace);
    }
}

void TitlesTab::findAndUpdateRoleTitle() {
    const int16_t worn = wornTitle();
    // The categories are searched from 0 up and the first match supplies the detail. If none has
    // the worn title, the picture is removed and the texts and button are hidden.
    for (const TitleMap& titles : titles_) {
        if (const auto found = titles.find(worn); found != titles.end()) {
            loadTitleDetail(found->second, true);
            return;
        }
    }
    if (!right_) return;
    right_->removeTagged(pictureTag);
    showIf(lowerText_, false);
    showIf(upperText_, false);
    showIf(useButton_, false);
}

}  // namespace nimbo
