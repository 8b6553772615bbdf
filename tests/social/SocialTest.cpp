/*
 * Builds the payloads a server would send for friends and nearby players, and opens the social
 * window so that a test can answer it. Set-up enters the town and throws away what that sent, so a
 * test sees just its own traffic. Call openSocial before social() or tapTab: both go through the
 * weak pointer it fills.
 */
#include "social/SocialTest.h"

#include "core/wire/MessageIds.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {

// The online byte is inverted, 0 meaning online, and the job goes before the level, though the
// parameters come the other way round.
Fields relation(int32_t id, std::string_view name, uint8_t level, int8_t job, int8_t look, bool online, bool shielded,
                int32_t charm, bool charmGiven) {
    return Fields()
        .i8(online ? 0 : 1)
        .i32(id)
        .str(name)
        .i8(job)
        .i8(level)
        .i8(look)
        .i8(shielded ? 1 : 0)
        .i32(charm)
        .i32(100)
        .i8(0)
        .i8(charmGiven ? 1 : 0);
}

Fields fourFriends() {
    return Fields()
        .i8(4)
        .add(relation(9001, "流浪剑客", 22, 0, 0))
        .add(relation(9002, "小法师", 24, 2, 1, true, false, 52))
        .add(relation(9003, "铁匠之子", 19, 1, 0, false))
        .add(relation(9004, "夜行者", 27, 0, 1, true, true));
}

Fields nearbyPlayer(int32_t id, std::string_view name, uint8_t level, int8_t job, bool inTeam) {
    return Fields().i32(id).str(name).i8(level).i8(0).i8(job).i8(inTeam ? 1 : 0);
}

Fields nearbyPage(int page, int8_t) {
    // Page 2 runs from 12 to min(18, 17) = 17, so it holds five players, 9112 to 9116.
    const int first = page * 6, last = std::min(first + 6, 17);
    Fields fields = Fields().i8(3).i8(page).i8(last - first);
    for (int index = first; index < last; ++index) {
        fields.add(nearbyPlayer(9100 + index, "路人" + std::to_string(index + 1), 15 + index, index % 3));
    }
    return fields;
}

void SocialTest::SetUp() {
    WorldTest::SetUp();
    enterTown();
    takeSent();
}

GameSocial& SocialTest::openSocial(int tab) {
    social_ = openWindowAs<GameSocial>(WindowId::social, {.tab = tab});
    if (!social_) ADD_FAILURE() << "the social window did not open";
    step();
    return *social_;
}

std::vector<Sent> SocialTest::takeAsked() {
    std::vector<Sent> asked = takeSent();
    std::erase_if(asked, [](const Sent& each) { return each.id == msg::positionUpload || each.id == msg::systemTime; });
    return asked;
}

void SocialTest::tapTab(int tab) {
    tap(social().tabs()->item(tab));
}

}  // namespace nimbo
