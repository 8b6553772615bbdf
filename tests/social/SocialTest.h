#pragma once

#include "social/friends/GameSocial.h"
#include "world/WorldFixture.h"

namespace nimbo {

/// A relation entry as the server writes it.
Fields relation(int32_t id, std::string_view name, uint8_t level, int8_t job, int8_t look, bool online = true,
                bool shielded = false, int32_t charm = 10, bool charmGiven = false);
/// The town's two walkers as friends, one offline and one shielded.
Fields fourFriends();
/// A nearby entry.
Fields nearbyPlayer(int32_t id, std::string_view name, uint8_t level, int8_t job, bool inTeam = false);
/// Page `page` of three of the seventeen players about, six a page.
Fields nearbyPage(int page, int8_t kind = 0);

/// The world on the town's map, with the social window open on a tab and the test as the server.
class SocialTest : public WorldTest {
protected:
    void SetUp() override;

    /// Opens the window, as the HUD's icon does for tab 0 or as another opener does for the others.
    GameSocial& openSocial(int tab = GameSocial::friendsTab);
    GameSocial& social() const { return *social_; }
    /// Taps a tab of the window's bar.
    void tapTab(int tab);
    /// What `takeSent` gives, but for what the world's timers send by themselves.
    std::vector<Sent> takeAsked();

    Weak<GameSocial> social_;
};

}  // namespace nimbo
