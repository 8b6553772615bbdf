/*
 * Shows one adventure task per tab and turns taps on it into requests to the server. The window
 * keeps the tasks that arrive in the activity reply, picks the one whose kind matches the current
 * tab and builds a fresh page from it on every tab change and every list. The page knows nothing
 * of requests: it hands each tap back through its actions, and the window looks the task up again
 * before it asks. Replies to accepting and handing in then mark or unmark the quest and play the
 * cheer.
 */
#include "hud/quest/GameAdventureHelper.h"

#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/dialogue/GuideHint.h"
#include "hud/quest/QuestForms.h"
#include "hud/quest/QuestRecords.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"

namespace nimbo {
namespace {

/// The kind of adventure on each tab.
constexpr std::array<int8_t, 5> tabTypes{5, 6, 8, 7, 10};
constexpr int contentTag = 3;
constexpr float tabsWidth = 64;

// The tabs open in the order of tabTypes: none below level 30, the first four from 30 to 39, and
// the fifth, kind 10, from 40. Reordering that table therefore also changes which kind waits for
// level 40.
int tabCountForLevel(int level) {
    if (level < 30) return 0;
    return level < 40 ? 4 : 5;
}

}  // namespace

GameAdventureHelper::GameAdventureHelper() : TabHost(0) {
    claimTouches(priority::window);
    onReply(msg::activityView, &GameAdventureHelper::onGetActiveViewCallBack);
    onReply(msg::questAccept, &GameAdventureHelper::onGetTaskAcceptCallBack);
    // No reply fills the daily must-do rows that this would take away, so there is nothing to remove.
    onReply(msg::activityGiftGet, [] {});
    onReply(msg::questHandIn, &GameAdventureHelper::onGetTaskPostCallBack);
}

// The pointer leads into tasks_, so it holds only until the next list is appended, which may move
// the elements. Callers look the task up anew for each tap instead of keeping it. Tab 2, for
// example, finds the first task of kind 8; a tab outside the table gives null.
const AdventureTaskInfo* GameAdventureHelper::getTaskInfoWithIndex(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(tabTypes.size())) return nullptr;
    for (const AdventureTaskInfo& task : tasks_) {
        if (task.taskType == tabTypes[tab]) return &task;
    }
    return nullptr;
}

void GameAdventureHelper::gameInit() {
    setSize(windowSize());
    addVeil();
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .title = npic(1899), .offset = {0, -10}, .onClose = [this] { close(); }});
    std::vector<nimbo::Tab> captions;
    // Each tab takes two picture numbers in a row: tab 0 uses 1904 and 1905, tab 3 uses 1910 and
    // 1911.
    for (int tab = 0; tab < tabCountForLevel(ownRoleLevel()); ++tab)
        captions.emplace_back(1904 + 2 * tab, 1905 + 2 * tab);
    if (!captions.empty()) {
        tabs_ = addTabBar(*frame_, {.captions = captions,
                                    .look = {.normal = 1900, .selected = 1901},
                                    .layout = MenuLayout::column,
                                    .length = 250,
                                    .at = Point{10, frameSize.height - 14},
                                    .onSelect = [this](int tab) { onSelectSignCallback(tab); }});
    }
    // Without tabs the page takes over their column: it starts at 14 instead of 80, and so is 66
    // wider.
    const float left = tabs_ ? tabsWidth + 16 : 14;
    content_ = frame_->add(make<Node>(), {.at = {left, 14}, .z = contentTag, .tag = contentTag});
    content_->setSize({frameSize.width - left - 14, frameSize.height - 38});
    // Draws a page from whatever tasks are held now, an empty one if there are none; the activity
    // reply draws it again. It must come after content_ has its size, since the page is built to
    // that size.
    switchPanelWithIndex();
}

void GameAdventureHelper::onSelectSignCallback(int tab) {
    turnTo(tab);
    switchPanelWithIndex();
}

