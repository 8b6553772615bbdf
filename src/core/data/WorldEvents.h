#pragma once

#include "core/data/GoodsInfo.h"
#include "engine/base/Signal.h"
#include "platform/Singleton.h"

namespace nimbo {

struct ItemEvent {
    enum Change { added, changed, deleted };

    Change change;
    playerGoodsLocationType where;
    GoodsInfo item;  ///< After a deletion, the empty cell that is left.
};

/// What the world and the data store tell the open windows, each time after the store has been brought up to date:
/// `listen(worldEvents().itemChanged, [this](const ItemEvent& event) { ... })`.
struct WorldEvents : Singleton<WorldEvents> {
    Signal<const ItemEvent&> itemChanged;
    /// Every item of that place has been laid out anew, as a sort does.
    Signal<playerGoodsLocationType> goodsReplaced;
    /// A treasure map has pointed at a place to dig, or the treasure there has been dug.
    Signal<> treasureChanged;
    /// The own player's gold, silver, points or reputation.
    Signal<> assetsChanged;
    /// The own player has left his guild (false) or joined another (true).
    Signal<bool> guildChanged;
    /// The lines of that tab of the chat window have grown.
    Signal<int> chatTabChanged;
    /// So have the lines exchanged with that player.
    Signal<int32_t> privateChatChanged;
};

inline WorldEvents& worldEvents() {
    return WorldEvents::getInstance();
}

}  // namespace nimbo
