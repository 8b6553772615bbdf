#pragma once

#include <vector>

#include "social/guild/GuildRecords.h"
#include "windows/ServerPagedList.h"

namespace nimbo {

class GameConsortia;
class SkButton;
class SkLabelExtHTML;
class TextScroller;

/// The guild window for a player without a guild: a page of guilds with their rank on the page, the chosen one's
/// chair and notice beside it, and the buttons to apply to it or to found a guild. Its size is the window's content.
/// It hears the pages and the notices itself while it is shown.
class GuildList : public Node {
public:
    explicit GuildList(GameConsortia& window);

    const std::vector<Consortia>& guilds() const { return guilds_; }
    /// The guild chosen, or null on an empty page.
    const Consortia* chosen() const;
    ServerPagedList& rows() const { return *rows_; }
    SkLabelExtHTML& leader() const { return *leader_; }
    TextScroller& notice() const { return *notice_; }
    SkButton& applyButton() const { return *apply_; }
    SkButton& createButton() const { return *create_; }

private:
    /// A page no longer asked for shows nothing. The first guild is chosen, and its notice asked for.
    void onGetConsoriaListCallback(const ServerPage<Consortia>& page);
    void onGetConsoriaInfoCallback(const ConsortiaNotice& notice);
    void makeNoticeColumn();
    void makeListColumn();
    Node* makeConsortiaOne(const Consortia& guild, int rank);
    void tableDidSelectCallBack(int row);
    void onEnterButtonCallBack();
    void onCreateButtonCallBack();
    void setApplyState();

    GameConsortia& window_;
    std::vector<Consortia> guilds_;
    /// The rows of a page before the last, as the server fills them; the ranks of later pages go on from there.
    int pageRows_ = 0;
    ServerPagedList* rows_ = nullptr;
    SkLabelExtHTML* leader_ = nullptr;
    TextScroller* notice_ = nullptr;
    SkButton* apply_ = nullptr;
    SkButton* create_ = nullptr;
};

}  // namespace nimbo
