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

TabReplies::TabReplies(Node& window) : heard_(std::make_shared<Heard>()) {
    // Each time the window enters, the replies of a tab that still lives are heard; those of one gone are not.
    window.whileOnStage([weak = std::weak_ptr(heard_)] {
        const auto heard = weak.lock();
        if (!heard) return Subscription();
        heard->onStage = true;
        for (const auto& [messageId, handler] : heard->handlers) heard->subscribe(messageId, handler);
        return Subscription([weak] {
            if (const auto left = weak.lock()) {
                left->onStage = false;
                left->subscriptions.clear();
            }
        });
    });
}

// The subscriptions end with the record, so a tab that goes takes its handlers out at once.
TabReplies::~TabReplies() = default;

void TabReplies::add(int16_t messageId, std::function<void(BuffPacket&)> handler) {
    heard_->handlers.emplace_back(messageId, std::move(handler));
    if (heard_->onStage) heard_->subscribe(messageId, heard_->handlers.back().second);
}

}  // namespace nimbo