// Builds a scrolling text, with a row of reward icons under it when a task with rewards is passed.
// Heights count upwards from the bottom, so the row lies at 0 and the text is lifted by one cell.
Node* AdventurePage::makeTextBox(Size size, std::string_view markup, const AdventureTaskInfo* rewardsOf) {
    auto* view = make<ScrollView>(size, ScrollDirection::vertical);
    view->setTouchPriority(priority::window);
    auto* label = getRichLabel(
        markup, {.size = 10, .color = {80, 29, 12}, .wrap = {size.width - 5, 0}, .priority = priority::window});
    view->container().add(label);
    float height = label->height();
    if (rewardsOf && !rewardsOf->shownRewards().empty()) {
        // The index that a tap reports is a position in shownRewards(). The window reads the same
        // list by that index, so the icons must be added in its order, without gaps.
        rewards_ = view->container().add(make<GameTableView>(
            TableOptions{.frame = {{}, {size.width - 50, GoodsCell::side}},
                         .notifyForIndex = [this](int, int current) { actions_.rewardTapped(current); }}));
        const std::vector<CommonGoodsInfo>& shown = rewardsOf->shownRewards();
        for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
            auto* icon = make<GoodsCell>(GoodsLook::of(shown[index]));
            rewards_->add(icon, {.at = {static_cast<float>(index) * GoodsCell::side, 0}, .z = index, .tag = index});
        }
        label->setPosition({0, GoodsCell::side});
        height += GoodsCell::side;
    }
    view->setContentSize({size.width, std::max(height, size.height)});
    if (height < size.height) {
        // Content shorter than the view would otherwise rest at the bottom. A text 25 high in a
        // box of 40 moves up by 15; a reward row moves with its text.
        for (Node* child : view->container().children())
            child->setPosition(child->position() + Point{0, size.height - height});
    }
    view->scrollToTop();
    return view;
}

// The task is read only while the page is built. Nothing on the page follows a later change to it,
// so new data needs a new page.
AdventurePage::AdventurePage(Size size, const AdventureTaskInfo& task, Actions actions) : actions_(std::move(actions)) {
    setSize(size);
    add(getSkScale9Tile(npic(1623), size), {.z = -1});
    const Size box = size;

    // The upper edge of what comes next, moving down as sections are added. A heading without a
    // picture takes no room: the first box, 44 high, then ends 48 below the page's top, and the
    // next section starts at 52.
    float top = box.height - 4;
    const auto section = [&](int heading, float height, float width, std::string_view text, bool rewards) {
        if (Sprite* title = getSprite(npic(heading))) {
            add(title, {.at = {8 + title->width() / 2, top - title->height() / 2}});
            top -= title->height();
        }
        Node* textBox = makeTextBox({width, height}, text, rewards ? &task : nullptr);
        add(textBox, {.at = {10, top - height}});
        top -= height + 4;
        return textBox;
    };
    section(1191, 44, box.width - 30, task.text1, false);
    if (Node* line = makeDivider(box.width - 20)) add(line, {.at = {box.width / 2, top}});
    Node* second = section(1192, 40, box.width - 40, task.text2.empty() ? task.text3 : task.text2, false);
    go_ = getButton({.normal = pic(1226), .onClick = [this] { actions_.goToNpc(); }});
    // The second box is 40 high and placed by its lower edge, so 20 above that is its middle.
    add(go_, {.at = {box.width - 20, second->position().y + 20}});
    if (Node* line = makeDivider(box.width - 20)) add(line, {.at = {box.width / 2, top}});
    section(1190, 60, box.width - 90, task.text4, true);

    // Both buttons are always made and merely hidden when they don't apply, so button() finds them
    // either way. The first stands at 100, the second one button height and 15 below it.
    for (int tag : {GameAdventureHelper::levelUpTag, GameAdventureHelper::finishTag}) {
        SkButton* vip = getButton({.normal = pic(1239),
                                   .caption = pic(tag == GameAdventureHelper::levelUpTag ? 5215 : 5218),
                                   .onClick = [this, tag] { actions_.press(tag); }});
        const float y = 100 - static_cast<float>(tag - GameAdventureHelper::levelUpTag) * (vip->height() + 15);
        add(vip, {.at = {box.width - vip->width() / 2 - 6, y}, .z = 10 + tag, .tag = tag});
        vip->setVisible(tag == GameAdventureHelper::levelUpTag ? task.vipFlag1 != 0
                                                               : task.vipFlag2 != 0 && task.taskState != 0);
    }

    std::vector<SkButton*> row;
    if (task.taskState == 1 || task.taskState == 2) {
        SkButton* report = makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(1196, 1961),
                                               [this] { actions_.press(GameAdventureHelper::reportTag); });
        report->setTag(GameAdventureHelper::reportTag);
        report->setDisable(task.taskState == 2);
        SkButton* go = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1194, 1194),
                                           [this] { actions_.press(GameAdventureHelper::goTag); });
        go->setTag(GameAdventureHelper::goTag);
        row = {report, go};
    } else {
        SkButton* accept = makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(1457),
                                               [this] { actions_.press(GameAdventureHelper::acceptTag); });
        accept->setTag(GameAdventureHelper::acceptTag);
        row = {accept};
    }
    // Spreads the buttons evenly: on a page 300 wide, two stand at 100 and 200, a single one at
    // 150.
    const float gap = box.width / static_cast<float>(row.size() + 1);
    for (size_t index = 0; index < row.size(); ++index) {
        const int tag = row[index]->tag();
        add(row[index], {.at = {gap * static_cast<float>(index + 1), 20}, .z = 10 + tag, .tag = tag});
    }
}

