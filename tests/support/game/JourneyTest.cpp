#include "support/game/JourneyTest.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <typeinfo>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/AppDelegate.h"
#include "character/bag/GameKnapsack.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "engine/controls/ScrollView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/TextLabel.h"
#include "host/machine/MachineBridge.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/PortraitFrame.h"
#include "hud/dialogue/GameDialogue.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Tutorial.h"
#include "sandbox/server/features/World.h"
#include "social/chat/GameChat.h"
#include "social/chat/GameChatExt.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameExplainCase.h"
#include "widgets/popup/GameGc.h"
#include "windows/CurrencyStrip.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/MapLoader.h"
#include "world/WorldLayers.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

namespace {

/// Whether the middle of the node lies on the screen, where a finger can reach it.
bool onTheScreen(const Node* node) {
    return screenArea().contains(node->worldBounds().center());
}

void prepare(sandbox::Server& server) {
    // A new role meets the tutorial's lessons, which have a journey of their own.
    server.state<sandbox::Teaching>().newRoles = false;
}

}  // namespace

JourneyTest::JourneyTest() {
    prepare(*server_);
    sandbox::keepRolesIn(*server_, writableDirectory() + "sandbox-roles.txt");
    openServer();
}

JourneyTest::~JourneyTest() {
    stop();  // the game hangs up first
}

void JourneyTest::openServer() {
    if (!listeners_) listeners_.emplace(*server_);
}

void JourneyTest::closeServer() {
    listeners_.reset();
}

void JourneyTest::stopTheSandbox() {
    closeServer();
    sandbox::keepRoles(*server_);
}

void JourneyTest::startTheSandboxAgain() {
    auto server = std::make_unique<sandbox::Server>();
    server->address = server_->address;
    prepare(*server);
    sandbox::keepRolesIn(*server, writableDirectory() + "sandbox-roles.txt");
    server_ = std::move(server);
    openServer();
}

void JourneyTest::dropConnections() {
    connectionsDropped_ = true;
    if (listeners_) listeners_->dropConnections();
}

testing::AssertionResult JourneyTest::appears(std::string_view text, float seconds) {
    if (waitInRealTime([text] { return findText(text) != nullptr; }, seconds)) return testing::AssertionSuccess();
    return showsText(text);
}

bool JourneyTest::reaches(SceneType type, float seconds) {
    return waitInRealTime([type] { return GameManage::getInstance().getcurScene() == type; }, seconds);
}

bool JourneyTest::standsOn(int32_t mapId, float seconds) {
    return waitInRealTime(
        [mapId] {
            const GameWorld* world = gameWorld();
            const MapInfoStruct* map = world ? world->getCurMapInfoStruct() : nullptr;
            return map && static_cast<int32_t>(map->mapId) == mapId && !world->maps().isLoading() &&
                   GameData::getInstance().getPlayer() != nullptr;
        },
        seconds);
}

void JourneyTest::logIn() {
    const auto at = [] { return GameManage::getInstance().getcurScene(); };
    ASSERT_TRUE(waitInRealTime([] {
        auto* menu = dynamic_cast<GameMenu*>(stage().scene()->child(0));
        return menu && menu->stage() == GameMenu::Stage::serversListed;
    }));
    // A player who has been here before is shown the news first, which comes after the list.
    const std::string last = GameDataBase::getInstance().getService().serverName;
    if (!last.empty() && last != " ")
        std::ignore = waitInRealTime([] { return findNode<GameExplainCase>() != nullptr; }, 5);
    if (auto* news = findNode<GameExplainCase>()) tap(findNode<SkButton>(news));
    tap(findSprite("menu08"));
    ASSERT_TRUE(waitInRealTime([&] { return at() == SceneType::roleCreation || at() == SceneType::world; }));
    if (at() == SceneType::roleCreation) {
        auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
        ASSERT_TRUE(waitInRealTime([&] { return !creation->getMoving() && !creation->nickName().empty(); }));
        tap(Spot(windowSize().center() + Point{97, -145}));
        ASSERT_TRUE(reaches(SceneType::world));
    }
}

void JourneyTest::settleInTheWorld() {
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameControlPanel>() && GameData::getInstance().getPlayer(); }));
    wait(4);
}

