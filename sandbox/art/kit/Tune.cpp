/*
 * Synthesises a tune from note names and encodes it as MP3 in memory. The duration is shared out
 * evenly among the words, each note is added to a common sample buffer as a fading tone, and LAME
 * then compresses the whole buffer in one call.
 */
#include "kit/Tune.h"

#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <lame/lame.h>

#include "kit/Geometry.h"

namespace sandbox::art {
namespace {

constexpr int sampleRate = 22050;
constexpr double loudness = 2600;  // of 32767

double frequencyOf(const std::string& note) {
    // The position is the number of semitones above C, with blanks where the sharps lie.
    const size_t letter = std::string_view("C D EF G A B").find(note[0]);
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (letter == std::string_view::npos || note.size() != (sharp ? 3 : 2) || !std::isdigit(note.back())) {
        throw std::runtime_error("'" + note + "' is not a note");
    }
    // F#4 gives 5 + 1 - 9 + 0 = -3, about 370 Hz.
    const int semitonesFromA4 = static_cast<int>(letter) + sharp - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

std::vector<short> play(std::string_view notes, double seconds) {
    std::vector<std::string> beats;
    std::istringstream words{std::string(notes)};
    for (std::string word; words >> word;) beats.push_back(word);

    std::vector<short> samples(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < beats.size(); ++i) {
        if (beats[i] == ".") continue;
        const double step = 2 * pi * frequencyOf(beats[i]) / sampleRate;
        const size_t beat = samples.size() / beats.size();
        // In one second of four words a beat is 5512 samples; the first note lasts 16536, the last
        // is cut to the 5514 that remain.
        const size_t length = std::min(3 * beat, samples.size() - i * beat);  // rings on into the next notes
        for (size_t n = 0; n < length; ++n) {
            const auto time = static_cast<double>(n);
            // Rising over 80 samples avoids a click at the start, and the cubic falls to zero by
            // the end.
            const double envelope = std::min(1.0, time / 80) * std::pow(1 - time / static_cast<double>(length), 3);
            // At most three notes overlap, each below 2600 * 1.25 = 3250, so the sum stays within
            // a short.
            samples[i * beat + n] +=
                static_cast<short>(loudness * envelope * (std::sin(step * time) + 0.25 * std::sin(2 * step * time)));
        }
    }
    return samples;
}

}  // namespace

std::string encodeTune(std::string_view notes, double seconds) {
    const auto samples = play(notes, seconds);

    // The encoder fills global tables while it starts.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), 48);
    lame_set_quality(encoder.get(), 7);
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("cannot start the MP3 encoder");

    const int count = static_cast<int>(samples.size());
    // More than LAME's stated worst case of 1.25 * count + 7200 bytes.
    const int capacity = 2 * count + 16384;
    std::vector<unsigned char> file(capacity);
    const int body = lame_encode_buffer(encoder.get(), samples.data(), samples.data(), count, file.data(), capacity);
    // A failed encode is carried over into tail, so a single check covers both calls and body is
    // never used as a negative offset.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), file.data() + body, capacity - body);
    if (tail < 0) throw std::runtime_error("cannot encode the tune");
    return {file.begin(), file.begin() + body + tail};
}

}  // namespace sandbox::art
