/*
 * Lays out the two pages of the log-in menu: the main page with its buttons, and the page where a
 * server is picked. The servers in serviceVtr_ are cut into regions of twelve from the front of
 * the list, while tabs and cells both run from the back, so the last server comes first.
 * bigService_ holds the selected tab, and fillServerGrid() and the grid's tap handler each turn it
 * and a cell into an index with the same arithmetic. Picking a server sets selService and goes
 * back to the main page through gameInit().
 */
#include <algorithm>
#include <cmath>

#include "core/bridge/SDKCenter.h"
#include "core/login/LoginLink.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/LoginTexts.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "login/GameMenu.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr int serversPerRegion = 12;
constexpr int newestState = 6;
constexpr int tabsPerPage = 6;
constexpr Size upperPanel{278, 115}, lowerPanel{278, 162};
constexpr float bottomMargin = 4;

// Each of these values serves as both tag and z, so the numbers also set the drawing order. The
// server page starts at 2 because the cover, on both pages, has 1.
enum MainTag { coverTag = 1, announceTag = 2, logoTag = 3, accountTag = 7, loginTag = 8, choiceTag = 9 };
enum ServerTag {
    titleTag = 2,
    upperTag = 3,
    recommendedTag = 4,
    recentTag = 5,
    tabsTag = 6,
    lowerTag = 7,
    gridTag = 8,
    backTag = 9
};
enum FormTag { formLabelTag = 1, formStateTag = 2 };

// Rounds up, so a last region that is not full still counts: 24 servers make 2 regions, 25 make 3,
// and none make 0.
int regionCount(int servers) {
    return (servers + serversPerRegion - 1) / serversPerRegion;
}

/// A picture with a centred black label, and above it the picture of a state; 6 marks the newest server.
Node* makeServiceForm(std::string_view picture, std::string_view name, std::optional<int> state = {}) {
    Sprite* face = getSkSprite(FIT_STR(picture, "png"));
    auto* form = make<Node>();
    form->setSize(sizeOf(face));
    form->setAnchor(anchor::center);
    // The picture has to be the first child, because setServiceForm() swaps the frame of whatever
    // is at the front.
    addCentered(form, face);
    form->add(getLabel(name, 12, color::black), {.at = form->size().center(), .z = 1, .tag = formLabelTag});
    if (state) {
        Sprite* mark = getSkSprite(FIT_STR(fmt::format("menu/mStatus{:02}", *state), "png"));
        // A state's picture is centred on the form's upper edge; the mark of the newest server is
        // moved left by half its own width.
        const float shift = *state == newestState ? sizeOf(mark).width / 2 : 0;
        form->add(mark, {.at = {form->width() / 2 - shift, form->height()}, .z = 2, .tag = formStateTag});
    }
    return form;
}

// Changes a form in place: only the picture's frame and the label's colour, so size, position and
// tag stay. A null form is ignored, and if the new picture cannot be had the old one remains.
void setServiceForm(Node* form, std::string_view picture, bool selected) {
    if (!form) return;
    if (auto* face = dynamic_cast<Sprite*>(form->children().front().get())) {
        if (Sprite* swapped = getSkSprite(FIT_STR(picture, "png"))) face->setFrame(swapped->frame());
    }
    if (auto* label = form->childAs<TextLabel>(formLabelTag)) label->setColor(selected ? color::yellow : color::black);
}

/// A picture and, 6 points in, a rich label of the mark-up and the value.
Node* makeDisplayForm(std::string_view markup, std::string_view value) {
    Sprite* face = getSkSprite(FIT_STR("menu/menu22", "png"));
    auto* form = make<Node>();
    form->setSize(sizeOf(face));
    addCentered(form, face);
    auto* label = getRichLabel(std::string(markup) + fmt::format("<html><t>{}<t/><html/>", value));
    form->add(label, {.at = {6, (form->height() - label->height()) / 2}, .z = 1});
    return form;
}

}  // namespace

