#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace nimbo::chat {

/// The channels that a line is sent on; the others are the server's.
enum Channel : int8_t { world = 1, team = 2, guild = 3, speaker = 4, personal = 6 };
/// The channels that the chat window offers to send on.
inline constexpr int firstSendChannel = world, lastSendChannel = speaker;

inline constexpr int faceCount = 12;
/// Typing, in characters.
inline constexpr int longestLine = 30;

/// The text colour of a line of that channel, where its mark-up gives none.
Rgb rowColour(int channel);
/// "face/f03".
std::string facePicture(int face);
/// What stands for a face in the edit box: "[F03/]".
std::string faceCode(int face);

/// One of the player's items that a line can show.
struct AdditiveAsItem {
    int32_t itemId = 0;
    std::string name;
    int16_t slot = 0;
    int8_t amount = 0;
    int16_t icon = 0;
    int8_t flag = 0;
    int8_t quality = 0;
    int16_t effectId = 0;
    std::string des;  ///< Mark-up.
};

/// One of the player's pets that a line can show.
struct AdditiveAsPet {
    int32_t petId = 0;
    int32_t portrait = 0;
    std::string name;
    int8_t flag = 0;
};

/// A link as the insert panel hands it over: the label that goes into the edit box, "@", and its mark-up.
std::string itemLink(const AdditiveAsItem& item, int32_t owner);
std::string petLink(const AdditiveAsPet& pet, int32_t owner);

/// The text between the first "[k" and the last "k]" after it. Without them: the whole text for "t", else "".
std::string getValueByKeyString(std::string_view text, std::string_view key);

/// A link waiting in the edit box: its label there, and the mark-up that the label stands for.
struct AnalysisChatStr {
    std::string key;
    std::string value;
};

/// What the player is composing: the faces and at most one link in the edit box, and how they go out.
class ChatComposer {
public:
    /// Takes a link for the edit box and gives the label to append there; with one pending already it queues a notice
    /// and gives "".
    std::string onSetContent(std::string_view link);
    /// The edit box's text as it is sent: faces and the pending link become mark-up, and the link is used up.
    std::string onAnalysisContent(std::string text);

    const std::vector<AnalysisChatStr>& analysisChatStrVtr() const { return analysisChatStrVtr_; }

private:
    std::vector<AnalysisChatStr> analysisChatStrVtr_;
};

/// What a tap on a run of a received line does. Other players write those lines, so a payload is followed only when
/// it has the form that its kind of link has, and can name no other command.
struct LinkAction {
    enum Kind { none, viewPlayer, sendAsIs, joinTeam, joinArena } kind = none;
    int32_t playerId = 0;
};
LinkAction linkAction(int id, std::string_view payload);

}  // namespace nimbo::chat
