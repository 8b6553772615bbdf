#pragma once

#include <optional>
#include <vector>

#include "character/sheet/PortraitTab.h"
#include "character/sheet/SheetRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"

namespace nimbo {

class AttributePanel;
class PortraitLeftPanel;
class TabBar;
class WindowFrame;

/// The own character's sheet: a frame with six tabs, each a class of its own that asks for its data and draws into
/// the content. The sheet keeps what several tabs share: the character's record, the worn items that the world's
/// item events keep current, the PK mode and whether a training result waits to be saved.
class GamePortrait : public Window, public TabHost<SheetTab, PortraitTab> {
public:
    static constexpr Size frameSize = wideFrame;

    explicit GamePortrait(const WindowArguments& arguments = {});
    ~GamePortrait() override;

    void gameInit() override;
    /// Turns to the tab that it is opened on again.
    void reopen(const WindowArguments& arguments) override;
    /// The tab to open on, before `gameInit`.
    void setForGui_Portrait(SheetTab tab) { turnTo(tab); }
    /// As a tap on its tab does.
    void choose(SheetTab tab);

    WindowFrame& frame() const { return *frame_; }
    TabBar& tabBar() const { return *tabBar_; }

    /// Every tab lets go of what it holds, as each full reply of the sheet asks.
    void clearMemory();

    /// What tabs 0 to 2 show of the character.
    std::optional<PortraitInfo> portraitInfo;
    /// One record for each equipment slot, as the last full reply gave them.
    std::vector<GoodsInfo> accessories;
    int16_t attackType = 0;
    /// A training result has come and is neither saved nor dropped.
    bool needSave = false;

    /// The character, its cases and, on the attributes tab, its attributes: the content of tabs 0 and 1.
    void makePortraitBWH();
    /// Null while the content holds none.
    PortraitLeftPanel* leftPanel() const;
    AttributePanel* attributePanel() const;
    /// The right half of the content, with the attribute panel on it; tabs 0 and 2 show it.
    AttributePanel* addAttributePanel();
    /// Each half of the content, inside its margins.
    Size halfPanelSize() const;
    /// A panel of the content's, by its lower left corner; `right` puts it at the right edge.
    Node* addHalfPanel(bool right);

    /// While guiding: the boxes of the tabs that the lessons ask for next.
    void reportTabsToGuide();

private:
    void buildTabs();
    void onSelectSignAsPortraitCallback(int tab);
    void onClosePortraitCallback();
    void onGetPkStatusCallBack(const PkMode& pk);
    void onGetPlayerAttModifyCallBack(const PortraitChange& change);
    void onGetAccessoriesCallBack(const GoodsInfo& item);
    void setUnsnatchAccessories(int16_t slot);
    void redrawCase(int16_t slot);

    WindowFrame* frame_ = nullptr;
    TabBar* tabBar_ = nullptr;
};

/// The level below which a tab cannot be chosen.
int minimumLevel(SheetTab tab);

}  // namespace nimbo
