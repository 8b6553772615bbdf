#pragma once

#include "character/preview/PreviewRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
struct ButtonLook;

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
