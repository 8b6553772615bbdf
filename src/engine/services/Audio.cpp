#include "engine/services/Audio.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "engine/services/Files.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

constexpr int allChannels = -1;
constexpr int forEver = -1;

/// Takes the sound library's complaints while the device is sought: a machine without sound is told of in one line
/// of the log, not in a page of them on the console.
void ignoreSoundLibrary(const char*, int, const char*, int, const char*, ...) {}

/// Quiets them for its lifetime, and then lets later faults through as before.
class QuietSoundLibrary {
public:
    QuietSoundLibrary() { snd_lib_error_set_handler(ignoreSoundLibrary); }
    ~QuietSoundLibrary() { snd_lib_error_set_handler(nullptr); }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
};

/// The sound device, and what has been decoded for it.
class Mixer {
public:
    /// Null when the machine has no sound.
    static std::unique_ptr<Mixer> open() {
        constexpr int sampleRate = 44100, stereo = 2, bufferSamples = 1024, effectChannels = 24;
        const QuietSoundLibrary quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(effectChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) {
        music_.reset(Mix_LoadMUS(path.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), loop ? forEver : 1) == 0;
    }

    /// Null when the file is not a sound.
    Mix_Chunk* effect(const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
        if (isNew) {
            // Opened here, as the mixer does not close a file that it fails to recognise.
            const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"),
                                                                          SDL_RWclose);
            if (file) entry->second.reset(Mix_LoadWAV_RW(file.get(), /*freesrc=*/0));
        }
        return entry->second.get();
    }

    /// Halts the channels that play it.
    void forget(const std::string& path) { effects_.erase(path); }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

struct Audio::State {
    std::unique_ptr<Mixer> mixer;
    std::string musicFile;
    bool musicStarted = false;
    bool musicPaused = false;
    bool effectsPaused = false;

    /// The effect's path, once it is known to be playable.
    std::optional<std::string> loadEffect(std::string_view file) const {
        auto path = files().find(file);
        if (path && (!mixer || mixer->effect(*path))) return path;
        files().reportMissing(file);
        return std::nullopt;
    }
};

Audio::Audio(bool useDevice) : state_(std::make_unique<State>()) {
    if (!useDevice) return;
    state_->mixer = Mixer::open();
    if (!state_->mixer) logLine("audio", "no sound device, playing silently");
}

Audio::~Audio() = default;

void Audio::playMusic(std::string_view file, bool loop) {
    std::string name(file);  // it may be a view of musicFile()
    stopMusic();
    const auto path = files().find(name);
    if (!path || (state_->mixer && !state_->mixer->playMusic(*path, loop))) {
        files().reportMissing(name);
        return;
    }
    state_->musicFile = std::move(name);
    state_->musicStarted = true;
}

void Audio::stopMusic() {
    if (state_->mixer) Mix_HaltMusic();
    state_->musicStarted = false;
    resumeMusic();
}

void Audio::pauseMusic() {
    if (state_->mixer) Mix_PauseMusic();
    state_->musicPaused = true;
}

void Audio::resumeMusic() {
    if (state_->mixer) Mix_ResumeMusic();
    state_->musicPaused = false;
}

bool Audio::musicPlaying() const {
    return state_->musicStarted && !state_->musicPaused && (!state_->mixer || Mix_PlayingMusic());
}

const std::string& Audio::musicFile() const {
    return state_->musicFile;
}

void Audio::setMusicVolume(float volume) {
    if (state_->mixer) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::preloadEffect(std::string_view file) {
    state_->loadEffect(file);
}

void Audio::unloadEffect(std::string_view file) {
    const auto path = files().find(file);
    if (path && state_->mixer) state_->mixer->forget(*path);
}

void Audio::playEffect(std::string_view file) {
    const auto path = state_->loadEffect(file);
    if (!path) return;
    if (state_->mixer) Mix_PlayChannel(allChannels, state_->mixer->effect(*path), 0);
    effectPlayed.emit(file);
}

void Audio::stopEffects() {
    if (state_->mixer) Mix_HaltChannel(allChannels);
}

void Audio::pauseEffects() {
    if (state_->mixer) Mix_Pause(allChannels);
    state_->effectsPaused = true;
}

void Audio::resumeEffects() {
    if (state_->mixer) Mix_Resume(allChannels);
    state_->effectsPaused = false;
}

bool Audio::effectsPaused() const {
    return state_->effectsPaused;
}

void Audio::setEffectsVolume(float volume) {
    if (state_->mixer) Mix_Volume(allChannels, mixerVolume(volume));
}

}  // namespace nimbo
