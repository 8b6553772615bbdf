#pragma once

#include "engine/scene/Layer.h"
#include "login/RoleProposal.h"

namespace nimbo {

/// Scene 4: the intro film, between the log-in of an account without a role and the making of one. The film is the
/// device's: this screen asks for it, holds every touch while it plays, and goes on to role creation when the device
/// says that it is over ("kSkMusicEnd"). A channel log-out returns to the log-in menu.
class GameVideoController : public Layer, public TakesRoleProposal {
public:
    enum Tag { curtainTag = 0 };
    static constexpr float filmDelay = 0.5f;

    static Scene* scene();

    GameVideoController();
    ~GameVideoController() override;

    /// What role creation starts from. A career or sex that the game does not have becomes the first.
    void takeRoleProposal(const RoleProposal& proposal) override;
    const RoleProposal& proposal() const { return proposal_; }

    /// Role creation, turned to the proposal; once, however often the device reports the end.
    void onPlayCGFinishCallback();

    bool touchBegan(const Touch&) override { return true; }

private:
    RoleProposal proposal_;
    bool finished_ = false;
};

}  // namespace nimbo