GameChat* JourneyTest::openTheChatsInserts() {
    auto* panel = findNode<GameControlPanel>();
    if (!panel) return nullptr;
    tap(panel->child(GameControlPanel::chatButtonTag));
    auto* chat = findNode<GameChat>();
    if (!chat) return nullptr;
    tap(chat->bar().child(3));  // the insert button, fourth on the bar after the channel, the faces and the field
    return waitInRealTime([] { return findNode<GameChatExt>() && !GameGc::isShow(); }) ? chat : nullptr;
}

void JourneyTest::tapFeatureIcon(int feature) {
    auto* panel = findNode<GameControlPanel>();
    ASSERT_NE(panel, nullptr);
    if (auto* open = findNode<GameControlPanelExt>()) {
        tap(findNode<WindowFrame>(open)->closeButton());
        ASSERT_TRUE(waitInRealTime([] { return findNode<GameControlPanelExt>() == nullptr; }));
    }
    Node* icon = panel->featureIcon(feature);
    // The lower icons slide off the screen while the panel shows its skill column: the portrait brings them back.
    if (icon && icon->visible() && panel->mode() != GameControlPanel::Mode::icons && !onTheScreen(icon)) {
        switchThePanelsMode(*panel);
    }
    if (!icon || !icon->visible()) {
        tap(panel->featureIcon(feature::more));
        wait(0.5f);  // the panel lays its icons out once it stands
        // A change of map meanwhile builds the control panel anew.
        panel = findNode<GameControlPanel>();
        ASSERT_NE(panel, nullptr);
        auto* more = panel->childAs<GameControlPanelExt>(GameControlPanel::moreTag);
        icon = more ? more->icon(feature) : nullptr;
        // As a player would, swipe the list up, from wherever the finger lands, until the icon is in view.
        for (int swipe = 0; icon && swipe < 5 && !more->grid().worldBounds().contains(icon->worldBounds().center());
             ++swipe) {
            flick(more->grid().worldBounds().center(), {0, 50});
            wait(1);
        }
    }
    ASSERT_NE(icon, nullptr) << "no icon of feature " << feature;
    tap(icon);
}

void JourneyTest::closeByItsCross(WindowId id) {
    auto* frame = findNode<WindowFrame>(findWindow(id));
    ASSERT_NE(frame, nullptr);
    tap(frame->closeButton());
    ASSERT_TRUE(waitForWindowGone(id));
    wait(0.3f);
}

bool JourneyTest::waitForWindowGone(WindowId id, float seconds) {
    return waitInRealTime([id] { return findWindow(id) == nullptr; }, seconds);
}

int JourneyTest::BagSight::count(std::string_view picture) const {
    const auto found = counts.find(picture);
    return found == counts.end() ? 0 : found->second;
}

std::vector<Node*> JourneyTest::bagCellsShowing(std::string_view picture) {
    std::vector<Node*> cells;
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    if (!bag) return cells;
    for (int index = 0; index < bag->grid().cellCount(); ++index) {
        Node* cell = bag->grid().cell(index);
        if (cell && findSprite(picture, cell)) cells.push_back(cell);
    }
    return cells;
}

JourneyTest::BagSight JourneyTest::lookInTheBag(std::initializer_list<std::string_view> pictures) {
    BagSight sight;
    const auto idle = [] { return !GameGc::isShow(); };
    [&] {
        ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
        ASSERT_TRUE(waitInRealTime([&] { return findWindow<GamePortrait>(WindowId::portrait) && idle(); }));
        wait(0.3f);
        tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(static_cast<int>(SheetTab::equipment)));
        const auto bag = [] { return findWindow<GameKnapsack>(WindowId::knapsack); };
        ASSERT_TRUE(waitInRealTime([&] { return bag() && bag()->cell(0) && idle(); }));
        wait(0.3f);
        for (const std::string_view picture : pictures) {
            int count = 0;
            for (Node* cell : bagCellsShowing(picture)) {
                const std::string number = textOf(cell);
                count += number.empty() ? 1 : std::stoi(number);
            }
            sight.counts.emplace(picture, count);
        }
        const auto* strip = findNode<CurrencyStrip>(bag());
        ASSERT_NE(strip, nullptr);
        sight.gold = std::stoll(strip->amount(Currency::gold)->text());
        sight.silver = std::stoll(strip->amount(Currency::silver)->text());
        ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::portrait));
        ASSERT_TRUE(waitInRealTime([&] { return !bag(); }));
    }();
    return sight;
}

