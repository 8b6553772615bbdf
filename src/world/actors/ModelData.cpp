/*
 * Parses model and avatar part files into plain lists of sheets, frames and animations. A small
 * reader supplies the blocks, and each read moves the position at which the next one starts, so
 * the calls must keep the order of the file: one read skipped or swapped garbles all that follows.
 * Indices are not checked while parsing; the lookups at the end answer for those out of range.
 */
#include "world/actors/ModelData.h"

#include "core/util/Lookup.h"
#include "core/wire/ByteArray.h"

namespace nimbo {
namespace {

constexpr uint8_t hidingPart = 1;

/// The blocks that model files and avatar part files are made of.
class ModelReader {
public:
    ModelReader(std::span<const uint8_t> file, float pixelsPerPoint)
        : in_(std::vector(file.begin(), file.end())), pixelsPerPoint_(pixelsPerPoint) {}

    uint8_t byte() { return in_.read_uchar(); }
    // Files store pixels: at 2 pixels per point, a stored 30 becomes 15.
    float coordinate() { return in_.read_short() / pixelsPerPoint_; }
    // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the
    // two reads could swap.
    Point point() { return {coordinate(), coordinate()}; }
    Size size() { return Size{in_.read_ushort(), in_.read_ushort()} / pixelsPerPoint_; }

    /// A count byte, then that many items.
    template <class Read>
    auto list(Read read) {
        // One byte of count limits a list to 255 items; 0 gives an empty one.
        std::vector<decltype(read())> items(byte());
        for (auto& item : items) item = read();
        return items;
    }

    std::vector<ModelData::Sheet> sheets() {
        return list([this] {
            ModelData::Sheet sheet{.textureID = in_.read_ushort()};
            // Slices have a two-byte count, which is why they do not go through `list`.
            sheet.slices.resize(in_.read_ushort());
            for (Rect& slice : sheet.slices) slice = {point(), size()};
            return sheet;
        });
    }

    std::vector<FrameSlices> layers(bool targeted) {
        return list([&] {
            // The fields are read in the order written here. Only avatar parts store a target
            // byte; reading one from a model would shift the rest.
            return FrameSlices{.textureIndex = byte(),
                               .targetLayer = targeted ? byte() : 0,
                               .sliceIndex = in_.read_ushort(),
                               .offset = point(),
                               .flag = byte()};
        });
    }

    Animation animation() {
        return list([this] { return Delay{.frameID = byte(), .milliseconds = in_.read_short()}; });
    }

private:
    ByteArray in_;
    float pixelsPerPoint_;
};

}  // namespace

ModelData ModelData::readModel(std::span<const uint8_t> file, float pixelsPerPoint) {
    ModelReader in(file, pixelsPerPoint);
    ModelData model;
    model.sheets = in.sheets();
    model.drawX = in.coordinate();
    model.size = in.size();
    model.frames = in.list([&] { return Frame{.layers = in.layers(false), .size = in.size()}; });
    // Three nested lists: actions, their animations by key, and the steps of each.
    model.actions = in.list([&] { return in.list([&] { return in.animation(); }); });
    return model;
}

ModelData ModelData::readAvatar(std::span<const uint8_t> file, float pixelsPerPoint) {
    ModelReader in(file, pixelsPerPoint);
    ModelData part;
    part.hides = in.byte() == hidingPart;
    // A hiding part has no sheets, and each of its layers is a single byte, the layer to hide.
    if (part.hides) {
        const auto target = [&] { return FrameSlices{.targetLayer = in.byte()}; };
        part.frames = in.list([&] { return Frame{.layers = in.list(target)}; });
    } else {
        part.sheets = in.sheets();
        part.frames = in.list([&] { return Frame{.layers = in.layers(true)}; });
    }
    return part;
}

const Animation* ModelData::animation(int pack, int key) const {
    const ActionPacks* animations = findAt(actions, pack);
    const Animation* steps = animations ? findAt(*animations, key) : nullptr;
    // An animation without steps counts as missing, so callers may use the first step unchecked.
    return steps && !steps->empty() ? steps : nullptr;
}

SpriteFrame ModelData::picture(const FrameSlices& layer) const {
    const Sheet* sheet = findAt(sheets, layer.textureIndex);
    const Rect* slice = sheet && sheet->texture ? findAt(sheet->slices, layer.sliceIndex) : nullptr;
    return slice ? SpriteFrame::part(sheet->texture, *slice) : SpriteFrame{};
}

}  // namespace nimbo
