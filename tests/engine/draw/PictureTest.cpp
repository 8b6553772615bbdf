/*
 * Decodes pictures, reads sheets and particle lists, and checks the result either as raw pixels or
 * as colours read off the drawn scene. Pictures come as hex strings turned into bytes, or as files
 * that the fixture's helpers write just before they are loaded. Sheets go through the frame cache
 * to sprites, and the caches, looks and particles are then followed until what they hold is let
 * go. A load that should fail for want of a file or frame is announced with `expectMissing` first.
 */
#include "engine/draw/Caches.h"
#include "engine/draw/DrawTest.h"
#include "engine/draw/Image.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteLook.h"
#include "engine/services/Files.h"

namespace nimbo {
namespace {

/// One red pixel, half opaque.
constexpr std::string_view halfRedPng =
    "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d49444154789c63f8cfc0d000000481"
    "01802c55ceb00000000049454e44ae426082";
/// Claims to be 100,000 pixels square.
constexpr std::string_view hugePng =
    "89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc80000000949444154789c630000000100015eff"
    "7df90000000049454e44ae426082";
/// Its checksums are right, its pixel data is not.
constexpr std::string_view hollowPng =
    "89504e470d0a1a0a0000000d4948445200000008000000080806000000c40fbe8b00000004494441546a756e6bcd9ca422000000"
    "0049454e44ae426082";
/// 8 x 8.
constexpr std::string_view greyJpeg =
    "ffd8ffdb004300010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101"
    "01010101010101010101010101010101010101ffc0000b080008000801011100ffc4001400010000000000000000000000000000"
    "0000ffc40014100100000000000000000000000000000000ffda0008010100003f003fffd9";

// Two digits make a byte, so "89" gives 137. The digits must be even in number, as an odd last one
// would become a byte of its own, and a pair that starts with no hex digit makes std::stoi throw.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

class Pictures : public DrawTest {
protected:
    // The entries are passed as an argument and not as part of the format, so the braces of "{{2,
    // 4}, {20, 10}}" come through untouched.
    std::string writeList(std::string_view name, std::string_view entries) {
        return writeFile(name, fmt::format("<?xml version=\"1.0\"?><plist><dict>{}</dict></plist>", entries));
    }

