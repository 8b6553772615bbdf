/*
 * Checks the byte format of request and reply frames first, then how a Server routes requests to
 * handlers, then what a player is told at check-in. The routing test registers its own handlers
 * under ids from 30001 on, and the later tests use the server's own features. State is kept per
 * session and outlives a single call of answer, so several tests send a request twice or change
 * the state between two calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Status = RequestFrame::Status;

TEST(SandboxFrames, ReadsARequestFrameOnlyWhenItIsWholeAndSound) {
    // The s suffix keeps the zero bytes. Without it the text would end at its first byte and the
    // frame would be empty.
    const std::string frame =
        "\0\7SOCKSDAT\x3C\x89\x14\x79\0\x09\0\2id"
        "\0\1\0\3\x04\xD2\0\0\6"s;
    // Bytes after the frame are left alone, and length tells the caller where the next frame
    // begins.
    const auto read = RequestFrame::read(frame + "more", Carrier::socket);
    EXPECT_EQ(read.status, Status::whole);
    EXPECT_EQ(read.length, frame.size());
    EXPECT_EQ(read.sessionId, "id");
    EXPECT_THAT(read.requests, ElementsAre(FieldsAre(1234, "\0\0\6"s)));
    // The first six bytes belong to the socket carrier only; over http a frame starts at SDAT.
    EXPECT_EQ(RequestFrame::read(frame.substr(6), Carrier::http).status, Status::whole);

    // Every shorter piece, even the empty one, must read as incomplete and not as garbled, so that
    // a reader can wait for the rest.
    for (size_t length = 0; length < frame.size(); ++length) {
        EXPECT_EQ(RequestFrame::read(frame.substr(0, length), Carrier::socket).status, Status::incomplete) << length;
    }
    // One byte is changed in each of four places: both markers, the byte after them, and the very
    // end of the payload.
    for (const size_t at : {size_t{2}, size_t{6}, size_t{10}, frame.size() - 1}) {
        std::string damaged = frame;
        ++damaged[at];
        EXPECT_EQ(RequestFrame::read(damaged, Carrier::socket).status, Status::garbled) << at;
    }
}

TEST(SandboxFrames, WritesNothingAfterAnErrorFlag) {
    // The length 0x0C counts what follows it: 2 bytes for the number of replies, 3 for the failed
    // one, which stops after its flag, and 7 for the other, making 12.
    EXPECT_EQ(replyFrame({{.id = 1, .failed = true}, {.id = 2, .payload = Fields().i16(-2).bytes()}}),
              "SDAT\0\0\0\0\x0C"
              "\0\2"
              "\0\1\1"
              "\0\2\0\0\2\xFF\xFE"s);
}

TEST(SandboxServer, NoTwoFeaturesAnswerOneRequest) {
    EXPECT_THAT(Feature::all().replaced(), IsEmpty());
}

TEST(SandboxServer, AnswersCommandsUnderTheirOwnIdWithEachPlayersState) {
    struct Purse {
        int coins = 0;
    };
    Server server;
    // The command text carries a 1 before the id, so S:130001 reaches 30001. Arguments count from
    // 0: text(0) is the name and number(1) the 5.
    server.on.command(30001, [](Session& session, const Command& command) {
        session.reply(Fields().i8(session.state<Purse>().coins += command.number(1)).raw(command.text(0)));
    });
    server.on.after(30001, [](Session& session) { session.push(30002); });
    const Request pay{1101, Fields().str("S:130001&名&5").bytes()};

    // Brings the purse to 5, so that the second payment answers 10, which is the byte 0x0A.
    server.session("a").answer({pay});
    EXPECT_THAT(server.session("a").answer({pay}),
                ElementsAre(FieldsAre(30001, "\x0A名", false), FieldsAre(30002, "\0"s, false)));
    EXPECT_EQ(server.session("b").state<Purse>().coins, 0);

    EXPECT_THAT(server.session("a").answer({{30003}}), IsEmpty());
    EXPECT_THAT(server.unanswered, ElementsAre(30003));

    // A handler that sends nothing leaves the player without a word, unless the request needs none.
    server.on.message(30004, [](Session&, FieldReader&) {});
    server.on.ignore(30005);
    server.session("a").answer({{30004}, {30005}});
    EXPECT_THAT(server.silent, ElementsAre(30004));
}

TEST(SandboxServer, EachRoleBeginsAtTheServersLevelAndKeepsItsOwn) {
    Server server;
    server.state<FirstLevel>().level = 20;
    const Request checkIn{1202, Fields().str("s").bytes()};
    server.session("a").answer({checkIn});
    EXPECT_EQ(server.session("a").state<Character>().level, 20);
    server.session("a").state<Character>().level = 21;
    server.session("a").answer({checkIn});
    EXPECT_EQ(server.session("a").state<Character>().level, 21) << "a second check-in keeps what was gained";
}

TEST(SandboxServer, EveryStateWordKeepsTheTradingRunThatPutTheMerchantsIconUp) {
    Server server;
    Session& session = server.session("a");
    constexpr int64_t tradeRun = int64_t{1} << 16;
    std::vector<int64_t> words;
    for (const Reply& reply : session.answer({{1202, Fields().str("a").bytes()}})) {
        FieldReader in(reply.payload);
        // The conditions also do the reading, so their order is fixed: kind, then id, and the
        // 64-bit word only when both match.
        if (reply.id == 1228 && in.i8() == 21 && in.i32() == session.state<Role>().playerId) words.push_back(in.i64());
    }
    const std::string state = ownState(session).bytes();
    FieldReader own(state);
    own.i32();
    own.i32();
    words.push_back(own.i64());
    // One word must come from the check-in and one from ownState; a check-in that sent none would
    // otherwise go unnoticed.
    ASSERT_EQ(words.size(), 2u);
    for (const int64_t word : words) EXPECT_EQ(word & tradeRun, tradeRun) << word;
}

TEST(SandboxServer, TellsTheWorldTheVipLevelThatTheVipWindowShows) {
    Server server;
    Session& session = server.session("a");
    session.state<Role>().playerId = 7;
    session.state<Character>().vipLevel = 3;

    std::vector<int> heard;
    for (const Reply& reply : session.answer({{1202, Fields().str("a").bytes()}})) {
        FieldReader in(reply.payload);
        if (reply.id == 1228 && in.i8() == 14 && in.i32() == 7) heard.push_back(in.i8());
    }
    const std::vector<Reply> view = session.answer({{1480}});
    ASSERT_THAT(view, ElementsAre(FieldsAre(1480, testing::_, false)));
    EXPECT_THAT(heard, ElementsAre(3));
    EXPECT_EQ(FieldReader(view.front().payload).i8(), 3);
}

}  // namespace
}  // namespace sandbox
