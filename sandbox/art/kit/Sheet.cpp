/*
 * Arranges frames in rows, draws them into one image and writes the property list that tells where
 * each one lies. pack has to run before propertyList, because it sets the positions and the total
 * size that the list prints.
 */
#include "kit/Sheet.h"

#include <fmt/core.h>

namespace sandbox::art {
namespace {

constexpr int gap = 2;

/// Frames start on whole points.
int roomFor(int pixels) {
    // With two pixels to a point, 5 pixels take 5 + 1 + 2 = 8.
    return pixels + pixels % pixelsPerPoint + gap;
}

}  // namespace

Image Sheet::pack() {
    std::vector<Frame*> tallestFirst;
    double area = 0;
    for (Frame& frame : frames_) {
        tallestFirst.push_back(&frame);
        area += roomFor(frame.image.pixelWidth()) * roomFor(frame.image.pixelHeight());
    }
    // Sorting pointers leaves frames_ in its own order, and a stable sort places equal heights the
    // same way each time. With falling heights, the first frame of a shelf is its tallest.
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [](const Frame* frame) { return frame->image.pixelHeight(); });

    const double shelfLength = std::sqrt(area) * 1.2;
    int x = gap;
    int y = gap;
    width_ = height_ = gap;
    for (Frame* frame : tallestFirst) {
        // The first test lets a frame longer than the whole shelf stand at its start; width_ then
        // grows to hold it.
        if (x > gap && x + frame->image.pixelWidth() > shelfLength) {
            x = gap;
            // height_ already includes the gap below the tallest frame so far.
            y = height_;
        }
        frame->x = x;
        frame->y = y;
        x += roomFor(frame->image.pixelWidth());
        width_ = std::max(width_, x);
        height_ = std::max(height_, y + roomFor(frame->image.pixelHeight()));
    }

    constexpr double pixel = 1.0 / pixelsPerPoint;
    Image packed({width_ * pixel, height_ * pixel});
    for (const Frame& frame : frames_) packed.draw(frame.image, {frame.x * pixel, frame.y * pixel});
    return packed;
}

std::string Sheet::propertyList(const std::string& textureFileName) const {
    std::string entries;
    for (const Frame& frame : frames_) {
        // Doubled braces print as one, so 5 by 7 pixels gives "{5,7}".
        const auto size = fmt::format("{{{},{}}}", frame.image.pixelWidth(), frame.image.pixelHeight());
        entries += fmt::format(R"(    <key>{0}</key>
    <dict>
      <key>frame</key><string>{{{{{1},{2}}},{3}}}</string>
      <key>offset</key><string>{{0,0}}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{3}</string>
    </dict>
)",
                               frame.name, frame.x, frame.y, size);
    }
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
{}  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{{{},{}}}</string>
    <key>textureFileName</key><string>{}</string>
  </dict>
</dict>
</plist>
)",
                       entries, width_, height_, textureFileName);
}

}  // namespace sandbox::art
