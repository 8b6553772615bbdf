/*
 * Builds the mark-up for faces and links, turns typed text into the line that is sent, and decides
 * what a tap on a link may do. A link starts as label, "@" and mark-up; ChatComposer gives the
 * label to the edit box and holds the mark-up until onAnalysisContent swaps it in. linkAction is
 * the other end: it accepts the commands that itemLink and petLink write.
 */
#include "social/chat/ChatRules.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/texts/CommonTexts.h"
#include "core/texts/ItemTexts.h"
#include "core/util/Strings.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/GamePopUp.h"

namespace nimbo::chat {
namespace {

constexpr int viewPlayerLink = msg::playerAttributes, joinTeamLink = 1716, joinArenaLink = 1781;
constexpr int coloursInTable = 12, magentaEntry = 5;
/// A link's name reads as a link, apart from the line's own text.
constexpr std::string_view linkColour = "135,206,255";

// Digits pass besides the allowed characters, and so does an empty text.
bool onlyOf(std::string_view text, std::string_view allowed) {
    return std::ranges::all_of(
        text, [allowed](char c) { return (c >= '0' && c <= '9') || allowed.find(c) != std::string_view::npos; });
}

}  // namespace

Rgb rowColour(int channel) {
    // The second remainder brings a negative channel into range: -7 gives -7, then 5, which is the
    // magenta entry, as does 17.
    const int entry = (channel % coloursInTable + coloursInTable) % coloursInTable;
    return entry == magentaEntry ? Rgb{255, 0, 255} : color::white;
}

std::string facePicture(int face) {
    return fmt::format("face/f{:02d}", face);
}

std::string faceCode(int face) {
    return fmt::format("[F{:02d}/]", face);
}

/// A link shows its picture and then its name in brackets, and a tap on either opens what it names.
std::string linkMarkup(std::string_view picture, std::string_view name, int id, std::string_view command) {
    return fmt::format("<html><p>{}<p/><i>{}<i/><v>{}<v/><html/><html><t>[{}]<t/><c>{}<c/><i>{}<i/><v>{}<v/><html/>",
                       picture, id, command, name, linkColour, id, command);
}

std::string itemLink(const AdditiveAsItem& item, int32_t owner) {
    const std::string command = fmt::format("S:1{}&{}&{}&{}&{}", msg::itemView, 0, item.slot, item.itemId, owner);
    return fmt::format("[-{}-]@{}", item.name,
                       linkMarkup(fmt::format("props/{}", item.icon), item.name, msg::itemView, command));
}

std::string petLink(const AdditiveAsPet& pet, int32_t owner) {
    // The empty argument leaves two "&" side by side: pet 9 of owner 7 ends in "&9&&7", a form
    // that linkAction lets through.
    const std::string command = fmt::format("S:1{}&{}&{}&{}", msg::petView, pet.petId, "", owner);
    return fmt::format("[-{}-]@{}", pet.name,
                       linkMarkup(fmt::format("portrait/monster{}", pet.portrait), pet.name, msg::petView, command));
}

std::string getValueByKeyString(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    const std::string open = fmt::format("[{}", key), close = fmt::format("{}]", key);
    const std::string missing = key == "t" ? std::string(text) : std::string();
    const size_t start = text.find(open);
    if (start == std::string_view::npos || start + open.size() >= text.size()) return missing;
    // With the key "-", "hi [-Sword-]" opens at 3, so the body starts at 5; the close is at 10 and
    // "Sword" comes out.
    const size_t body = start + open.size();
    const size_t end = text.rfind(close);
    // The two markers can overlap: in "[-]" the close is found at 1, before the body at 2, and
    // counts as absent.
    if (end == std::string_view::npos || end < body) return missing;
    return std::string(text.substr(body, end - body));
}

std::string ChatComposer::onSetContent(std::string_view link) {
    // Tested before anything is stored, so a refused link leaves the pending one as it was.
    if (!analysisChatStrVtr_.empty()) {
        GamePopUp::notice(text::noMoreThanOne);
        return {};
    }
    const std::vector<std::string> pieces = SplitString(link, '@');
    AnalysisChatStr pending{.key = pieces.empty() ? std::string() : pieces[0],
                            .value = pieces.size() > 1 ? pieces[1] : std::string()};
    analysisChatStrVtr_.push_back(pending);
    return pending.key;
}

std::string ChatComposer::onAnalysisContent(std::string text) {
    // A face is whatever lies between "[F" and the first "/]" after it; each code found is replaced wherever it stands.
    std::string result = text;
    // The scan runs over text while the replacements go into result, so the view and its positions
    // hold until the loop ends.
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t open = rest.find("[F");
        if (open == std::string_view::npos) break;
        const size_t close = rest.find("/]", open);
        if (close == std::string_view::npos) break;
        // "[F03/]" gives the code "03" and becomes the picture face/f03; the code is not checked
        // against faceCount.
        const std::string_view code = rest.substr(open + 2, close - open - 2);
        const std::string_view token = rest.substr(open, close + 2 - open);
        Replace_all_distinct(result, token, fmt::format("<html><p>face/f{}<p/><html/>", code));
        rest.remove_prefix(close + 2);
    }
    text = std::move(result);

    // The label goes with its markers: the link shows the name itself, so none of "[-" and "-]" is left standing.
    const std::string label = getValueByKeyString(text, "-");
    if (!label.empty() && !analysisChatStrVtr_.empty()) {
        const std::string marked = fmt::format("[-{}-]", label);
        Replace_all_distinct(text, text.find(marked) != std::string::npos ? marked : label,
                             analysisChatStrVtr_.front().value);
    }
    // Cleared even when the label is no longer in the text, so that a link whose label was deleted
    // does not block the next one.
    analysisChatStrVtr_.clear();
    return text;
}

LinkAction linkAction(int id, std::string_view payload) {
    if (payload.empty()) return {};
    switch (id) {
        case viewPlayerLink: {
            int32_t player = 0;
            const auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), player);
            // The whole payload must be one number: "12x" stops early, "0" is below 1, and a
            // number too large for 32 bits gives an error.
            if (error != std::errc() || end != payload.data() + payload.size() || player < 1) return {};
            return {.kind = LinkAction::viewPlayer, .playerId = player};
        }
        case msg::itemView:
        case msg::petView: {
            const std::string head = fmt::format("S:1{}&", id);
            // The head must carry the id of the tapped run itself. Behind it "-" is allowed for
            // negative numbers, but no letter or colon, so a second command cannot follow.
            if (!payload.starts_with(head) || !onlyOf(payload.substr(head.size()), "-&")) return {};
            return {.kind = LinkAction::sendAsIs};
        }
        // These payloads are bare arguments; followChatLink puts the command in front of them.
        case joinTeamLink: return onlyOf(payload, "&") ? LinkAction{.kind = LinkAction::joinTeam} : LinkAction{};
        case joinArenaLink: return onlyOf(payload, "&") ? LinkAction{.kind = LinkAction::joinArena} : LinkAction{};
        default: return {};
    }
}

}  // namespace nimbo::chat
