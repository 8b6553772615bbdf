#pragma once

#include <array>
#include <cstdint>

#include "windows/Window.h"

namespace nimbo {

class SkButton;
struct ButtonLook;

/// What the server dresses the figure in for a fitting, and the item or goods that it is.
struct PreviewInfo {
    std::array<int8_t, 7> parts{};  ///< Weapon, body, wings, hair, face, tiara and mask.
    int32_t listPrice = 0;          ///< Gold; 0 for none.
    int32_t salePrice = 0;
    int32_t itemId = 0;
    int16_t slot = 0;
    int16_t goodsId = 0;  ///< The shop's.

    static PreviewInfo read(BuffPacket& packet);
};

/// The fitting: the own figure wearing what is tried on, with the bag's two actions on an item the player has, or
/// the prices and a buy button on goods of the mall. The world hands it the server's answer; a touch outside its
/// panel closes it, as every action does.
class GameEquipmentPreview : public Window {
public:
    enum class Form { bag, mall };
    enum Button { buy = 10, equip = 11, discard = 12 };
    static constexpr Size panelSize{220, 210};

    explicit GameEquipmentPreview(const WindowArguments& arguments = {});

    void gameInit() override;
    /// The server's fitting, which the world hands on.
    void receiveForwarded(BuffPacket& packet) override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch&) override {}

    Form form() const { return form_; }
    const PreviewInfo& data() const { return data_; }
    Node& panel() const { return *panel_; }
    /// Null when the form has none.
    SkButton* button(Button which) const;

private:
    void onGetEquipmentPreviewCallBack(const PreviewInfo& preview);
    void makeCommonForm();
    SkButton* getSelectButton(Button which, int caption, const ButtonLook& look);
    void onButtonClickCallBack(Button which);

    Point at_;
    int priority_;
    Form form_ = Form::bag;
    PreviewInfo data_;
    Node* panel_ = nullptr;
};

}  // namespace nimbo
