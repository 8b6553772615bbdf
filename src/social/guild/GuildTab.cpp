/*
 * Lets a guild tab tell whether it is the page on display, and passes its page lookups and reply
 * handlers to its window.
 */
#include "social/guild/GuildTab.h"

#include "social/guild/GameConsortia.h"

namespace nimbo {

bool GuildTab::shown() const {
    return window_.ForGui() == GameConsortia::Mode::ownGuild && window_.GuiType() == static_cast<int>(page_);
}

Node& GuildTab::page() const {
    return window_.page();
}

void GuildTab::onReply(int16_t messageId, std::function<void(BuffPacket&)> handler) {
    awaitReply(window_, messageId, std::move(handler));
}

}  // namespace nimbo
