#include <chrono>
#include <random>

#include <fmt/format.h>

#include "engine/draw/Caches.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Clipping.h"
#include "engine/draw/DrawTest.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Pages.h"
#include "engine/draw/ProgressSprite.h"
#include "engine/draw/Shapes.h"
#include "engine/text/StripLabel.h"
#include "engine/text/TextLabel.h"

namespace nimbo {
namespace {

/// A sheet wider than a page takes whole: two rows of 56 letters, 20 pixels each.
std::vector<std::string> sheetRows() {
    std::vector<std::string> rows(2);
    for (int i = 0; i < 56; ++i) {
        rows[0] += "RGBYW"[i % 5];
        rows[1] += "YW.RGB"[i % 6];
    }
    return rows;
}

/// A stretched or turned picture is read at coordinates within a larger texture, whose last bits round otherwise,
/// so that a channel may be a level or two off; more is a fault.
constexpr int roundingLevels = 2;

/// With and without the shared pages, which `configure` gives the next start.
class SharedPages : public DrawTest {
protected:
    void configure(EngineSetup& setup) override { setup.sharedPages = sharedPages_; }

    /// Draws the scene that `build` makes with pages, then again after a start without them.
    std::pair<Screenshot, Screenshot> bothWays(const std::function<void()>& build) {
        build();
        Screenshot paged = capture();
        sharedPages_ = false;
        restart();
        build();
        Screenshot own = capture();
        sharedPages_ = true;
        return {std::move(paged), std::move(own)};
    }

    /// The letters of `pictureOf` as a PNG in the writable directory.
    std::string writePicture(std::string_view name, const std::vector<std::string>& rows, int cell = 10) {
        const TexturePtr texture = pictureOf(rows, cell);
        Screenshot picture{static_cast<int>(texture->pixelSize().width), static_cast<int>(texture->pixelSize().height)};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const char letter = rows[y / (2 * cell)][x / (2 * cell)];
                for (const std::string_view has : {"RYW", "GYW", "BW", "RGBYW"})
                    picture.pixels.push_back(has.find(letter) == has.npos ? 0 : 255);
            }
        }
        const std::string path = writableDirectory() + std::string(name);
        EXPECT_TRUE(picture.savePng(path));
        return path;
    }

    /// The big sheet, with a frame at its left edge, one in the middle, and one stored turned and trimmed.
    void addSheet() {
        writePicture("sheet.png", sheetRows());
        const std::string list = writeFile("sheet.plist", R"(<?xml version="1.0"?><plist><dict>
            <key>frames</key><dict>
              <key>edge</key><dict><key>frame</key><string>{{0,0},{60,40}}</string></dict>
              <key>inner</key><dict><key>frame</key><string>{{200,0},{40,40}}</string></dict>
              <key>turned</key><dict>
                <key>frame</key><string>{{400,0},{20,40}}</string><key>rotated</key><true/>
                <key>offset</key><string>{2,-4}</string><key>sourceSize</key><string>{52,36}</string></dict>
            </dict></dict></plist>)");
        ASSERT_TRUE(frameCache().addSheet(list));
    }

    /// A picture of its own, `width` pixels square, that no one holds.
    static void churn(int pictures, int width) {
        for (int i = 0; i < pictures; ++i) {
            Texture::fromPixels(width, width,
                                std::vector<uint8_t>(width * width * bytesPerPixel, static_cast<uint8_t>(i)));
        }
    }

    bool sharedPages_ = true;
};