// Returns the node, sized like the cover, because both pages measure their layout from the cover's
// edges and not just from the window's.
Node* GameMenu::makeMenuBackground() {
    Sprite* cover = getSkSprite(FIT_STR("menu/cover", "jpg"));
    auto* background = make<Node>();
    background->setSize(sizeOf(cover));
    addCentered(background, cover);
    return pages_->add(background,
                       {.at = pages_->size().center(), .anchor = anchor::center, .z = coverTag, .tag = coverTag});
}

// selService is read once, here, so a later choice shows only on a face made after it. The name
// starts 6 points from the left edge and the hint ends 6 points from the right.
Node* GameMenu::makeServerChoiceFace() const {
    Sprite* plate = getSkSprite(FIT_STR("menu/menu00", "png"));
    auto* face = make<Node>();
    face->setSize(sizeOf(plate));
    face->setAnchor(anchor::center);
    addCentered(face, plate);
    auto* name = getRichLabel(fmt::format("<html><t>{}<t/><html/>", selService), {.priority = priority::scene});
    face->add(name, {.at = {6, (face->height() - name->height()) / 2}, .z = 1, .tag = 1});
    TextLabel* hint = getLabel(text::tapToSwitchServer, 10);
    face->add(hint, {.at = {face->width() - 6, face->height() / 2}, .anchor = anchor::right, .z = 2, .tag = 2});
    return face;
}

void GameMenu::makeMenu00() {
    const Size window = windowSize();
    const Size cover = sizeOf(makeMenuBackground());

    Sprite* pedestal = getSkSprite(FIT_STR("menu/menu09", "png"));
    auto* group = make<Node>();
    group->setSize(sizeOf(pedestal));
    addCentered(group, pedestal);
    addCentered(group, getButton({.normal = "menu/menu02",
                                  .pressed = "menu/menu03",
                                  .disabled = "menu/menu01",
                                  .priority = priority::scene,
                                  .onClick = [this] {
                                      // A tap for which catchUp() returns true ends there; the
                                      // account and server buttons follow the same rule.
                                      if (!catchUp()) requestAnnouncement();
                                  }}));
    pages_->add(group, {.at = {44, 0}, .z = announceTag, .tag = announceTag});

    // From here y is the upper edge of the next item in the right-hand column, starting 100 points
    // under the cover's top. With a window 320 high and a cover of 300 it starts at 210; each item
    // then takes off its height and a gap.
    float y = window.height - (window.height - cover.height) / 2 - 100;
    Sprite* logo = getSkSprite(FIT_STR("logo/gameLogo", "png"));
    const Size logoSize = sizeOf(logo);
    // The column's centre, which puts the logo's right edge 62 points inside the cover's. With a
    // window 480 wide, a cover of 460 and a logo of 120 it is 348, and the two buttons below share
    // it.
    const float x = logo ? window.width - (window.width - cover.width) / 2 - 62 - logoSize.width / 2 : 0;
    pages_->add(logo, {.at = {x, y - logoSize.height / 2}, .z = logoTag, .tag = logoTag});
    y -= logoSize.height + 18;

    SkButton* account =
        getButton({.normal = "menu/menu05", .pressed = "menu/menu04", .priority = priority::scene, .onClick = [this] {
                       if (catchUp()) return;
                       // Changing the account is a log-out from the SDK followed by a new log-in,
                       // in that order.
                       SDKCenter_Android::NimboSdk_LoginOut();
                       SDKCenter_Android::NimboSdk_Login();
                   }});
    pages_->add(account, {.at = {window.width - account->width() / 2 - 10, window.height - account->height() / 2},
                          .z = accountTag,
                          .tag = accountTag});

    auto* choice = make<SkButton>(priority::scene, [this] {
        if (catchUp()) return;
        // Without a list there is nothing to choose from, so this tap asks for the list and the
        // page stays.
        if (serviceVtr_.empty()) return requestServerList();
        gameInit(Page::servers);
    });
    choice->setImageForState(makeServerChoiceFace(), ButtonState::normal);
    pages_->add(choice, {.at = {x, y - choice->height() / 2}, .z = choiceTag, .tag = choiceTag});
    y -= choice->height() + 16;

    SkButton* login = getButton({.normal = "menu/menu08",
                                 .pressed = "menu/menu07",
                                 .disabled = "menu/menu06",
                                 .priority = priority::scene,
                                 .onClick = [this] { onLoginButton(); }});
    pages_->add(login, {.at = {x, y - login->height() / 2}, .z = loginTag, .tag = loginTag});
}

