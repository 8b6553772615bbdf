#pragma once

#include <array>

#include "engine/draw/Material.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nimbo {

class Value;

/// Throws particles from its position while it is on stage. They fly under gravity and move with the node.
class ParticleEmitter : public Node {
public:
    /// Null, reported as missing, when the property list or the picture cannot be had. Without a picture, the one
    /// that the list names.
    static ParticleEmitter* fromFile(std::string_view list, std::string_view picture = {});

    ParticleEmitter(const Value& settings, TexturePtr picture);

    size_t particleCount() const { return particles_.size(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Each particle draws its own value from `mean` ± `variance`.
    struct Range {
        float mean = 0;
        float variance = 0;

        float pick() const;
    };

    /// Red, green, blue and alpha from 0 to 1, size in points, clockwise degrees.
    enum Trait { red, green, blue, alpha, diameter, spin, traitCount };

    struct Particle {
        Point position;
        Point velocity;
        float outward = 0;  ///< Accelerations, relative to the emitter.
        float around = 0;
        float age = 0;
        float life = 0;
        std::array<float, traitCount> first{}, last{};
    };

    void step(float seconds);
    Particle newParticle() const;

    TexturePtr picture_;
    Blend blend_;
    size_t capacity_ = 0;
    float duration_ = 0;  ///< Negative for ever.
    Point gravity_;
    Range life_, angle_, speed_, outward_, around_, x_, y_;
    std::array<Range, traitCount> first_, last_;

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< Particles due, with the fraction left from earlier frames.
};

}  // namespace nimbo
