/*
 * Carries out recorded draw lists with OpenGL ES 2 and creates the programs, buffers and textures
 * they need at first use. A frame deletes the objects that have ended, then prepares the textures
 * of its list, and draws last, because preparing may itself draw into a texture. Preparing uploads
 * a new texture, sends just the changed parts of a known one, and paints the lists a canvas still
 * has waiting. GPU objects are registered with a shared bin, through which they are deleted while
 * their context lasts.
 */
#include "engine/draw/Gpu.h"

#include <algorithm>
#include <cstddef>

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/draw/Pages.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

// The slots that buildProgram ties the shader inputs to and pointAtQuad fills.
enum Attribute : GLuint { positionAttribute, uvAttribute, tintAttribute };

constexpr int indicesPerQuad = 6;

constexpr const char* vertexSource = R"(
attribute vec2 position;
attribute vec2 cornerUv;
attribute vec4 cornerTint;
uniform vec4 view;  // scale, then shift
varying vec4 tint;
varying vec2 uv;
void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    tint = cornerTint;
    uv = cornerUv;
})";

// Medium precision cannot address every texel of a large sheet.
constexpr const char* fragmentPreamble = R"(
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define UV_PRECISION highp
#else
#define UV_PRECISION mediump
#endif
varying vec4 tint;
varying UV_PRECISION vec2 uv;
uniform sampler2D picture;
uniform sampler2D secondPicture;
)";

/// Reads a page as nearest filtering would where a quad asks for it, and as the page's linear filtering elsewhere;
/// without a branch, which would cost many GPUs both of its ways.
const std::string pageTexel = fmt::format(R"(
vec4 pageTexel() {{
    float sharp = step({shift:.1f}, uv.x);
    UV_PRECISION vec2 at = vec2(uv.x - sharp * {shift:.1f}, uv.y);
    UV_PRECISION vec2 centre = (floor(at * {side:.1f}) + 0.5) / {side:.1f};
    return texture2D(picture, mix(at, centre, sharp));
}})",
                                          fmt::arg("shift", sharpShift), fmt::arg("side", float{Pages::side}));

constexpr const char* plainSource = "void main() { gl_FragColor = texture2D(picture, uv); }";
constexpr const char* tintSource = "void main() { gl_FragColor = tint * texture2D(picture, uv); }";
// With a shift of 1, a uv.x of 1.25 reads the texel at 0.25 unsmoothed, while 0.25 reads it
// filtered. These strings are put together at start-up in the order they stand, so pageTexel has
// to come before them.
const std::string sharpSource = pageTexel + "void main() { gl_FragColor = pageTexel(); }";
const std::string sharpTintSource = pageTexel + "void main() { gl_FragColor = tint * pageTexel(); }";
// A discarded pixel leaves the stencil value alone, so the mask takes in the pixels that are at
// least half opaque after tinting.
const std::string maskSource = pageTexel + R"(
void main() {
    if (tint.a * pageTexel().a < 0.5) discard;
    gl_FragColor = vec4(0.0);
})";

void attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    // The outcome is not asked for here: a stage that does not compile makes the link fail, and
    // buildProgram reports that.
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // It lasts as long as the program.
}

/// 0 when it fails.
GLuint buildProgram(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, vertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentPreamble + fragmentSource);
    // Takes effect at the link, so it must come before it. With the same slots in each program,
    // the vertex layout does not depend on the shader in use.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, uvAttribute, "cornerUv");
    glBindAttribLocation(program, tintAttribute, "cornerTint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logLine("draw", "a shader does not build: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

GLuint generate(void (*generator)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generator(1, &name);
    return name;
}

void deleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}

void deleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::zero: return GL_ZERO;
        case BlendFactor::one: return GL_ONE;
        case BlendFactor::sourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::oneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::destinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::oneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

