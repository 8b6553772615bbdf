#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/wire/Outcome.h"
#include "dungeons/arenaroom/ArenaRoomRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class WindowFrame;

/// The waiting room of one duel room, which the server opens after a join: the two seats, an invitation and the way
/// out. The server starts the duel when both seats are taken.
class GameArenaRoom : public Window {
public:
    enum Seat { left = 0, right = 1 };

    GameArenaRoom();

    void gameInit() override;

    const std::vector<ArenaRoomPlayerInfo>& getArenaPlayerVtr() const { return players_; }
    /// The seat's node; it is made anew with every list of players.
    Node* seat(Seat seat) const;
    SkButton* inviteButton() const { return invite_; }
    SkButton* quitButton() const { return quit_; }
    WindowFrame* frame() const { return frame_; }

private:
    void onGetInstanceArenaViewCallBack(const ArenaRoomPlayers& room);
    void onGetInstanceArenaQuitCallBack(const Outcome& left);
    void onGetInstanceArenaInviteCallBack();
    void makeArenaRoomBasicPanel();
    void updateArenaRoomPanel();
    Node* getArenaRoomCombatNode(Size size, Seat side, const ArenaRoomPlayerInfo* player);
    void onInvitePlayerCallBack();
    void onExitRoomCallBack();

    std::vector<ArenaRoomPlayerInfo> players_;
    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    SkButton* invite_ = nullptr;
    SkButton* quit_ = nullptr;
};

}  // namespace nimbo
