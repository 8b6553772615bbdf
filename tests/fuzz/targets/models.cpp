#include "fuzz/support/Target.h"
#include "world/actors/ModelData.h"

// An actor's animation file, as a model and as an avatar part, and every animation and picture that it names.

namespace nimbo::fuzz {
namespace {

void lookThrough(const ModelData& model) {
    for (size_t pack = 0; pack <= model.actions.size(); ++pack) {
        for (int key = -1; key < 10; ++key) model.animation(static_cast<int>(pack), key);
    }
    for (const ModelData::Frame& frame : model.frames) {
        for (const FrameSlices& layer : frame.layers) model.picture(layer);
    }
}

const Registered models("models", [](std::span<const uint8_t> input) {
    if (input.empty()) return;
    const auto file = input.subspan(1);
    lookThrough(input[0] % 2 == 0 ? ModelData::readModel(file, 2) : ModelData::readAvatar(file, 2));
});

}  // namespace
}  // namespace nimbo::fuzz
