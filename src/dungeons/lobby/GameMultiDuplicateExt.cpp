/*
 * Shows the details of one dungeon in a modal window that is built in two steps. gameInit puts up
 * the frame with an empty content node, and the reply handler registered in the constructor then
 * stores the account in info_ and fills that node. The layout runs from the top down: a cursor
 * starts at the top edge, the headings lower it, and the reward table is placed from where it
 * ends.
 */
#include "dungeons/lobby/GameMultiDuplicateExt.h"

#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{230, 266};
constexpr float listHeight = 110;
constexpr int columns = 4;

}  // namespace

GameMultiDuplicateExt::GameMultiDuplicateExt() {
    makeModal(priority::dialog);
    // The handler draws into content_, so gameInit must have run by the time a reply is handled.
    onReply(msg::teamDungeonDetail, &GameMultiDuplicateExt::onGetMultiDetailInfo);
}

void GameMultiDuplicateExt::gameInit() {
    frame_ = add(make<WindowFrame>(
                     FrameOptions{.size = frameSize, .priority = priority::dialog, .onClose = [this] { close(); }}),
                 {.at = windowSize().center()});
    frame_->add(getSkScale9Tile(npic(5140), frameSize), {.z = 1});
    content_ = frame_->add(make<Node>(), {.z = 2, .tag = 1});
    content_->setSize({frameSize.width, frameSize.height - 15});
}

void GameMultiDuplicateExt::onGetMultiDetailInfo(const MultiDuplicateExtInfo& info) {
    // Told again, the dungeon is told anew.
    info_ = info;
    makeMultiDuplicateExtInfoPanel();
}

void GameMultiDuplicateExt::makeMultiDuplicateExtInfoPanel() {
    // Clearing first keeps a second reply from being drawn over the first. The old reward table
    // goes with the rest, and rewards_ points to a new one once makeDuplicateExtGoodsTable has
    // run.
    content_->removeChildren();
    const float width = content_->width(), height = content_->height();
    float cursor = height;

    // The title is placed against the heading picture, so without the picture both are left out
    // and the cursor stays at the top.
    if (Sprite* heading = content_->add(getSprite(npic(1685)), {.tag = 0})) {
        heading->setPosition({heading->width() / 2 + 10, height - heading->height() / 2});
        auto* title = content_->add(
            make<SkLabelExtHTML>(info_->DetailTitle, RichTextStyle{.size = 10, .wrap = {width - 60, 0}}), {.tag = 1});
        title->setPosition({20 + heading->width() + 2, heading->position().y - title->height() / 2});
        cursor -= heading->height();
    }
    if (Sprite* heading = content_->add(getSprite(npic(1686)), {.tag = 2})) {
        heading->setPosition({heading->width() / 2 + 10, cursor - heading->height() / 2 - 2});
        cursor -= heading->height() + 2;
    }
    auto* text =
        content_->add(make<SkLabelExtHTML>(info_->DetailText, RichTextStyle{.size = 10, .wrap = {200, 0}}), {.tag = 3});
    text->setPosition({15, cursor - 2 - text->height()});
    // The reward part starts at a fixed height, however long the description is: content 251 high
    // gives 125.5 + 20 = 145.5.
    cursor = height / 2 + 20;
    content_->add(makeDivider(width - 20), {.at = {width / 2, cursor}, .tag = 4});
    if (Sprite* heading = content_->add(getSprite(npic(1687)), {.tag = 5})) {
        heading->setPosition({heading->width() / 2 + 10, cursor - heading->height() / 2 - 2});
        cursor -= heading->height() + 2;
    }
    // The boxes nest around one centre. Measured down from the cursor, this panel covers 2 to 120,
    // the next one 4 to 118 and the table 6 to 116.
    content_->add(makePanel(Panel::inner, {width - 8, 118}), {.at = {width / 2, cursor - 61}, .tag = 6});
    content_->add(makePanel(Panel::content, {width - 12, 114}), {.at = {width / 2, cursor - 61}, .z = 1, .tag = 7});
    makeDuplicateExtGoodsTable(cursor);
}

void GameMultiDuplicateExt::makeDuplicateExtGoodsTable(float cursor) {
    const float width = content_->width();
    // Four cells in a row leave five equal gaps, counting both edges. The list is 230 - 16 = 214
    // wide.
    const float listWidth = width - 16, gap = (listWidth - columns * GoodsCell::side) / (columns + 1);
    rewards_ = content_->add(
        make<GameTableView>(TableOptions{.frame = {{}, {listWidth, listHeight}},
                                         .priority = priority::dialog,
                                         .notifyForIndex =
                                             [this](int, int cell) {
                                                 // All eight cells are drawn even when there are
                                                 // fewer rewards, so a tap on a cell past the end of
                                                 // the list must do nothing.
                                                 if (!info_ || cell < 0 || cell >= std::ssize(info_->Rewards)) return;
                                                 askItemDetails(info_->Rewards[static_cast<size_t>(cell)]);
                                             }}),
        {.at = {8, cursor - 116}, .z = 2, .tag = 8});
    for (int index = 0; index < rewardCells; ++index) {
        const CommonGoodsInfo* goods =
            index < std::ssize(info_->Rewards) ? &info_->Rewards[static_cast<size_t>(index)] : nullptr;
        // Heights count from the bottom, so the first row hangs from the top edge. Index 5 is
        // column 1 of row 1: one cell and two gaps from the left, two cell heights below the top.
        const Point corner{gap + (index % columns) * (GoodsCell::side + gap),
                           listHeight - (index / columns + 1) * GoodsCell::side};
        rewards_->add(make<GoodsCell>(goods ? GoodsLook::ofIcon(*goods) : GoodsLook{}), {.at = corner, .tag = index});
    }
}

}  // namespace nimbo
