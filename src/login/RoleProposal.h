#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

/// The role that the server proposes to an account that has none: where role creation starts.
struct RoleProposal {
    int8_t career = 0;
    int8_t sex = 0;
    std::string name;
};

/// A screen shown before role creation, which hands the proposal on when it is done.
class TakesRoleProposal {
public:
    virtual void takeRoleProposal(const RoleProposal& proposal) = 0;

protected:
    ~TakesRoleProposal() = default;
};

/// The film, which then leads to role creation; without a film, role creation at once.
void showRoleProposal(const RoleProposal& proposal);
/// Role creation, turned to the proposal.
void showRoleCreation(const RoleProposal& proposal);

}  // namespace nimbo
