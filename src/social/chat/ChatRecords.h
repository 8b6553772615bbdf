#pragma once

#include <vector>

#include "social/chat/ChatRules.h"

namespace nimbo {

class BuffPacket;

/// What the player may put into a line: his items, then his pets.
struct InsertLists {
    std::vector<chat::AdditiveAsItem> items;
    std::vector<chat::AdditiveAsPet> pets;

    static InsertLists read(BuffPacket& packet);
};

}  // namespace nimbo
