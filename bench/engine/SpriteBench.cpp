#include <chrono>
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

/// The same, with the time of building each frame (`build_ms`: what the processor does before handing the frame over)
/// and of drawing it (`draw_ms`: the driver's work and the wait until the GPU is done), so that a difference between
/// two ways of drawing can be told apart.
template <class BuildFrame, class DrawFrame>
void timeFrames(benchmark::State& state, BuildFrame buildFrame, DrawFrame drawFrame) {
    using Clock = std::chrono::steady_clock;
    Clock::duration building{}, drawing{};
    timeFrames(state, [&, first = true]() mutable {
        const auto start = Clock::now();
        buildFrame();
        const auto built = Clock::now();
        drawFrame();
        if (std::exchange(first, false)) return;
        building += built - start;
        drawing += Clock::now() - built;
    });
    const auto average = [&](Clock::duration total) {
        return benchmark::Counter(std::chrono::duration<double, std::milli>(total).count() /
                                  static_cast<double>(state.iterations()));
    };
    state.counters["build_ms"] = average(building);
    state.counters["draw_ms"] = average(drawing);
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

/// Our own share of the frame, without the driver's.
void spritesRecordedOnly(benchmark::State& state) {
    SpriteScene scene;
    timeFrames(state, [&] { scene.recordFrame(); });
    scene.report(state);
}

BENCHMARK(spritesInSceneGraph)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInSdlRenderer)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInBareBuffer)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesRecordedOnly)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbo
