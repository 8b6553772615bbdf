#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dungeons/exit/ExitRecords.h"
#include "windows/Window.h"

namespace nimbo {

class PagedGrid;
class SkButton;
class SkLabelExtHTML;
class WindowFrame;

/// Opened inside a dungeon by the HUD's exit button: the run's progress, what it has earned so far, and a button that
/// asks the server to take the player out. It takes every touch while open.
class GameDuplicateExit : public Window {
public:
    GameDuplicateExit();

    void gameInit() override;

    const std::optional<DuplicateExitInfo>& exitInfo() const { return exitInfo_; }
    /// Null until the run's data has come.
    SkButton* leaveButton() const { return leave_; }
    PagedGrid* goods() const { return goods_; }
    Node* titlePlate() const { return plate_; }
    SkLabelExtHTML* title() const { return title_; }

private:
    void onGetDuplicateInfoCallBack(const DuplicateExitInfo& info);
    void makeDuplicateExitPanel();
    void makeDuplicateGoodsTable();
    void onExitDuplicateCallBack();
    /// A moment after a press, the leave button can be pressed again.
    void resetExitDupliateBtnState();

    WindowFrame* frame_ = nullptr;
    Node* plate_ = nullptr;
    SkLabelExtHTML* title_ = nullptr;
    Node* content_ = nullptr;
    SkButton* leave_ = nullptr;
    PagedGrid* goods_ = nullptr;
    std::optional<DuplicateExitInfo> exitInfo_;
};

}  // namespace nimbo
