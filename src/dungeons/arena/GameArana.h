#pragma once

#include <array>
#include <optional>

#include "dungeons/arena/ArenaRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollList;
class SkButton;
class SkLabelExtHTML;
class TabBar;
class WindowFrame;

/// The arena hall, which the server opens: the daily duel's thirty rooms, one of which the player may join, and the
/// brawl, which the player enters with his score shown.
class GameArana : public Window, public TabHost<int> {
public:
    enum Kind { dailyDuel = 0, brawl = 1 };
    static constexpr int rowCount = 30;

    void gameInit() override;

    int getCurSelType() const { return currentTab(); }
    const std::optional<ArenaListInfo>& arenaList() const { return arenaList_; }
    const std::optional<ArenaWarViewInfo>& warView() const { return warView_; }

    TabBar* tabs() const { return tabs_; }
    /// Null on the brawl's tab.
    ScrollList* roomList() const { return rooms_; }
    SkButton* joinButton(int row) const;
    /// Null on the daily duel's tab.
    SkButton* enterButton() const { return enter_; }

    GameArana();

private:
    void onGetInstanceArenaListCallBack(const ArenaListInfo& list);
    void onGetInstanceWarViewCallBack(const ArenaWarViewInfo& view);
    void switchPanelWithIndex(int index);
    void makeDailyPKPanel();
    void makeBrawlPanel();
    Node* getArenaListTitleNode();
    void updateArenaListTitle();
    void updateDailyPkTableList();
    void updateArenaListDetail();
    ArenaRoomRow roomRow(int row) const;
    Node* getArenaListTableCellNode(Size size, int row);
    Node* getBrawlDetailPanel(Size size);
    void onEnterPvpRoomCallBack(int row);
    void onEnterBrawlRoomCallBack();

    std::optional<ArenaListInfo> arenaList_;
    std::optional<ArenaWarViewInfo> warView_;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* content_ = nullptr;
    // The parts of the content, which turn null when it is emptied for the other tab.
    Weak<SkLabelExtHTML> range_;
    Weak<SkLabelExtHTML> count_;
    Weak<ScrollList> rooms_;
    Weak<SkButton> enter_;
    /// The brawl's detail: name, level, combat power and score.
    std::array<Weak<SkLabelExtHTML>, 4> details_{};
};

}  // namespace nimbo