void JourneyTest::enterTheTown() {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
}

void JourneyTest::enterTheTownAtLevel(int level) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(standsOn(sandbox::townMap));
    wait(2.5);
    withSession([level](sandbox::Session& session) { sandbox::raiseLevel(session, static_cast<int8_t>(level)); });
    ASSERT_TRUE(waitInRealTime([level] { return GameData::getInstance().ownPlayer->level == level; }));
    ASSERT_NE(findNode<GameControlPanel>(), nullptr);
}

void JourneyTest::chooseAtNpc(int16_t npcId, std::string_view answer) {
    GameNpc* found = nullptr;
    ASSERT_TRUE(waitInRealTime([&] {
        for (GameNpc* npc : findAll<GameNpc>()) {
            if (npc->npcID == npcId) found = npc;
        }
        return found != nullptr;
    }));
    tap(Spot(found->toWorld(found->size().center())));
    const auto npcBox = [] { return dynamic_cast<GameDialogue*>(worldChild(WorldChild::npcDialogue)); };
    ASSERT_TRUE(waitInRealTime([&] { return npcBox() != nullptr; }, 40)) << "the NPC speaks";
    wait(0.3f);
    Node* option = findText(answer, npcBox());
    ASSERT_NE(option, nullptr) << answer;
    tap(option);
}

std::unique_ptr<Application> JourneyTest::makeApplication() {
    // As the desktop has it: the film ends as soon as it starts.
    setDeviceBridge(std::make_unique<MachineBridge>());
    return std::make_unique<AppDelegate>(writeFile("sandbox.plist", server_->address.clientConfig()));
}

void JourneyTest::beforeFrame() {
    if (listeners_) listeners_->advance(stage().frameInterval());
    watchTheWaitOverlay();
    if (!touchDispatcher().claimants(0).empty()) lastTouchTaken_ = claimantsOfTheTouch();
    const GameOtherGui* container = windowContainer();
    const size_t open = container ? container->children().size() : 0;
    if (open > windowsOpen_) touchBeforeTheLastWindow_ = lastTouchTaken_;
    windowsOpen_ = open;
}

void JourneyTest::watchTheWaitOverlay() {
    GameGc* overlay = GameGc::current();
    if (overlay != overlay_.get() || !overlay) {
        overlay_ = overlay;
        overlaySince_ = clock().steady();
        overlayReported_ = false;
        return;
    }
    // The overlay gives up after ten seconds; a server that is there has answered long before. A journey that takes
    // the server away waits for nothing.
    constexpr std::chrono::seconds patience{9};
    if (!listeners_ || connectionsDropped_ || overlayReported_ || clock().steady() - overlaySince_ < patience) return;
    overlayReported_ = true;
    ADD_FAILURE() << "the wait overlay for " << overlay->anID << " runs out: the sandbox never answered it";
}

std::string JourneyTest::claimantsOfTheTouch() {
    std::vector<std::string> names;
    for (const TouchHandler* handler : touchDispatcher().claimants(0)) {
        // A button says little by its class: where it is drawn, and in what, tells which it is.
        const auto* node = dynamic_cast<const Node*>(handler);
        names.push_back(node ? describeNode(*node) : typeName(typeid(*handler)));
    }
    return names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", "));
}

std::string JourneyTest::sessionId() {
    return GameData::getInstance().getSessionID();
}

SkButton* JourneyTest::someSkill() {
    GameControlPanel* hud = GameControlPanel::current();
    GameShortcut* pad = hud ? hud->pad() : nullptr;
    auto* column = pad ? pad->childAs<ScrollView>(GameShortcut::columnTag) : nullptr;
    if (!column) return nullptr;
    for (const auto& each : column->container().children()) {
        if (auto* button = dynamic_cast<SkButton*>(each.get())) return button;
    }
    return nullptr;
}

void JourneyTest::switchThePanelsMode(GameControlPanel& hud) {
    // A tap on the portrait while the panels slide changes nothing: it waits for the last slide, and for its own.
    const auto still = [&hud] { return hud.pad()->actionCount() == 0; };
    std::ignore = waitUntil(still, 2);
    tap(hud.portrait());
    std::ignore = waitUntil(still, 2);
}

