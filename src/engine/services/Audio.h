#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace nimbo {

/// One music track and any number of effects. Without a sound device it keeps its state and stays silent.
class Audio {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started, and neither stopped nor paused.
    bool musicPlaying() const;
    const std::string& musicFile() const;
    /// 0 to 1.
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    /// Lets a preloaded effect go; it loads again when it is next played.
    void unloadEffect(std::string_view file);
    void playEffect(std::string_view file);
    void stopEffects();
    void pauseEffects();
    void resumeEffects();
    bool effectsPaused() const;
    void setEffectsVolume(float volume);

    Signal<std::string_view> effectPlayed;

private:
    struct State;
    std::unique_ptr<State> state_;
};

Audio& audio();

}  // namespace nimbo
