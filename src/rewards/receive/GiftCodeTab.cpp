/*
 * Lays out a banner, a text field, a button and a tip on the tab's panel, and hands the field's
 * text to sendGiftCode when the button is tapped. Opening the tab sends no request and no reply
 * handler is registered here.
 */
#include "rewards/receive/GiftCodeTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
void GiftCodeTab::request() {
    Node& panel = content();
    const Point middle = tabPanelSize.center();
    Sprite* banner = panel.add(getSprite(npic(1622)), {.at = middle});
    field_ = make<SkTextFieldExt>(TextFieldOptions{.background = npic(1638), .priority = priority::window});
    panel.add(field_, {.at = {middle.x - field_->width() / 2, middle.y}});
    button_ =
        makeCaptionedButton(ButtonLook::plain, {.normal = npic(1629)}, [this] { onSelectReceiveGiftBtnCallBack(); });
    panel.add(button_, {.at = middle - Point{0, 40}});
    tip_ =
        addGiftCodeTip(panel, middle.x, middle.y + sizeOf(banner).height / 2,
                       {.size = 12, .color = color::white, .outline = {76, 33, 13}, .priority = 0, .swallows = true});
}

void GiftCodeTab::onSelectReceiveGiftBtnCallBack() {
    // The nodes exist only while the tab is shown, so this check must come before field_ is
    // touched; a tap handled later would otherwise reach a node that is gone.
    if (!shown()) return;
    sendGiftCode(field_->getTextFieldString());
}

}  // namespace nimbo