SkButton* JourneyTest::skillInView() {
    GameControlPanel* hud = GameControlPanel::current();
    if (!hud) return nullptr;
    // The column lies off the right edge while the panel shows its icons: the portrait brings it into view.
    if (hud->mode() == GameControlPanel::Mode::icons) switchThePanelsMode(*hud);
    SkButton* skill = someSkill();
    return skill && onTheScreen(skill) ? skill : nullptr;
}

sandbox::MapLayout JourneyTest::layoutOf(int32_t mapId) {
    return withServer(
        [mapId](sandbox::Server& server) -> sandbox::MapLayout { return *server.state<sandbox::Atlas>().find(mapId); });
}

void JourneyTest::takeExit(const sandbox::Exit& exit, int cols) {
    const auto onScreen = [](int x, int y) {
        const auto* map = dynamic_cast<GameMap*>(worldChild(WorldChild::map));
        return Spot(map->toScreen(x, y));
    };
    const int x = exit.block % cols * sandbox::mapCell + sandbox::mapCell / 2 - 8;
    const int y = exit.block / cols * sandbox::mapCell + sandbox::mapCell;
    const auto role = [] { return GameData::getInstance().getPlayer(); };
    ASSERT_TRUE(waitUntil([&] { return role()->isStand(); }, 5));
    // A tap on the ground within the exit's glow walks the role there and through it. Once the world is on its way
    // off the map, the walk is done: the map's coordinates mean something else on the next one, and a tap there lands
    // on whatever that screen shows (in the town, the role's icon on the control panel).
    const MapInfoStruct* start = gameWorld() ? gameWorld()->getCurMapInfoStruct() : nullptr;
    ASSERT_NE(start, nullptr);
    const auto leaving = [from = start->mapId] {
        const GameWorld* world = gameWorld();
        const MapInfoStruct* map = world ? world->getCurMapInfoStruct() : nullptr;
        return !map || map->mapId != from || world->maps().isLoading() || world->transfer() ||
               GameData::getInstance().getPlayer() == nullptr;
    };
    // What each tap met, for the report of a walk that does not get there.
    std::vector<std::string> taps;
    for (int tries = 0; tries < 20 && !leaving() && std::abs(role()->x - x) > 12; ++tries) {
        const int from = role()->x;
        const int target = from + std::clamp(x - from, -150, 150);
        // At the feet, under the bodies of whatever stands there.
        const Spot spot = onScreen(target, role()->y + 8);
        press(spot);
        step();
        const std::string claimed = claimantsOfTheTouch();
        release();
        step();
        const GameSpriteManage* sprites = GameData::getInstance().getManage();
        const size_t route = sprites ? sprites->route.size() : 0;
        wait(0.2F);
        ASSERT_TRUE(waitUntil([&] { return leaving() || (!role()->isAuto && role()->isStand()); }, 10));
        if (leaving()) return;
        taps.push_back(fmt::format(
            "from x {} to x {} at ({:.0f}, {:.0f}): taken by {}; a route of {} cells; now at x {}", from, target,
            spot.point ? spot.point->x : -1.f, spot.point ? spot.point->y : -1.f, claimed, route, role()->x));
    }
    if (leaving()) return;
    if (std::abs(role()->x - x) > 12) {
        const std::string shot = fmt::format("walk-to-the-exit-held-{}", clock().steady().count());
        screenshot(shot);
        FAIL() << "the role stands at " << role()->x << ", the exit at " << x << " (" << shot << ".png)\n"
               << fmt::format("{}", fmt::join(taps, "\n"));
    }
    tap(onScreen(x, y));
}

