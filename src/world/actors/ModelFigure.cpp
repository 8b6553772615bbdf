/*
 * Draws a model as a stack of sprites that all its frames share. The constructor cuts the slices
 * of every frame ahead, avatar parts then replace or hide slices in place, and showing a frame
 * only sets the sprites from what is stored. A change of frame, parts or mirroring ends in the
 * same refresh. Nothing is seen until a frame has been chosen.
 */
#include "world/actors/ModelFigure.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "platform/Log.h"

namespace nimbo {

ModelFigure::ModelFigure(const ModelData& model, bool debug) : debug_(debug) {
    setSize(model.size);
    for (const ModelData::Frame& source : model.frames) {
        Frame& frame = frames_.emplace_back(Frame{.size = source.size});
        for (const FrameSlices& layer : source.layers) {
            const int index = static_cast<int>(frame.slices.size());
            // Stored even without a picture, so that indices keep matching the layers that avatar
            // parts name.
            frame.slices.push_back(cut(model, layer, index));
            // Frames of 3, 5 and 4 layers make 3, 2 and 0 sprites, so every slice index has one.
            if (index == std::ssize(sprites_)) sprites_.push_back(add(make<Sprite>(), {.z = index, .tag = index}));
        }
    }
    refresh();
}

void ModelFigure::lay(const ModelData& part) {
    for (size_t id = 0; id < std::min(frames_.size(), part.frames.size()); ++id) {
        std::vector<Slice>& slices = frames_[id].slices;
        for (const FrameSlices& layer : part.frames[id].layers) {
            if (layer.targetLayer >= std::ssize(slices)) continue;
            Slice& target = slices[layer.targetLayer];
            // A part can replace a picture but not fill a layer that has none.
            if (!target.picture.texture) continue;

            // A drawing part brings a hidden layer back, and if its own picture is missing, the
            // present one shows. Replaced slices are not kept, so a part cannot be taken off
            // again.
            target.hidden = part.hides;
            if (part.hides) continue;
            if (Slice slice = cut(part, layer, layer.targetLayer); slice.picture.texture) target = std::move(slice);
        }
    }
    refresh();
}

void ModelFigure::showFrame(int frameID) {
    if (frameID < 0 || frameID >= std::ssize(frames_) || frameID == shown_) return;
    shown_ = frameID;
    refresh();
}

void ModelFigure::setMirrored(bool mirrored) {
    if (std::exchange(mirrored_, mirrored) != mirrored) refresh();
}

void ModelFigure::setColor(Rgb color) {
    Node::setColor(color);
    // Reaches the hidden sprites too, and `refresh` leaves colours alone, so the tint lasts
    // through later frames.
    for (Sprite* sprite : sprites_) sprite->setColor(color);
}

ModelFigure::Slice ModelFigure::cut(const ModelData& source, const FrameSlices& layer, int tag) const {
    Slice slice{source.picture(layer), layer.offset};
    if (debug_) {
        const Rect& area = slice.picture.area;
        logLine("actor",
                "nodeTag={},clipIndex={},clip_pos_x={:f},clip_pos_y={:f},slicesInfo.clip_x={:f},"
                "slicesInfo.clip_y={:f},slicesInfo.clip_w={:f},clip_h={:f}",
                tag, layer.sliceIndex, layer.offset.x, layer.offset.y, area.origin.x, area.origin.y, area.size.width,
                area.size.height);
    }
    return slice;
}

void ModelFigure::refresh() {
    // The new frame may have fewer layers than the last one, whose extra sprites would otherwise
    // stay visible.
    for (Sprite* sprite : sprites_) sprite->setVisible(false);
    if (!shown_) return;

    const std::vector<Slice>& slices = frames_[*shown_].slices;
    for (size_t index = 0; index < slices.size(); ++index) {
        const Slice& slice = slices[index];
        if (slice.hidden || !slice.picture.texture) continue;
        Sprite& sprite = *sprites_[index];
        sprite.setVisible(true);
        sprite.setFrame(slice.picture);
        sprite.setFlippedX(mirrored_);
        // The anchor changes sides with the flip: in a model 60 wide, a slice starting 10 from the
        // left then ends at 50, 10 from the right.
        sprite.setAnchor(mirrored_ ? anchor::topRight : anchor::topLeft);
        sprite.setPosition({mirrored_ ? width() - slice.offset.x : slice.offset.x, -slice.offset.y});
    }
}

}  // namespace nimbo
