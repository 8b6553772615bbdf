#pragma once

#include <vector>

#include "social/guild/GuildRecords.h"
#include "social/guild/GuildTab.h"
#include "windows/ServerPagedList.h"

namespace nimbo {

class TabBar;

/// The management of the guild, for the chair and the vice-chairs: of its three sub-tabs only the applications are
/// built, each with accept and refuse.
class GuildManagementTab : public GuildTab {
public:
    static constexpr int applicationsTab = 2;

    explicit GuildManagementTab(GameConsortia& window);

    void request() override;

    const std::vector<ReviewInfo>& ReviewVtr() const { return ReviewVtr_; }
    /// Null while the tab is not drawn.
    ServerPagedList* list() const { return list_; }
    TabBar* subTabs() const { return subTabs_; }

private:
    void makeConsortiaDetail03();
    void makeConsortiaDetail03_02();
    void onManagerSelectSignCallback(int subTab);
    void onGetConsoriaApplyListCallback(const ServerPage<ReviewInfo>& page);
    Node* makeReviewOne(const ReviewInfo& review);
    void onReviewButtonCallBack(const ReviewInfo& review, bool accept);
    bool applicationsShown() const;

    std::vector<ReviewInfo> ReviewVtr_;
    Node* subPage_ = nullptr;
    TabBar* subTabs_ = nullptr;
    ServerPagedList* list_ = nullptr;
};

}  // namespace nimbo