// Works downwards: top is the upper edge still free and shrinks after each block. All blocks are
// set around centre, which puts the panels, 278 wide, from 311 to 33 points off the window's right
// edge.
void GameMenu::makeMenu01() {
    const Size window = windowSize();
    const Size cover = sizeOf(makeMenuBackground());
    const float centre = window.width - 172;
    Sprite* title = getCaptionedSprite("menu/menu20", "menu/menu16");
    const float plateHeight = sizeOf(title).height;
    // The server of the last log-in, which a fresh install has not had.
    Node* recent = makeDisplayForm(text::recentServerLabel, GameDataBase::getInstance().getService().serverName);
    Node* recommended = makeDisplayForm(text::recommendedServerLabel, recommendService_);
    const Size view{upperPanel.width - 10, upperPanel.height - 48};

    // Sixty points under the cover's top, or higher on a screen too low for that, so that the lower panel ends
    // inside it.
    const float below = plateHeight / 2 + recent->height() + 4 + view.height + 22 + lowerPanel.height - 10;
    float top = std::max(window.height - (window.height - cover.height) / 2 - 60, below + bottomMargin);

    SkButton* back =
        getButton({.normal = npic(1055), .pressed = npic(1056), .priority = priority::scene, .onClick = [this] {
                       gameInit(Page::main);
                   }});
    // Under the version label, which an update moves into the top right corner.
    const float cornerLabel = version_ ? version_->height() + 4 : 0;
    const float backY = std::min(top + 10, window.height - cornerLabel - sizeOf(back).height / 2);
    pages_->add(back, {.at = {centre + 148, backY}, .z = backTag, .tag = backTag});

    pages_->add(title, {.at = {centre, top + plateHeight / 2 - 6}, .z = titleTag, .tag = titleTag});
    top -= plateHeight / 2;

    pages_->add(getSkScale9Tile(npic(5140), upperPanel),
                {.at = {centre - upperPanel.width / 2, top + 10 - upperPanel.height}, .z = upperTag, .tag = upperTag});

    pages_->add(recent,
                {.at = {centre - 5 - recent->width(), top - recent->height()}, .z = recentTag, .tag = recentTag});
    pages_->add(recommended,
                {.at = {centre + 5, top - recommended->height()}, .z = recommendedTag, .tag = recommendedTag});
    top -= recent->height() + 4;

    // The region tabs: the newest first, six to a page of three columns and two rows.
    const int regions = regionCount(static_cast<int>(serviceVtr_.size()));
    auto* scroll = make<ScrollView>(view, ScrollDirection::horizontal);
    scroll->setTouchPriority(priority::panel);
    // The newest region's tab is selected at first; this must be set before fillServerGrid() runs
    // at the end.
    bigService_ = 0;
    service00_ = make<GameTableView>(TableOptions{
        .priority = priority::scene, .swallows = true, .notifyForIndex = [this](int, int tab) { selectRegion(tab); }});
    service00_->currentIndex = 0;
    // Fourteen regions need 3 pages; the table is never narrower than one page.
    const int pagesOfTabs = std::max(1, (regions + tabsPerPage - 1) / tabsPerPage);
    service00_->setSize({view.width * static_cast<float>(pagesOfTabs), view.height});
    for (int tab = 0; tab < regions; ++tab) {
        // Tab 8 is the third column of the second page: with a view of 268 by 67, its centre is at
        // about 491 across and 45 up. Tabs 3 to 5 of each page form the lower row, at about 11.
        const float tabX = view.width / 3 * static_cast<float>(tab % 3) +
                           view.width * static_cast<float>(tab / tabsPerPage) + view.width / 6;
        const float tabY = view.height / 2 - view.height / 2 * static_cast<float>(tab / 3 % 2) + view.height / 6;
        // Zones are numbered from the oldest, tabs from the newest: of 3 regions, tab 0 is zone 3
        // and tab 2 is zone 1.
        service00_->add(makeServiceForm("menu/menu17", text::fill(text::zoneNumber, regions - tab)),
                        {.at = {tabX, tabY}, .tag = tab});
    }
    setServiceForm(service00_->child(0), "menu/menu21", true);
    scroll->setContentSize(service00_->size());
    scroll->add(service00_);
    scroll->setOffset({0, 0});
    pages_->add(scroll, {.at = {centre - view.width / 2, top - view.height}, .z = tabsTag, .tag = tabsTag});
    top -= view.height + 22;

    Node* lower = pages_->add(
        getSkScale9Tile(npic(5140), lowerPanel),
        {.at = {centre - lowerPanel.width / 2, top + 10 - lowerPanel.height}, .z = lowerTag, .tag = lowerTag});
    const Size grid{lowerPanel.width - 10, lowerPanel.height - 10};
    service01_ = make<GameTableView>(TableOptions{
        .priority = priority::scene, .swallows = true, .notifyForIndex = [this](int, int cell) {
            // Must match fillServerGrid(), or a tap would pick another server than the one drawn.
            // With 30 servers, tab 0 is region 2 with 6 servers, and its cell 0 is entry 29; tab 2
            // is region 0, and its cell 11 is entry 0.
            const int region = regionCount(std::ssize(serviceVtr_)) - 1 - bigService_;
            const int count = std::min<int>(serversPerRegion, std::ssize(serviceVtr_) - serversPerRegion * region);
            const int entry = serversPerRegion * region + count - 1 - cell;
            // An index outside the list is dropped and the page stays open.
            if (entry < 0 || entry >= std::ssize(serviceVtr_)) return;
            // Set before the change of page, so that the face made for the main page carries the
            // new name.
            selService = serviceVtr_[entry].serverName;
            gameInit(Page::main);
        }});
    service01_->setSize(grid);
    pages_->add(service01_, {.at = {centre - grid.width / 2, positionOf(lower).y + 5}, .z = gridTag, .tag = gridTag});
    fillServerGrid();
}