TEST_F(SharedPages, EveryKindOfPictureSharesOneCallAndLooksAsItsOwnTextureDoes) {
    size_t calls = 0;
    const auto [paged, own] = bothWays([&] {
        addSheet();
        show(block({40, 40, 90}));
        auto* edge = show(Sprite::fromFrame("edge"), {10.25, 200.5});
        edge->setScale(1.5f, 1.3f);
        show(Sprite::fromFrame("inner"), {80, 200})->setRotation(30);
        auto* turned = show(Sprite::fromFrame("turned"), {130, 200});
        turned->setFlippedX(true);
        turned->setColor(color::orange);
        show(Sprite::fromFile(writePicture("small.png", {"RG", "BY"})), {200.7, 190})->setScale(2.3f);
        auto* slice = show(make<NineSlice>(SpriteFrame::whole(pictureOf({"RGB", "YWY", "BGR"}))), {10, 100});
        slice->setSize({95, 57});
        show(make<ProgressSprite>(SpriteFrame::whole(pictureOf({"RGBY"})), Fill::fromLeft), {120, 120})->setPercent(37);
        show(make<ProgressSprite>(*frameCache().find("inner"), Fill::clockwise), {220, 120})->setPercent(61);
        show(make<StripLabel>("2103", pictureOf({"RGBY"}), Size{10, 10}), {300, 120})->setScale(1.7f);
        show(make<TextLabel>("共享页面", TextStyle{.size = 18, .outline = color::black}), {10, 20});
        auto* shapes = show(make<Shapes>(), {300, 20});
        shapes->addPolygon({{0, 0}, {40, 0}, {20, 35}}, withAlpha(color::green), withAlpha(color::white), 2);
        calls = record().drawCalls;
    });
    EXPECT_EQ(paged.pixelsApart(own, roundingLevels), 0u);
    EXPECT_GT(calls, 5u) << "without pages";
    sharedPages_ = true;
    restart();
    addSheet();
    show(Sprite::fromFrame("edge"));
    show(Sprite::fromFrame("inner"), {100, 0});
    show(Sprite::fromFile(writePicture("small.png", {"RG", "BY"})), {200, 0});
    show(make<TextLabel>("页"), {300, 0});
    show(block(color::blue, {10, 10}), {400, 0});
    EXPECT_EQ(record().drawCalls, 1u);

    show(Sprite::fromFile(writableDirectory() + "sheet.png"), {0, 100});
    show(Sprite::fromFrame("inner"), {0, 200});
    EXPECT_EQ(record().drawCalls, 3u) << "a picture larger than a page's share keeps its own texture";
}

TEST_F(SharedPages, ANearestPictureStaysSharpInTheCallOfSmoothOnes) {
    const auto [paged, own] = bothWays([&] {
        show(block({40, 40, 90}));
        const TexturePtr checker = pictureOf({"RGRG", "GBGB", "RYRY"}, 1);
        checker->setFilter(Filter::nearest);
        show(Sprite::fromTexture(pictureOf({"WY"})), {0.3, 0.3})->setScale(3.7f);
        auto* sharp = show(Sprite::fromTexture(checker), {100.3, 50.6});
        sharp->setScale(7.3f, 5.1f);
        show(Sprite::fromTexture(checker), {200, 50})->setRotation(17);
        show(Sprite::fromTexture(checker), {300, 50});
        EXPECT_EQ(record().drawCalls, sharedPages_ ? 1u : 3u);
    });
    EXPECT_EQ(paged.pixelsApart(own, roundingLevels), 0u);
}

TEST_F(SharedPages, ASpriteKeepsItsPieceWhileTheCachesEmptyAndTheRoomOfOthersServesAgain) {
    addSheet();
    show(Sprite::fromFrame("inner"));
    show(Sprite::fromFile(writePicture("kept.png", {"GR", "YB"})), {100, 0});
    const Screenshot before = capture();
    frameCache().dropAll();
    textureCache().dropAll();

    // They would fill three pages if the room of each did not serve the next.
    churn(45, 500);
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u);
    EXPECT_TRUE(capture() == before);
    loseContext();
    EXPECT_TRUE(capture() == before);
}

/// A square picture of `width` pixels, in a page of that kind.
PiecePtr pieceOf(int width, PageKind kind = PageKind::shown) {
    const Image image{width, width, std::vector<uint8_t>(width * width * bytesPerPixel, 255)};
    return Pages::getInstance().add(image, {0, 0, width, width}, kind);
}

TEST_F(SharedPages, APageGoesAsSoonAsTheLastPieceInItDoes) {
    // Eight of them fill the half of the first page that pictures shown take, sixteen another page.
    std::vector<PiecePtr> window;
    for (int i = 0; i < 40; ++i) window.push_back(pieceOf(500));
    EXPECT_EQ(Pages::getInstance().pageCount(), 3u);
    window.resize(8);
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u) << "the first page holds the eight left";
    window.clear();
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u) << "the first stays, for fills";
}

