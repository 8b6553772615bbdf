#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Hidden.h"

namespace nimbo {

class PagePiece;

/// Records a frame, which needs no GL context, and submits it. Consecutive quads of one material leave in one draw
/// call, whichever nodes they come from, and the pictures of a shared page are of one material. Upright quads are cut
/// to their clip, so that a clip ends a call only for the others, which the scissor cuts. Quads that cannot be seen
/// are dropped.
///
///     renderer.begin();  scene->render(renderer, {});  renderer.submit();
class Renderer {
public:
    struct Statistics {
        size_t drawCalls = 0;
        size_t quads = 0;
    };

    /// Starts a frame of what the stage shows, on black.
    void begin();
    /// Starts a picture of the world rectangle `view`, `pixels` large, which is kept: it holds what it shows.
    void begin(Rect view, Size pixels);
    /// Draws what was recorded into the current GL context's frame buffer, and lets go of it.
    void submit();
    /// The GL context is a new one; whatever lived in the old one is rebuilt when next drawn.
    void contextLost();

    /// Of what was recorded since `begin`.
    Statistics statistics() const { return statistics_; }
    DrawList takeList() {
        open_ = {};
        dropHidden(list_, opaque_);
        opaque_.clear();
        return std::move(list_);
    }

    void fill(Rect area, const Transform& toWorld, Rgba color);
    /// A convex polygon.
    void fill(std::span<const Point> corners, const Transform& toWorld, Rgba color);
    /// Stretches the `source` part of the material's texture over `area`. `frame` is the picture within the texture
    /// that `source` belongs to, in the texture's points from its top left, when that is not the whole texture: a
    /// large texture's frames are drawn from the shared pages.
    void picture(const Material& material, const TextureWindow& source, Rect area, const Transform& toWorld, Rgba tint,
                 const Rect& frame = {}) {
        if (material.texture) picture(material, source, area, toWorld, tint, pieceFor(material, frame));
    }
    /// The same, drawn from the piece of a page that `pieceFor` gave for the material and the frame, or from the
    /// material's own texture for null.
    void picture(const Material& material, const TextureWindow& source, Rect area, const Transform& toWorld, Rgba tint,
                 const PagePiece* piece);
    /// The same for a picture in a piece whose texture is smoothed, with `window` already mapped into the page by
    /// `onPage`: what a sprite draws, which keeps the mapped window. A crowded scene draws thousands of these a frame,
    /// and the usual one, upright, uncut and joining the call of the quads before it, takes the short way.
    void pictureOnPage(const PagePiece& piece, Blend blend, const TextureWindow& window, const Rect& area,
                       const Transform& toWorld, Rgba tint);
    /// `source` mapped into the piece's page.
    static TextureWindow onPage(const PagePiece& piece, const TextureWindow& source);
    /// What is drawn next paints that area, in local points, with opaque pixels wholly, so that nothing drawn before
    /// needs to be drawn there. Only an upright area under no mask counts, and one too small to be worth it does not.
    void opaque(const Rect& area, const Transform& toWorld);
    /// Corners in world points.
    void quad(const Material& material, const Quad& corners, const Rect& frame = {});

    /// Until the matching pop, draws only inside that world rectangle and those pushed before it.
    void pushClip(Rect world);
    void popClip();
    /// What is drawn between `beginMask` and `applyMask` is not shown: it becomes the area to which drawing is held
    /// until `endMask`, or with `hole` the area that is spared. Masks nest.
    void beginMask(bool hole);
    void applyMask();
    void endMask();

    /// The piece of a page that quads of the material's `frame` are drawn from, or null for its own texture. It is the
    /// same for as long as the texture lives, so what draws one picture every frame need look it up only once.
    static const PagePiece* pieceFor(const Material& material, const Rect& frame);

