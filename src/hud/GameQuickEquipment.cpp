/*
 * Shows one offered item with its name and score in a small frame and sends the request to put it
 * on. The equip button and a tap on the icon both lead to equip(), which works from the pop-up's
 * own copy of the offer, tells the owner through the callback and then takes the pop-up off the
 * screen.
 */
#include "hud/GameQuickEquipment.h"

#include "core/requests/GameApp.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{191, 145};
constexpr int16_t anySlot = -1;

/// The name and the score, each behind its caption.
Node* getGoodDesPanel(const Garbage& offer) {
    auto* panel = make<Node>();
    panel->setSize({80, 55});
    const float top = panel->height();
    Sprite* nameCaption = getSprite(npic(1814));
    panel->add(nameCaption, {.at = {sizeOf(nameCaption).width / 2, top - sizeOf(nameCaption).height / 2}, .tag = 0});
    auto* name = getRichLabel(offer.name, {.size = 10, .wrap = {60, 0}});
    panel->add(name, {.at = {sizeOf(nameCaption).width, top - name->height()}, .z = 1, .tag = 1});

    // The score starts 5 below whichever reaches lower, the caption or the name, since a long name
    // wraps at 60. With a caption 12 high and a name 28 high, the line is min(55 - 12, 55 - 28) -
    // 5 = 22.
    const float row = std::min(top - sizeOf(nameCaption).height, top - name->height()) - 5;
    Sprite* scoreCaption = getSprite(npic(1815));
    panel->add(scoreCaption, {.at = {sizeOf(scoreCaption).width / 2, row - sizeOf(scoreCaption).height / 2}, .z = 2});
    auto* score = getRichLabel(std::to_string(offer.value), {.size = 10});
    panel->add(score, {.at = {sizeOf(scoreCaption).width, row - score->height()}, .z = 3, .tag = 3});
    return panel;
}

}  // namespace

GameQuickEquipment::GameQuickEquipment(const Garbage& offer, std::function<void(int32_t)> onEquipped)
    : garbage_(offer), onEquipped_(std::move(onEquipped)) {
    // Without swallowing, a touch that this layer takes still goes on to the listeners behind it.
    listenForTouches({.priority = priority::window, .swallows = false});
    WindowFrame* frame =
        addWindowFrame(*this, {.size = frameSize, .title = npic(1811), .inner = {180, 82}, .innerBottom = 48});
    // The panel is 6 smaller than the inner area each way, which leaves a margin of 3: the area
    // starts at 48, the panel at 51, and 38 is half its height. The negative z keeps it behind the
    // button, icon and text.
    frame->add(makePanel(Panel::content, {174, 76}), {.at = {frameSize.width / 2, 51 + 38}, .z = -1});

    equip_ = getButton({.normal = npic(1808),
                        .pressed = npic(1809),
                        .caption = npic(1812),
                        .pressedCaption = npic(1813),
                        .onClick = [this] { equip(); }});
    // Half the button's height plus 8, so its lower edge stays 8 above the frame's whatever the
    // picture's size.
    frame->add(equip_, {.at = {frameSize.width / 2, (equip_->height() + 16) / 2}, .z = 3, .tag = 3});

    // A table of a single cell, used so that a tap on the icon is reported. Taking off half a side
    // centres the cell on x = 95.5 - 52.5 = 43 and y = 72.5 + 15 = 87.5.
    auto* list = make<GameTableView>(TableOptions{.frame = {{}, {GoodsCell::side, GoodsCell::side}}});
    list->notifyForIndex = [this](int, int) { equip(); };
    frame->add(list, {.at = {frameSize.width / 2 - 52.5f - GoodsCell::side / 2,
                             frameSize.height / 2 + 15 - GoodsCell::side / 2},
                      .z = 4,
                      .tag = 4});
    icon_ = list->add(
        make<GoodsCell>(GoodsLook{
            .picture = propsPicture(garbage_.iconId), .quality = garbage_.quality, .effect = garbage_.effect}),
        {.tag = 0});
    Node* description = getGoodDesPanel(garbage_);
    frame->add(description,
               {.at = {frameSize.width / 2 - 15, frameSize.height / 2 - description->height() / 2 + 15}, .z = 5});
}

void GameQuickEquipment::equip() {
    GameApp::send_Item_Equip(garbage_.itemId, anySlot);
    if (onEquipped_) onEquipped_(garbage_.itemId);
    // Comes last because it may release the pop-up, and the lines above still read garbage_ and
    // onEquipped_.
    detach();
}

}  // namespace nimbo
