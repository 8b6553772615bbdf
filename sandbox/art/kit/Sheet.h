#pragma once

#include <string>
#include <vector>

#include "kit/Image.h"

namespace sandbox::art {

/// Packs frames into one picture, on shelves, with a transparent gap so that filtering never mixes two.
class Sheet {
public:
    struct Frame {
        std::string name;
        Image image;
        int x = 0;  ///< In pixels of the packed picture, once packed.
        int y = 0;
    };

    void add(std::string name, Image image) { frames_.push_back({std::move(name), std::move(image)}); }

    /// Places the frames and draws them.
    Image pack();
    /// In the order of adding.
    const std::vector<Frame>& frames() const { return frames_; }
    /// Describes the packed frames.
    std::string propertyList(const std::string& textureFileName) const;

private:
    std::vector<Frame> frames_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace sandbox::art