    float pixelsPerPoint() const { return list_.pixels.width / list_.view.size.width; }
    /// The nearest corner of a pixel.
    Point snap(Point world) const;
    /// Whether any of that world rectangle can be seen.
    bool sees(const Rect& world) const { return clips_.back().area.intersects(world); }

private:
    /// A page that a fill can share with the quads before it.
    Material plainFill() const;
    enum class Cut { empty, done, left };

    /// The corners of `uv` stretched over `area`, with the tint premultiplied; false when none of it can be seen.
    bool place(Quad& quad, const TextureWindow& uv, const Rect& area, const Transform& toWorld, Rgba tint) const;
    /// The usual way of a picture: an upright quad of that texture and blend that joins the open batch, with nothing
    /// else to note; false, having drawn nothing, where it must go the long way.
    bool joinedOpenBatch(const Texture* texture, Blend blend, const TextureWindow& window, const Rect& area,
                         const Transform& toWorld, Rgba tint);
    /// The long way of `pictureOnPage`, for a quad that starts a batch or must be cut.
    void recordOnPage(const PagePiece& piece, Blend blend, const TextureWindow& window, const Rect& area,
                      const Transform& toWorld, Rgba tint);
    /// Notes what the quad after the one just added must be to join the last batch with nothing else to note.
    void noteOpenBatch(const Material& material, const Rect& clip, bool tinted);
    /// Corners that can be seen, with texture coordinates of the material's own texture, moved into its piece.
    void placeOnPage(const Material& material, const PagePiece& piece, Quad& corners, bool tinted);
    /// The page's material, holding the piece where the picture is kept.
    Material pageMaterial(const Material& material, const PagePiece& piece);
    /// Cuts `corners` to the clip in place, and adds them to the batch they can share.
    void record(const Material& material, Quad& corners, bool sharp, bool tinted);
    void recordCut(const Material& material, Quad& corners, bool sharp, bool tinted);
    /// Adds the corners to the last batch, or to a new one when they cannot share it.
    void append(const Material& material, const Rect& clip, const Quad& corners, bool sharp, bool tinted);
    float pixelsOf(const Quad& quad) const;
    void splitOffPlainRun();
    /// Cuts an upright quad of one tint to the clip, so that it needs no scissor and can share its batch; any other
    /// is left to the scissor.
    Cut cut(Quad& quad) const;
    void start(Rect view, Size pixels);
    void startBatch(const Material& material, const Rect& clip);
    void setMask(Mask mask);
    void coverMask(Mask mask);
    void forget();

    DrawList list_;
    Statistics statistics_;
    Transform toPixels_;  ///< From the world to the target's pixels.
    struct Clip {
        Rect area;
        Rect cut;  ///< Its edges moved to whole pixels, as a scissor's are.
    };

    std::vector<Clip> clips_{{}};  ///< The view is the first.
    Mask mask_;
    std::vector<Mask> outerMasks_;
    /// The untinted quads at the end of the last batch.
    struct PlainRun {
        size_t first = 0;
        float pixels = 0;
    } plainRun_;
    /// Tinting costs a little for every pixel, and a call much for its batch: a batch takes the tinting shader for all
    /// its quads, unless they hold a run of untinted ones that covers more pixels than this, which is drawn apart.
    float plainRunLimit_ = 0;
    /// What an uncut quad must be to go into the last batch with nothing else to note, as the crowds of sprites that
    /// share a page do: drawn from that page with that blend, tinted or not. The quads added the long way note it,
    /// and a change of clip or mask forgets it; what joins this way changes none of it.
    struct OpenBatch {
        const Texture* page = nullptr;
        Blend blend;
        bool tinted = false;

        bool operator==(const OpenBatch&) const = default;
    } open_;
    /// The areas that hide what was drawn before them, in the order drawn.
    std::vector<Opaque> opaque_;
    /// A picture that is kept holds the pieces of pages that it shows, which may outlive what drew them.
    bool holdsPieces_ = false;
    const void* lastHeld_ = nullptr;
};

}  // namespace nimbo
