/*
 * Holds the client's shared state and the look-ups into it: session id, selection, goods, treasure
 * mark and skill tables. Node look-ups walk down from the current scene by tag at each call, so no
 * node pointer is cached here. Changes to the treasure, and a wholesale replacement of goods, are
 * stored first and then announced through worldEvents(), so that listeners can read the new state.
 */
#include "core/data/GameData.h"

#include <fmt/format.h>

#include "core/data/WorldEvents.h"
#include "core/util/CSVFile.h"
#include "core/wire/BuffPacket.h"
#include "engine/scene/Stage.h"

namespace nimbo {

namespace {

constexpr int skillFiles = 3;

// Passing null through lets the look-ups chain without a test at each level.
Node* childOf(const Node* parent, int tag) {
    return parent ? parent->child(tag) : nullptr;
}

}  // namespace

// Returns a copy made under the lock; a reference would let the caller read the string while
// setSessionID replaces it.
std::string GameData::getSessionID() const {
    const std::scoped_lock lock(sessionMutex_);
    return sessionID_;
}

void GameData::setSessionID(std::string id) {
    const std::scoped_lock lock(sessionMutex_);
    sessionID_ = std::move(id);
}

// Leaves curAttackMonsterID and touchCollect alone, so a caller that ends an attack or a gathering
// must reset those itself.
void GameData::clearSelection() {
    select = SelectKind::none;
    selectID = noTarget;
    selectStatus = false;
}

Node* GameData::getCurLayer() const {
    return childOf(stage().scene(), screenLayerTag);
}

Node* GameData::layerChild(int tag) const {
    return childOf(getCurLayer(), tag);
}

Node* GameData::spriteManageChild(int tag) const {
    return childOf(layerChild(spriteManageTag), tag);
}

// The one place that maps a location to its map; a new location needs a case here, and an entry in
// clearGoodsMap.
GoodsMap* GameData::goodsAt(playerGoodsLocationType where) {
    switch (where) {
        case playerGoodsLocationType::bag: return &bag_;
        case playerGoodsLocationType::storage: return &storage_;
        case playerGoodsLocationType::equipment: return &equipment_;
    }
    return nullptr;
}

GoodsMap& GameData::getGoodsMap(playerGoodsLocationType where) {
    auto* goods = goodsAt(where);
    return goods ? *goods : bag_;
}

void GameData::insertGoods(playerGoodsLocationType where, int16_t slot, GoodsInfo item) {
    if (auto* goods = goodsAt(where)) goods->AddToMap(slot, std::move(item));
}

void GameData::chgGoods(playerGoodsLocationType where, int16_t slot, GoodsInfo item) {
    if (auto* goods = goodsAt(where)) goods->ChgFromMap(slot, std::move(item));
}

void GameData::delGoods(playerGoodsLocationType where, int16_t slot) {
    if (auto* goods = goodsAt(where)) goods->DelFromMap(slot);
}

void GameData::clearGoodsMap() {
    for (auto* goods : {&bag_, &storage_, &equipment_}) goods->DelAll();
}

// An empty list, or one of empty entries only, clears the place and still tells the listeners. An
// unknown location returns before either.
void GameData::replaceGoods(playerGoodsLocationType where, const std::vector<GoodsInfo>& entries) {
    GoodsMap* goods = goodsAt(where);
    if (!goods) return;
    goods->DelAll();
    for (const GoodsInfo& entry : entries) {
        if (!entry.isEmpty) goods->AddToMap(entry.slot, entry);
    }
    worldEvents().goodsReplaced.emit(where);
}

// Braced initialisers are evaluated left to right, so the fields are read in the order written
// here, which must stay the wire order.
TreasureMark TreasureMark::read(BuffPacket& packet) {
    return {
        .mapId = packet.ReadInt32(), .title = packet.ReadInt32(), .col = packet.ReadInt16(), .row = packet.ReadInt16()};
}

void GameData::markTreasure(const TreasureMark& mark) {
    treasure_ = mark;
    worldEvents().treasureChanged.emit();
}

// Emits even when no mark was set.
void GameData::clearTreasure() {
    treasure_.reset();
    worldEvents().treasureChanged.emit();
}

void GameData::loadSkillTables(int job) {
    // The skills of all jobs are the same files whatever the job: every entry into a map asks for the tables, and
    // reading these again took longer than the rest of the entry.
    if (skills_.empty()) {
        for (int file = 0; file < skillFiles; ++file) {
            readDeployableTurretConfigDataByFullPath(fmt::format("skill/iskillConf_{}.csv", file));
        }
    }
    // The sounds depend on the job, and try_emplace keeps existing entries, so without this the
    // previous job's sounds would win.
    skillSounds_.clear();
    readDeployableTurretSoundDataByFullPath(fmt::format("skill/iskillSound_{}.csv", job));
}

// Files are read from 0 up, so for an id found in two of them the lower-numbered file wins. One
// that can't be opened adds nothing and reports nothing.
void GameData::readDeployableTurretConfigDataByFullPath(std::string_view path) {
    CSVFile table;
    if (!table.Open(CSVFile::Mode::read, path)) return;
    while (table.CSVReadNextRow()) {
        const auto skill = Skill_Conf::read(table);
        skills_.try_emplace(skill.ID, skill);
    }
}

void GameData::readDeployableTurretSoundDataByFullPath(std::string_view path) {
    CSVFile table;
    if (!table.Open(CSVFile::Mode::read, path)) return;
    while (table.CSVReadNextRow()) {
        // Declared inside the loop so that each row starts from 0 and not from the values of the
        // row before.
        int32_t skillId = 0;
        int32_t soundId = 0;
        table.CSVRead("skillID", skillId);
        table.CSVRead("soundID", soundId);
        skillSounds_.try_emplace(skillId, soundId);
    }
}

const Skill_Conf* GameData::getSkillConfData(int32_t skillId) const {
    const auto found = skills_.find(skillId);
    return found == skills_.end() ? nullptr : &found->second;
}

int32_t GameData::getSkillSoundID(int32_t skillId) const {
    const auto found = skillSounds_.find(skillId);
    return found == skillSounds_.end() ? 0 : found->second;
}

}  // namespace nimbo
