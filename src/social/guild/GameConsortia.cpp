/*
 * Turns the guild window between the list of guilds and the own guild's pages, and hands the
 * guild's record on to the tabs. gameInit makes the frame and content_; each change of mode goes
 * through showMode, which empties content_ and builds one side anew. mode_ points weakly at what
 * was built, so guildList and tabBar tell by its type which side is up. The pages' column reports
 * a press to onSelectSignKidCallback, which refuses it or chooses the page. The reply with the
 * guild's record lands in Info_, where the tabs read it back.
 */
#include "social/guild/GameConsortia.h"

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "social/guild/GuildAffairsTab.h"
#include "social/guild/GuildInfoTab.h"
#include "social/guild/GuildList.h"
#include "social/guild/GuildManagementTab.h"
#include "social/guild/GuildMembersTab.h"
#include "widgets/Pictures.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr TabLook tabLook{.normal = 5479, .selected = 5401};
constexpr Size tabColumnSize{55, 260};
constexpr float tabGap = 4;
constexpr float pageInset = 9;

void refuse(std::string_view why) {
    GamePopUp::notice(why);
}

}  // namespace

GameConsortia::GameConsortia() : TabHost(GuildPage::none) {
    addTab(GuildPage::information, std::make_unique<GuildInfoTab>(*this));
    addTab(GuildPage::affairs, std::make_unique<GuildAffairsTab>(*this));
    addTab(GuildPage::members, std::make_unique<GuildMembersTab>(*this));
    addTab(GuildPage::management, std::make_unique<GuildManagementTab>(*this));
    onReply(msg::guildAllInfo, &GameConsortia::onGetConsoriaAllInfoCallback);
    // The flag that comes with the event is ignored: ownMode reads the player's record afresh.
    // askForGuilds follows showMode because it needs the list just built, and does nothing when
    // the own guild is shown.
    listen(worldEvents().guildChanged, [this](bool) {
        showMode(ownMode());
        askForGuilds();
    });
}

GameConsortia::~GameConsortia() = default;

void GameConsortia::gameInit() {
    removeChildren();
    makeModal(priority::window);
    frame_ = addWindowFrame(*this, {.size = frameSize, .title = npic(5421), .onClose = [this] { close(); }});
    content_ = frame_->add(make<Node>(), {.z = 1, .tag = 1});
    content_->setSize(frameSize);
    showMode(ownMode());
}

void GameConsortia::reopen(const WindowArguments&) {
    showMode(ownMode());
}

// A player record that has not come and one with an empty guild name both lead to the list.
GameConsortia::Mode GameConsortia::ownMode() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own && !own->confName.empty() ? Mode::ownGuild : Mode::list;
}

void GameConsortia::showMode(Mode mode) {
    // content_ is null until gameInit has run, so a change of guild heard before that draws
    // nothing; gameInit then reads the mode itself.
    if (!content_) return;
    content_->removeChildren();
    if (mode == Mode::ownGuild) {
        makeConsortiaDetail();
    } else {
        makeConsortiaList();
    }
}

void GameConsortia::askForGuilds() {
    if (GuildList* list = guildList()) list->rows().askFirst();
}

GuildList* GameConsortia::guildList() const {
    return dynamic_cast<GuildList*>(mode_.get());
}

TabBar* GameConsortia::tabBar() const {
    auto* pages = dynamic_cast<GuildPages*>(mode_.get());
    return pages ? &pages->tabBar() : nullptr;
}

std::optional<GuildOffice> GameConsortia::ownOffice() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? ownOfficeOf(own->confIcon) : std::nullopt;
}

bool GameConsortia::isGetConfPermission(GuildOffice office) {
    // The nimbo:: is needed: the bare name would find this one-argument member and not the free
    // function that takes both offices.
    return nimbo::isGetConfPermission(ownOffice(), office);
}

void GameConsortia::makeConsortiaList() {
    ForGui_ = Mode::list;
    turnTo(GuildPage::none);
    mode_ = content_->add(make<GuildList>(*this), {.tag = 1});
}

GuildPages::GuildPages(Size size, std::function<void(int tab)> onSelect) {
    setSize(size);
    // A pair's place in this list is the index that onSelectSignKidCallback casts to GuildPage, so
    // the order must follow that enum.
    std::vector<Tab> captions{{5430, 5431}, {5455, 5456}, {5404, 5405}, {5427, 5428}, {5465, 5466}};
    tabBar_ = add(make<TabBar>(TabBarOptions{.captions = std::move(captions),
                                             .look = tabLook,
                                             .layout = MenuLayout::column,
                                             .padding = tabGap,
                                             .onSelect = std::move(onSelect)}));
    // With the content's height of 290 the y comes to 145 - 130 - 4 + 260 - 8 = 263 less the
    // column's height, so the column's top stays at 263 however tall its tabs make it.
    tabBar_->setPosition({width() - tabBar_->width() - 6,
                          height() / 2 - tabColumnSize.height / 2 - 4 + tabColumnSize.height - tabBar_->height() - 8});
    pageArea_ = add(make<Node>(), {.at = {pageInset, pageInset}, .z = 1, .tag = 1});
    pageArea_->setSize(size);
}

void GameConsortia::makeConsortiaDetail() {
    ForGui_ = Mode::ownGuild;
    auto* pages = content_->add(make<GuildPages>(content_->size(), [this](int tab) { onSelectSignKidCallback(tab); }),
                                {.tag = 1});
    mode_ = pages;
    setContent(&pages->pageArea());
    choose(GuildPage::information);
}

void GameConsortia::onSelectSignKidCallback(int index) {
    // A refused tab is not chosen: the column keeps marking the page that stays on screen, which goes on hearing its
    // replies.
    const auto keep = [&](std::string_view why) {
        if (TabBar* tabs = tabBar()) tabs->setMenuItemSelected(static_cast<int>(currentTab()));
        refuse(why);
    };
    switch (static_cast<GuildPage>(index)) {
        case GuildPage::management:
            if (!isGetConfPermission(GuildOffice::viceChair)) return keep(text::noPermission);
            break;
        case GuildPage::notOpen: return keep(text::featureNotOpen);
        default: break;
    }
    choose(static_cast<GuildPage>(index));
}

void GameConsortia::onGetConsoriaAllInfoCallback(const ConstortiaInfo& info) {
    // The record is stored before the tabs are told, because their infoChanged reads it back
    // through Info().
    Info_ = info;
    eachTab([](GuildTab& each) { each.infoChanged(); });
}

}  // namespace nimbo
