/*
 * Simulates particles in the node's own space and draws each as one tinted, turned picture. The
 * settings become ranges, from which `newParticle` picks the values that a particle keeps for
 * life. The constructor registers `step`, which moves the particles, drops the expired ones, then
 * emits into the room left. `draw` only reads that state, blending first and last traits by age,
 * which `step` keeps below the life.
 */
#include "engine/draw/ParticleEmitter.h"

#include <algorithm>
#include <filesystem>
#include <numbers>

#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"
#include "engine/time/Clock.h"

namespace nimbo {
namespace {

constexpr int maxParticles = 500;
// In seconds; keeps the divisions by a life in `draw` and by the mean life in `step` away from
// zero.
constexpr float shortestLife = 0.01f;
/// The file's number for the blend factor "one".
constexpr int factorOne = 1;

// Counter-clockwise from the x axis: 90 gives (0, 1).
Point directionOf(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// Clamped first, since a mean of 0.9 with a variance of 0.3 may pick 1.2, which would not fit a
// byte.
uint8_t toByte(float share) {
    return static_cast<uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

}  // namespace

float ParticleEmitter::Range::pick() const {
    return mean + variance * randomFloat(-1, 1);
}

ParticleEmitter* ParticleEmitter::fromFile(std::string_view list, std::string_view picture) {
    const Value settings = readPropertyList(list);
    const std::string named = settings["textureFileName"].asString();
    // The name in the list is checked only when it is going to be used.
    if (settings["maxParticles"].asInt() <= 0 || (picture.empty() && !staysInside(named))) {
        files().reportMissing(list);
        return nullptr;
    }
    const std::string beside = std::filesystem::path(list).replace_filename(named);
    TexturePtr texture = textureCache().load(picture.empty() ? beside : picture);
    return texture ? make<ParticleEmitter>(settings, std::move(texture)) : nullptr;
}

ParticleEmitter::ParticleEmitter(const Value& settings, TexturePtr picture) : picture_(std::move(picture)) {
    const auto number = [&](const std::string& key) { return static_cast<float>(settings[key].asDouble()); };
    const auto range = [&](const std::string& key) { return Range{number(key), number(key + "Variance")}; };
    const auto traits = [&](const std::string& end, const std::string& rotation) {
        const auto channel = [&](const char* name) {
            return Range{number(end + "Color" + name), number(end + "ColorVariance" + name)};
        };
        // Must keep the order of `Trait`, which indexes this array. Keys are built from `end`,
        // such as `startColorRed` and `startColorVarianceRed`.
        return std::array{
            channel("Red"), channel("Green"), channel("Blue"), channel("Alpha"), range(end + "ParticleSize"),
            range(rotation)};
    };

    if (settings["blendFuncDestination"].asInt() == factorOne) blend_ = additiveBlend;
    capacity_ = std::clamp(settings["maxParticles"].asInt(), 0, maxParticles);
    duration_ = number("duration");
    gravity_ = {number("gravityx"), number("gravityy")};
    life_ = range("particleLifespan");
    angle_ = range("angle");
    speed_ = range("speed");
    outward_ = {number("radialAcceleration"), number("radialAccelVariance")};
    around_ = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    // The means stay 0, so particles start around the node's origin.
    x_.variance = number("sourcePositionVariancex");
    y_.variance = number("sourcePositionVariancey");
    first_ = traits("start", "rotationStart");
    last_ = traits("finish", "rotationEnd");

    everyFrame("particles", [this](float seconds) { step(seconds); });
}

ParticleEmitter::Particle ParticleEmitter::newParticle() const {
    Particle particle{.position = {x_.pick(), y_.pick()},
                      .velocity = directionOf(angle_.pick()) * speed_.pick(),
                      .outward = outward_.pick(),
                      .around = around_.pick(),
                      .life = std::max(shortestLife, life_.pick())};
    std::ranges::transform(first_, particle.first.begin(), &Range::pick);
    std::ranges::transform(last_, particle.last.begin(), &Range::pick);
    // A negative final size means that the size does not change.
    if (last_[diameter].mean < 0) particle.last[diameter] = particle.first[diameter];
    return particle;
}

void ParticleEmitter::step(float seconds) {
    for (Particle& particle : particles_) {
        const float distance = particle.position.length();
        // Right on the emitter there is no outward direction: the zero vector avoids dividing by
        // zero and leaves gravity alone to act.
        const Point away = distance > 0 ? particle.position / distance : Point{};
        particle.velocity += (gravity_ + away * particle.outward + Point{-away.y, away.x} * particle.around) * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Before emitting, so that places freed now can be filled in the same frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The rate is the one that just keeps the emitter full.
    const float emitting = duration_ < 0 ? seconds : std::clamp(duration_ - elapsed_, 0.f, seconds);
    // Advanced after `emitting` is worked out, so that the last frame counts in part: with a
    // duration of 1 s, 0.95 s gone and a frame of 0.1 s, 0.05 s emit.
    elapsed_ += seconds;
    // A capacity of 100 and a mean life of 2 s make 50 due each second, 5 in a frame of 0.1 s.
    // Capping at the free places keeps the count within the capacity, so the unsigned subtraction
    // cannot wrap.
    owed_ = std::min<float>(capacity_ - particles_.size(),
                            owed_ + emitting * capacity_ / std::max(shortestLife, life_.mean));
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle());
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Particle& particle : particles_) {
        const auto now = [&](Trait trait) {
            return std::lerp(particle.first[trait], particle.last[trait], particle.age / particle.life);
        };
        // Negated because `spin` is clockwise and `directionOf` turns the other way.
        const Point turn = directionOf(-now(spin));
        const Transform placed{turn.x, turn.y, -turn.y, turn.x, particle.position.x, particle.position.y};
        renderer.picture({picture_.get(), blend_}, {}, Rect::around({}, {now(diameter), now(diameter)}),
                         toWorld * placed,
                         {toByte(now(red)), toByte(now(green)), toByte(now(blue)), toByte(now(alpha))});
    }
}

}  // namespace nimbo
