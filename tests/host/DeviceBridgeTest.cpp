/*
 * Checks the device bridge that answers from the desktop machine and the one that goes through
 * Java, together with the notification that ends a film. The fixture records on which thread each
 * such notification arrives. The end of a film is posted, so the tests first expect nothing and
 * then call step() to have it delivered.
 */
#include <thread>

#include <jni.h>

#include "engine/services/Notifications.h"
#include "host/jni/JavaDeviceBridge.h"
#include "host/machine/MachineBridge.h"
#include "support/engine/EngineTest.h"

// Declared by hand under the name JNI builds from package, class and method, so that a test can
// make Java's call without a VM.
extern "C" void Java_com_Velkora5_nimbo_MyMediaPlayer_playCGOver(JNIEnv*, jobject);

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class DeviceBridgeTest : public EngineTest {
protected:
    /// Where each "kSkMusicEnd" was seen: on this thread, which is the main one, or not.
    void SetUp() override {
        EngineTest::SetUp();
        observer = notifications().named("kSkMusicEnd").connect([this] {
            filmEnds.push_back(std::this_thread::get_id() == mainThread);
        });
    }

    // One entry for each notification, so ElementsAre(true) means exactly one, and on the main
    // thread.
    std::vector<bool> filmEnds;
    Subscription observer;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(DeviceBridgeTest, TheDesktopAnswersFromTheMachine) {
    MachineBridge machine;
    EXPECT_EQ(machine.getDeviceSystem(), "Linux");
    EXPECT_FALSE(machine.getDeviceSystemVersion().empty());
    EXPECT_FALSE(machine.getDeviceName().empty());
    EXPECT_THAT(machine.getTotalMemory(), MatchesRegex("[1-9][0-9]+"));
    EXPECT_THAT(machine.getMemoryInfo(), MatchesRegex("[0-9]+/[1-9][0-9]+"));
    EXPECT_THAT(machine.getNetWorkID(), MatchesRegex("ethernet|wifi|none"));
    EXPECT_THAT(machine.getDeviceCurTime(), MatchesRegex("20[0-9][0-9]-[01][0-9]-[0-3][0-9] [0-9:]{8}"));

    const std::string uuid = machine.getDeviceUUID();
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
    EXPECT_THAT(uuid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    restart();
    // A new bridge is asked after the restart, so the id cannot come from a member of the first
    // one.
    EXPECT_EQ(MachineBridge().getDeviceUUID(), uuid) << "kept for the installation";
}

TEST_F(DeviceBridgeTest, TheDesktopLogsTheRemindersAndEndsTheFilmAtOnceOnTheMainThread) {
    setDeviceBridge(std::make_unique<MachineBridge>());
    SkClearLocalNotification("Tarvex2");
    SkLocalNotification("云砂境", 13, 30, 1, "Tarvex2", 19172443);
    EXPECT_TRUE(logged("reminder cleared"));
    EXPECT_TRUE(logged("reminder 19172443 at 13:00 (repeat 1, true): 活动: 云砂境"));

    deviceBridge().playCG();
    EXPECT_TRUE(filmEnds.empty()) << "posted, not sent from inside the call";
    step();
    EXPECT_THAT(filmEnds, ElementsAre(true));
}

TEST_F(DeviceBridgeTest, ThePhoneFilmEndsOnTheMainThreadWhicheverThreadReportsIt) {
    std::thread player([] { Java_com_Velkora5_nimbo_MyMediaPlayer_playCGOver(nullptr, nullptr); });
    // Joined before the check, so the report is complete and an empty list proves that it was not
    // delivered on the player's thread.
    player.join();
    EXPECT_TRUE(filmEnds.empty());
    step();
    EXPECT_THAT(filmEnds, ElementsAre(true));
}

TEST_F(DeviceBridgeTest, WithoutAJavaMachineThePhoneBridgeAnswersNothing) {
    JavaDeviceBridge phone;
    EXPECT_EQ(phone.getDeviceID(), "");
    EXPECT_EQ(phone.getTotalMemory(), "");
    phone.playCG();
    phone.finishGame();
    step();
    // Unlike on the desktop, playCG without a VM posts no end, even after a step.
    EXPECT_TRUE(filmEnds.empty());
}

}  // namespace
}  // namespace nimbo