void clearTarget(Rgba color) {
    // The scissor would limit the clear to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void applyMask(Mask mask) {
    // The default mask needs no stencil, and the test is switched off altogether.
    if (mask.use == MaskUse::test && mask.level == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // Raising and lowering also touch just the pixels at this level. Raising at level 1 turns 1
    // into 2 and leaves 0 as it is, so a nested mask cannot reach outside the one around it.
    glStencilFunc(GL_EQUAL, mask.level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, mask.use == MaskUse::test ? GL_KEEP : mask.use == MaskUse::raise ? GL_INCR : GL_DECR);
}

/// Edges are rounded, not sizes, so that clips which touch leave no gap.
void applyClip(std::optional<Rect> pixels) {
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // A clip from 10.4 to 20.8 covers 10 to 21 and meets a neighbour that begins at 20.8. Rounding
    // its width of 10.4 would end it at 20 and leave a column open.
    const long left = std::lround(pixels->left()), bottom = std::lround(pixels->bottom());
    glScissor(left, bottom, std::lround(pixels->right()) - left, std::lround(pixels->top()) - bottom);
}

void bindTexture(GLenum unit, Texture* texture) {
    glActiveTexture(unit);
    // The texture must have been prepared, since its object is made there. Null unbinds the unit.
    glBindTexture(GL_TEXTURE_2D, texture ? texture->state().object.name() : 0);
}

void pointAtQuad(size_t index) {
    // Offsets into the bound vertex buffer. Starting the attributes at the batch's first quad lets
    // each batch use the indices from 0 on, however far into the list it lies.
    const auto field = [&](size_t offset) { return reinterpret_cast<const void*>(index * sizeof(Quad) + offset); };
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, uv)));
    // Normalized, so that channels of 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, tint)));
}

/// The changed areas, each joined to the one before where the rectangle around both wastes little, so that many
/// small changes cost few calls and far-apart ones send nothing between them.
std::vector<TexelArea> bandsOf(std::vector<TexelArea> areas) {
    // In order from the top, so that it is enough to compare each area with the last band.
    std::ranges::sort(areas, {}, &TexelArea::y);
    struct Band {
        TexelArea area;
        long changed = 0;  ///< Texels.
    };
    std::vector<Band> bands;
    for (const TexelArea& area : areas) {
        const long texels = static_cast<long>(area.width) * area.height;
        if (!bands.empty()) {
            Band& band = bands.back();
            const int left = std::min(band.area.x, area.x), right = std::max(band.area.right(), area.right());
            const int top = std::min(band.area.y, area.y), bottom = std::max(band.area.bottom(), area.bottom());
            // Joins while at most about half of the rectangle is sent for nothing. Two areas of 10
            // by 10 side by side may fill up to 400 texels: 10 apart they span 300 and are joined,
            // 40 apart they span 600 and stay separate.
            if (static_cast<long>(right - left) * (bottom - top) <= 2 * (band.changed + texels)) {
                band = {{left, top, right - left, bottom - top}, band.changed + texels};
                continue;
            }
        }
        bands.push_back({area, texels});
    }
    std::vector<TexelArea> joined;
    for (const Band& band : bands) joined.push_back(band.area);
    return joined;
}

