/*
 * Checks that a log-in reply cut short leaves the game as it was. For each row,
 * expectCutsChangeNothing() takes a text snapshot with state(), pushes the cut payloads one after
 * another and compares the snapshot each time, then pushes the whole reply and expects a
 * difference. The rows of a list share one screen and run in order, so each starts from what the
 * whole reply before it left behind.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameManage.h"
#include "core/bridge/SDKCenter.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "login/LogInTest.h"
#include "platform/NimboGameSdk.h"
#include "sandbox/server/features/Login.h"
#include "sandbox/server/features/Roles.h"
#include "widgets/popup/GameGc.h"

namespace nimbo {
namespace {

/// A reply of the log-in road whose payload, cut short anywhere, must change nothing.
struct CutRow {
    std::string name;
    int id;
    Fields whole;
    /// It ends with a counted list, and so is cut only by its last byte.
    bool onlyLastByte = false;
    /// It answers a request, whose wait overlay goes all the same.
    bool awaited = true;
    /// It comes while the player switches accounts, which only a whole reply ends.
    bool duringSwitch = false;
};

class CutRoadTest : public LogInTest {
protected:
    /// What a reply of the road may change: the scene, the session, the servers, the link and what is shown.
    std::string state() const {
        // Only what is written into this text is guarded. The menu's and the creation screen's
        // parts appear just while those screens exist, so leaving one shows up as a change too. A
        // new row whose effect is not covered here fails at the whole reply until the effect is
        // added.
        const GameData& data = GameData::getInstance();
        std::string out = fmt::format("scene {} session '{}' user {} player {} links {} pop-ups {}\n",
                                      static_cast<int>(GameManage::getInstance().getcurScene()), data.getSessionID(),
                                      data.userID, data.playerID, connections().size(), popUps());
        if (const auto* menu = findNode<GameMenu>()) {
            std::vector<std::string> servers;
            for (const Service& server : menu->servers()) servers.push_back(server.serverName);
            out += fmt::format("menu stage {} servers {} chosen '{}' announcement {} switching {}\n",
                               static_cast<int>(menu->stage()), servers, menu->selService,
                               menu->child(GameMenu::announcementTag) != nullptr, menu->switchAccount);
        }
        if (const auto* creation = findNode<GameCSRole>()) out += fmt::format("name '{}'\n", creation->nickName());
        return out;
    }

    void expectCutsChangeNothing(const std::vector<CutRow>& rows) {
        for (const CutRow& row : rows) {
            SCOPED_TRACE(row.name);
            // Raised before the snapshot is taken, so that a cut reply which wrongly ended the
            // switch would differ from it.
            if (auto* menu = findNode<GameMenu>(); menu && row.duringSwitch) menu->switchAccount = true;
            const std::string before = state();
            for (const std::string& cut : cutsOf(row.whole, row.onlyLastByte)) {
                SCOPED_TRACE(cut.size());
                // Shown anew for every cut, because the cut before has already ended the wait.
                if (row.awaited) GameGc::show(row.id);
                push(row.id, Fields().raw(cut));
                EXPECT_EQ(state(), before);
                if (row.awaited) {
                    EXPECT_NE(awaitedReply(), std::optional<int>(row.id)) << "the overlay waits for nothing";
                }
            }
            // Asked before the whole reply is pushed, since that one may send requests. Whatever
            // it sends stays in the record for the next row's check, so a row whose whole reply
            // asks for something belongs at the end of its list.
            EXPECT_THAT(takeSent(), testing::IsEmpty()) << "a reply cut short asks for nothing";
            push(row.id, row.whole);
            // Without this, a row whose reply does nothing at all, or nothing that state() can
            // see, would pass unnoticed.
            EXPECT_NE(state(), before) << "the whole reply changes what the test looks at";
        }
    }
};

TEST_F(CutRoadTest, TheMenuMovesOnlyOnWholeReplies) {
    showScreen(make<GameMenu>())->gameInit(GameMenu::Page::main);
    wait(0.2f);
    nimbogamesdk::CNimboGameSdk::getInstance().settle();
    step();
    // What the menu asks for while opening would otherwise fail the first row's check that nothing
    // was sent.
    takeSent();
    // The flags after a payload are onlyLastByte, awaited and duringSwitch, in that order. A plain
    // notice has two times false: it is cut at more places than its end, and no request waits for
    // it.
    expectCutsChangeNothing({
        {"a refused version", msg::resourceVersion, sandbox::versionRefused("请更新客户端")},
        {"the server list", msg::serverList, sandbox::serverList({{1, "甲", 1, false}, {2, "乙", 2, true}}), true},
        {"the announcement", msg::announcement, sandbox::announcement({"一", "二", "三"})},
        {"a notice", msg::notice, Fields().str("服务器维护中"), false, false},
        {"an error while switching accounts", msg::requestError, Fields().i16(msg::login).str("密码错误"), false, true,
         true},
        {"a notice while switching accounts", msg::notice, Fields().str("服务器维护中"), false, false, true},
        {"a question while switching accounts", msg::question,
         Fields().i8(0).i16(1500).str("7").i8(1).str("是否继续登录？"), false, false, true},
        {"a registration", msg::registerAccount, Fields().str("注册成功").str("s5")},
        {"the log-in", msg::login,
         sandbox::loginGranted(
             {.host = "127.0.0.1", .port = 8001, .token = "tk", .sessionId = "s9", .account = "acc"})},
    });
    // The player query gets a list of its own so that anything sent by the whole log-in can be
    // dropped first.
    takeSent();
    expectCutsChangeNothing({{"who the player is", msg::playerQuery, sandbox::playerWithRole(5, 77)}});
}

TEST_F(CutRoadTest, RoleCreationTakesOnlyWholeReplies) {
    showScreen(make<GameCSRole>());
    step();
    takeSent();
    // The proposed name is seen through the snapshot's name line. The new role comes second, as
    // its whole reply may end the creation screen that the first row needs.
    expectCutsChangeNothing({
        {"a proposed name", msg::randomName, Fields().str("云游四方")},
        {"the new role", msg::playerQuery, sandbox::playerWithRole(5, 77)},
    });
}

}  // namespace
}  // namespace nimbo
