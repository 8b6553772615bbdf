/*
 * Sends login, role, guild and update requests to an in-process Server and compares the replies,
 * mostly byte for byte, with what the shared builders such as loginGranted and requestError
 * produce. Logins go to the session with the empty id; the accounts then play on sessions s1, s2
 * and so on, numbered in the order of admission. A test must therefore log an account in before it
 * sends role or guild requests on that account's session.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/texts/LoginTexts.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Login.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Tests that log the same account in twice rely on the default password being the same each time;
// passing another one is how the refusal is reached.
Request logIn(std::string_view account, std::string_view password = "739214") {
    return {1001, Fields()
                      .str(account)
                      .str(password)
                      .i8(1)
                      .str("1.0")
                      .str("1.00")
                      .str("android")
                      .i8(1)
                      .str("云砂境5")
                      .i16(0)
                      .i8(0)
                      .str("")
                      .str("")
                      .bytes()};
}

Request create(std::string_view name, int career = 0, int sex = 0) {
    return {1201, Fields().str("").i32(0).str(name).i8(career).i8(sex).bytes()};
}

TEST(SandboxLoginDesk, QueuesThenAdmitsAndKeepsEachAccountsSession) {
    Server server;
    server.address.gamePort = 9001;
    // With one round of queueing the first login is answered with the queue notice and the second
    // is admitted.
    server.state<LoginDesk>().queueRounds = 1;
    Session& desk = server.session("");

    EXPECT_THAT(desk.answer({logIn("anna")}), ElementsAre(FieldsAre(1001, loginQueued().bytes(), false)));
    const auto admitted =
        loginGranted({.host = "127.0.0.1", .port = 9001, .token = "token-s1", .sessionId = "s1", .account = "anna"});
    EXPECT_THAT(desk.answer({logIn("anna")}), ElementsAre(FieldsAre(1001, admitted.bytes(), false)));
    // Logging in again after admission must give the same token and session, not open an s2.
    EXPECT_THAT(desk.answer({logIn("anna")}), ElementsAre(FieldsAre(1001, admitted.bytes(), false)));
    EXPECT_THAT(desk.answer({logIn("anna", "wrong")}),
                ElementsAre(FieldsAre(1102, requestError(1001, "账号或密码错误").bytes(), false)));
}

TEST(SandboxLoginDesk, MakesOneRoleAnAccountWithAFreeNameOfSixCharactersAtMost) {
    Server server;
    // The order of the two logins decides the ids: anna is first and gets s1, bert gets s2.
    server.session("").answer({logIn("anna"), logIn("bert")});
    Session& anna = server.session("s1");
    Session& bert = server.session("s2");

    // The limit counts characters, not bytes: seven of these take 21 bytes in UTF-8, while the six
    // accepted below already take 18. The last case has a good name, so only its career 3 can be
    // refused.
    const std::pair<Request, std::string> refused[] = {{create(""), "名字须为1到6个字"},
                                                       {create("一二三四五六七"), "名字须为1到6个字"},
                                                       {create("星", 3), "职业或性别不对"}};
    for (const auto& [request, text] : refused) {
        EXPECT_THAT(anna.answer({request}), ElementsAre(FieldsAre(1102, requestError(1201, text).bytes(), false)));
    }
    EXPECT_THAT(anna.answer({create("一二三四五六", 2, 1)}),
                ElementsAre(FieldsAre(1200, playerWithRole(1, 1001).bytes(), false)));
    EXPECT_THAT(bert.answer({create("一二三四五六")}),
                ElementsAre(FieldsAre(1102, requestError(1201, "名字已被使用").bytes(), false)));
    EXPECT_THAT(anna.answer({{1101, Fields().str("S:11200&token-s1").bytes()}}),
                ElementsAre(FieldsAre(1200, playerWithRole(1, 1001).bytes(), false)));
    EXPECT_LT(anna.state<Role>().playerId, 32768);
}

TEST(SandboxLoginDesk, GivesARoleBackItsGuildOnAServerStartedAgainWithTheRolesFile) {
    const std::string file = testing::TempDir() + "sandbox-guild-roles.txt";
    // Roles left in the file by an earlier run would otherwise be loaded into the first server.
    std::filesystem::remove(file);
    const Request ownInfo{1845, {}};
    const Request members{1832, Fields().i8(0).bytes()};
    const auto payloads = [](const std::vector<Reply>& replies) {
        std::vector<std::string> all;
        for (const Reply& reply : replies) all.push_back(reply.payload);
        return all;
    };
    std::vector<std::string> before;
    {
        Server server;
        // The file is attached before the login, so that the role and the guild are written as
        // they change; nothing is saved when the block ends.
        keepRolesIn(server, file);
        server.session("").answer({logIn("anna")});
        Session& anna = server.session("s1");
        anna.answer({create("安娜")});
        anna.answer({{1833, Fields().i32(101).bytes()}, {1842, Fields().str("今晚不打").bytes()}});
        before = payloads(anna.answer({ownInfo, members}));
        // Without this count, two empty answers would compare equal at the end and prove nothing.
        ASSERT_EQ(before.size(), 2u);
        ASSERT_EQ(guildOf(anna, anna.state<Role>().playerId), "青龙会");
    }  // stopped at once, as a killed server is, with nothing written at its end

    Server again;
    keepRolesIn(again, file);
    again.session("").answer({logIn("anna")});
    Session& anna = again.session("s1");
    EXPECT_EQ(guildOf(anna, anna.state<Role>().playerId), "青龙会");
    EXPECT_EQ(payloads(anna.answer({ownInfo, members})), before) << "the guild's notice and roster as they were";
    std::filesystem::remove(file);
}

TEST(SandboxLoginDesk, OffersAnUpdateOnlyToAClientBehindIt) {
    Server server;
    server.address.loginPort = 9000;
    publish(server, {.version = 2, .files = {{"a.zip", "z"}, {"b.txt", "t"}}});
    EXPECT_EQ(server.downloads.at("/res/b.txt"), "t");
    // The last number of the client's version is what differs here: 1.1.0 is behind the published
    // 2 and gets the file list, 1.1.2 is level with it.
    const auto check = [&](std::string_view version) {
        return server.session("").answer({{1105, Fields().str(version).bytes()}}).at(0).payload;
    };
    EXPECT_EQ(check("1.1.0"), versionUpdate("http://127.0.0.1:9000/res/", 2, {"a.zip", "b.txt"}).bytes());
    EXPECT_EQ(check("1.1.2"), versionCurrent().bytes());
}

TEST(SandboxLoginDesk, ListsTheServerThatTheDailyRemindersName) {
    // Each names a server of the realm followed by "的".
    const LoginDesk desk;
    for (std::string_view reminder :
         {nimbo::text::ruinsReminder, nimbo::text::quizReminder, nimbo::text::worldBossReminder}) {
        // Searching for the name together with "的" keeps a server whose name is merely the
        // beginning of a longer one from matching.
        EXPECT_TRUE(std::ranges::any_of(desk.servers, [&](const ServerEntry& entry) {
            return reminder.find(entry.name + "的") != std::string_view::npos;
        })) << reminder;
    }
}

}  // namespace
}  // namespace sandbox
