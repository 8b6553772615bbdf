#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GoodsInfo.h"
#include "core/data/MapManager.h"
#include "core/data/MutexManage.h"
#include "core/data/Skill_Conf.h"
#include "core/data/WorldRecords.h"
#include "platform/Singleton.h"

namespace nimbo {

class BuffPacket;
class GameMap;
class GameMapObject;
class GamePet;
class GameRole;
class GameSpriteManage;
class GameWorld;
class Node;

/// Where a treasure map points: the map, its title and the cell to dig.
struct TreasureMark {
    int32_t mapId = 0;
    int32_t title = 0;
    int16_t col = 0;
    int16_t row = 0;

    static TreasureMark read(BuffPacket& packet);
};

enum class SelectKind : int8_t { none = -1, player = 1, monster = 2, collectable = 3, npc = 4 };

/// Items by slot.
using GoodsMap = MutexManage<int16_t, GoodsInfo>;

/// What the client knows of its session and its world. Main thread only, but for the session id and the goods.
class GameData : public Singleton<GameData> {
public:
    static constexpr int32_t noTarget = -1;

    /// Where the world keeps the nodes that the look-ups below find.
    static constexpr int screenLayerTag = 0;
    static constexpr int mapTag = 1, spriteManageTag = 2, mapObjectTag = 3;
    static constexpr int monsterLayerTag = 4, otherPlayerLayerTag = 6, ownPetTag = 998, ownRoleTag = 999;

    std::string serverIp;  ///< The log-in server.
    uint32_t serverPort = 0;
    int32_t userID = 0;
    int32_t playerID = 0;
    int32_t pipeID = 0;  ///< The server line.
    /// What the log-in gave for the game server's first command, with which a socket opened again says who it is.
    std::string loginToken;
    bool isLogin = false;

    /// Guarded, as it goes into every frame that the sender thread packs.
    std::string getSessionID() const;
    void setSessionID(std::string id);

    SelectKind select = SelectKind::none;
    int32_t selectID = noTarget;
    bool selectStatus = false;  ///< The selection is to be acted on: attacked, gathered or talked to.
    int32_t curAttackMonsterID = noTarget;
    bool touchCollect = false;  ///< The player is gathering.

    void clearSelection();

    /// While a treasure map points at a place to dig.
    const std::optional<TreasureMark>& treasure() const { return treasure_; }
    /// These two tell `worldEvents().treasureChanged`.
    void markTreasure(const TreasureMark& mark);
    void clearTreasure();

    std::vector<int32_t> hangSkillList;  ///< The skills that auto-combat uses; 0 is a free place.
    bool hangTeam = false;               ///< Auto-combat accepts team invitations.

    std::optional<MemberOfPlayer> ownPlayer;  ///< From check-in until the world ends.
    std::optional<MemberOfGamePet> ownPet;
    std::vector<MemberOfMonster> monsterKinds;
    MapManager<int16_t, MemberOfMonster> monsters;
    MapManager<int16_t, MemberOfNpc> npcs;
    MapManager<int16_t, MemberOfCollect> collectables;
    /// Both by the player's id cut to 16 bits; the own player and pet are in neither.
    MapManager<int16_t, MemberOfPlayer> otherPlayers;
    MapManager<int16_t, MemberOfGamePet> pets;
    /// The player that each monster is after.
    std::map<int16_t, int16_t> monsterTargets;

    void clearPetManager() { ownPet.reset(); }

    /// The server's data has been asked for, which happens once a game, at the first stats of the own player.
    bool serverDataAsked = false;
    /// The map type whose instance panel the world has mounted, while it stands: what the events and arenas take
    /// over (the monsters, what a death offers) follows from it.
    std::optional<int8_t> instancePanel;

    /// The world layer enters itself here for as long as it lives.
    GameWorld* world = nullptr;
    /// The layer that the world's look-ups and windows go by while it lives: the world itself, or a bare layer that
    /// stands in for it, with `world` left null, where windows are shown without one.
    Node* worldScreen = nullptr;

    /// Each gives null when a node on the way is missing. Include the header of the type that you ask for.
    Node* getCurLayer() const;
    Node* getMonsterLayer() const { return spriteManageChild(monsterLayerTag); }
    Node* getOtherPlayer() const { return spriteManageChild(otherPlayerLayerTag); }
    template <class T = GameMap>
    T* getMap() const {
        return dynamic_cast<T*>(layerChild(mapTag));
    }
    template <class T = GameSpriteManage>
    T* getManage() const {
        return dynamic_cast<T*>(layerChild(spriteManageTag));
    }
    template <class T = GameMapObject>
    T* getMapObject() const {
        return dynamic_cast<T*>(layerChild(mapObjectTag));
    }
    template <class T = GameRole>
    T* getPlayer() const {
        return dynamic_cast<T*>(spriteManageChild(ownRoleTag));
    }
    template <class T = GamePet>
    T* getPet() const {
        return dynamic_cast<T*>(spriteManageChild(ownPetTag));
    }

    /// A value that is no location gives the bag.
    GoodsMap& getGoodsMap(playerGoodsLocationType where);
    /// These do nothing for a value that is no location. An insert leaves a taken slot alone, a change a free one.
    void insertGoods(playerGoodsLocationType where, int16_t slot, GoodsInfo item);
    void chgGoods(playerGoodsLocationType where, int16_t slot, GoodsInfo item);
    void delGoods(playerGoodsLocationType where, int16_t slot);
    void clearGoodsMap();
    /// The items of that place become the entries that hold one, each in its slot; `worldEvents().goodsReplaced`
    /// tells the windows.
    void replaceGoods(playerGoodsLocationType where, const std::vector<GoodsInfo>& entries);

    /// Replaces both tables: the skills of all jobs, and the sounds of this one.
    void loadSkillTables(int job);
    /// These add a file's rows; the first row of an id wins.
    void readDeployableTurretConfigDataByFullPath(std::string_view path);
    void readDeployableTurretSoundDataByFullPath(std::string_view path);
    const std::map<int32_t, Skill_Conf>& skillTable() const { return skills_; }
    /// Null for an unknown skill; good until the tables are loaded again.
    const Skill_Conf* getSkillConfData(int32_t skillId) const;
    /// 0 for a skill without a sound.
    int32_t getSkillSoundID(int32_t skillId) const;
    /// Skill id to sound id, for this job.
    const std::map<int32_t, int32_t>& skillSoundTable() const { return skillSounds_; }

private:
    Node* layerChild(int tag) const;
    Node* spriteManageChild(int tag) const;
    GoodsMap* goodsAt(playerGoodsLocationType where);

    mutable std::mutex sessionMutex_;
    std::string sessionID_;
    std::optional<TreasureMark> treasure_;
    GoodsMap bag_;
    GoodsMap storage_;
    GoodsMap equipment_;
    std::map<int32_t, Skill_Conf> skills_;
    std::map<int32_t, int32_t> skillSounds_;
};

}  // namespace nimbo
