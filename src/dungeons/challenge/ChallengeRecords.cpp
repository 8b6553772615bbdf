/*
 * Turns the ladder's packets into records and derives two values that the window shows from them.
 * The fields carry no names on the wire, so each reader must take them in exactly the order and
 * width in which they were sent.
 */
#include "dungeons/challenge/ChallengeRecords.h"

#include <algorithm>

#include "core/texts/ArenaTexts.h"
#include "core/wire/BuffPacket.h"

namespace nimbo {

ChallengeRoleInfo ChallengeRoleInfo::read(BuffPacket& packet) {
    ChallengeRoleInfo role;
    role.playerId = packet.ReadInt32();
    role.rank = packet.ReadInt16();
    role.name = packet.ReadString();
    role.level = packet.ReadUInt8();
    role.job = packet.ReadInt8();
    return role;
}

ChallengeView ChallengeView::read(BuffPacket& packet) {
    ChallengeView view;
    ChallengeTitleInfo& title = view.title;
    title.myRank = packet.ReadInt16();
    title.extraValue = packet.ReadInt32();
    title.reputation = packet.ReadInt32();
    title.times = packet.ReadInt8();
    title.coolTime = packet.ReadInt32();
    // Each list is preceded by its own count byte, which is read as an argument before readList
    // takes the entries.
    view.goodRoles = readList(packet, packet.ReadInt8(), ChallengeRoleInfo::read);
    view.challengeRoles = readList(packet, packet.ReadInt8(), ChallengeRoleInfo::read);
    view.messages = readList(packet, packet.ReadInt8(), &BuffPacket::ReadString);
    // The base comes after the three lists, apart from the other title fields; reading it earlier
    // would shift all that follows.
    title.timesBase = packet.ReadInt8();
    return view;
}

ChallengeOutcome ChallengeOutcome::read(BuffPacket& packet) {
    return {.result = packet.ReadInt8()};
}

ChallengeAttempts ChallengeAttempts::read(BuffPacket& packet) {
    return {.times = packet.ReadInt8()};
}

ChallengeCoolDown ChallengeCoolDown::read(BuffPacket& packet) {
    return {.coolTime = packet.ReadInt32()};
}

int attemptsToBuy(const ChallengeTitleInfo& title) {
    // Times 3 and base 15 give -2, which becomes 0.
    return std::max(title.times - title.timesBase + 10, 0);
}

std::string coolDownText(int32_t seconds) {
    return text::fill(text::coolDown, seconds / 60, seconds % 60);
}

}  // namespace nimbo
