/*
 * Checks the chat's text rules: finding a link's label, turning face codes and labels into markup,
 * deciding which tapped links are followed, and colouring lines. The composer carries state
 * between calls: onSetContent() hands out a label and keeps its link pending, and
 * onAnalysisContent() swaps the label for that link and uses it up. The tests that need pop-ups
 * run on GameTest, the others need no game.
 */
#include <gmock/gmock.h>

#include "social/chat/ChatRules.h"
#include "support/game/GameTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ChatRulesTest, FindsTheTextBetweenTheFirstOpeningAndTheLastClosingMarker) {
    struct Case {
        std::string_view text, key, found;
    };
    // The key picks what comes back. With "-" it is the text inside the markers, or nothing if a
    // marker is missing; with "t" a text without a whole link comes back as it is. Two links in
    // one text are not told apart: from the first opening to the last closing marker gives
    // 剑-]和[-盾.
    for (const Case& each : std::vector<Case>{
             {"看[-剑-]", "-", "剑"},
             {"[-剑-]和[-盾-]", "-", "剑-]和[-盾"},
             {"没有链接", "-", ""},
             {"没有链接", "t", "没有链接"},
             {"[-", "-", ""},
             {"尾巴[-", "t", "尾巴[-"},
             {"[-剑", "-", ""},
             {"", "t", ""},
         }) {
        EXPECT_EQ(chat::getValueByKeyString(each.text, each.key), each.found) << each.text;
    }
}

TEST(ChatRulesTest, FacesBecomePicturesWhereverTheirCodeStands) {
    chat::ChatComposer composer;
    EXPECT_EQ(composer.onAnalysisContent("[F03/]你好[F03/]"),
              "<html><p>face/f03<p/><html/>你好<html><p>face/f03<p/><html/>");
    // A "/]" before the code ends nothing.
    EXPECT_EQ(composer.onAnalysisContent("a/]b[F11/]"), "a/]b<html><p>face/f11<p/><html/>");
    // A code without its closing "/]" is left as typed.
    EXPECT_EQ(composer.onAnalysisContent("[F03"), "[F03");
}

class ChatComposerTest : public GameTest {};

TEST_F(ChatComposerTest, APendingLinkReplacesItsLabelOnceAndIsUsedUp) {
    chat::ChatComposer composer;
    // These values return in the link below: slot 3 and id 901 in S:11378&0&3&901&7, whose last
    // number is the 7 passed to itemLink(), and icon 101 as props/101.
    const chat::AdditiveAsItem sword{.itemId = 901, .name = "剑", .slot = 3, .icon = 101};
    EXPECT_EQ(composer.onSetContent(chat::itemLink(sword, 7)), "[-剑-]");
    // One link may be pending at a time; the second is refused with a pop-up and an empty label,
    // so nothing would be added to the line.
    EXPECT_EQ(composer.onSetContent(chat::itemLink(sword, 7)), "");
    EXPECT_THAT(popUps(), ElementsAre("不能超过一个"));

    const std::string link =
        "<html><p>props/101<p/><i>1378<i/><v>S:11378&0&3&901&7<v/><html/>"
        "<html><t>[剑]<t/><c>135,206,255<c/><i>1378<i/><v>S:11378&0&3&901&7<v/><html/>";
    // The label with its markers becomes the link, which shows the item's picture and its name; the name typed by
    // itself stays a word.
    EXPECT_EQ(composer.onAnalysisContent("剑看[-剑-]"), "剑看" + link);
    EXPECT_THAT(composer.analysisChatStrVtr(), IsEmpty());
    EXPECT_EQ(composer.onAnalysisContent("看[-剑-]"), "看[-剑-]") << "typed by hand, it goes as typed";
}

TEST_F(ChatComposerTest, APetLinkNamesThePetAndItsOwner) {
    EXPECT_EQ(chat::petLink({.petId = 55, .portrait = 3, .name = "小狼"}, 7),
              "[-小狼-]@<html><p>portrait/monster3<p/><i>1530<i/><v>S:11530&55&&7<v/><html/>"
              "<html><t>[小狼]<t/><c>135,206,255<c/><i>1530<i/><v>S:11530&55&&7<v/><html/>");
}

TEST(ChatRulesTest, ALinkIsFollowedOnlyInTheFormOfItsKind) {
    using Kind = chat::LinkAction::Kind;
    struct Case {
        int id;
        std::string_view payload;
        Kind kind;
    };
    // Item and pet links carry a whole command, which must start with their own id plus 10000
    // (1378 with S:11378) and have no further command behind it. The other kinds carry bare
    // numbers: one for a team or a player, two joined by & for the arena. A player of 0, a number
    // with a letter in it and an id outside the known kinds lead to none.
    for (const Case& each : std::vector<Case>{
             {1378, "S:11378&0&3&901&7", Kind::sendAsIs},
             {1378, "S:11378&0&-1&901&7", Kind::sendAsIs},
             {1530, "S:11530&55&&7", Kind::sendAsIs},
             {1378, "S:11705&0&0", Kind::none},
             {1378, "S:11378&0&3&901&7&S:11705", Kind::none},
             {1530, "S:11378&0&3", Kind::none},
             {1378, "", Kind::none},
             {1716, "1042", Kind::joinTeam},
             {1716, "1042&S:11705", Kind::none},
             {1781, "3&1", Kind::joinArena},
             {1781, "3 1", Kind::none},
             {1206, "1042", Kind::viewPlayer},
             {1206, "0", Kind::none},
             {1206, "12a", Kind::none},
             {1207, "1042", Kind::none},
         }) {
        EXPECT_EQ(chat::linkAction(each.id, each.payload).kind, each.kind) << each.id << " " << each.payload;
    }
}

TEST(ChatRulesTest, LinesOfTheSystemChannelsAreMagentaAndTheRestWhite) {
    EXPECT_EQ(chat::rowColour(5), (Rgb{255, 0, 255}));
    EXPECT_EQ(chat::rowColour(17), (Rgb{255, 0, 255}));
    EXPECT_EQ(chat::rowColour(1), color::white);
    // A negative channel gets the system colour rather than being used as an index.
    EXPECT_EQ(chat::rowColour(-7), (Rgb{255, 0, 255})) << "a channel from the wire never reads outside the table";
}

}  // namespace
}  // namespace nimbo
