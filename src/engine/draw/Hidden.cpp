#include "engine/draw/Hidden.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/GpuState.h"
#include "engine/draw/Pages.h"
#include "engine/draw/QuadParts.h"

namespace nimbo {
namespace {

/// Below this many pixels a quad is left whole: cutting it would save less than its pieces cost.
constexpr float cutAbove = 128 * 128;
/// A quad is cut into at most so many pieces.
constexpr size_t mostPieces = 16;

/// What is left of `box` outside `hole`: up to four rectangles, the bands above and below it and the sides beside it.
void subtract(const Rect& box, const Rect& hole, std::vector<Rect>& into) {
    const Rect both = box.intersection(hole);
    if (both.empty()) return into.push_back(box);
    if (both.top() < box.top()) into.push_back({box.left(), both.top(), box.size.width, box.top() - both.top()});
    if (both.bottom() > box.bottom())
        into.push_back({box.left(), box.bottom(), box.size.width, both.bottom() - box.bottom()});
    if (both.left() > box.left())
        into.push_back({box.left(), both.bottom(), both.left() - box.left(), both.size.height});
    if (both.right() < box.right())
        into.push_back({both.right(), both.bottom(), box.right() - both.right(), both.size.height});
}

}  // namespace

void dropHidden(DrawList& list, std::span<const Opaque> opaque) {
    if (opaque.empty()) return;
    const Point scale{list.pixels.width / list.view.size.width, list.pixels.height / list.view.size.height};
    const auto inPixels = [&](const Rect& world) {
        return Rect{(world.left() - list.view.origin.x) * scale.x, (world.bottom() - list.view.origin.y) * scale.y,
                    world.size.width * scale.x, world.size.height * scale.y};
    };
    const auto inWorld = [&](const Rect& pixels) {
        return Rect{list.view.origin.x + pixels.left() / scale.x, list.view.origin.y + pixels.bottom() / scale.y,
                    pixels.size.width / scale.x, pixels.size.height / scale.y};
    };
    const auto between = [](float left, float bottom, float right, float top) {
        return Rect{left, bottom, right - left, top - bottom};
    };
    std::vector<Quad> quads;
    quads.reserve(list.quads.size());
    std::vector<Batch> batches;
    batches.reserve(list.batches.size());
    std::vector<Rect> pieces, rest;
    /// Cuts `whole` into what is left of it outside the holes, up to the most pieces; false when nothing is cut.
    const auto cutAround = [&](const Rect& whole, auto holeOf, std::span<const Opaque> holes) {
        pieces = {whole};
        for (const Opaque& area : holes) {
            const Rect hole = holeOf(area.area);
            if (!hole.intersects(whole)) continue;
            rest.clear();
            for (const Rect& piece : pieces) subtract(piece, hole, rest);
            if (rest.size() > mostPieces) break;
            std::swap(pieces, rest);
        }
        return !(pieces.size() == 1 && pieces.front() == whole);
    };
    // The areas drawn after the quad at hand: those from the first that starts past it.
    size_t after = 0;
    for (const Batch& batch : list.batches) {
        Batch kept = batch;
        kept.firstQuad = quads.size();
        const auto endKept = [&] {
            kept.quadCount = quads.size() - kept.firstQuad;
            if (kept.quadCount > 0) batches.push_back(kept);
        };
        // What only marks a mask must mark it, seen or not.
        const bool marks = batch.mask.use != MaskUse::test;
        for (size_t index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) {
            const Quad& quad = list.quads[index];
            while (after < opaque.size() && opaque[after].from <= index) ++after;
            const auto later = opaque.subspan(after);
            if (marks || later.empty()) {
                quads.push_back(quad);
                continue;
            }
            const Rect box = boundsOf(quad).intersection(batch.clip);
            if (std::ranges::any_of(later, [&](const Opaque& area) { return area.area.contains(box); })) continue;
            if (box.size.width * box.size.height * scale.x * scale.y < cutAbove) {
                quads.push_back(quad);
                continue;
            }
            // A plain fill shows the same colour wherever its corners are, so that its parts are quads of their own in
            // the same call. What lies beyond the clip is not drawn, so that the parts are cut from what lies within.
            const bool plain = std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.uv == quad[0].uv; });
            if (plain && isUprightOfOneTint(quad)) {
                if (!cutAround(box, std::identity{}, later)) {
                    quads.push_back(quad);
                    continue;
                }
                for (const Rect& piece : pieces) quads.push_back(partOf(quad, piece));
                continue;
            }
            // A picture's texels would fall on the pixels of parts with other corners a rounding apart: the whole
            // quad is drawn once for each part, through a scissor of whole pixels around that part. A pixel is left
            // out where its centre lies within an opaque area.
            const Rect clip = batch.clip == list.view ? inPixels(list.view) : inPixels(batch.clip);
            const Rect scissor = between(std::lround(clip.left()), std::lround(clip.bottom()),
                                         std::lround(clip.right()), std::lround(clip.top()));
            const Rect drawn = inPixels(boundsOf(quad));
            const Rect whole = between(std::floor(drawn.left()), std::floor(drawn.bottom()), std::ceil(drawn.right()),
                                       std::ceil(drawn.top()))
                                   .intersection(scissor);
            const auto holeOf = [&](const Rect& area) {
                const Rect hidden = inPixels(area);
                return between(std::floor(hidden.left() - 0.5f) + 1, std::floor(hidden.bottom() - 0.5f) + 1,
                               std::ceil(hidden.right() - 0.5f), std::ceil(hidden.top() - 0.5f));
            };
            if (whole.empty() || !cutAround(whole, holeOf, later)) {
                quads.push_back(quad);
                continue;
            }
            endKept();
            for (const Rect& piece : pieces) {
                Batch part = batch;
                part.clip = inWorld(piece);
                part.firstQuad = quads.size();
                part.quadCount = 1;
                quads.push_back(quad);
                batches.push_back(part);
            }
            kept.firstQuad = quads.size();
        }
        endKept();
    }
    list.quads = std::move(quads);
    list.batches = std::move(batches);
}

bool opaqueWithin(Texture& picture, const Rect& part) {
    Texture::State& state = picture.state();
    const Image* image = &state.image;
    Image fromPage;
    if (state.piece) {
        fromPage = state.piece->pixels();
        image = &fromPage;
    }
    if (image->pixels.empty() || image->width <= 0 || image->height <= 0) return false;
    const float scale = state.pixelsPerPoint;
    // Smoothing reads a texel beyond each edge, which at the picture's edge is its own.
    const int left = std::max(0, static_cast<int>(std::floor(part.left() * scale)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(part.bottom() * scale)) - 1);
    const int right = std::min(image->width, static_cast<int>(std::ceil(part.right() * scale)) + 1);
    const int bottom = std::min(image->height, static_cast<int>(std::ceil(part.top() * scale)) + 1);
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        const uint8_t* texel = &image->pixels[y * image->rowBytes() + left * bytesPerPixel];
        for (int x = left; x < right; ++x, texel += bytesPerPixel) {
            if (texel[3] != 255) return false;
        }
    }
    return true;
}

}  // namespace nimbo
