#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace nimbo {

enum class BlendFactor : uint8_t {
    zero,
    one,
    sourceAlpha,
    oneMinusSourceAlpha,
    destinationAlpha,
    oneMinusDestinationAlpha
};

struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend additiveBlend{BlendFactor::one, BlendFactor::one};

/// A fragment shader, compiled when first drawn and again after the context is lost. Its source can use
///     varying vec4 tint;  varying vec2 uv;  uniform sampler2D picture;  uniform sampler2D secondPicture;
/// which are declared for it, with the precision.
class Shader : public std::enable_shared_from_this<Shader> {
public:
    /// The same source gives the same shader, so that sprites which share it draw together.
    static std::shared_ptr<Shader> fromSource(std::string_view fragmentSource);

    struct State;
    explicit Shader(std::unique_ptr<State> state);
    ~Shader();
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace nimbo
