#pragma once

#include <cstdint>

#include "equipment/wings/WingsTab.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class AvatarPreview;
class SkButton;
class TabBar;
class WindowFrame;
struct WingsPutOn;

/// The wings window: the own figure on the left, wearing the wings chosen, beside two tabs. Strengthening raises the
/// wings' stage for silver; metamorphosis lists every wings, to activate for gold or put on. The server decides every
/// value and answers each change with what the tab shows anew.
class GameWings : public Window, public TabHost<WingsTabId, WingsTab> {
public:
    static constexpr Size frameSize{480, 300};
    /// The tab's side of the window, right of the figure.
    static constexpr Size contentSize{283, 252};

    explicit GameWings(const WindowArguments& arguments = {});
    ~GameWings() override;

    void gameInit() override;

    TabBar& tabBar() const { return *tabBar_; }
    WindowFrame& frame() const { return *frame_; }

    /// The figure puts on those wings, and only the figure.
    void showWings(int32_t wingsId);
    /// Puts the wings that the role wears on the figure.
    void showWornWings();
    /// The wings that the figure shows.
    int shownWings() const;
    AvatarPreview& preview() const { return *preview_; }
    /// Under the figure, shown on the strengthening tab: puts on the wings chosen there.
    SkButton& useButton() const { return *useButton_; }

    /// The metamorphosis row whose button was pressed last, or that the list marked in use; -1 after a tab change.
    int curIndex = -1;

protected:
    void left() override;

private:
    void makeRoleShowForm(Node& panel);
    void onSelectSignAsParcelCallback(int tab);
    void onUseMetamorphoseButtonCallback();
    void onGetWingsSunRealOprCallBack(const WingsPutOn& putOn);

    WindowFrame* frame_ = nullptr;
    TabBar* tabBar_ = nullptr;
    AvatarPreview* preview_ = nullptr;
    SkButton* useButton_ = nullptr;
};

}  // namespace nimbo
