/*
 * Turns painter callbacks into the binary files that hold a figure's frames, and offers two
 * drawing helpers to those painters. For each frame and layer the callback paints on a blank
 * easel; the result is cut down to its inked area and gathered in a texture, and the file notes
 * which slice goes where. The texture list stands ahead of the frames but is known only once they
 * are painted. Frames therefore collect in a buffer of their own, appended after that list.
 */
#include "painters/world/Model.h"

#include <cstring>

#include <fmt/core.h>

#include "kit/Bytes.h"
#include "kit/Sheet.h"

namespace sandbox::art {
namespace {

// The feet sit at mid-width, with 116 points above them and 20 below. Whatever a painter draws
// beyond the easel is lost.
constexpr Size easel{208, 136};
constexpr Point feet{104, 116};

long pixels(double points) {
    return std::lround(points * pixelsPerPoint);
}

cairo_surface_t* surfaceOf(Image& image) {
    cairo_surface_t* surface = cairo_get_target(image.pen());
    // Cairo may hold back drawing, so it must be flushed before the pixel bytes are read directly.
    cairo_surface_flush(surface);
    return surface;
}

/// The whole points that hold anything; one empty point when nothing is drawn.
Rect inkedArea(Image& image) {
    cairo_surface_t* surface = surfaceOf(image);
    const int width = image.pixelWidth();
    const std::vector<uint32_t> blankRow(width);
    int left = width, top = -1, right = 0, bottom = 0;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        if (std::memcmp(row, blankRow.data(), width * sizeof *row) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        for (int x = 0; x < width; ++x) {
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (top < 0) return {feet.x, feet.y, 1, 1};
    // Flooring both ends keeps points that are partly covered. At two pixels to the point, inked
    // columns 5 to 8 become points 2 to 4, a width of 3.
    const auto point = [](int pixel) { return std::floor(1.0 * pixel / pixelsPerPoint); };
    return {point(left), point(top), point(right) - point(left) + 1, point(bottom) - point(top) + 1};
}

/// Paints layers, trims them and gathers them in one texture, where equal ones share a slice.
class Slicer {
public:
    struct Layer {
        int slice;
        Point corner;  ///< From the feet.
    };

    Layer paint(const LayerPainter& painter, int frame, int layer) {
        Image whole(easel);
        whole.scoped([&] { painter(whole.translate(feet), frame, layer); });
        const Rect area = inkedArea(whole);
        Image cut({area.width, area.height});
        cut.draw(whole, {-area.x, -area.y});

        cairo_surface_t* surface = surfaceOf(cut);
        const std::string content(reinterpret_cast<const char*>(cairo_image_surface_get_data(surface)),
                                  cairo_image_surface_get_stride(surface) * cut.pixelHeight());
        // The width is in the key because equal bytes can have different shapes: 4 by 2 and 2 by 4
        // pixels both take 32 bytes. size() is read before the insertion, so a new slice gets the
        // next index, which is its place in the sheet as long as slices are added here alone.
        const auto [known, added] = slices_.try_emplace({cut.pixelWidth(), content}, slices_.size());
        if (added) sheet_.add({}, std::move(cut));
        return {known->second, area.at(0, 0) - feet};
    }

    /// Writes the picture, and the file's list of textures.
    void write(Output& out, Bytes& file, int texture) {
        out.picture(fmt::format("action/imgs/{}", texture), sheet_.pack());
        file.int8(1).int16(texture).int16(std::ssize(sheet_.frames()));
        for (const Sheet::Frame& slice : sheet_.frames()) {
            file.int16(slice.x).int16(slice.y).int16(slice.image.pixelWidth()).int16(slice.image.pixelHeight());
        }
    }

private:
    Sheet sheet_;
    std::map<std::pair<int, std::string>, int> slices_;
};

/// A file counts x from the model's left edge, so a part fits only models of one width.
void writeLayer(Bytes& file, const Slicer::Layer& layer, double modelWidth) {
    // In a model 40 points wide, a corner 12 points left of the feet lands at 40 / 2 - 12 = 8
    // points. y stays relative to the feet, negative above them.
    file.int16(layer.slice).int16(pixels(layer.corner.x + modelWidth / 2)).int16(pixels(layer.corner.y)).int8(0);
}

std::string fileName(const std::string& name) {
    return fmt::format("action/{}@2x.ani", name);
}

}  // namespace

void writeModel(Output& out, const Model& model, const LayerPainter& paint) {
    const long width = pixels(model.size.width);
    const long height = pixels(model.size.height);
    Slicer slicer;
    Bytes frames;
    frames.int8(model.frames);
    for (int frame = 0; frame < model.frames; ++frame) {
        frames.int8(model.layers);
        for (int layer = 0; layer < model.layers; ++layer) {
            writeLayer(frames.int8(0), slicer.paint(paint, frame, layer), model.size.width);
        }
        frames.int16(width).int16(height);
    }

    Bytes file;
    slicer.write(out, file, model.texture);
    file.int16(-width / 2).int16(width).int16(height).raw(frames.data());
    const auto& [stand, walk, attack, hit, climb, jump, fall, vanish] = model.actions;
    // Position in this list is what tells the actions apart in the file, so the order must hold;
    // an empty pack still writes its count of 0.
    const auto packs = {stand, walk, attack, hit, climb, jump, fall, vanish};
    file.int8(std::ssize(packs));
    for (const auto& pack : packs) {
        file.int8(std::ssize(pack));
        for (const Animation& animation : pack) {
            file.int8(std::ssize(animation));
            for (const Step& step : animation) file.int8(step.frame).int16(step.milliseconds);
        }
    }
    out.file(fileName(model.name), file.data());
}

void writeAvatarPart(Output& out, const Model& part, const std::vector<int>& layers, const LayerPainter& paint) {
    Slicer slicer;
    Bytes frames;
    frames.int8(part.frames);
    for (int frame = 0; frame < part.frames; ++frame) {
        frames.int8(std::ssize(layers));
        for (const int layer : layers) {
            // The layer's number is stored because a part covers a chosen few; in writeModel the
            // position implies it.
            writeLayer(frames.int8(0).int8(layer), slicer.paint(paint, frame, layer), part.size.width);
        }
    }
    Bytes file;
    slicer.write(out, file.int8(0), part.texture);
    out.file(fileName(part.name), file.raw(frames.data()).data());
}

void writeHidingPart(Output& out, const std::string& name, int frames, const std::vector<int>& layers) {
    Bytes file;
    // The leading 1 sets this apart from writeAvatarPart, which starts with 0. No textures follow,
    // just the same layer numbers for each frame.
    file.int8(1).int8(frames);
    for (int frame = 0; frame < frames; ++frame) {
        file.int8(std::ssize(layers));
        for (const int layer : layers) file.int8(layer);
    }
    out.file(fileName(name), file.data());
}

Image& inked(Image& image, Color color) {
    return image.fill(color).stroke(color.darker(0.68), 0.9);
}

void drawLimb(Image& image, const std::vector<Point>& joints, Color color, double width) {
    // The darker stroke is 1.7 wider, so 0.85 of it shows on either side of the one painted over
    // it.
    image.line(joints).stroke(color.darker(0.68), width + 1.7).stroke(color, width);
}

}  // namespace sandbox::art