    // The picture lies beside the list under another name, so it is found only through
    // `textureFileName`. One frame has every key, one gives its area as `textureRect`, and one has
    // an area cut short.
    std::string writeSheet() {
        writePng("sheet/named.png", 64, 64);
        return writeList("sheet/list.plist", R"(
            <key>metadata</key><dict><key>textureFileName</key><string>named.png</string></dict>
            <key>frames</key><dict>
              <key>turned</key><dict>
                <key>frame</key><string>{{2, 4}, {20, 10}}</string><key>rotated</key><true/>
                <key>offset</key><string>{-1,3}</string><key>sourceSize</key><string>{30,40}</string></dict>
              <key>newer</key><dict><key>textureRect</key><string>{{0,0},{8,6}}</string></dict>
              <key>broken</key><dict><key>frame</key><string>{{0,0},{8</string></dict>
            </dict>)");
    }
};

TEST_F(Pictures, PngIsPremultipliedAndJpegIsRead) {
    // One pixel is half a point, so at scale 20 it covers 10 points and (5, 5) is its middle.
    show(Sprite::fromTexture(Texture::decode(fromHex(halfRedPng))))->setScale(20);
    const auto* jpeg = show(Sprite::fromTexture(Texture::decode(fromHex(greyJpeg))), {20, 0});
    EXPECT_EQ(sizeOf(jpeg), Size(4, 4));
    // Premultiplied red at half opacity is stored as 128 and goes over the black ground as it is;
    // left at 255 it would come out too bright.
    EXPECT_EQ(pixelAt({5, 5}), (Rgb{128, 0, 0}));
    EXPECT_EQ(pixelAt({22, 2}), (Rgb{128, 128, 128}));
}

// Needs no engine or context: the bytes go straight to `measureImage` and `decodeImage`.
TEST(UnpackedPictures, EveryLayoutOfAPngComesOutAsPremultipliedRgba) {
    struct Case {
        std::string_view layout;
        std::string_view png;  // two pixels, side by side
        std::vector<uint8_t> pixels;
    };
    // Colours are expected already multiplied by their alpha: blue 255 at alpha 64 gives 255 * 64
    // / 255 = 64, and a transparent pixel loses its colour altogether. Layouts without alpha get
    // 255.
    const std::vector<Case> cases{
        {"four channels: opaque red, green half transparent",
         "89504e470d0a1a0a0000000d4948445200000002000000010806000000f4227f8a0000000f49444154789c63f8cfc0f01f081b0010"
         "79037e7d63ced70000000049454e44ae426082",
         {255, 0, 0, 255, 0, 128, 0, 128}},
        {"three channels",
         "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000f49444154789c63e012913b9162040004"
         "71019b773151820000000049454e44ae426082",
         {10, 20, 30, 255, 200, 100, 50, 255}},
        {"three channels, the second pixel's colour transparent",
         "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000674524e5300c80064003230ca96f70000"
         "000f49444154789c63e012913b916204000471019b773151820000000049454e44ae426082",
         {10, 20, 30, 255, 0, 0, 0, 0}},
        {"a palette: white, blue a quarter opaque",
         "89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c5445ffffff0000ff78c03cf30000"
         "000274524e53ff40936b71da0000000b49444154789c636060040000040002bf7a3f4a0000000049454e44ae426082",
         {255, 255, 255, 255, 0, 0, 64, 64}},
    };
    for (const Case& each : cases) {
        const Bytes file = fromHex(each.png);
        ASSERT_TRUE(measureImage(file)) << each.layout;
        const auto image = decodeImage(file);
        ASSERT_TRUE(image) << each.layout;
        EXPECT_EQ(image->width, 2) << each.layout;
        EXPECT_EQ(image->height, 1) << each.layout;
        EXPECT_EQ(image->pixels, each.pixels) << each.layout;
    }
    const auto jpeg = decodeImage(fromHex(greyJpeg));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->pixels.size(), 8u * 8 * bytesPerPixel);
    // Goes a pixel at a time and stops at the first wrong one, so a bad decode gives one message
    // instead of 64.
    for (size_t at = 0; at < jpeg->pixels.size(); at += bytesPerPixel) {
        ASSERT_EQ(std::vector(jpeg->pixels.begin() + at, jpeg->pixels.begin() + at + 4),
                  (std::vector<uint8_t>{128, 128, 128, 255}))
            << "pixel " << at / bytesPerPixel;
    }
}

TEST_F(Pictures, DamagedFilesGiveNull) {
    for (const Bytes& whole : {fromHex(halfRedPng), fromHex(greyJpeg)}) {
        // From no bytes at all up to all but the last one.
        for (size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(Texture::decode(std::span(whole).first(size))) << "cut to " << size;
        }
    }
    // Two hex digits make a byte, hence the half. Each round flips one bit in a fresh copy, which
    // PNG's signature and chunk checksums must reveal; JPEG has no checksum, so it is only cut
    // short above.
    for (size_t i = 0; i < halfRedPng.size() / 2; ++i) {
        Bytes changed = fromHex(halfRedPng);
        changed[i] ^= 0x40;
        EXPECT_FALSE(Texture::decode(changed)) << "changed at " << i;
    }
    // At four bytes a pixel this would unpack to 40 GB, so it has to be refused by its size.
    EXPECT_FALSE(Texture::decode(fromHex(hugePng)));
    // Four pixels need 16 bytes; this is one short.
    EXPECT_FALSE(Texture::fromPixels(2, 2, Bytes(15)));

    expectMissing("text.png");
    expectMissing("absent.png");
    expectMissing("no frame");
    EXPECT_FALSE(Sprite::fromFile(writeFile("text.png", "no picture")));
    EXPECT_FALSE(Sprite::fromFile("absent.png"));
    EXPECT_FALSE(Sprite::fromFrame("no frame"));
}

TEST_F(Pictures, OneThatFailsOnlyWhenUnpackedIsClear) {
    // The block is shown first so that it lies under the picture, which covers 4 points square:
    // blue at (2, 2) means that the picture there is clear.
    show(block(color::blue));
    show(Sprite::fromTexture(Texture::decode(fromHex(hollowPng))));
    EXPECT_EQ(pixelAt({2, 2}), color::blue);
    EXPECT_TRUE(logged("cannot unpack"));
}

TEST_F(Pictures, ASheetNamesItsPictureAndCountsInPixels) {
    ASSERT_TRUE(frameCache().addSheet(writeSheet()));
    const SpriteFrame* turned = frameCache().find("turned");
    ASSERT_TRUE(turned);
    // The list counts pixels and a frame counts points, two pixels to each: {2, 4} and {20, 10}
    // become (1, 2) and 10 x 5. The area of a turned frame keeps width and height in the order the
    // list gives them.
    EXPECT_EQ(turned->area, Rect(1, 2, 10, 5));
    EXPECT_EQ(turned->offset, Point(-0.5, 1.5));
    EXPECT_EQ(turned->fullSize, Size(15, 20));
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->name, "turned");
    EXPECT_EQ(sizeOf(Sprite::fromFrame("newer")), Size(4, 3));
    // A frame that cannot be read is left out alone; the sheet was still accepted and its other
    // frames serve.
    EXPECT_FALSE(frameCache().find("broken"));