bool JourneyTest::fightByTaps(const std::function<bool()>& done, float seconds, Seek seek) {
    const HRocker* joystick = findNode<HRocker>();
    const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
    bool walking = false;
    const auto stopWalking = [&] {
        if (walking) release();
        walking = false;
    };
    // The control panel, and its mode, that the fight begins with.
    const Weak<GameControlPanel> panelAtStart(GameControlPanel::current());
    const GameControlPanel::Mode modeAtStart = panelAtStart ? panelAtStart->mode() : GameControlPanel::Mode::icons;
    // A fight opens no window of the role's: what opened one is the fault to find.
    std::string lastTap = "none";
    bool sheetShown = findWindow(WindowId::portrait) != nullptr;
    const bool ended = waitInRealTime(
        [&] {
            if (done()) return true;
            if (const bool shown = findWindow(WindowId::portrait) != nullptr; shown != sheetShown) {
                sheetShown = shown;
                if (shown) {
                    ADD_FAILURE() << "the role's sheet opened in the fight; the last tap was on " << lastTap
                                  << "; the touch before it was taken by " << touchBeforeTheLastWindow();
                }
            }
            const GameData& data = GameData::getInstance();
            GameSpriteManage* sprites = data.getManage();
            GameRole* own = sprites ? sprites->role() : nullptr;
            GameShortcut* pad = GameControlPanel::current() ? GameControlPanel::current()->pad() : nullptr;
            if (!sprites || !own || !pad) return false;
            // What is on the screen is drawn; the small map shows where the others stand.
            const GameMonster* nearest = nullptr;
            bool inSight = false;
            for (const auto& [id, record] : data.monsters) {
                const auto* monster = sprites->inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
                if (record.dead || !monster) continue;
                inSight = inSight || monster->visible();
                if (!nearest || std::abs(monster->x - own->x) < std::abs(nearest->x - own->x)) nearest = monster;
            }
            if (!inSight) {
                if (seek == Seek::walkOn && nearest && !walking) {
                    press(thumb);
                    moveTo(thumb + Point{nearest->x > own->x ? 40.f : -40.f, 0});
                    walking = true;
                }
                return false;
            }
            stopWalking();
            // A tap only once the last blow has gone: one in the middle of a swing does nothing.
            if (own->skillFrameId != -1) return false;
            const MemberOfMonster* fought = data.select == SelectKind::monster && data.selectStatus
                                                ? data.monsters.GetFromMap(static_cast<int16_t>(data.selectID))
                                                : nullptr;
            const auto tapAndWatch = [&](const Node* button, std::string_view what) {
                const Spot spot(button);
                press(spot);
                step();
                const std::string claimed = claimantsOfTheTouch();
                release();
                step();
                lastTap = fmt::format("{} at ({:.0f}, {:.0f}), taken by {}", what, spot.point ? spot.point->x : -1.f,
                                      spot.point ? spot.point->y : -1.f, claimed);
            };
            if (!fought || fought->dead) {
                tapAndWatch(pad->attackButton(), "the sword");
            } else if (SkButton* skill = someSkill(); skill && !skill->disabled()) {
                // In the icons' mode the skill column lies off the right edge of the screen: the player brings it
                // into view by a tap on his portrait, and taps a skill once the panels have slid.
                GameControlPanel* hud = GameControlPanel::current();
                if (hud->mode() == GameControlPanel::Mode::icons) {
                    if (pad->actionCount() == 0) tapAndWatch(hud->portrait(), "the portrait");
                } else if (pad->actionCount() == 0 && onTheScreen(skill)) {
                    tapAndWatch(skill, "a skill");
                }
            }
            return false;
        },
        seconds);
    stopWalking();
    // The control panel is left in the mode the fight found it in, as the steps after it expect it.
    if (GameControlPanel* hud = GameControlPanel::current();
        hud && hud == panelAtStart.get() && hud->mode() != modeAtStart) {
        switchThePanelsMode(*hud);
    }
    return ended;
}

void JourneyTest::walkByJoystick(float dx) {
    const auto role = [] {
        const GameData& data = GameData::getInstance();
        return data.getManage() ? data.getManage()->role() : nullptr;
    };
    ASSERT_TRUE(waitInRealTime([&] { return role() && role()->isStand(); }));
    const int before = role()->x;
    const HRocker* joystick = findNode<HRocker>();
    const Point thumb = joystick ? joystick->getCenterPoint() : GameControlPanel::rockerCentre;
    press(thumb);
    moveTo(thumb + Point{dx, 0});
    const bool walked = waitInRealTime([&] { return dx > 0 ? role()->x > before + 16 : role()->x < before - 16; });
    release();
    EXPECT_TRUE(walked) << "the role stands at " << role()->x << " as at " << before;
}

}  // namespace nimbo
