#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"
#include "social/chat/ChatRules.h"
#include "widgets/text/CStringHTML.h"
#include "widgets/text/SkLabelExtHTML.h"

// Mark-up as other players and the server write it: the segments and characters that it is read into, the rich label
// that lays it out in lines and draws it, and the chat's faces, item and pet links and the commands behind a tapped
// link. The first byte chooses the label's size, wrap and line limit.

namespace nimbo::fuzz {
namespace {

const Registered markupTarget(
    "markup",
    [](std::span<const uint8_t> input) {
        if (input.empty()) return;
        Town& town = Town::stage();
        const uint8_t choice = input[0];
        const std::string_view text(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);

        int counter = 0;
        for (const CStringHTML& segment : markup::readSegments(text, counter, color::white)) {
            markup::getStringHTMLVector(segment);
            // What a tap on the run would follow.
            chat::linkAction(segment.itemId, segment.value);
        }
        markup::creatLabelExtHTML(text, counter, color::white);
        markup::firstCharacter(text);
        for (char key : {'t', 'p', 'c', 'v'}) markup::getValueByKeyString(text, key);

        const RichTextStyle style{.size = 8 + choice % 16,
                                  .wrap = {choice & 0x10 ? 0.f : 40.f + choice % 200, 0},
                                  .maxLines = choice & 0x20 ? 2 : 0};
        auto* label = town.scene().add(getRichLabel(text, style), {.at = {20, 300}});
        town.step();
        town.engine().render();
        town.scene().remove(label);

        for (std::string_view key : {"t", "f", "i"}) chat::getValueByKeyString(text, key);
        chat::ChatComposer composer;
        composer.onSetContent(text);
        composer.onAnalysisContent(std::string(text) + "[F03/]");
    },
    [] { Town::stage(); });

}  // namespace
}  // namespace nimbo::fuzz
