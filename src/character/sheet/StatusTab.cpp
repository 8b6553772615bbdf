/*
 * Lists the states on the player as rows and shows the selected one's icon, name and description
 * beside them. request() asks for the states, the reply is copied into statuses_, and the panel is
 * rebuilt from that copy if the tab is shown by then. A row carries its index into statuses_ as
 * its tag, which leads a tap back to the data. A tap repaints two rows and replaces detail_
 * without rebuilding the list, so selected_ has to agree with both.
 */
#include "character/sheet/StatusTab.h"

#include "character/sheet/GamePortrait.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

enum ItemChild { backgroundTag, iconTag, nameTag };
enum DetailChild { detailIconTag, detailNameTag, descriptionTag = 4, separatorTag = 6 };
constexpr int rowPicture = 1110, selectedRowPicture = 1233;

std::string iconPicture(int16_t icon) {
    return fmt::format("pic/buffer_{}", icon);
}

/// A status icon looks like a button, and pressing it does nothing.
SkButton* makeIcon(int16_t icon) {
    return getButton({.normal = npic(1057), .caption = iconPicture(icon)});
}

}  // namespace

StatusTab::StatusTab(GamePortrait& sheet) : PortraitTab(sheet, SheetTab::status) {
    onReply(msg::buffList, &StatusTab::onGetBuffListCallBack);
}

void StatusTab::request() {
    // No row counts as selected until the reply arrives, and that stays so for an empty reply, as
    // makeStatusPanel() picks 0 only when there are entries.
    selected_ = -1;
    askAndWait(msg::buffList, &GameApp::send_Buff_List);
}

void StatusTab::onGetBuffListCallBack(const StatusList& list) {
    sheet().clearMemory();
    statuses_ = list.statuses;
    if (shown()) makeStatusPanel();
}

void StatusTab::makeStatusPanel() {
    content().removeChildren();
    Node* left = sheet().addHalfPanel(false);
    Node* right = sheet().addHalfPanel(true);
    const Size inner{left->width() - 4, left->height() - 4};
    if (!statuses_.empty()) selected_ = 0;

    list_ = left->add(make<SoTableView>(inner), {.at = {2, 2}, .tag = 0});
    list_->onSelect = [this](Node& item, int) { onSelectStatusItemCallBack(item); };
    // Rows go in from the last status to the first, so row and index run opposite ways: of three
    // statuses, index 0 becomes row 2.
    for (int index = static_cast<int>(statuses_.size()) - 1; index >= 0; --index) {
        const StatusModel& status = statuses_[index];
        Sprite* background = getSprite(npic(index == selected_ ? selectedRowPicture : rowPicture));
        auto* item = make<Node>();
        item->setTag(index);
        item->setSize({inner.width, sizeOf(background).height});
        item->add(background, {.at = item->size().center(), .tag = backgroundTag});
        SkButton* icon = makeIcon(status.iconId);
        item->add(icon, {.at = {icon->width() / 2 + 10, item->height() / 2}, .z = 1, .tag = iconTag});
        item->add(getLabel(status.name, 18),
                  {.at = {80, item->height() / 2}, .anchor = anchor::left, .z = 2, .tag = nameTag});
        list_->addItem(item);
    }
    list_->reload();

    detail_ = nullptr;
    if (!statuses_.empty()) {
        detail_ = right->add(makeStatusDetail(statuses_[selected_], inner), {.at = {2, 2}, .tag = 0});
    }
}

Node* StatusTab::makeStatusDetail(const StatusModel& status, Size size) const {
    auto* detail = make<Node>();
    detail->setSize(size);
    SkButton* icon = makeIcon(status.iconId);
    detail->add(icon, {.at = {icon->width() / 2 + 10, size.height - icon->height() / 2 - 5}, .tag = detailIconTag});
    // The icon has 5 units of space above it and 5 below, so an icon 40 high puts the divider 50
    // under the top edge.
    const float separator = size.height - (icon->height() + 10);
    detail->add(makeDivider(size.width - 8), {.at = {size.width / 2, separator}, .z = 6, .tag = separatorTag});
    detail->add(getLabel(status.name, 10),
                {.at = {70, size.height - 20}, .anchor = anchor::topLeft, .z = 1, .tag = detailNameTag});
    auto* description =
        detail->add(make<SkLabelExtHTML>(status.description, RichTextStyle{.size = 10, .wrap = {size.width - 40, 0}}),
                    {.z = 4, .tag = descriptionTag});
    // Taking off the height keeps the top of the text 8 under the divider, however many lines it
    // wraps to.
    description->setPosition({10, separator - 8 - description->height()});
    return detail;
}

void StatusTab::onSelectStatusItemCallBack(Node& item) {
    const int index = item.tag();
    if (index == selected_) return;
    const auto setBackground = [](Node* row, int picture) {
        if (!row) return;
        row->removeTagged(backgroundTag);
        row->add(getSprite(npic(picture)), {.at = row->size().center(), .tag = backgroundTag});
    };
    if (selected_ >= 0 && list_) {
        // With three statuses and index 0 selected, this finds item 3 - 0 - 1 = 2. It has to run
        // before selected_ changes, or the old row would keep its highlight.
        setBackground(list_->item(static_cast<int>(statuses_.size()) - selected_ - 1), rowPicture);
    }
    selected_ = index;
    loadStatusDetail(index);
    setBackground(&item, selectedRowPicture);
}

void StatusTab::loadStatusDetail(int index) {
    if (!detail_ || index < 0 || index >= static_cast<int>(statuses_.size())) return;
    // Parent and size are read from the old detail because it is discarded before its successor is
    // built.
    Node* parent = detail_->parent();
    const Size size = detail_->size();
    discard(detail_);
    detail_ = parent->add(makeStatusDetail(statuses_[index], size), {.at = {2, 2}, .tag = 0});
}

}  // namespace nimbo
