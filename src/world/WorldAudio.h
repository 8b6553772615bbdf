#pragma once

#include <string>
#include <string_view>

#include "world/WorldConcern.h"

namespace nimbo {

/// The world's sound: the looping track of the map's type, the skills' effects, and the screen shake.
class WorldAudio : public WorldConcern {
public:
    explicit WorldAudio(GameWorld& world);

    /// Background music is wanted; the settings change it together with pausing or resuming.
    bool music = false;

    void initBackgroundMusic(int8_t mapType);
    /// Paused at once while `music` is off.
    void playBackgroundMusic(int8_t mapType);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();

    void initSound(std::string_view name);
    void unLoadSound(std::string_view name);
    void setSoundVolume(float volume);
    /// Only while sound effects are on.
    void playSound(std::string_view name);
    void initGameSoundData();
    void clearGameSoundData();

    /// Shakes the map, the scenery above the actors and the actors, when the settings allow.
    void playVibrationScreen();

    void mapEntering(const MapInfoStruct* previous, const MapInfoStruct& next) override;
    void mapShown() override;
    void worldLeft() override;

private:
    template <class F>
    void forEachGameSound(F call) const;

    int8_t mapType_ = 0;
};

}  // namespace nimbo
