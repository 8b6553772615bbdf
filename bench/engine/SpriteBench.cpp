#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "bench/support/Yardstick.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace nimbo {
namespace {

constexpr int side = SpriteField::side;

/// The sprite field as nodes.
class SpriteScene {
public:
    SpriteScene() {
        const TexturePtr texture = Texture::fromPixels(side, side, SpriteField::picture());
        for (int i = 0; i < SpriteField::count; ++i) {
            sprites_.push_back(root_->add(Sprite::fromTexture(texture), {.anchor = anchor::bottomLeft}));
        }
    }

    void recordFrame() {
        auto sprite = sprites_.begin();
        for (const Point corner : field_.step()) (*sprite++)->setPosition(corner);
        renderer_.begin();
        root_->render(renderer_, {});
    }

    void drawFrame() {
        renderer_.submit();
        GlWindow::finishFrame();
    }

    void report(benchmark::State& state) const {
        state.counters["draw_calls"] = renderer_.statistics().drawCalls;
        state.counters["quads"] = renderer_.statistics().quads;
    }

private:
    Engine engine_{{.surfacePixels = {SpriteField::screenWidth, SpriteField::screenHeight},
                    .writableDirectory = std::filesystem::temp_directory_path(),
                    .sound = false}};
    Ref<Node> root_ = make<Node>();
    std::vector<Sprite*> sprites_;
    SpriteField field_;
    Renderer renderer_;
};

/// The least that drawing the field can cost: one vertex buffer, filled by hand.
class BareBuffer {
public:
    BareBuffer() {
        const GLuint program = glCreateProgram();
        attach(program, GL_VERTEX_SHADER, R"(attribute vec4 corner; varying vec2 uv;
            void main() { gl_Position = vec4(corner.xy / vec2(480.0, 320.0) - 1.0, 0.0, 1.0); uv = corner.zw; })");
        attach(program, GL_FRAGMENT_SHADER, R"(precision mediump float; varying vec2 uv; uniform sampler2D picture;
            void main() { gl_FragColor = texture2D(picture, uv); })");
        glBindAttribLocation(program, 0, "corner");
        glLinkProgram(program);
        glUseProgram(program);

        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     SpriteField::picture().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        std::vector<GLushort> indices;
        for (int i = 0; i < SpriteField::count; ++i) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(i * 4 + corner);
        }
        std::array<GLuint, 2> buffers{};
        glGenBuffers(buffers.size(), buffers.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    void makeCurrent() const { window_.makeCurrent(); }

    void fillFrame() {
        quads_.clear();
        for (const auto [x, y] : field_.step()) {
            quads_.push_back({x, y, 0, 1, x + side, y, 1, 1, x + side, y + side, 1, 0, x, y + side, 0, 0});
        }
    }

    void drawFrame() {
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(quads_).size_bytes(), quads_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, SpriteField::count * 6, GL_UNSIGNED_SHORT, nullptr);
        GlWindow::finishFrame();
    }

private:
    static void attach(GLuint program, GLenum kind, const char* source) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }

    GlWindow window_;
    SpriteField field_;
    std::vector<std::array<float, 16>> quads_;
};

/// The first frame builds shaders and uploads textures, and is not counted.
template <class DrawFrame>
void timeFrames(benchmark::State& state, DrawFrame drawFrame) {
    drawFrame();
    for (auto _ : state) drawFrame();
}

/// What building frames took (what the processor does before handing a frame over) and drawing them (the driver's
/// work and the wait until the GPU is done), so that a difference between two ways of drawing can be told apart.
class FrameClock {
public:
    template <class BuildFrame, class DrawFrame>
    void time(BuildFrame buildFrame, DrawFrame drawFrame) {
        const auto start = Clock::now();
        buildFrame();
        const auto built = Clock::now();
        drawFrame();
        building_ += built - start;
        drawing_ += Clock::now() - built;
    }

    /// Averages over that many frames, in milliseconds.
    double building(int64_t frames) const { return milliseconds(building_) / static_cast<double>(frames); }
    double drawing(int64_t frames) const { return milliseconds(drawing_) / static_cast<double>(frames); }
    double whole(int64_t frames) const { return building(frames) + drawing(frames); }

private:
    using Clock = std::chrono::steady_clock;
    static double milliseconds(Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count();
    }

    Clock::duration building_{}, drawing_{};
};

/// The same as `timeFrames`, with the average time of building a frame (`build_ms`) and of drawing it (`draw_ms`).
template <class BuildFrame, class DrawFrame>
void timeFrames(benchmark::State& state, BuildFrame buildFrame, DrawFrame drawFrame) {
    FrameClock clock;
    timeFrames(state, [&, first = true]() mutable {
        clock.time(buildFrame, drawFrame);
        if (std::exchange(first, false)) clock = {};
    });
    state.counters["build_ms"] = clock.building(state.iterations());
    state.counters["draw_ms"] = clock.drawing(state.iterations());
}

void spritesInSceneGraph(benchmark::State& state) {
    const GlWindow window;
    SpriteScene scene;
    timeFrames(
        state, [&] { scene.recordFrame(); }, [&] { scene.drawFrame(); });
    scene.report(state);
}

void spritesInSdlRenderer(benchmark::State& state) {
    Yardstick yardstick;
    timeFrames(state, [&] { yardstick.drawFrame(); });
}

void spritesInBareBuffer(benchmark::State& state) {
    BareBuffer buffer;
    timeFrames(
        state, [&] { buffer.fillFrame(); }, [&] { buffer.drawFrame(); });
}

/// Both fields, a frame of each in turn, each in a GL context of its own, and each going first as often as the other.
/// On a shared machine the drawing of a round moves by up to a tenth, more than the difference between the two that is
/// judged, while two frames drawn one after the other bear the same load. `ratio` is the nodes' whole frame over the
/// buffer's.
void spritesInTurn(benchmark::State& state) {
    const GlWindow window;
    SpriteScene scene;
    BareBuffer buffer;
    FrameClock nodes, bare;
    const auto drawNodes = [&] {
        window.makeCurrent();
        nodes.time([&] { scene.recordFrame(); }, [&] { scene.drawFrame(); });
    };
    const auto drawBare = [&] {
        buffer.makeCurrent();
        bare.time([&] { buffer.fillFrame(); }, [&] { buffer.drawFrame(); });
    };
    drawNodes();
    drawBare();
    nodes = bare = {};
    bool nodesFirst = true;
    for (auto _ : state) {
        if (nodesFirst) drawNodes();
        drawBare();
        if (!nodesFirst) drawNodes();
        nodesFirst = !nodesFirst;
    }
    const int64_t frames = state.iterations();
    state.counters["ratio"] = nodes.whole(frames) / bare.whole(frames);
    state.counters["nodes_build_ms"] = nodes.building(frames);
    state.counters["nodes_draw_ms"] = nodes.drawing(frames);
    state.counters["bare_build_ms"] = bare.building(frames);
    state.counters["bare_draw_ms"] = bare.drawing(frames);
}

/// Our own share of the frame, without the driver's.
void spritesRecordedOnly(benchmark::State& state) {
    SpriteScene scene;
    timeFrames(state, [&] { scene.recordFrame(); });
    scene.report(state);
}

BENCHMARK(spritesInSceneGraph)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInSdlRenderer)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInBareBuffer)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInTurn)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesRecordedOnly)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbo
