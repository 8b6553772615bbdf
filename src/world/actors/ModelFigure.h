#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "world/actors/ModelData.h"

namespace nimbo {

class Sprite;

/// Draws one frame of a model at a time, with the avatar parts laid over it. All frames share one sprite a layer,
/// whose z and tag are the layer's index.
class ModelFigure : public Node {
public:
    /// With `debug` every layer is logged as it is laid.
    ModelFigure(const ModelData& model, bool debug);

    /// Replaces or hides the layers that the part names.
    void lay(const ModelData& part);
    /// A frame that the model lacks changes nothing.
    void showFrame(int frameID);
    /// Nothing before the first frame.
    std::optional<int> shownFrame() const { return shown_; }
    Size frameSize() const { return shown_ ? frames_[*shown_].size : Size{}; }

    /// Models are drawn facing right.
    void setMirrored(bool mirrored);
    bool mirrored() const { return mirrored_; }
    void setColor(Rgb color) override;

private:
    struct Slice {
        SpriteFrame picture;  ///< Without a texture the layer is not part of the frame.
        Point offset;
        bool hidden = false;
    };
    struct Frame {
        std::vector<Slice> slices;
        Size size;
    };

    Slice cut(const ModelData& source, const FrameSlices& layer, int tag) const;
    void refresh();

    std::vector<Frame> frames_;
    std::vector<Sprite*> sprites_;
    std::optional<int> shown_;
    bool mirrored_ = false;
    bool debug_;
};

}  // namespace nimbo