SkButton* AdventurePage::button(int tag) const {
    return childAs<SkButton>(tag);
}

// Removing the children takes the old page with its buttons and reward list, so pointers got from
// button(), goButton() or rewardList() must be asked for again afterwards.
void GameAdventureHelper::switchPanelWithIndex() {
    content_->removeChildren();
    static const AdventureTaskInfo none;
    const AdventureTaskInfo* found = getTaskInfoWithIndex(currentTab());
    page_ = content_->add(
        make<AdventurePage>(content_->size(), found ? *found : none,
                            AdventurePage::Actions{.goToNpc = [this] { quickGoToNPC(); },
                                                   .press = [this](int tag) { onSelectBtnItemCallBack(tag); },
                                                   .rewardTapped = [this](int index) { onRewardTapped(index); }}));
}

SkButton* GameAdventureHelper::button(int tag) const {
    return page_ ? page_->button(tag) : nullptr;
}

SkButton* GameAdventureHelper::goButton() const {
    return page_ ? page_->goButton() : nullptr;
}

GameTableView* GameAdventureHelper::rewardList() const {
    return page_ ? page_->rewardList() : nullptr;
}

void GameAdventureHelper::onGetActiveViewCallBack(const AdventureTasks& view) {
    tasks_.insert(tasks_.end(), view.tasks.begin(), view.tasks.end());
    switchPanelWithIndex();
}

// Going marks the quest at once and closes the window. Accepting leaves it open and marks the
// quest only when the reply comes; finishing likewise closes it only on a successful reply.
// Without a task on the tab, a press does nothing.
void GameAdventureHelper::onSelectBtnItemCallBack(int tag) {
    const AdventureTaskInfo* task = getTaskInfoWithIndex(currentTab());
    if (!task) return;
    const int32_t id = task->taskId;
    switch (tag) {
        case reportTag:
            askAndWait(msg::questReport, 0, id);
            close();
            break;
        case goTag:
            askAndWait(msg::questGo, 0, id, 1);
            markAcceptedQuest(id);
            close();
            break;
        case acceptTag: askAndWait(msg::questAccept, 0, id, 1, 0); break;
        case levelUpTag: askAndWait(msg::questLevelUp, 0, id); break;
        case finishTag: askAndWait(msg::questHandIn, id, 0, id, 1); break;
        default: break;
    }
}

void GameAdventureHelper::quickGoToNPC() {
    const AdventureTaskInfo* task = getTaskInfoWithIndex(currentTab());
    GameWorld* world = liveWorld();
    // A world that reports a transfer blocks the request; having no world at all does not.
    if (!task || (world && world->transfer())) return;
    // Ends the walk under way before asking for the new one.
    if (world) world->stop_FindPoint();
    askAndWait(msg::questGo, 1, task->taskId, 1);
}

void GameAdventureHelper::onRewardTapped(int index) {
    // The first tab would list the daily must-do rows, which no reply fills: a tap there has nothing to show.
    if (currentTab() == 0) return;
    const AdventureTaskInfo* task = getTaskInfoWithIndex(currentTab());
    if (!task) return;
    const std::vector<CommonGoodsInfo>& shown = task->shownRewards();
    // The range is checked before the list is indexed. Rewards that aren't items have no details
    // to ask for.
    if (index < 0 || index >= static_cast<int>(shown.size()) || !shown[index].isItem()) return;
    askItemDetails(shown[index]);
}

void GameAdventureHelper::onGetTaskAcceptCallBack(const QuestAccepted& accepted) {
    playQuestCheer(QuestCheer::accepted, windowSize().center() + Point{0, 100}, 0);
    // The number comes from the reply, not from the current tab, which the player may have changed
    // while waiting.
    markAcceptedQuest(accepted.questId);
}

void GameAdventureHelper::onGetTaskPostCallBack(const Outcome& handedIn) {
    // A refused hand-in leaves the quest marked and the window open.
    if (!handedIn.success) return;
    unmarkAcceptedQuest(true);
    playQuestCheer(QuestCheer::finished, ownRoleInWorld(), 1);
    close();
}

}  // namespace nimbo
