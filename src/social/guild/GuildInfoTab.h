#pragma once

#include <array>
#include <string>

#include "social/guild/GuildTab.h"

namespace nimbo {

class Node;
class SkButton;
class SkLabelExtHTML;
class TextField;
class TextScroller;
struct ConstortiaInfo;

/// The five lines that both the information and the affairs tab show of the own guild: name, level, members, wealth
/// and chair.
std::array<std::string, 5> guildInfoLines(const ConstortiaInfo& info);
/// Five labels at x in `parent`, the first with its top `top` below the parent's top, each next one 20 lower.
std::array<SkLabelExtHTML*, 5> addGuildInfoLabels(Node& parent, float x, float top);
/// The buttons that both tabs have: impeach, and dissolve or, for any but the chair, leave.
SkButton* makeImpeachButton(int pressedCaption);
SkButton* makeDissolveButton();

/// The guild's information: its five lines, its notice, which the chair and the vice-chairs may edit, the activity
/// buttons, and impeach and dissolve.
class GuildInfoTab : public GuildTab {
public:
    explicit GuildInfoTab(GameConsortia& window) : GuildTab(window, GuildPage::information) {}

    void request() override;
    void infoChanged() override;

    /// Null while the tab is not drawn.
    TextField* noticeField() const { return noticeField_; }
    SkButton* editButton() const { return edit_; }
    SkButton* activityButton(int index) const;

private:
    void makeConsortiaDetail00();
    void onConsoriaActivityCallback(int index);

    std::array<SkLabelExtHTML*, 5> labels_{};
    TextScroller* notice_ = nullptr;
    TextField* noticeField_ = nullptr;
    SkButton* edit_ = nullptr;
    Node* activities_ = nullptr;
};

}  // namespace nimbo
