/*
 * Draws the fitting window from the server's answer and turns a button press into a request.
 * gameInit makes the panel, receiveForwarded reads the packet, and the form is chosen before
 * makeCommonForm clears the panel's changing children and lays out the new ones. data_ is kept
 * because a later press sends its ids. gameInit has to run before a readable packet is handed
 * over, as the drawing uses panel_ unchecked.
 */
#include "character/preview/GameEquipmentPreview.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/AvatarPreview.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

constexpr float figureFeet = 58;
constexpr int figureTag = 1;
// These tags share the panel with figureTag and the Button values 10 to 12, so all of them must
// differ: removal and lookup go by tag.
enum PriceTag { formerPriceTag = 2, currentPriceTag = 3 };

}  // namespace

GameEquipmentPreview::GameEquipmentPreview(const WindowArguments& arguments)
    : at_(arguments.at), priority_(arguments.priority) {
    listenForTouches({.priority = priority_, .swallows = true});
    add(make<ColorLayer>(), {.tag = 0});
}

void GameEquipmentPreview::gameInit() {
    panel_ = add(getSkScale9Tile(npic(5140), panelSize), {.z = 1, .tag = 1});
    placeCorner(panel_, at_);
    if (Sprite* title = getSprite(npic(5396))) {
        panel_->add(title, {.at = {title->width() / 2 + 10, panelSize.height - 10 - title->height() / 2}});
    }
}

void GameEquipmentPreview::receiveForwarded(BuffPacket& packet) {
    if (const auto preview = readWhole<PreviewInfo>(packet)) onGetEquipmentPreviewCallBack(*preview);
    // Runs whether or not the packet could be read, so an unreadable answer does not skip it.
    GameGc::disappear(packet.id());
}

void GameEquipmentPreview::onGetEquipmentPreviewCallBack(const PreviewInfo& preview) {
    // Goods of the mall show their prices whoever opened the fitting.
    form_ = isWindowOpen(WindowId::shoppingMall) ? Form::mall : Form::bag;
    data_ = preview;
    makeCommonForm();
}

SkButton* GameEquipmentPreview::button(Button which) const {
    return panel_ ? panel_->childAs<SkButton>(which) : nullptr;
}

SkButton* GameEquipmentPreview::getSelectButton(Button which, int caption, const ButtonLook& look) {
    return makeCaptionedButton(
        look, ButtonCaptions::pair(caption), [this, which] { onButtonClickCallBack(which); }, priority_);
}

void GameEquipmentPreview::makeCommonForm() {
    const Size size = panel_->size();
    panel_->removeTagged(figureTag);
    const auto& own = GameData::getInstance().ownPlayer;
    // Only the parts come from the answer; sex and job are the own player's, or 0 while that
    // record is absent.
    const AvatarLook look{.sex = own ? own->sex : 0, .job = own ? own->job : 0, .parts = data_.parts};
    auto* figure = panel_->add(make<AvatarPreview>(look), {.z = figureTag, .tag = figureTag});
    placeCorner(figure, {size.width / 2 - figure->width() / 2, figureFeet - AvatarPreview::feetHeight});

    // The children of both forms go, since a new answer may change the form. The list's type is
    // spelled out because the tags belong to two enums, from which a bare braced list could not
    // deduce one type.
    for (const int tag : std::initializer_list<int>{buy, equip, discard, formerPriceTag, currentPriceTag}) {
        panel_->removeTagged(tag);
    }
    if (form_ == Form::bag) {
        panel_->add(getSelectButton(equip, 1163, ButtonLook::plain),
                    {.at = {size.width / 2 - 40, 20}, .z = equip, .tag = equip});
        panel_->add(getSelectButton(discard, 1157, ButtonLook::refuse),
                    {.at = {size.width / 2 + 40, 20}, .z = discard, .tag = discard});
        return;
    }
    const RichTextStyle style{.size = 12, .priority = priority::scene};
    // With a list price of 0 only the sale price is drawn, at the same place as otherwise.
    if (data_.listPrice != 0) {
        auto* former = panel_->add(make<SkLabelExtHTML>(text::fill(text::formerPrice, data_.listPrice), style),
                                   {.z = formerPriceTag, .tag = formerPriceTag});
        placeCorner(former, {20, 30});
    }
    auto* current = panel_->add(make<SkLabelExtHTML>(text::fill(text::currentPrice, data_.salePrice), style),
                                {.z = currentPriceTag, .tag = currentPriceTag});
    placeCorner(current, {20, 10});
    SkButton* buyButton = getSelectButton(buy, 1171, ButtonLook::plain);
    panel_->add(buyButton, {.at = {size.width - 20 - buyButton->width() / 2, 26}, .z = buy, .tag = buy});
}

void GameEquipmentPreview::onButtonClickCallBack(Button which) {
    switch (which) {
        case buy: askAndWait(msg::shopBuy, data_.goodsId, data_.itemId, 1); break;
        case equip: GameApp::send_Item_Equip(data_.itemId, data_.slot); break;
        case discard: GameApp::sendCommand(msg::itemCommand, 0, data_.itemId, data_.slot, 1); break;
    }
    close();
}

// The constructor already listens before gameInit makes the panel, hence the test for null; such
// an early touch is still taken but closes nothing.
bool GameEquipmentPreview::touchBegan(const Touch& touch) {
    // Every touch is taken; one that begins outside the panel closes it.
    if (panel_ && !panel_->worldBounds().contains(touch.location)) close();
    return true;
}

}  // namespace nimbo
