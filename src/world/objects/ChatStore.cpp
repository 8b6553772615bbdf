/*
 * Sorts incoming chat lines into lists by channel and tells the windows which tab has grown. A
 * line goes first to the list of its channel, then through keep to the list of all lines and to
 * the short roll of the HUD's strip. A repeating timer takes the oldest line off the roll until it
 * is empty. Experience lines can end early and then reach no list.
 */
#include "world/objects/ChatStore.h"

#include <charconv>

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

constexpr std::string_view rollTimer = "chat roll", stripTimer = "chat strip";
constexpr float rollSeconds = 4;
enum Channel { worldChannel = 1, team = 2, guild = 3, speaker = 4, personal = 6, hornSystem = 9, experience = 10 };

void append(std::vector<ChatInfo>& lines, const ChatInfo& line, size_t limit) {
    // A limit of 0 means none, as for horn_. Otherwise the oldest line makes room first, so a list
    // of 21 stays at 21.
    if (limit && lines.size() >= limit) lines.erase(lines.begin());
    lines.push_back(line);
}

bool isSystem(int channel) {
    return channel == 5 || channel == 7 || channel == 8 || (channel >= 11 && channel <= 15);
}

// The getters return references, so their empty answer has to outlive the call.
const std::vector<ChatInfo> noLines;

}  // namespace

ChatStore::ChatStore(GameWorld& world) : ObjectConcern(world) {
    onReply(msg::chat, &ChatStore::onGetChatInfoCallBack);
}

const ChatStore::Lines& ChatStore::getChatInfoPrivate(int32_t partnerId) const {
    const auto found = private_.find(partnerId);
    return found == private_.end() ? noLines : found->second;
}

const ChatStore::Lines& ChatStore::linesOfTab(int tab) const {
    switch (tab) {
        case allTab: return all_;
        case worldTab: return world_;
        case teamTab: return team_;
        case guildTab: return guild_;
        case speakerTab: return speaker_;
        case systemTab: return system_;
        case personalTab: return personal_;
        default: return noLines;
    }
}

void ChatStore::clearDateChatInfo() {
    // The roll timer may still be running; its next tick finds roll_ empty and stops it.
    for (Lines* lines : {&all_, &world_, &team_, &guild_, &speaker_, &system_, &personal_, &roll_, &horn_}) {
        lines->clear();
    }
    private_.clear();
}

ChatInfo ChatInfo::read(BuffPacket& packet) {
    ChatInfo line;
    line.channel = packet.ReadInt8();
    line.name = packet.ReadString();
    line.senderId = packet.ReadInt32();
    line.secondId = packet.ReadInt32();
    line.content = packet.ReadString();
    return line;
}

void ChatStore::onGetChatInfoCallBack(const ChatInfo& line) {
    auto& events = worldEvents();

    switch (line.channel) {
        case worldChannel: append(world_, line, channelLimit), events.chatTabChanged.emit(worldTab); break;
        case team: append(team_, line, channelLimit), events.chatTabChanged.emit(teamTab); break;
        case guild: append(guild_, line, channelLimit), events.chatTabChanged.emit(guildTab); break;
        case speaker:
            append(speaker_, line, channelLimit);
            append(horn_, line, 0);
            events.chatTabChanged.emit(speakerTab);
            break;
        case personal: {
            append(personal_, line, channelLimit);
            const int32_t own = GameData::getInstance().playerID;
            // The partner is whichever end isn't the own player: with own id 7, lines from 7 to 12
            // and from 12 to 7 both go under 12. A line that names the own player at neither end
            // goes under 0.
            const int32_t partner = line.senderId == own ? line.secondId : line.secondId == own ? line.senderId : 0;
            private_[partner].push_back(line);
            events.chatTabChanged.emit(personalTab);
            events.privateChatChanged.emit(partner);
            break;
        }
        case hornSystem:
            append(horn_, line, 0);
            append(system_, line, channelLimit);
            events.chatTabChanged.emit(systemTab);
            break;
        case experience:
            // Kind 0 carries the gained experience as text, which goes to the role and isn't kept
            // as a line. Text that doesn't start with a number leaves the gain at 0.
            if (line.secondId == 0) {
                int32_t gain = 0;
                std::from_chars(line.content.data(), line.content.data() + line.content.size(), gain);
                if (GameRole* role = this->role()) role->addExp(gain);
                return;
            }
            // Kind 2 is dropped; other kinds appear among all lines and on the strip, but in no
            // channel's list.
            if (line.secondId == 2) return;
            break;
        default:
            if (isSystem(line.channel)) {
                append(system_, line, channelLimit);
                events.chatTabChanged.emit(systemTab);
            }
            break;
    }
    keep(line);
}

void ChatStore::keep(const ChatInfo& line) {
    append(all_, line, channelLimit);
    worldEvents().chatTabChanged.emit(allTab);
    append(roll_, line, rollLimit);
    // A new line starts the interval of four seconds afresh, so it isn't cut short by a tick
    // already due.
    world().stopTimer(rollTimer);
    world().after(
        0, [this] { upDateChatInfoRoamOnTimely(); }, stripTimer);
    world().every(rollTimer, rollSeconds, [this] { upDateChatInfoRoamOnTwoSeconds(); });
}

void ChatStore::upDateChatInfoRoamOnTimely() {
    if (WorldHud* hud = this->hud()) hud->upDateChatForm(roll_);
}

void ChatStore::upDateChatInfoRoamOnTwoSeconds() {
    // The tick that removes the last line still sends the empty roll to the HUD; the one after it
    // stops the timer.
    if (roll_.empty()) return world().stopTimer(rollTimer);
    roll_.erase(roll_.begin());
    upDateChatInfoRoamOnTimely();
}

}  // namespace nimbo
