/*
 * Feeds frames written as hex digits through the link and checks which listener hears which
 * message, and in what order. A frame is a message count followed by messages, each with a
 * two-byte id, a flag byte and, when the flag is 0, a two-byte length and a body. Listeners made
 * with noteAs add their name and the body to the events list, where a message without a listener
 * leaves "hide".
 */
#include "support/wire/WireTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

class Dispatcher : public WireTest {
protected:
    static GameNetEngine& dispatcher() { return GameNetEngine::getInstance(); }

    // The handlers have run by the time this returns, so events can be checked at once.
    void receive(std::string digits) {
        link().dispenseNetData(bytesOf(replyFrame(fromHex(std::move(digits)))));
        step();
    }
};

struct Screen : Node {
    void onReply(BuffPacket& packet) { heard = packet.ReadInt16(); }
    int heard = 0;
};

TEST_F(Dispatcher, TreatsEachKindOfMessageAndGoesOn) {
    dispatcher().addEventListeners(1, noteAs("one"));
    // Message 03F3 carries a text with a length of its own, 3 for "bye". The last message still
    // arrives, so nothing before it ends the frame.
    receive("0005  0001 01  0001 00 0000  0002 00 0001 61  03F3 00 0005 0003 627965  0001 00 0001 62");
    EXPECT_THAT(events, ElementsAre("hide", "hide", "notice bye", "one b"));
}

TEST_F(Dispatcher, StopsAtAMessageThatRunsPastItsFrame) {
    dispatcher().addEventListeners(1, noteAs("one"));
    // The second message claims 9 bytes where 6 are left. Reading stops there, and the bytes
    // inside it that look like a message "b" are not delivered.
    receive("0002  0001 00 0001 61  0001 00 0009 0001 00 0001 62");
    receive("FFFF  0001 00 0001 63  00");
    EXPECT_THAT(events, ElementsAre("one a", "one c"));
}

TEST_F(Dispatcher, TheFirstListenerWinsAndAScopeRemovesOnlyItsOwn) {
    Subscription first = dispatcher().subscribe(1, noteAs("first"));
    // Cancelling a refused subscription must leave the first listener in place.
    dispatcher().subscribe(1, noteAs("loser")).cancel();
    receive("0001 0001 00 0001 61");

    dispatcher().removeEventListeners(1);
    dispatcher().addEventListeners(1, noteAs("heir"));
    // This subscription lost its place in removeEventListeners, so cancelling it now must not take
    // the heir away.
    first.cancel();
    receive("0001 0001 00 0001 62");
    EXPECT_THAT(events, ElementsAre("first a", "heir b"));
}

TEST_F(Dispatcher, AClaimOverTheEarlierHearsWhileItLastsAndTheEarlierAgainAfter) {
    Subscription beneath = dispatcher().subscribe(1, noteAs("beneath"));
    Subscription over = dispatcher().subscribe(1, noteAs("over"), ReplyClaim::overEarlier);
    EXPECT_FALSE(dispatcher().subscribe(1, noteAs("refused")));
    receive("0001 0001 00 0001 61");
    over.cancel();
    receive("0001 0001 00 0001 62");

    // The one beneath may go first; the one over it goes on hearing.
    over = dispatcher().subscribe(1, noteAs("over"), ReplyClaim::overEarlier);
    beneath.cancel();
    receive("0001 0001 00 0001 63");
    over.cancel();
    EXPECT_FALSE(dispatcher().hasListener(1));
    EXPECT_THAT(events, ElementsAre("over a", "beneath b", "over c"));
}

TEST_F(Dispatcher, AWindowMayCloseInsideItsHandler) {
    auto* window = scene().add(make<Node>());
    listenForReply(*window, 1, [window, note = noteAs("a window with a long name")](BuffPacket& packet) {
        // Detaching ends the window's listening while its handler still runs. The captured note is
        // used afterwards, so the handler has to outlive the detach.
        window->detach();
        note(packet);
    });
    receive("0002  0001 00 0001 61  0001 00 0001 62");
    EXPECT_THAT(events, ElementsAre("a window with a long name a", "hide"));
}

TEST_F(Dispatcher, CallsMembersOfANodeOrOfTheCurrentScreen) {
    dispatcher().addEventListeners(1, &Screen::onReply);
    // There is no screen yet, so this message has no object to be called on and is passed over.
    receive("0001 0001 00 0002 0005");
    auto* screen = scene().add(make<Screen>(), {.tag = 0});
    receive("0001 0001 00 0002 0006");
    EXPECT_EQ(screen->heard, 6);

    listenForReply(*screen, 2, &Screen::onReply);
    receive("0001 0002 00 0001 01");
    // The body is one byte, 01, where two are read: the missing low byte counts as 0.
    EXPECT_EQ(screen->heard, 0x0100);
    EXPECT_THAT(events, ElementsAre());
}

}  // namespace
}  // namespace nimbo
