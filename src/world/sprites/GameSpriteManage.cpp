/*
 * Holds the actors of a map in one child layer per kind and passes the work on them to five helper
 * objects that share this manager. Each frame logic() runs those helpers in order. HUD buttons and
 * touches come in here and end in a selection, a route or an exit. The selection itself lives in
 * GameData as a kind and an id, and selectedNode turns it back into a node through the layers.
 * gameInit has to create the layers before the own role is added, because the role is given the
 * number layer.
 */
#include "world/sprites/GameSpriteManage.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "world/WorldLayers.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GamePet.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/map/GameMapObject.h"
#include "world/sprites/ActionLogic.h"
#include "world/sprites/CombatReplies.h"
#include "world/sprites/MapActors.h"
#include "world/sprites/OtherPlayers.h"
#include "world/sprites/OwnRoleMover.h"
#include "world/sprites/TargetAttack.h"

namespace nimbo {
namespace {

constexpr int tapEffect = 1025;
// How far a finger may stray on either axis, in points, before the touch counts as a drag.
constexpr float dragSlack = 4;
// On maps of this type touchEnded does nothing: no walk and no exit.
constexpr int noTapMapType = 20;
constexpr int exitKind = 10001;
// The area that counts as being at an exit, centred on the middle of the exit's cell.
constexpr Size exitArea{60, 80};

}  // namespace

// Cells count row by row: with 10 columns and a tile of 40, block 23 is column 3, row 2, so {120,
// 80}, or {140, 100} when centred. Zero columns give the origin instead of a division by zero.
Point coverBlockToPostion(int block, int cols, int tile, bool centred) {
    if (cols <= 0) return {};
    const int half = centred ? tile / 2 : 0;
    return {block % cols * tile + half, block / cols * tile + half};
}

GameSpriteManage::GameSpriteManage()
    : mover_(std::make_unique<OwnRoleMover>(*this)),
      attack_(std::make_unique<TargetAttack>(*this)),
      players_(std::make_unique<OtherPlayers>(*this)),
      actors_(std::make_unique<MapActors>(*this)),
      combat_(std::make_unique<CombatReplies>(*this)) {
    listenForTouches({.priority = priority::scene, .swallows = false});
    // The dig button comes and goes with the treasure map's mark.
    listen(worldEvents().treasureChanged, [this] {
        if (GameData::getInstance().treasure()) {
            checkTreasureSpot();
        } else {
            removeTreasureBtn();
        }
    });
}

// Defined here and not in the header, where the helpers are only forward declared: unique_ptr
// needs the complete types to delete them.
GameSpriteManage::~GameSpriteManage() = default;

// May be called again, since only missing layers are added. The manager should already be in its
// parent at its final position: the number layer's place is chosen by that parent, and position()
// is copied once.
bool GameSpriteManage::gameInit() {
    for (const Layer which : {collectLayer, npcLayer, monsterLayer, otherPlayerLayer, treasureLayer}) {
        if (!child(which)) add(make<nimbo::Layer>(), {.at = {0, 0}, .z = which, .tag = which});
    }
    // A number that rises over the HUD's skill column is read over it, not behind it; the windows still cover it.
    Node* world = parent();
    // In the running world the number layer becomes a sibling of the manager, reached through
    // numbers_. Under any other parent it is an ordinary child.
    if (world && world == worldLayer() && !numbers_) {
        numbers_ = world->add(make<nimbo::Layer>(), {.at = position(),
                                                     .z = static_cast<int>(WorldChild::instanceHud),
                                                     .tag = static_cast<int>(WorldChild::hitNumbers)});
    } else if (!numbers_ && !child(numberLayer)) {
        add(make<nimbo::Layer>(), {.at = {0, 0}, .z = numberLayer, .tag = numberLayer});
    }
    return true;
}

void GameSpriteManage::left() {
    // The numbers go with the actors that they float over.
    if (Node* numbers = numbers_.get(); numbers && numbers->parent()) numbers->parent()->remove(numbers);
    ActorField::left();
}

// Empties the layers but keeps them, so gameInit is not needed again. layer() also finds the
// number layer when it stands in the world. The own role and its pet are direct children and stay.
void GameSpriteManage::clearInit() {
    for (const Layer which : {collectLayer, npcLayer, monsterLayer, otherPlayerLayer, treasureLayer, numberLayer}) {
        if (Node* holder = layer(which)) holder->removeChildren();
    }
}

// Replaces an own role that is already there. Needs the map for the role's bounds and the number
// layer for its hits; without a map the bounds stay as they were.
GameRole* GameSpriteManage::addOwnRole(GameRole* own) {
    if (!own) return nullptr;
    removeTagged(ownRoleTag);
    own->player = true;
    // Narrowed to 16 bits, as CombatReplies narrows the target id before comparing the two.
    own->playerID = static_cast<int16_t>(GameData::getInstance().playerID);
    own->actionID = own->playerID;
    if (const GameMap* ground = map()) {
        own->mapWidth = ground->mapWidth();
        own->mapHeight = ground->mapHeight();
        own->mapTile = ground->tile();
    }
    own->onAttackStep = [this](GameAction& actor) { attack_->actionPlayAttCallBack(actor); };
    own->onAttackEnd = [this](GameAction& actor) { attack_->attackEndLogic(actor); };
    // The hits the role takes are read over the HUD as those on monsters are.
    own->numberHolder = layer(numberLayer);
    return add(own, {.z = ownRoleTag, .tag = ownRoleTag});
}

void GameSpriteManage::entered() {
    everyFrame("logic", [this](float dt) { logic(dt); });
}

GameMap* GameSpriteManage::map() const {
    return parent() ? parent()->childAs<GameMap>(static_cast<int>(WorldChild::map)) : nullptr;
}

// Null when there is no parent, or when the parent is not a SpriteWorld, so callers check it.
SpriteWorld* GameSpriteManage::world() const {
    return dynamic_cast<SpriteWorld*>(parent());
}

SpriteHud* GameSpriteManage::hud() const {
    return parent() ? dynamic_cast<SpriteHud*>(parent()->child(static_cast<int>(WorldChild::hud))) : nullptr;
}

GameRole* GameSpriteManage::role() const {
    return childAs<GameRole>(ownRoleTag);
}

GamePet* GameSpriteManage::pet() const {
    return childAs<GamePet>(ownPetTag);
}

// Callers divide by the result, so without a map the default tile of MapData is returned.
int GameSpriteManage::tile() const {
    const GameMap* shown = map();
    return shown ? shown->tile() : MapData{}.tile;
}

// The kind picks the layer and the id the node in it, so a monster and a player with the same id
// do not clash. The result is also null when the actor has left while GameData still names it.
Node* GameSpriteManage::selectedNode() const {
    const GameData& data = GameData::getInstance();
    if (data.selectID == GameData::noTarget) return nullptr;
    const auto id = static_cast<int>(static_cast<int16_t>(data.selectID));
    switch (data.select) {
        case SelectKind::player: return inLayer<Node>(otherPlayerLayer, id);
        case SelectKind::monster: return inLayer<Node>(monsterLayer, id);
        case SelectKind::collectable: return inLayer<Node>(collectLayer, id);
        case SelectKind::npc: return inLayer<Node>(npcLayer, id);
        default: return nullptr;
    }
}

// The own role's mover goes ahead of the pet and convoy logic that follows the role, and the small
// map is updated last, after the actors have had their turn.
void GameSpriteManage::logic(float dt) {
    if (!parent() || !hud() || !map()) return;
    mover_->objectLogic();
    ActionLogic::Follow_Pet_Logic(*this);
    ActionLogic::Follow_Convoy_Logic(*this);
    players_->logicOtherPlayer();
    actors_->logicNpc();
    actors_->logicMonster(dt);
    actors_->logicCollectLayer();
    actors_->logicTargetFrame();
    hud()->updateSmallMapPanel();
}

// The view's top left corner is asked for half a window away from the role: in a window of 960 x
// 640 a role at (1000, 700) asks for (520, 380). The foreground gets the same numbers, so that
// both scroll in step.
void GameSpriteManage::centerOnOwnRole() {
    GameMap* ground = map();
    const GameRole* own = role();
    if (!ground || !own) return;
    const Size window = windowSize();
    const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
    ground->upDataMapCoordinate(own->x - width / 2, own->y - height / 2, width, height);
    if (auto* front = parent()->childAs<GameMapObject>(static_cast<int>(WorldChild::foreground))) {
        front->upDataMapCoordinate(own->x - width / 2, own->y - height / 2, width, height);
    }
}

void GameSpriteManage::updataActionPos(GameAction& actor, int viewX, int viewY) {
    actor.mapViewPosX = viewX;
    actor.mapViewPosY = viewY;
    // The own role is drawn where the view that follows it puts it, which its own point decides.
    if (&actor == role()) return;
    // Map y grows downwards and screen y upwards. With a window height of 640, an actor at y 500
    // and a view at y 380, the screen y is 640 - 120 = 520.
    const Point screen{actor.x - viewX, windowSize().height - (actor.y - viewY)};
    if (actor.position() != screen) actor.setPosition(screen);
}

void GameSpriteManage::updataActionPos(GameAction& actor) {
    const GameMap* ground = map();
    if (ground) updataActionPos(actor, ground->view().x, ground->view().y);
}

// A point exactly on the edge of the view counts as outside.
bool GameSpriteManage::isScreen(int x, int y) const {
    const GameMap* ground = map();
    if (!ground) return false;
    const Size window = windowSize();
    const MapRect& view = ground->view();
    return view.x < x && x < view.x + window.width && view.y < y && y < view.y + window.height;
}

// Looks the marker up through the current selection, so it must be called before select or
// selectID changes; afterwards the old ring could no longer be found. The selection itself is left
// as it is.
void GameSpriteManage::touchActionSelect(int16_t) {
    Node* node = selectedNode();
    Node* marker = nullptr;
    if (auto* actor = dynamic_cast<GameAction*>(node)) marker = actor->actionSelectFlag();
    if (auto* collect = dynamic_cast<GameCollect*>(node)) marker = collect->actionSelectFlag();
    if (marker && marker->visible()) marker->setVisible(false);
}

void GameSpriteManage::selectSprite() {
    attack_->selectSprite();
}

void GameSpriteManage::findingRoutePoint(Point point, bool fromTouch) {
    // A walk to a place ends the pursuit of a target.
    chasing = false;
    mover_->findingRoutePoint(point, fromTouch);
}

void GameSpriteManage::addOtherPlayer(const MemberOfPlayer& record) {
    players_->addOtherPlayer(record);
}
void GameSpriteManage::addMonster() {
    actors_->addMonster();
}
void GameSpriteManage::addMonster(const MemberOfMonster& record) {
    actors_->addMonster(record);
}
void GameSpriteManage::delMonster() {
    actors_->delMonster();
}
void GameSpriteManage::addNpc() {
    actors_->addNpc();
}
void GameSpriteManage::addNpc(const MemberOfNpc& record) {
    actors_->addNpc(record);
}

void GameSpriteManage::playDelHp(GameAction& actor, int kind, int32_t value) {
    combat_->playDelHp(actor, kind, value);
}

// firstTouch is set only on the step from none to a direction. After an exit has cleared it,
// turning from left to right leaves it false until the stick is let go and taken again. Any
// direction also gives up a walk to an exit, while letting go does not.
void GameSpriteManage::steer(Direction direction) {
    if (steering_ == Direction::none && direction != Direction::none) firstTouch = true;
    if (direction != Direction::none) walkingToExit = false;
    steering_ = direction;
}

// Refused in the air, on a ladder, on a slope, during an attack or while the role vanishes. A jump
// that starts also breaks off the gathering in progress.
bool GameSpriteManage::jump() {
    GameRole* own = role();
    if (!own || own->isFlying() || own->isClmb() || own->isAttAck() || own->jumpHigh > 0 || own->slope ||
        own->isVanishing()) {
        return false;
    }
    own->switchAction(ActionType::jump);
    GameData& data = GameData::getInstance();
    if (data.select == SelectKind::collectable) {
        if (auto* collect = inLayer<GameCollect>(collectLayer, data.selectID); collect && collect->loding()) {
            collect->stopProgress();
        }
    }
    return true;
}

// Only an absent choice or an empty monster choice looks for a new monster. Any other selection
// goes straight to selectSprite, which may gather or talk instead of striking.
bool GameSpriteManage::attack() {
    GameRole* own = role();
    if (!own || own->isFlying() || own->isClmb()) return false;
    GameData& data = GameData::getInstance();
    // A monster choice with no monster left in it, as the last of a kind leaves it, chooses afresh as no choice does:
    // otherwise the sword would strike nothing while other comers are on. Auto combat asks the server instead.
    const bool noMonsterLeft = data.select == SelectKind::monster && data.selectID == GameData::noTarget &&
                               !own->getActorState(actorState::autoCombat);
    if (data.select == SelectKind::none || noMonsterLeft) {
        const int32_t id = ActionLogic::sortMonsterID(*this);
        // A negative id means that no monster was found; the selection is then left as it was.
        if (id < 0) return false;
        touchActionSelect(-1);
        data.select = SelectKind::monster;
        data.selectID = id;
    }
    data.selectStatus = true;
    selectSprite();
    return true;
}

bool GameSpriteManage::cast(int16_t skillId) {
    // Set before attack(), whose strike may already need it. It stays set when attack() returns
    // false.
    skillFrameID = skillId;
    return attack();
}

// The ring is hidden first, while the selection still leads to it.
void GameSpriteManage::dropTarget() {
    touchActionSelect(-1);
    GameData& data = GameData::getInstance();
    data.select = SelectKind::none;
    data.selectID = GameData::noTarget;
    data.selectStatus = false;
}

// The order matters: the first call hides the ring of the old selection, and selectedNode below
// already finds the new one.
void GameSpriteManage::selectTarget(SelectKind kind, int32_t id) {
    touchActionSelect(-1);
    GameData& data = GameData::getInstance();
    data.select = kind;
    data.selectID = id;
    if (auto* actor = dynamic_cast<GameAction*>(selectedNode())) showIf(actor->actionSelectFlag(), true);
}

void GameSpriteManage::tapThrough(const Touch& touch) {
    // Asked as the dispatcher would have asked them: by priority, and the one drawn on top first.
    std::vector<Ref<Node>> actors;
    for (const Layer which : {otherPlayerLayer, monsterLayer, collectLayer, npcLayer}) {
        if (const Node* holder = layer(which)) {
            const auto& children = holder->children();
            // Later children are drawn over earlier ones, so each layer is read backwards.
            std::copy_if(children.rbegin(), children.rend(), std::back_inserter(actors),
                         [](const Ref<Node>& actor) { return actor->listensForTouches(); });
        }
    }
    // The sort must be stable: among actors of equal priority the topmost one has to stay first.
    std::ranges::stable_sort(actors, {}, [](const Ref<Node>& actor) { return actor->touchRule().priority; });
    for (const Ref<Node>& actor : actors) {
        if (actor->touchBegan(touch)) {
            actor->touchEnded(touch);
            return;
        }
    }
    // No actor took the tap, so it is handled as one on the map.
    if (touchBegan(touch)) touchEnded(touch);
}

// A touch on the map breaks off gathering even if it later turns out to be a drag. The point kept
// here is what touchMoved measures from.
bool GameSpriteManage::touchBegan(const Touch& touch) {
    touchBeganTime_ = gameClock().steady();
    touchMoved_ = false;
    GameData& data = GameData::getInstance();
    if (data.select == SelectKind::collectable) {
        if (auto* collect = inLayer<GameCollect>(collectLayer, data.selectID); collect && collect->loding()) {
            collect->stopProgress();
        }
    }
    touchPoint = touch.locationFromTop();
    return true;
}

// Once a finger has gone too far the touch stays a drag, even if the finger returns to its start.
void GameSpriteManage::touchMoved(const Touch& touch) {
    const Point at = touch.locationFromTop();
    if (std::abs(at.x - touchPoint.x) > dragSlack || std::abs(at.y - touchPoint.y) > dragSlack) touchMoved_ = true;
}

// The checks at the top also serve takeExitAt, which uses the role and the world without testing
// them.
void GameSpriteManage::touchEnded(const Touch& touch) {
    GameRole* own = role();
    SpriteWorld* host = world();
    if (!own || !own->visible() || !host || host->mapType() == noTapMapType) return;
    const Point at = touch.location;
    if (!touchMoved_) {
        GameEffectCache::playCartoon_Recycle(this, tapEffect, {.at = at});
        host->stopFindPoint();
        GameData::getInstance().curAttackMonsterID = GameData::noTarget;
        GameApp::send_Hang_Over();
        // The walk is started before the exit is looked up, because takeExitAt reads the role's
        // isAuto to see whether one is under way.
        findingRoutePoint(at, true);
    }
    if (const GameMap* ground = map()) {
        // The reverse of updataActionPos: with a window height of 640 and a view at y 380, a touch
        // at screen y 520 is map y 640 - 520 + 380 = 500.
        takeExitAt({at.x + ground->view().x, windowSize().height - at.y + ground->view().y});
    }
    touchMoved_ = false;
}

// Needs a map, an own role and a world. Any earlier walk to an exit is forgotten first, so a tap
// elsewhere cancels it.
void GameSpriteManage::takeExitAt(Point mapPoint) {
    const GameMap* ground = map();
    GameRole* own = role();
    SpriteWorld* host = world();
    walkingToExit = false;
    for (const int block : host->exitBlocks()) {
        const Point centre = coverBlockToPostion(block, ground->cols(), ground->tile(), true);
        // For an exit centred at (140, 100) the area runs from 110 to 170 across and from 60 to
        // 140 down.
        const Rect area({centre.x - exitArea.width / 2, centre.y - exitArea.height / 2}, exitArea);
        if (!area.contains(mapPoint)) continue;
        // The tap is on the exit but the role is not. The search goes on, since the role may stand
        // in the area of another exit that also holds the tap.
        if (!area.contains({static_cast<float>(own->x), static_cast<float>(own->y)})) {
            walkingToExit = own->isAuto;
            continue;
        }
        // While the world is loading the tap is used up without a second change of map.
        if (!host->isLoading()) {
            if (!hud()) return;
            firstTouch = false;
            host->cutMap(exitKind, -1);
            host->setTransfer(false);
        }
        return;
    }
}

// The old overlay goes first, so an empty route just clears the drawing. The marks are placed for
// the current view and do not scroll with it.
void GameSpriteManage::drawBsFinder(const Route& cells) {
    removeTagged(pathOverlayTag);
    const GameMap* ground = map();
    if (cells.empty() || !ground) return;
    Node* overlay = add(make<nimbo::Layer>(), {.z = pathOverlayTag, .tag = pathOverlayTag});
    for (const int16_t cell : cells) {
        const Point at = coverBlockToPostion(cell, ground->cols(), ground->tile(), false);
        Node* mark = overlay->add(make<ColorLayer>(Rgba{255, 0, 255, 255}, Size{2, 2}),
                                  {.at = {at.x - ground->view().x, windowSize().height - (at.y - ground->view().y)}});
        mark->add(getLabel(fmt::format("i:{}", cell), 12));
    }
}

void GameSpriteManage::removeTreasureBtn() {
    if (Node* holder = child(treasureLayer)) holder->removeChildren();
}

void GameSpriteManage::checkTreasureSpot() {
    const GameData& data = GameData::getInstance();
    const GameMap* ground = map();
    const GameRole* own = role();
    if (!ground || !own) return;
    const int t = tile();
    // The role's cell, counted row by row: at (130, 90) with a tile of 40 and 10 columns it is 2 x
    // 10 + 3 = 23.
    const int cell = own->y / t * ground->cols() + own->x / t;
    const auto& treasure = data.treasure();
    // The treasure's tile is counted row by row over its own map; elsewhere there is nothing to dig.
    const SpriteWorld* here = world();
    // The map id is compared too, because the same cell number exists on other maps.
    if (treasure && here && here->mapId() == treasure->mapId && cell == treasure->title) {
        addTreasureBtn();
    } else if (Node* holder = child(treasureLayer)) {
        holder->removeTagged(0);
    }
}

void GameSpriteManage::addTreasureBtn() {
    Node* holder = child(treasureLayer);
    const GameRole* own = role();
    // The check may run again while the role stands on the spot; a button that is already there is
    // kept.
    if (!holder || !own || holder->child(0)) return;
    SkButton* button = getButton({.normal = pic(1148), .priority = priority::window, .onClick = [] {
                                      askAndWait(msg::treasureGet, &GameApp::send_Tresure_Get);
                                  }});
    holder->add(button, {.at = own->position() + Point{30 + button->width() / 2, button->height() / 2}, .tag = 0});
    const Action grow = act::scaleBy(0.3f, 1.2f);
    // Scaling by 1.2 and then by 1 / 1.2 returns to the starting size, so the endless pulse does
    // not make the button grow.
    button->run(act::forEver(act::sequence({grow, act::wait(0.3f), act::scaleBy(0.3f, 1 / 1.2f)})));
}

}  // namespace nimbo