// Redraws the cells for the tab in bigService_. It relies on service01_ having its size and on
// serviceVtr_ holding at least one server, which the main page's button checks before it opens
// this page.
void GameMenu::fillServerGrid() {
    service01_->removeChildren();
    const int servers = static_cast<int>(serviceVtr_.size());
    const int region = regionCount(servers) - 1 - bigService_;
    const int count = std::min(serversPerRegion, servers - serversPerRegion * region);
    const Size grid = service01_->size();
    for (int cell = 0; cell < count; ++cell) {
        const Service& entry = serviceVtr_[static_cast<size_t>(serversPerRegion * region + count - 1 - cell)];
        // Only the first cell of the first tab is the newest server, and the mark for that takes
        // the place of its own state.
        const bool newest = bigService_ == 0 && cell == 0;
        const float cellX = grid.width / 3 * static_cast<float>(cell % 3) + grid.width / 6;
        // Three columns and four rows, filled from the top left. In a grid of 268 by 152, cell 4
        // is the middle one of the second row, with its centre at 134 across and 95 up.
        const float cellY = grid.height - grid.height / 4 * static_cast<float>(cell / 3 + 1) + grid.height / 8;
        service01_->add(makeServiceForm("menu/menu18", entry.serverName, newest ? newestState : entry.serverState),
                        {.at = {cellX, cellY}, .tag = cell});
    }
}

void GameMenu::selectRegion(int region) {
    // The old tab is cleared before the new one is marked, so tapping the selected tab again
    // leaves it marked. bigService_ still holds the old tab here and has to change before the grid
    // is filled.
    setServiceForm(service00_->child(bigService_), "menu/menu17", false);
    setServiceForm(service00_->child(region), "menu/menu21", true);
    bigService_ = static_cast<int16_t>(region);
    fillServerGrid();
}

}  // namespace nimbo
