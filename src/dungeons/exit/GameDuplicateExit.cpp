/*
 * Shows how a dungeon run stands and lets the player ask to leave it. The constructor registers
 * for the reply, gameInit builds the frame with an empty title and content, and each reply then
 * fills the title and builds the content anew. The reply handler writes into nodes that gameInit
 * makes, so gameInit has to run before a reply is handled. The leave button exists only from the
 * first reply on.
 */
#include "dungeons/exit/GameDuplicateExit.h"

#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr float leaveCooldown = 1;
constexpr Size panelSize{245, 188};
constexpr int goodsPerPage = 4;

}  // namespace

// Only registers for the reply; the request for it is not sent from here.
GameDuplicateExit::GameDuplicateExit() {
    makeModal(priority::dialog);
    onReply(msg::teamInfo, &GameDuplicateExit::onGetDuplicateInfoCallBack);
}

void GameDuplicateExit::gameInit() {
    frame_ = add(make<WindowFrame>(
                     FrameOptions{.size = panelSize, .priority = priority::dialog, .onClose = [this] { close(); }}),
                 {.at = windowSize().center()});
    frame_->add(getSprite(npic(1709)), {.at = panelSize.center(), .z = 1});
    Node* plate = getSprite(npic(1713));
    // An empty node stands in for a missing picture, as the title needs a parent and the reply
    // handler measures the plate.
    plate_ = frame_->add(plate ? plate : make<Node>(), {.at = {panelSize.width / 2, panelSize.height}, .z = 4});
    // The plate carries the name, so that the name is read on the plate and not on the panel's edge behind it.
    title_ = plate_->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 20}),
                         {.at = plate_->size().center(), .anchor = anchor::center, .z = 1});
    content_ = frame_->add(make<Node>(), {.z = 2});
    // The rows are measured down from this node's top, which is 15 points under the frame's, at
    // 173.
    content_->setSize({panelSize.width, panelSize.height - 15});
}

void GameDuplicateExit::onGetDuplicateInfoCallBack(const DuplicateExitInfo& info) {
    // A later reply tells the whole story again.
    exitInfo_ = info;
    title_->setString(exitInfo_->dungeonName);
    // A long name is drawn smaller rather than over the plate's rim and pointed ends, which take about its height each.
    const float room = plate_->width() - 2 * plate_->height();
    // On a plate 200 wide and 30 high the room is 140, so a name 175 wide is drawn at 0.8. A plate
    // too small to leave any room keeps the name at full size. The scale is set both ways, since a
    // later reply may bring a shorter name.
    title_->setScale(room > 0 && title_->width() > room ? room / title_->width() : 1);
    title_->setPosition(plate_->size().center());
    makeDuplicateExitPanel();
}

void GameDuplicateExit::makeDuplicateExitPanel() {
    // This drops the old leave button and goods grid while leave_ and goods_ still point to them;
    // both are set again before this method ends, and nothing in between may use them.
    content_->removeChildren();
    const DuplicateExitInfo& info = *exitInfo_;
    const float width = content_->width(), top = content_->height();
    const auto heading = [&](int picture, float y) {
        if (Sprite* sprite = content_->add(getSprite(npic(picture)))) {
            // Anchored at its left middle, so y is the middle of the heading's row and the text
            // beside it can be centred on the same y.
            sprite->setAnchor({0, 0.5f});
            sprite->setPosition({10, y});
        }
    };

    heading(1711, top - 6);
    auto* progress =
        content_->add(make<SkLabelExtHTML>(text::fill(text::dungeonProgress, info.monsterNum, info.monsterMax,
                                                      info.bossName, info.clearCount, info.clearMax),
                                           RichTextStyle{.size = 10, .wrap = {width - 20, 0}}));
    // The text hangs from a fixed top, 14 points down, and grows downwards as it wraps, so its
    // height has to be subtracted.
    progress->setPosition({15, top - 14 - progress->height()});
    // The rows below the progress stand a few points lower than their headings' height alone would put them, so that
    // the gains heading keeps clear of the divider above it and the progress's last line clear of the divider.
    content_->add(makeDivider(width - 20), {.at = {width / 2, top - 51}});
    heading(1710, top - 61);
    auto* gains = content_->add(make<SkLabelExtHTML>(text::fill(text::dungeonRewards, info.experience, info.silver),
                                                     RichTextStyle{.size = 10}));
    gains->setPosition({60, top - 61 - gains->height() / 2});
    heading(1712, top - 76);
    makeDuplicateGoodsTable();
    content_->add(makeDivider(width - 20), {.at = {width / 2, top - 140}});

    leave_ = content_->add(makeDialogButton(1714, ButtonLook::accept, [this] { onExitDuplicateCallBack(); }),
                           {.at = {width / 2, top - 154}});
}

// Four goods a page, paged sideways.
void GameDuplicateExit::makeDuplicateGoodsTable() {
    const float width = content_->width(), top = content_->height();
    // Four cells and five equal gaps share the width less 10 points, which is 235.
    goods_ = content_->add(
        make<PagedGrid>(PagedGridOptions{.columns = goodsPerPage,
                                         .rows = 1,
                                         .gap = {(width - 10 - goodsPerPage * GoodsCell::side) / (goodsPerPage + 1), 0},
                                         .vertical = false,
                                         .priority = priority::dialog,
                                         .onTap =
                                             [this](int index) {
                                                 // Looks into the record of the latest reply instead
                                                 // of a captured copy. The cells are made in the
                                                 // order of the goods, so the tapped index finds its
                                                 // record.
                                                 if (!exitInfo_ || index < 0 || index >= std::ssize(exitInfo_->goods))
                                                     return;
                                                 const CommonGoodsInfo& goods =
                                                     exitInfo_->goods[static_cast<size_t>(index)];
                                                 askItemDetails(ItemSource::catalogue, goods.goodsType, goods.id);
                                             }}),
        {.at = {5 + 4, top - 138}});
    std::vector<Node*> cells;
    for (const CommonGoodsInfo& goods : exitInfo_->goods) {
        cells.push_back(make<GoodsCell>(GoodsLook::ofIcon(goods)));
    }
    goods_->setCells(cells);
}

// Sends one request for a quick series of presses: the button is disabled before the request goes
// out and comes back after a second, so the player can try again if he is still in the dungeon.
void GameDuplicateExit::onExitDuplicateCallBack() {
    if (leave_->disabled()) return;
    leave_->setDisable(true);
    leaveDungeon(LeaveFrom::exitPanel);
    after(leaveCooldown, [this] { resetExitDupliateBtnState(); });
}

void GameDuplicateExit::resetExitDupliateBtnState() {
    // Works on the button of the moment. A reply during the wait may have built a new one, which
    // is left alone if it is not disabled.
    if (leave_ && leave_->disabled()) leave_->setDisable(false);
}

}  // namespace nimbo