TEST_F(SharedPages, APageMostlyEmptyAfterPicturesCameAndWentTakesALargeOne) {
    // Pictures of a hundred texels fill the first page's room for pictures shown; all but four, far apart, go in no
    // order, as a window's do.
    std::mt19937 random(5);
    std::vector<PiecePtr> window;
    for (PiecePtr piece = pieceOf(100); Pages::getInstance().pageCount() == 1; piece = pieceOf(100))
        window.push_back(piece);
    ASSERT_GT(window.size(), 150u);
    const std::vector<PiecePtr> stay{window[0], window[55], window[110], window.back()};
    std::ranges::shuffle(window, random);
    window.clear();
    ASSERT_EQ(Pages::getInstance().pageCount(), 1u);
    const Image large{600, 400, std::vector<uint8_t>(600 * 400 * bytesPerPixel, 255)};
    const PiecePtr picture = Pages::getInstance().add(large, {0, 0, 600, 400});
    EXPECT_EQ(picture->page(), stay.front()->page()) << "a page of its own for a picture that the first has room for";
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u);
}

TEST_F(SharedPages, SheetsAndGlyphsKeptWhileWindowsFillThePagesHoldNoneOfTheirPages) {
    // Each round a window's pictures fill a page and more, an actor's sheet or a glyph comes and is kept while they
    // are shown, and the window goes. Sharing their pages, each that is kept would hold one of the window's to the end.
    const std::pair<PageKind, std::function<PiecePtr()>> kinds[] = {
        {PageKind::kept, [] { return pieceOf(400, PageKind::kept); }},
        {PageKind::glyphs,
         [] {
             return Pages::getInstance().add(Coverage{20, 30, std::vector<uint8_t>(600, 255)});
         }},
    };
    // The HUD, the town's actors and its names fill the first page, which stays whatever holds it.
    std::vector<PiecePtr> hud;
    for (int i = 0; i < 16; ++i) hud.push_back(pieceOf(500));
    const Texture* first = hud.front()->page();
    for (const PageKind kind : {PageKind::shown, PageKind::kept}) {
        for (PiecePtr small = pieceOf(20, kind); small->page() == first; small = pieceOf(20, kind))
            hud.push_back(small);
    }
    for (PiecePtr glyph = Pages::getInstance().add(Coverage{20, 20, std::vector<uint8_t>(400, 255)});
         glyph->page() == first; glyph = Pages::getInstance().add(Coverage{20, 20, std::vector<uint8_t>(400, 255)}))
        hud.push_back(glyph);
    std::erase_if(hud, [&](const PiecePtr& piece) { return piece->page() != first; });
    ASSERT_EQ(Pages::getInstance().pageCount(), 1u);
    for (const auto& [kind, keep] : kinds) {
        SCOPED_TRACE(kind == PageKind::kept ? "sheets" : "glyphs");
        std::vector<PiecePtr> kept;
        for (int round = 1; round <= 4; ++round) {
            std::vector<PiecePtr> window;
            for (int i = 0; i < 20; ++i) window.push_back(pieceOf(500));
            kept.push_back(keep());
            ASSERT_NE(kept.back(), nullptr);
            window.clear();
            EXPECT_EQ(Pages::getInstance().pageCount(), 2u) << "round " << round << ": the first page and one other";
            EXPECT_EQ(Pages::getInstance().pageCount(kind), 1u) << "round " << round;
        }
        // A window's pictures never go to their page, however much room it has.
        const PiecePtr picture = pieceOf(100);
        EXPECT_NE(picture->page(), kept.front()->page());
        EXPECT_EQ(kept.front()->page(), kept.back()->page());
    }
}

