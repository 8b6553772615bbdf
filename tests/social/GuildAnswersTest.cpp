#include <functional>

#include <gmock/gmock.h>

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Roles.h"
#include "social/GuildTown.h"
#include "support/engine/Find.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/PopUpDialog.h"

namespace nimbo {
namespace {

/// Whose the player is when the request goes: a guildless player's, an ordinary member's or the town guild's chair's.
enum class Standing { guildless, member, chair };

/// One request or UI command that a guild window sends, sent as the window sends it, with the reply by which the
/// sandbox answers it. A question is answered yes, as the pop-up's left button does.
struct GuildRequest {
    const char* what;
    Standing standing;
    std::function<void()> send;
    int answer;
    /// The UI command that a yes to the sandbox's question sends, and a reply that follows it.
    const char* yes = nullptr;
    int answerToYes = 0;
};

constexpr int32_t viceChair = 9002, ordinaryMember = 9303;
constexpr int question = 1602, requestFailed = 1102, playerChange = 1228, questReport = 1553, told = 1601;

/// The sandbox's guild desk answers each, in the standing in which a window can send it.
class GuildAnswersTest : public GuildTown, public testing::WithParamInterface<GuildRequest> {
protected:
    void stand(Standing standing) {
        if (standing == Standing::chair) sandbox::chairGuildOfTheTown(session(), "云砂盟");
        if (standing == Standing::member) {
            GameApp::send_Conf_Request(101);
            settle();
        }
        takeSandboxReplies();
        server().unanswered.clear();
    }

    /// The ids that the sandbox sent back, with a fail if nothing took the wait down or the sandbox heard nothing.
    std::vector<int> answers(const std::string& what) {
        settle();
        wait(0.2f);
        settle();
        EXPECT_FALSE(GameGc::isShow()) << what << " still waits for " << awaitedReply().value_or(0);
        EXPECT_THAT(server().unanswered, testing::IsEmpty()) << what << " is not heard";
        std::vector<int> ids;
        for (const sandbox::Reply& reply : takeSandboxReplies()) ids.push_back(reply.id);
        return ids;
    }
};

TEST_P(GuildAnswersTest, TheSandboxAnswersAsAServerWould) {
    const GuildRequest& row = GetParam();
    stand(row.standing);
    row.send();
    EXPECT_THAT(answers(row.what), testing::Contains(row.answer)) << row.what;
    if (!row.yes) return;
    wait(0.6f);
    PopUpDialog* asking = findNode<PopUpDialog>();
    ASSERT_NE(asking, nullptr) << row.what << " is asked first";
    takeSent();
    tap(findSprite("npic_1151", asking));
    EXPECT_THAT(answers(row.yes), testing::Contains(row.answerToYes)) << row.yes;
    EXPECT_THAT(sentCommands(), testing::ElementsAre(row.yes));
}

template <class... Params>
std::function<void()> asked(int awaited, void (*request)(Params...), std::type_identity_t<Params>... arguments) {
    return [=] { askAndWait(awaited, request, arguments...); };
}

template <class... Args>
std::function<void()> commanded(int16_t id, Args... arguments) {
    return [=] { GameApp::sendCommand(id, arguments...); };
}

const GuildRequest requests[] = {
    {"the list", Standing::guildless, asked(msg::guildList, &GameApp::send_Conf_List, 1, 0), msg::guildList},
    {"a guild's notice", Standing::guildless, asked(msg::guildInfo, &GameApp::send_Conf_Info, 101), msg::guildInfo},
    {"applying", Standing::guildless, asked(msg::guildApply, &GameApp::send_Conf_Request, 103), told},
    {"founding", Standing::guildless, commanded(msg::guildFound, TypedText{"铁血"}, 1), questReport},
    {"the own guild", Standing::member, asked(msg::guildAllInfo, &GameApp::send_Conf_AllInfo), msg::guildAllInfo},
    {"the members", Standing::member, asked(msg::guildMembers, &GameApp::send_Conf_Members, 1), msg::guildMembers},
    {"the notice", Standing::chair, [] { GameApp::send_Conf_Modify("集合"); }, msg::guildNotice},
    {"impeaching", Standing::member, asked(msg::guildImpeach, &GameApp::send_Conf_Impeach), requestFailed},
    {"the station", Standing::member, asked(msg::guildStationEnter, &GameApp::send_ConfInstance_Enter), requestFailed},
    {"donating", Standing::chair, asked(msg::guildContribute, &GameApp::send_Conf_Contribute, 0, 1),
     msg::guildContribute},
    {"the applications", Standing::chair, asked(msg::guildApplicants, &GameApp::send_Conf_Apply_List, 0),
     msg::guildApplicants},
    {"accepting", Standing::chair, asked(msg::guildAccept, &GameApp::send_Conf_Argee, 1, 0), msg::guildAccept},
    {"refusing", Standing::chair, asked(msg::guildRefuse, &GameApp::send_Conf_Refuse, 2, 0), msg::guildRefuse},
    {"an office", Standing::chair, asked(msg::guildOffice, &GameApp::send_Conf_Officer, viceChair, 2),
     msg::guildOffice},
    {"the handover", Standing::chair, asked(msg::guildHandOver, &GameApp::send_Conf_Demise, viceChair),
     msg::guildHandOver},
    {"a member's sheet", Standing::member,
     asked<int32_t>(msg::playerAttributes, &GameApp::send_Check_Player_Att, viceChair), msg::playerAttributes},
    // Each of these is answered with a word for the player, besides its reply.
    {"befriending", Standing::member, [] { GameApp::send_Social_RelationOperate(0, 0, ordinaryMember); }, told},
    {"a team invitation", Standing::member, commanded(1460, 0, ordinaryMember), told},
    {"the guild task", Standing::member, asked(msg::guildMissions, &GameApp::send_Conf_Mission), msg::guildMissions},
    {"taking the task", Standing::member, [] { askAndWait(msg::questAccept, 0, 103, 1, 0); }, msg::questAccept},
    {"dissolving", Standing::chair, asked(msg::guildDissolve, &GameApp::send_Conf_Dissolute), playerChange},
    {"leaving", Standing::member, [] { askAndWait(msg::guildLeave, 1); }, question, "S:11838&1&1", playerChange},
    {"an expulsion", Standing::chair, commanded(msg::guildExpel, 1, ordinaryMember), question, "S:11839&1&9303&1",
     told},
};

INSTANTIATE_TEST_SUITE_P(Guild, GuildAnswersTest, testing::ValuesIn(requests),
                         [](const testing::TestParamInfo<GuildRequest>& info) {
                             return "request" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace nimbo
