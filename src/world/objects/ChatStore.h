#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/wire/BuffPacket.h"
#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// One line of chat, as the server sends it.
struct ChatInfo {
    int32_t senderId = 0;
    int32_t secondId = 0;  ///< The receiver of a private line; a kind on the experience channel.
    std::string name = "name";
    std::string content = "content";  ///< Mark-up.
    int8_t channel = 1;

    bool operator==(const ChatInfo&) const = default;
    static ChatInfo read(BuffPacket& packet);
};

/// Every chat line of the world's life, whether or not a chat window is open: by channel, all together, by private
/// partner, and the few that the HUD's chat strip rolls. The windows hear which tab or partner has grown.
class ChatStore : public ObjectConcern {
public:
    /// The chat window's tabs, as it hears of them.
    enum Tab { allTab = 0, worldTab = 1, teamTab = 2, guildTab = 3, speakerTab = 4, systemTab = 5, personalTab = 6 };
    static constexpr size_t channelLimit = 21, rollLimit = 3;

    explicit ChatStore(GameWorld& world);

    using Lines = std::vector<ChatInfo>;
    const Lines& getChatInfoSynVec() const { return all_; }
    const Lines& getChatInfoWorldVec() const { return world_; }
    const Lines& getChatInfoTeamVec() const { return team_; }
    const Lines& getChatInfoUnionVec() const { return guild_; }
    const Lines& getChatInfoSpeakerVec() const { return speaker_; }
    const Lines& getChatInfoSystemVec() const { return system_; }
    const Lines& getChatInfoPersonalVec() const { return personal_; }
    const Lines& getChatInfoRoamVec() const { return roll_; }
    /// The HUD's loudspeaker bar takes its lines off as it shows them.
    Lines& getChatInfoRoamHornVec() { return horn_; }
    /// Empty for a partner without lines.
    const Lines& getChatInfoPrivate(int32_t partnerId) const;
    /// The lines of a tab of the chat window.
    const Lines& linesOfTab(int tab) const;

    void clearDateChatInfo();
    void clearMemory() override { clearDateChatInfo(); }
    void upDateChatInfoRoamOnTimely();
    void upDateChatInfoRoamOnTwoSeconds();

private:
    void onGetChatInfoCallBack(const ChatInfo& line);
    void keep(const ChatInfo& line);

    Lines all_, world_, team_, guild_, speaker_, system_, personal_, roll_, horn_;
    std::map<int32_t, Lines> private_;
};

}  // namespace nimbo
