#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "support/engine/EngineTest.h"

namespace nimbo {

/// Two pixels to a point, as in the game.
class DrawTest : public EngineTest {
protected:
    /// A picture drawn in letters, each a square of `cell` points: Red, Green, Blue, Yellow, White; others are clear.
    static TexturePtr pictureOf(const std::vector<std::string>& rows, int cell = 10) {
        const int side = cell * 2;
        const int width = rows[0].size() * side, height = rows.size() * side;
        std::vector<uint8_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (const std::string_view has : {"RYW", "GYW", "BW", "RGBYW"}) {
                    pixels.push_back(has.find(rows[y / side][x / side]) == has.npos ? 0 : 255);
                }
            }
        }
        return Texture::fromPixels(width, height, pixels);
    }

    /// The same letters, read off the screen at the centres of equal cells; "." is black and "?" any other colour.
    std::vector<std::string> lettersIn(Rect area, int columns, int rows) {
        const Screenshot shot = capture();
        std::vector<std::string> letters(rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const Point pixel =
                    stage().worldToSurface(area.origin + area.size.at({(x + .5) / columns, 1 - (y + .5) / rows}));
                constexpr std::array known{color::red,    color::green, color::blue,
                                           color::yellow, color::white, color::black};
                letters[y] += "RGBYW.?"[std::ranges::find(known, shot.at(pixel.x, pixel.y)) - known.begin()];
            }
        }
        return letters;
    }

    /// From the window's lower left corner, in cells of 10 points.
    void expectScreen(const std::vector<std::string>& rows) {
        EXPECT_EQ(lettersIn({0, 0, rows[0].size() * 10, rows.size() * 10}, rows[0].size(), rows.size()), rows);
    }

    template <class T>
    T* show(T* node, Point corner = {}) {
        return scene().add(node, {.at = corner, .anchor = anchor::bottomLeft});
    }

    static ColorLayer* block(Rgb fill, Size size = {1000, 1000}) { return make<ColorLayer>(withAlpha(fill), size); }

    Renderer::Statistics record() {
        Renderer renderer;
        renderer.begin();
        scene().render(renderer, {});
        return renderer.statistics();
    }

    /// Saves a plain red PNG in the writable directory and gives its path.
    std::string writePng(std::string_view name, int width, int height) {
        Screenshot picture{width, height};
        for (int i = 0; i < width * height; ++i) picture.pixels.insert(picture.pixels.end(), {255, 0, 0, 255});
        const std::string path = writableDirectory() + std::string(name);
        EXPECT_TRUE(picture.savePng(path));
        return path;
    }
};

}  // namespace nimbo