/// Into the bound texture. Without a row length to unpack by, a part narrower than the image goes through a small
/// buffer kept for it, a few rows at a time: a buffer the size of the part would be a fresh block for every large
/// band, zeroed page by page only to be copied over, in the frame that first shows a window's pictures.
void sendPart(const Image& image, const TexelArea& area, std::vector<uint8_t>& rows) {
    const uint8_t* first = &image.pixels[area.y * image.rowBytes() + area.x * bytesPerPixel];
    // Rows of full width follow each other in memory without a break, so they go out straight from
    // the image.
    if (area.width == image.width) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
        return;
    }
    constexpr size_t bufferBytes = 256 * 1024;
    const size_t rowBytes = static_cast<size_t>(area.width) * bytesPerPixel;
    // A row of 1000 texels takes 4000 bytes, so 65 rows go at once. A row larger than the buffer
    // would give 0, hence the minimum of one.
    const int rowsAtOnce = std::max(1, static_cast<int>(bufferBytes / rowBytes));
    // Includes the present size, so the buffer does not shrink between calls, and the row size, so
    // that one long row still fits.
    rows.resize(std::max({rows.size(), bufferBytes, rowBytes}));
    for (int top = 0; top < area.height; top += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, area.height - top);
        for (int y = 0; y < count; ++y) {
            std::copy_n(first + static_cast<size_t>(top + y) * image.rowBytes(), rowBytes, &rows[y * rowBytes]);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y + top, area.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.data());
    }
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices(Batch::maxQuads * indicesPerQuad);
    GLushort* next = indices.data();
    for (size_t quad = 0; quad < Batch::maxQuads; ++quad) {
        // Two triangles that share the diagonal from corner 0 to 2. In a quad that repeats its
        // last corner the second one has no area. The last index is 16383 * 4 + 3 = 65535, the
        // largest that 16 bits hold.
        for (const int corner : {0, 1, 2, 0, 2, 3}) *next++ = static_cast<GLushort>(quad * 4 + corner);
    }
    return indices;
}

}  // namespace

/// Sends drawing and reading to a texture while it lives.
class Gpu::TextureTarget {
public:
    explicit TextureTarget(const Texture::State& texture) {
        // The screen's frame buffer is not number 0 on every platform, so the destructor goes back
        // to whatever was bound.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        // As large as the texture, because OpenGL ES 2 wants all attachments of a frame buffer to
        // have one size. It lets masks work on a canvas too.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.image.width, texture.image.height);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.object.name(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;
    ~TextureTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glDeleteFramebuffers(1, &frameBuffer_);
        glDeleteRenderbuffers(1, &stencil_);
    }

private:
    GLint previous_ = 0;
    GLuint frameBuffer_ = generate(glGenFramebuffers);
    GLuint stencil_ = generate(glGenRenderbuffers);
};

Shader::Shader(std::unique_ptr<State> state) : state_(std::move(state)) {}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::fromSource(std::string_view fragmentSource) {
    return Gpu::getInstance().shader(fragmentSource);
}

// Only records the sources. The programs are built when first used, so this needs no context.
Gpu::Gpu()
    : plainShader_(shader(plainSource)),
      tintShader_(shader(tintSource)),
      sharpShader_(shader(sharpSource)),
      sharpTintShader_(shader(sharpTintSource)),
      maskShader_(shader(maskSource)) {}

std::shared_ptr<Shader> Gpu::shader(std::string_view fragmentSource) {
    // A reference into the map, so the assignment below stores the new shader. Equal sources share
    // one shader, which lets batches compare materials by pointer and spares a second build.
    auto& known = shaders_[std::string(fragmentSource)];
    if (!known) {
        known = std::make_shared<Shader>(std::make_unique<Shader::State>());
        known->state().source = fragmentSource;
    }
    return known;
}

Gpu::~Gpu() {
    for (const auto& [name, deleter] : bin_->ended) {
        if (deleter) deleter(name);
    }
    // These are still held by their owners, so just the GPU names are deleted here, not the
    // objects.
    for (const GpuObject* object : bin_->alive) {
        if (object->deleter()) object->deleter()(object->name());
    }
}

void Gpu::contextLost() {
    // The names in the old bin died with their context. Deleting them later could hit new objects
    // that were given the same numbers.
    bin_ = std::make_shared<GpuObject::Bin>();
}

size_t Gpu::textureBytes() const {
    return bin_->textureBytes;
}

void Gpu::drawFrame(const DrawList& list) {
    // The list is emptied before the deleters run. This is done here because a frame is sure to
    // have a context.
    for (const auto& [name, deleter] : std::exchange(bin_->ended, {})) deleter(name);
    prepare(list);
    clearTarget(withAlpha(color::black));
    draw(list, RowOrder::bottomFirst);
}

std::vector<uint8_t> Gpu::readPixels(Texture& texture) {
    // Null without a current context, in which case there is nothing to read from.
    if (!glGetString(GL_VERSION)) return {};
    Texture::State& state = texture.state();
    // Comes before the target is bound, as it may create the texture and draw the paintings still
    // waiting.
    prepare(state);
    const TextureTarget target(state);
    std::vector<uint8_t> pixels(state.image.rowBytes() * state.image.height);
    // The texture's first row is the picture's top, so the rows arrive top first. Four bytes a
    // pixel keep them free of padding at the default alignment.
    glReadPixels(0, 0, state.image.width, state.image.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Gpu::prepare(const DrawList& list) {
    for (const Batch& batch : list.batches) {
        for (Texture* texture : {batch.material.texture, batch.material.secondTexture}) {
            if (texture) prepare(texture->state());
        }
    }
}

void Gpu::prepare(Texture::State& texture) {
    // A new object gets the whole image, changes included, so the stale areas matter just for one
    // that is there already. They are cleared in either case.
    if (!texture.object) {
        upload(texture);
    } else if (!texture.stale.empty()) {
        glBindTexture(GL_TEXTURE_2D, texture.object.name());
        for (const TexelArea& band : bandsOf(texture.stale)) sendPart(texture.image, band, rows_);
    }
    texture.stale.clear();
    // Paintings count up in done, so a canvas is drawn on just when lists were added since its
    // last use.
    if (texture.paintings && texture.paintings->done < texture.paintings->lists.size()) paint(texture);
}

void Gpu::upload(Texture::State& texture) {
    texture.object.reset(generate(glGenTextures), deleteTexture, bin_, texture.image.rowBytes() * texture.image.height);
    glBindTexture(GL_TEXTURE_2D, texture.object.name());
    const GLint filter = texture.filter == Filter::linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const auto send = [](const Image& image) {
        // Null reserves the storage without filling it, as for a canvas, whose image has no
        // pixels.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
    };
    if (texture.piece) {
        send(texture.piece->pixels());
    } else if (texture.encoded.empty()) {
        send(texture.image);
    } else if (const auto decoded = decodeImage(texture.encoded)) {
        send(*decoded);
    } else {
        logLine("draw", "cannot unpack the picture {}", texture.file);
        // A single clear pixel stands in, so that what shows the picture can still be drawn and
        // simply stays unseen.
        send({1, 1, std::vector<uint8_t>(bytesPerPixel)});
    }

    if (texture.paintings) {
        // A new object holds none of the earlier paintings, so all recorded lists are drawn again,
        // over the background.
        texture.paintings->done = 0;
        const TextureTarget target(texture);
        clearTarget(premultiplied(texture.paintings->background));
    }
}

void Gpu::paint(Texture::State& texture) {
    // With 5 lists recorded and 3 done, the last 2 are drawn and done becomes 5.
    auto& paintings = *texture.paintings;
    // Counted as done at once, so that canvases which show each other do not recurse.
    const auto waiting = std::span(paintings.lists).subspan(std::exchange(paintings.done, paintings.lists.size()));
    // Has to be finished before the target is bound: it may paint other canvases, which bind
    // targets of their own.
    for (const DrawList& list : waiting) prepare(list);
    const TextureTarget target(texture);
    for (const DrawList& list : waiting) draw(list, RowOrder::topFirst);
}

void Gpu::bindBuffers() {
    // Made at the first draw, when there is a context. The indices are the same for all lists, so
    // they are sent just once, while draw replaces the vertices each time.
    if (!indices_) {
        vertices_.reset(generate(glGenBuffers), deleteBuffer, bin_);
        indices_.reset(generate(glGenBuffers), deleteBuffer, bin_);
        const std::vector<GLushort> indices = quadIndices();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    for (const Attribute attribute : {positionAttribute, uvAttribute, tintAttribute})
        glEnableVertexAttribArray(attribute);
}

Shader* Gpu::shaderFor(const Batch& batch) const {
    // Comes first, because quads that change the mask write no colour, whatever shader their
    // material names. A material's own shader in turn goes before the built-in ones and has to
    // deal with tints and sharp texels itself.
    if (batch.mask.use != MaskUse::test) return maskShader_.get();
    if (batch.material.shader) return batch.material.shader;
    if (batch.sharp) return batch.tinted ? sharpTintShader_.get() : sharpShader_.get();
    return batch.tinted ? tintShader_.get() : plainShader_.get();
}

bool Gpu::use(Shader::State& shader) {
    const bool fresh = !shader.program;
    if (fresh) shader.program.reset(buildProgram(shader.source), glDeleteProgram, bin_);
    const GLuint program = shader.program.name();
    // After a failed build draw leaves the batch out.
    if (!program) return false;
    glUseProgram(program);
    if (fresh) {
        shader.viewUniform = glGetUniformLocation(program, "view");
        // Sets a value in the program in use, so it must follow glUseProgram. The first picture
        // needs no such call, as samplers start out at unit 0.
        glUniform1i(glGetUniformLocation(program, "secondPicture"), 1);
    }
    return true;
}

void Gpu::draw(const DrawList& list, RowOrder order) {
    if (list.quads.empty()) return;
    // The screen counts rows from the bottom, but textures hold the top row first, so drawing into
    // one turns the picture over.
    const float flip = order == RowOrder::topFirst ? -1 : 1;
    // Maps the view to the range from -1 to 1. For a view from 0 to 960 the scale is 2 / 960 and
    // the shift -1, so 0 goes to -1 and 960 to 1.
    const Point scale{2 / list.view.size.width, flip * 2 / list.view.size.height};
    const Point shift{-list.view.center().x * scale.x, -list.view.center().y * scale.y};
    const Point half = list.pixels.center();
    // Clips are recorded in world coordinates and the scissor wants pixels. With 960 units across
    // 1920 pixels, x = 240 goes to -0.5 and from there to pixel 480.
    const Transform toPixels =
        Transform{half.x, 0, 0, half.y, half.x, half.y} * Transform{scale.x, 0, 0, scale.y, shift.x, shift.y};

    glViewport(0, 0, std::lround(list.pixels.width), std::lround(list.pixels.height));
    glEnable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // Masks count up from 0, so old values must go. The scissor is off by now, so the clear
    // reaches the whole target, and lists without masks are spared it.
    if (std::ranges::any_of(list.batches, [](const Batch& batch) { return batch.mask.use != MaskUse::test; })) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    bindBuffers();
    glBufferData(GL_ARRAY_BUFFER, std::span(list.quads).size_bytes(), list.quads.data(), GL_STREAM_DRAW);

    const Shader* inUse = nullptr;
    for (const Batch& batch : list.batches) {
        const Material& material = batch.material;
        Shader* const shader = shaderFor(batch);
        if (shader != inUse) {
            // Leaves inUse as it was, so a later batch with the shader that is still active need
            // not set it up again.
            if (!use(shader->state())) continue;
            // Uniforms belong to a program, so the view is set at each change of shader, and again
            // for each list, whose view may differ.
            glUniform4f(shader->state().viewUniform, scale.x, scale.y, shift.x, shift.y);
            inUse = shader;
        }
        if (material.shader) bindTexture(GL_TEXTURE1, material.secondTexture);
        bindTexture(GL_TEXTURE0, material.texture);
        // The mask shader's colour is nothing, which the plain blend leaves unseen.
        const Blend blend = batch.mask.use == MaskUse::test ? material.blend : Blend{};
        glBlendFunc(toGl(blend.source), toGl(blend.destination));
        // A clip as large as the view cuts nothing, and the scissor can stay off.
        applyClip(batch.clip == list.view ? std::nullopt : std::optional(toPixels.apply(batch.clip)));
        applyMask(batch.mask);
        pointAtQuad(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, batch.quadCount * indicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    }
    // Leaves neither test on for what is drawn after this list.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace nimbo
