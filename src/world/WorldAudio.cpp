/*
 * Plays the world's background track, loads and unloads its effect sounds, and shakes the screen.
 * The constructor loads the effects and sets the volumes. On a map change `mapEntering` stores the
 * map type and `mapShown` later picks the track by it, so the type has to be stored first.
 * `worldLeft` stops the music and unloads the same set of sounds. The settings for effects and
 * shaking are asked at each call, while `music` is read from them once, at construction.
 */
#include "world/WorldAudio.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "engine/services/Audio.h"
#include "engine/time/Action.h"
#include "world/MapInfo.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

constexpr std::string_view mainCityTrack = "music/maincity.mp3";
constexpr std::string_view commonTrack = "music/common.mp3";
constexpr std::array<std::string_view, 2> hitSounds{"hit", "monster_hit_user"};

std::string_view trackOf(int8_t mapType) {
    return mapType == MapInfoStruct::mainCity ? mainCityTrack : commonTrack;
}

std::string effectFile(std::string_view name) {
    // Loading, playing and unloading build their path here, so they agree on it: skill sound 12
    // becomes "music/12.mp3".
    return fmt::format("music/{}.mp3", name);
}

bool option(OptionKey key) {
    return GameDataBase::getInstance().isOption(key);
}

}  // namespace

WorldAudio::WorldAudio(GameWorld& world) : WorldConcern(world), music(option(OptionKey::music)) {
    initBackgroundMusic(0);
    initGameSoundData();
}

// One walk serves both loading and unloading, so a sound added here is also released.
template <class F>
void WorldAudio::forEachGameSound(F call) const {
    for (const auto& [skill, sound] : GameData::getInstance().skillSoundTable()) {
        // A skill with sound 0 is passed over. Repeats are not filtered: two skills with the same
        // number lead to two calls for one file.
        if (sound != 0) call(fmt::format("{}", sound));
    }
    for (std::string_view name : hitSounds) call(std::string(name));
}

void WorldAudio::initBackgroundMusic(int8_t mapType) {
    mapType_ = mapType;
    audio().setMusicVolume(0.5F);
}

void WorldAudio::playBackgroundMusic(int8_t mapType) {
    audio().playMusic(trackOf(mapType));
    // The track is started even while music is off and then paused, so that a later resume has
    // this map's track to go on with.
    if (!music) audio().pauseMusic();
}

void WorldAudio::pauseBackgroundMusic() {
    if (audio().musicPlaying()) audio().pauseMusic();
}

void WorldAudio::resumeBackgroundMusic() {
    if (!audio().musicPlaying()) audio().resumeMusic();
}

void WorldAudio::stopBackgroundMusic() {
    audio().stopMusic();
}

void WorldAudio::initSound(std::string_view name) {
    audio().preloadEffect(effectFile(name));
}

void WorldAudio::unLoadSound(std::string_view name) {
    audio().unloadEffect(effectFile(name));
}

void WorldAudio::setSoundVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void WorldAudio::playSound(std::string_view name) {
    if (option(OptionKey::effects)) audio().playEffect(effectFile(name));
}

void WorldAudio::initGameSoundData() {
    forEachGameSound([this](const std::string& name) { initSound(name); });
    setSoundVolume(1);
}

void WorldAudio::clearGameSoundData() {
    forEachGameSound([this](const std::string& name) { unLoadSound(name); });
}

void WorldAudio::playVibrationScreen() {
    Node* map = worldChild(WorldChild::map);
    Node* foreground = worldChild(WorldChild::foreground);
    Node* sprites = worldChild(WorldChild::sprites);
    if (!option(OptionKey::screenShake) || !map || !foreground || !sprites) return;

    constexpr float step = 0.02F;
    constexpr int times = 5;
    std::vector<Action> steps;
    for (const Point offset : {Point{-10, 0}, Point{10, 0}, Point{0, 10}, Point{0, -10}}) {
        // Each offset is followed by its reverse, so the layers end where they began. Four offsets
        // give eight moves of 0.02 s, 0.16 s a round and 0.8 s for the five rounds.
        const Action move = act::moveBy(step, offset);
        steps.push_back(move);
        steps.push_back(move.reversed());
    }
    const Action shake = act::repeat(act::sequence(steps), times);
    for (Node* node : {map, foreground, sprites}) node->run(shake);
}

void WorldAudio::mapEntering(const MapInfoStruct*, const MapInfoStruct& next) {
    initBackgroundMusic(next.mapType);
}

void WorldAudio::mapShown() {
    playBackgroundMusic(mapType_);
}

void WorldAudio::worldLeft() {
    stopBackgroundMusic();
    clearGameSoundData();
}

}  // namespace nimbo
