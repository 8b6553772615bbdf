#pragma once

#include <cstdint>
#include <functional>

namespace nimbo {

class BuffPacket;
class GameConsortia;
class Node;

/// The own guild's tabs, in the order of its column: `GuiType`.
enum class GuildPage { information, affairs, members, management, notOpen };
inline constexpr int guildPageCount = 5;

/// One tab of the own guild. Chosen, it builds its page and asks for its data; its replies store what they bring and
/// draw it while the tab is the one shown. A tab listens for its replies from its constructor on.
class GuildTab {
public:
    GuildTab(GameConsortia& window, GuildPage page) : window_(window), page_(page) {}
    virtual ~GuildTab() = default;
    GuildTab(const GuildTab&) = delete;
    GuildTab& operator=(const GuildTab&) = delete;

    /// The tab has been chosen: build its page anew and ask for what it shows.
    virtual void choose() = 0;
    /// The own guild's record has come again.
    virtual void infoChanged() {}

protected:
    GameConsortia& window() const { return window_; }
    /// Whether the own guild is shown with this tab chosen.
    bool shown() const;
    /// The node that the tab shown draws on; emptied by whoever draws.
    Node& page() const;
    /// Handles that reply while the window is on stage; the wait overlay for it goes first.
    void onReply(int16_t messageId, std::function<void(BuffPacket&)> handler);

private:
    GameConsortia& window_;
    GuildPage page_;
};

}  // namespace nimbo