TEST_F(SharedPages, ALaterWindowFindsTheRoomInTheFirstPageThatTheFirstFound) {
    // Each round a window of thirty-six pictures opens; as its text is laid out the font keeps glyphs, new ones each
    // round, and an actor that walks by leaves its sheet's frame kept; then the window goes. Sharing the room of the
    // first page, what stays would take more of it each round, and the window would spill more of its pictures into
    // pages of their own each round.
    std::vector<PiecePtr> hud;
    for (int i = 0; i < 8; ++i) hud.push_back(pieceOf(200));
    const Texture* first = hud.front()->page();
    std::vector<PiecePtr> kept;
    std::vector<size_t> spilt;
    std::vector<size_t> pagesOpen;
    for (int round = 1; round <= 3; ++round) {
        std::vector<PiecePtr> window;
        for (int i = 0; i < 36; ++i) {
            window.push_back(pieceOf(300));
            for (int glyph = 0; glyph < 8; ++glyph)
                kept.push_back(Pages::getInstance().add(Coverage{30, 30, std::vector<uint8_t>(900, 255)}));
        }
        kept.push_back(pieceOf(180, PageKind::kept));
        spilt.push_back(static_cast<size_t>(
            std::ranges::count_if(window, [&](const PiecePtr& piece) { return piece->page() != first; })));
        pagesOpen.push_back(Pages::getInstance().pageCount());
        window.clear();
    }
    EXPECT_EQ(spilt, std::vector<size_t>(3, spilt.front())) << "pictures beyond the first page, round by round";
    EXPECT_EQ(pagesOpen, std::vector<size_t>(3, pagesOpen.front())) << "pages while the window is open";
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u) << "what stays fits in the first page";
}

TEST_F(SharedPages, APictureThatOutlivesTheWindowThatFilledThePagesMovesToTheFirstAndTheirPageGoes) {
    std::vector<PiecePtr> window;
    for (int i = 0; i < 12; ++i) window.push_back(pieceOf(500));
    ASSERT_EQ(Pages::getInstance().pageCount(), 2u);
    // Made while the window's pictures filled the first page, and shown by what stays, as the HUD's target frame.
    show(Sprite::fromTexture(pictureOf({"RG", "BY"}, 75)), {100, 100});
    const Screenshot before = capture();
    window.clear();
    EXPECT_EQ(Pages::getInstance().pageCount(), 2u) << "it alone holds the second page";
    // As the window container has it done when its last window has closed.
    Pages::getInstance().gather();
    EXPECT_EQ(Pages::getInstance().pageCount(), 1u);
    EXPECT_TRUE(capture() == before);
    loseContext();
    EXPECT_TRUE(capture() == before);
}

TEST_F(SharedPages, ACanvasKeepsWhatItPaintedAfterThePictureAndTheContextHaveGone) {
    auto* canvas = show(make<Canvas>(Size{40, 20}));
    {
        const Ref<Sprite> sprite = Sprite::fromTexture(pictureOf({"RB"}));
        sprite->setAnchor(anchor::bottomLeft);
        canvas->paint(*sprite);
    }
    step();
    churn(20, 300);
    expectScreen({"....", "RB.."});
    loseContext();
    churn(20, 300);
    expectScreen({"....", "RB.."});
}

TEST_F(SharedPages, AnotherShaderOrBlendEndsTheCallAndAClipEndsItOnlyForTurnedQuads) {
    const TexturePtr red = pictureOf({"R"}), green = pictureOf({"G"});
    show(Sprite::fromTexture(red));
    auto* odd = show(Sprite::fromTexture(green), {10, 0});
    show(Sprite::fromTexture(red), {20, 0});
    EXPECT_EQ(record().drawCalls, 1u);
    odd->setBlend(additiveBlend);
    EXPECT_EQ(record().drawCalls, 3u);
    odd->setBlend({});
    odd->setShader(Shader::fromSource("void main() { gl_FragColor = texture2D(picture, uv).gbra; }"));
    EXPECT_EQ(record().drawCalls, 3u);
    expectScreen({"RRR"});

    scene().removeChildren();
    auto* clip = show(make<ClipBox>(Size{40, 10}), {10, 0});
    clip->add(Sprite::fromTexture(pictureOf({"RGBYWRGB", "GBYWRGBY"})), {.at = {-10, 0}, .anchor = anchor::bottomLeft});
    show(Sprite::fromTexture(red), {60, 0});
    EXPECT_EQ(record().drawCalls, 1u);
    expectScreen({".......", ".BYWR.R"});
    clip->add(Sprite::fromTexture(green), {.at = {10, 15}})->setRotation(45);
    EXPECT_EQ(record().drawCalls, 3u);
}

