#pragma once

#include <vector>

#include "core/wire/Outcome.h"
#include "social/guild/GuildRecords.h"
#include "social/guild/GuildTab.h"
#include "windows/ServerPagedList.h"

namespace nimbo {

/// The guild's members, a page at a time: name, level, office and whether and how long they are away. Tapping another
/// member opens the menu of what the own office may do to him.
class GuildMembersTab : public GuildTab {
public:
    explicit GuildMembersTab(GameConsortia& window);

    void request() override;

    const std::vector<MemberOfConstortia>& MemberVtr() const { return MemberVtr_; }
    /// Null while the tab is not drawn.
    ServerPagedList* list() const { return list_; }

private:
    void makeConsortiaDetail02();
    void onGetConsoriaMembersCallback(const ServerPage<MemberOfConstortia>& page);
    void onMemberTapped(int row);
    /// The server has changed an office, the chair or the roster: the page shown is asked for again.
    void onMembersChanged(const Outcome& outcome);

    std::vector<MemberOfConstortia> MemberVtr_;
    ServerPagedList* list_ = nullptr;
};

}  // namespace nimbo
