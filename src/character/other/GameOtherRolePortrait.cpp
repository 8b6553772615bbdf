/*
 * Shows another player's sheet by asking the server for it and drawing once the answer comes. The
 * constructor builds the frame and an empty content node, registers the reply handlers and then
 * sends the request; the reply is stored in sheet_, from which makePortraitBWH builds both panels
 * and the buttons. That method reads sheet_ unchecked, so the sheet must be stored first, and
 * left_, right_ and buttons_ stay null until then.
 */
#include "character/other/GameOtherRolePortrait.h"

#include "character/sheet/AttributePanel.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/FeatureSeams.h"
#include "windows/PlayerMenu.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

enum ContentChild { leftPanelTag = 0, rightPanelTag = 1 };
constexpr float panelMargin = 11;
constexpr Size buttonRow{180, 40};
// Both are 6 without clashing, since the name hangs on the left panel and the button row on the
// right one. The right panel uses 6 itself for its mode chooser, but makes that only when given a
// mode callback, and here it gets nullptr.
constexpr int buttonsTag = 6, nameTag = 6;

}  // namespace

GameOtherRolePortrait::GameOtherRolePortrait(int32_t playerId, int priority) : priority_(priority) {
    makeModal(priority_);
    const Point middle = windowSize().center();
    add(make<ColorLayer>(Rgba{128, 128, 128, 0}, Size{480, 320}), {.at = middle - Point{240, 160}, .z = 1, .tag = 1});
    frame_ = add(make<WindowFrame>(FrameOptions{
                     .size = frameSize, .title = npic(1254), .priority = priority_, .onClose = [this] { close(); }}),
                 {.at = middle, .z = 2});
    // A node of its own for what a reply draws, so that clearing it leaves the frame's other
    // children alone.
    content_ = frame_->add(make<Node>(), {.z = 2, .tag = 2});
    content_->setSize(frameSize);
    // Opened over the own sheet, which hears the same reply, it still shows the player it asked for.
    onReply(msg::playerAttributes, &GameOtherRolePortrait::onGetPlayerAttCallBack, ReplyClaim::overEarlier);
    // The server's word on a friend request needs nothing more than the wait overlay down.
    onReply(msg::relationOperate, [] {});
    askAndWait<int32_t>(msg::playerAttributes, &GameApp::send_Check_Player_Att, playerId);
}

SkButton* GameOtherRolePortrait::button(Button which) const {
    return buttons_ ? buttons_->childAs<SkButton>(which) : nullptr;
}

void GameOtherRolePortrait::onGetPlayerAttCallBack(const CharacterSheet& sheet) {
    sheet_ = sheet;
    makePortraitBWH();
}

void GameOtherRolePortrait::makePortraitBWH() {
    content_->removeChildren();
    // Each panel is (480 - 14) / 2 - 6 = 227 wide and 276 - 32 = 244 high. With the margin of 11
    // the left one spans 11 to 238 and the right one 242 to 469.
    const Size panel{(frameSize.width - 14) / 2 - 6, frameSize.height - 32};
    const PortraitInfo& info = sheet_->info;
    left_ = content_->add(make<PortraitLeftPanel>(PortraitLeftPanel::Options{
                              .size = panel,
                              .info = info,
                              .figure = {.sex = info.sex, .job = info.job, .parts = info.avatar},
                              .worn = sheet_->worn,
                              .onChoose = [this](const GoodsInfo& record) { return chooseCase(record); },
                              .priority = priority_,
                              .marksOutgrown = false}),
                          {.tag = leftPanelTag});
    placeCorner(left_, {panelMargin, panelMargin});
    auto* name = left_->add(make<SkLabelExtHTML>(info.roleName, RichTextStyle{.size = 10, .color = color::black}),
                            {.tag = nameTag});
    name->setAnchor(anchor::center);
    name->setPosition({panel.width / 2, panel.height - 50});

    right_ = content_->add(make<AttributePanel>(panel, info, nullptr), {.tag = rightPanelTag});
    placeCorner(right_, {frameSize.width - panel.width - panelMargin, panelMargin});
    // The whisper opens over the sheet, one step more urgent than its controls; the friend request goes unawaited.
    buttons_ = right_->add(makePlayerButtons({*this, priority_ - 1}, {info.playerId, info.roleName},
                                             {playerRow(PlayerAction::befriend), playerRow(PlayerAction::whisper)},
                                             buttonRow, ButtonLook::accept, priority_),
                           {.tag = buttonsTag});
    placeCorner(buttons_, {(panel.width - buttonRow.width) / 2, 8});
}

bool GameOtherRolePortrait::chooseCase(const GoodsInfo& record) {
    // An empty case, or a call before the sheet has come, asks for nothing and reports false. The
    // request carries the shown player's id, because the item is worn by him and not by the own
    // player.
    if (record.isEmpty || !sheet_) return false;
    askItemDetails(ItemSource::worn, record.slot, record.goodsId, sheet_->info.playerId);
    return true;
}

}  // namespace nimbo
