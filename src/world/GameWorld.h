#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Layer.h"
#include "world/WorldConcern.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class Countdowns;
class FeatureReplies;
class MapLoader;
class QuestStore;
class TextNotices;
class WorldAudio;
class WorldEntry;
class WorldUpdater;
struct MapInfoStruct;
struct MemberOfPlayer;

/// Who may attack whom, and the colours of names: a concern that knows gives the answers.
class PlayerRules {
public:
    virtual bool isAttackOtherPlayer(int16_t playerId) const = 0;
    virtual void updateOnePlayerNameColor(GameRole& role) = 0;

protected:
    ~PlayerRules() = default;
};

/// The world scene's layer. It owns the map, the actors, the HUD and the windows as its children (`WorldChild`), and
/// hands each of its own concerns to a class of its own; the ones that other layers lend it come from `WorldPlugins`.
/// It claims every touch that nothing above it takes.
class GameWorld : public Layer, public SpriteWorld {
public:
    GameWorld();
    ~GameWorld() override;

    /// A new scene with a new world as its child 0.
    static Scene* scene();

    bool touchBegan(const Touch&) override { return true; }

    /// Null before the check-in reply.
    const MemberOfPlayer* getMySelfStrcut() const;
    /// Null before the first switch reply.
    const MapInfoStruct* getCurMapInfoStruct() const;

    WorldEntry& entry() const { return *entry_; }
    MapLoader& maps() const { return *maps_; }
    Countdowns& countdowns() const { return *countdowns_; }
    QuestStore& quests() const { return *quests_; }
    FeatureReplies& features() const { return *features_; }
    TextNotices& notices() const { return *notices_; }
    WorldAudio& sound() const { return *audio_; }
    WorldUpdater& updater() const { return *updater_; }

    /// A concern by its class, or null: `world.concern<ChatStore>()`.
    template <class T>
    T* concern() const {
        for (const auto& each : concerns_) {
            if (auto* found = dynamic_cast<T*>(each.get())) return found;
        }
        return nullptr;
    }
    /// Every concern, in the order they were made.
    template <class F>
    void forEachConcern(F call) const {
        for (const auto& each : concerns_) call(*each);
    }

    /// Stops every auto-walk.
    void stop_FindPoint();
    /// Frees the world's records.
    void clearMemory();

    // What the sprite manager asks of its parent.
    int mapType() const override;
    int32_t mapId() const override;
    std::vector<int> exitBlocks() const override;
    bool isLoading() const override;
    bool isCutMap() const override;
    void cutMap(int kind, int exit) override;
    bool transfer() const override { return transfer_; }
    void setTransfer(bool on) override { transfer_ = on; }
    bool crossMap() const override { return crossMap_; }
    void setCrossMap(bool on) { crossMap_ = on; }
    void stopFindPoint() override { stop_FindPoint(); }
    bool isAttackOtherPlayer(int16_t playerId) const override;
    void updateOnePlayerNameColor(GameRole& role) override;
    void playSound(int soundId) override;
    void playVibrationScreen() override;
    bool taskDialogueOpen() const override;
    bool towerDefenceRuns() const override;
    bool goldEventRuns() const override;
    bool worldBossRuns() const override;
    MonsterRules* monsterRules() override;

protected:
    void entered() override;
    void left() override;

private:
    template <class T>
    T* own(std::unique_ptr<T> concern);
    static void checkNetTime();
    /// The channel's account has logged out.
    static void onGetLoginOutNotificationCallBack();

    std::vector<std::unique_ptr<WorldConcern>> concerns_;
    /// A switch through an exit has been asked for and not yet answered.
    bool transfer_ = false;
    /// A route to another map is being walked.
    bool crossMap_ = false;
    WorldEntry* entry_ = nullptr;
    MapLoader* maps_ = nullptr;
    Countdowns* countdowns_ = nullptr;
    QuestStore* quests_ = nullptr;
    FeatureReplies* features_ = nullptr;
    TextNotices* notices_ = nullptr;
    WorldAudio* audio_ = nullptr;
    WorldUpdater* updater_ = nullptr;
};

/// The world on stage, or null.
GameWorld* gameWorld();

}  // namespace nimbo
