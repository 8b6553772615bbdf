#include "windows/WindowTab.h"

#include <utility>
#include <vector>

#include "core/net/GameNetEngine.h"
#include "widgets/popup/GameGc.h"

namespace nimbo {

struct TabReplies::Heard {
    std::vector<std::pair<int16_t, ReplyHandler>> handlers;
    std::vector<Subscription> subscriptions;
    bool onStage = false;

    void subscribe(int16_t messageId, const ReplyHandler& handler) {
        subscriptions.push_back(
            GameNetEngine::getInstance().subscribe(messageId, [messageId, handler](BuffPacket& packet) {
                GameGc::disappear(messageId);
                handler(packet);
            }));
    }
};

TabReplies::TabReplies(Node& window) : heard_(std::make_unique<Heard>()) {
    // Each time the window enters, the tab's replies are heard. The entry on the window ends with the tab, before
    // what it points at, so that a tab made anew at each choice leaves nothing behind on its window.
    entry_ = window.whileOnStageUntilCancelled([heard = heard_.get()] {
        heard->onStage = true;
        for (const auto& [messageId, handler] : heard->handlers) heard->subscribe(messageId, handler);
        return Subscription([heard] {
            heard->onStage = false;
            heard->subscriptions.clear();
        });
    });
}

TabReplies::~TabReplies() = default;

void TabReplies::add(int16_t messageId, std::function<void(BuffPacket&)> handler) {
    heard_->handlers.emplace_back(messageId, std::move(handler));
    if (heard_->onStage) heard_->subscribe(messageId, heard_->handlers.back().second);
}

}  // namespace nimbo