TEST_F(SharedPages, AWideRunOfUntintedQuadsAfterTintedOnesDrawsApart) {
    const TextStyle yellow{.color = color::yellow};
    show(make<TextLabel>("染", yellow));
    auto* picture = show(Sprite::fromTexture(pictureOf({"RG"})), {20, 0});
    show(make<TextLabel>("染", yellow), {60, 0});
    EXPECT_EQ(record().drawCalls, 1u);
    picture->setScale(12);
    EXPECT_EQ(record().drawCalls, 3u) << "it covers more than an eighth of the screen";
}

TEST_F(SharedPages, AFontLettingGoOfAPageOfGlyphsAtOnceGivesTheirRoomBackAtOnce) {
    // A page filled with glyphs of many sizes, of which the font's trim lets go of all but an eighth, in no order:
    // each glyph's room goes back beside the rooms of its neighbours, which are mostly held or already back.
    std::mt19937 random(11);
    const auto glyph = [&] {
        const int size = 8 + static_cast<int>(random() % 40);
        const int width = size * static_cast<int>(4 + random() % 7) / 10 + 1;
        return Pages::getInstance().add(Coverage{width, size, std::vector<uint8_t>(width * size, 255)});
    };
    // The glyphs' part of the first page, and a page of them.
    std::vector<PiecePtr> held;
    while (Pages::getInstance().pageCount() < 3) held.push_back(glyph());
    held.pop_back();
    ASSERT_GT(held.size(), 4000u);
    std::ranges::shuffle(held, random);
    const size_t trimmed = held.size() - held.size() / 8;
    const auto start = std::chrono::steady_clock::now();
    held.resize(held.size() / 8);
    // Weighed against free rectangles that grew by one with each room given back, it took seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // And the room serves again: nine in ten as many glyphs of the same sizes fit where they were.
    for (size_t i = 0; i < trimmed * 9 / 10; ++i) held.push_back(glyph());
    EXPECT_EQ(Pages::getInstance().pageCount(), 2u);
}

TEST_F(SharedPages, ThousandsOfGlyphsComeAndGoWithoutSlowingTheNextOneDown) {
    // A chat of many characters in many sizes keeps pages of thousands of glyphs, which the trimming of the font's
    // cache gives back in handfuls: the next glyph must still find its room at once.
    std::mt19937 random(7);
    const auto glyph = [&] {
        const int size = 8 + static_cast<int>(random() % 56);
        const int width = size * static_cast<int>(4 + random() % 7) / 10 + 1;
        return Pages::getInstance().add(Coverage{width, size, std::vector<uint8_t>(width * size, 255)});
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<PiecePtr> held;
    for (int i = 0; i < 2000; ++i) held.push_back(glyph());
    for (int round = 0; round < 4; ++round) {
        std::ranges::shuffle(held, random);
        held.resize(held.size() / 2);
        while (held.size() < 2000) held.push_back(glyph());
    }
    // A glyph takes a fraction of a millisecond; weighing every free rectangle against every other would take minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_TRUE(std::ranges::all_of(held, [](const PiecePtr& piece) { return piece != nullptr; }));
    // And no glyph was given the room of another.
    std::vector<std::pair<const Texture*, TexelArea>> places;
    for (const PiecePtr& piece : held) {
        const TextureWindow& window = piece->window();
        const auto at = [](float coordinate) { return static_cast<int>(std::lround(coordinate * Pages::side)); };
        places.emplace_back(piece->page(), TexelArea{at(window.corner.x), at(window.corner.y + window.up.y),
                                                     at(window.across.x), at(-window.up.y)});
    }
    std::ranges::sort(places, {}, [](const auto& place) { return std::pair(place.first, place.second.x); });
    for (size_t a = 0; a < places.size(); ++a) {
        for (size_t b = a + 1;
             b < places.size() && places[b].first == places[a].first && places[b].second.x < places[a].second.right();
             ++b) {
            ASSERT_FALSE(places[a].second.overlaps(places[b].second)) << "two glyphs share texels";
        }
    }
}

}  // namespace
}  // namespace nimbo