    expectMissing("cut.plist");
    // A list that names no picture looks for one with its own name, so what is missing for
    // bare.plist is bare.png.
    expectMissing("bare.png");
    EXPECT_FALSE(frameCache().addSheet(writeFile("cut.plist", "<plist><dict><key>frames</key><di")));
    EXPECT_FALSE(frameCache().addSheet(writeList("bare.plist", "<key>frames</key><dict/>")));
}

TEST_F(Pictures, FramesOfOneNameInTwoSheetsHaveEqualNamesAndOtherFramesNone) {
    const std::string sheet = writeSheet();
    frameCache().addSheet(sheet);
    // A copy, since the entry that `find` points to goes with `dropSheet`.
    const SpriteFrame first = *frameCache().find("newer");
    frameCache().dropSheet(sheet);
    writePng("other/picture.png", 16, 16);
    frameCache().addSheet(writeList("other/list.plist", R"(
        <key>metadata</key><dict><key>textureFileName</key><string>picture.png</string></dict>
        <key>frames</key><dict><key>newer</key><dict><key>frame</key><string>{{4,4},{2,2}}</string></dict></dict>)"));
    const SpriteFrame* second = frameCache().find("newer");
    ASSERT_TRUE(second);
    EXPECT_NE(second->texture, first.texture);
    EXPECT_EQ(second->name, first.name);
    EXPECT_EQ(fmt::format("{}", second->name), "newer");
    EXPECT_TRUE(SpriteFrame::whole(first.texture).name.empty());
    EXPECT_TRUE(Sprite::fromTexture(first.texture)->frame().name.empty());
}

TEST_F(Pictures, CachesDropOnlyWhatNoSpriteShowsAndSheetsComeBack) {
    const std::string sheet = writeSheet();
    // Frames go first, because a frame refers to its texture and would keep it in use.
    const auto dropUnused = [] {
        frameCache().dropUnused();
        textureCache().dropUnused();
    };
    frameCache().addSheet(sheet);
    auto* sprite = show(Sprite::fromFrame("newer"));
    // Watches the texture without holding it, or it could never expire below.
    const std::weak_ptr<Texture> texture = sprite->texture();
    capture();
    dropUnused();
    // The sprite shows only "newer", but a sheet stays whole while one of its frames is shown.
    EXPECT_TRUE(frameCache().find("turned"));

    sprite->detach();
    // What is detached is let go with the next frame, so without this step the texture would still
    // be held.
    step();
    dropUnused();
    EXPECT_TRUE(texture.expired());

    frameCache().addSheet(sheet);
    show(Sprite::fromFrame("newer"));
    // Unlike `dropUnused`, this empties the caches even of what is shown; the sprite's own hold on
    // its texture must be enough to draw it.
    frameCache().dropAll();
    textureCache().dropAll();
    EXPECT_EQ(pixelAt({2, 2}), color::red);
}

TEST_F(Pictures, SpritesShowingAFrameAlikeShareOneLookThatGoesWithTheLastOfThem) {
    // Counted from here, as looks made earlier may still be alive.
    const size_t looks = SpriteLook::liveCount();
    std::weak_ptr<Texture> picture;
    {
        // The block ends this pointer before the last check, where it would otherwise keep the
        // picture alive.
        const TexturePtr texture = pictureOf({"RG"});
        picture = texture;
        auto* left = show(Sprite::fromTexture(texture));
        auto* right = show(Sprite::fromTexture(texture), {20, 0});
        EXPECT_EQ(SpriteLook::liveCount(), looks + 1);
        right->setFlippedX(true);
        EXPECT_EQ(SpriteLook::liveCount(), looks + 2);
        expectScreen({"RGGR"});
        // The left sprite joins the look of the flipped one, then the right takes the plain look
        // again: two once more, with the sides exchanged.
        left->setFlippedX(true);
        right->setFlippedX(false);
        EXPECT_EQ(SpriteLook::liveCount(), looks + 2);
        expectScreen({"GRRG"});
        // The right sprite now shows only the red half, 10 points wide, and trades its look for a
        // new one, so the count stays.
        right->setArea({0, 0, 10, 10});
        EXPECT_EQ(SpriteLook::liveCount(), looks + 2);
        expectScreen({"GRR."});
        left->detach();
        right->detach();
    }
    step();
    EXPECT_EQ(SpriteLook::liveCount(), looks);
    EXPECT_TRUE(picture.expired());
}

TEST_F(Pictures, ParticlesFlyForTheirLifeAndStopWithTheEmitter) {
    writePng("spark.png", 4, 4);
    std::string entries = "<key>textureFileName</key><string>spark.png</string>";
    const std::map<std::string, int> settings = {
        {"maxParticles", 20},    {"duration", 2},          {"particleLifespan", 1},   {"angle", 90},
        {"speed", 50},           {"startColorRed", 1},     {"finishColorRed", 1},     {"startColorAlpha", 1},
        {"finishColorAlpha", 1}, {"startParticleSize", 8}, {"finishParticleSize", -1}};
    for (const auto& [key, value] : settings) entries += fmt::format("<key>{}</key><real>{}</real>", key, value);
    auto* emitter = show(ParticleEmitter::fromFile(writeList("sparks.plist", entries)), {15, 10});
    ASSERT_TRUE(emitter);

    // Twenty particles that live a second each come at 20 a second, so half a second gives 10.
    wait(0.5);
    EXPECT_NEAR(emitter->particleCount(), 10, 1);
    wait(1);
    // After 1.5 seconds the oldest are a second old and 50 points up, so they fill the column from
    // y = 10 to 60, five cells, with the cells below and above empty.
    expectScreen({"...", ".R.", ".R.", ".R.", ".R.", ".R.", "..."});
    // Now at 3.1 seconds: the emitter stopped at 2 and its last particles ended by 3. The emitter
    // itself must still exist, as it is asked for the count.
    wait(1.6);
    EXPECT_EQ(emitter->particleCount(), 0u);

    expectMissing("none.plist");
    EXPECT_FALSE(ParticleEmitter::fromFile("none.plist"));
}

}  // namespace
}  // namespace nimbo
