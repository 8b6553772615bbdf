#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/ByteArray.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/services/Value.h"
#include "login/GameCSRole.h"
#include "robustness/DamagedFiles.h"
#include "robustness/Player.h"
#include "support/engine/PackCopy.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/GameEffectCache.h"
#include "windows/TabBar.h"
#include "world/GameLoading.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

using namespace damaged;

const WindowRow& rowOf(WindowId id) {
    const auto row = std::ranges::find(windowRows(), id, &WindowRow::id);
    if (row == windowRows().end()) throw std::logic_error(fmt::format("window {} has no row", static_cast<int>(id)));
    return *row;
}

/// Opens the window as its row says, shows each of its tabs and closes it by its own button; `shown` looks at each.
void walkWindow(GameTest& test, const WindowRow& row, const std::function<void(int tab)>& shown = {}) {
    Weak<WorldWindow> window = openRow(row);
    ASSERT_NE(window.get(), nullptr) << "window " << static_cast<int>(row.id) << " does not open";
    test.pushAll(row.samples);
    handOnForwarded(row, window);
    test.wait(0.5f);
    if (shown) shown(0);
    if (auto* tabs = window ? findNode<TabBar>(window.get()) : nullptr) {
        for (int tab = 1; tab < tabs->itemCount(); ++tab) {
            tabs->select(tab);
            test.pushAll(row.tabAnswers);
            test.settle();
            if (shown) shown(tab);
        }
    }
    if (Node* control = row.closeControl && window ? row.closeControl(*window) : nullptr) {
        test.tap(Spot::shownPartOf(control));
    } else if (row.closeTap) {
        test.tap(*row.closeTap);
    } else if (auto* frame = window ? findNode<WindowFrame>(window.get()) : nullptr) {
        ASSERT_NE(frame->closeButton(), nullptr) << "window " << static_cast<int>(row.id) << " has no close button";
        SkButton* cross = frame->closeButton();
        const Point middle = cross->worldBounds().center();
        if (cross->worldBounds().empty() && !screenArea().contains(middle) && cross->onClick) {
            // Without its picture the cross has no size, and its point may lie past the screen's edge, where no
            // finger lands: it is pressed by its own action.
            cross->onClick();
        } else {
            // A cross may stand partly over the screen's edge: the finger lands on what of it is shown.
            test.tap(Spot::shownPartOf(cross));
        }
    }
    test.wait(0.5f);
    EXPECT_EQ(window.get(), nullptr) << "window " << static_cast<int>(row.id) << " does not close";
    EXPECT_EQ(windowContainer(), nullptr);
}

/// The map takes a tap where nothing covers it, and the joystick walks the own role.
void mapGoesOn(HudTest& test) {
    auto* probe = test.scene().add(make<MapProbe>());
    test.step();
    const int before = probe->taps;
    test.tap(Point{240, 40});
    EXPECT_EQ(probe->taps, before + 1) << "the map takes taps";
    EXPECT_TRUE(test.joystickWalksLeft()) << "the joystick walks";
    test.wait(0.5f);
}

// How the game comes to read each file.

/// Enters the town with the own role dressed, a monster and an NPC beside it, and an effect on it.
void enterMap(HudTest& test) {
    test.showHud({.mapType = 0}, HudTest::town);
    GameRole& role = test.role();
    for (AvatarPart part : {AvatarPart::body, AvatarPart::weapon, AvatarPart::hair, AvatarPart::face})
        role.setAvatar(1, part);
    role.setAvatar(0, AvatarPart::wings);
    GameData& data = GameData::getInstance();
    MemberOfMonster monster{.typeId = 1,
                            .model = 1,
                            .name = "史莱姆",
                            .level = 3,
                            .hp = 50,
                            .maxHp = 50,
                            .monsterId = 1,
                            .x = 224,
                            .y = 368};
    test.manage().addMonster(data.monsters.AddToMap(1, monster));
    const MemberOfNpc npc{.mapId = 1, .npcId = 30, .name = "长老", .block = 11 * 48 + 9, .model = 1};
    data.npcs.AddToMap(30, npc);
    test.manage().addNpc(npc);
    GameEffectCache::playCartoon_Recycle(&role, 1002);
    test.wait(1);
    mapGoesOn(test);
}

/// The sparks that fly with a newly opened feature's icon.
void emitSparks(HudTest& test) {
    enterMap(test);
    if (ParticleEmitter* sparks = ParticleEmitter::fromFile("effect/particle_00.plist", "effect/particle_00@2x.png"))
        test.scene().add(sparks, {.at = {240, 160}});
    test.wait(1);
    mapGoesOn(test);
}

template <WindowId id>
void openInTown(HudTest& test) {
    enterMap(test);
    walkWindow(test, rowOf(id));
    mapGoesOn(test);
}

/// From the launch to the log-in menu, with the settings window of the world after it.
void launch(HudTest& test) {
    test.launchGame();
    EXPECT_TRUE(test.waitUntil([] { return GameManage::getInstance().getcurScene() == SceneType::menu; }, 20))
        << "the game reaches the log-in menu";
    test.wait(1);
    openInTown<WindowId::gameOption>(test);
}

void showLoading(HudTest& test) {
    auto* world = test.showScreen(make<Layer>());
    GameLoading* loading = GameLoading::putUp(world);
    ASSERT_NE(loading, nullptr);
    for (int percent = 0; percent <= 100; percent += 20) {
        loading->setLoadingForm(percent);
        test.wait(0.2f);
    }
    world->removeTagged(static_cast<int>(WorldChild::loading));
    test.step(2);
    enterMap(test);
}

void createRole(HudTest& test) {
    test.showScreen(make<GameCSRole>())->gameInit(GameCSRole::Page::create);
    test.wait(1);
    test.tap(Point{240, 160});
    test.wait(0.5f);
    enterMap(test);
}

// The client's own files in its data directory, as it writes them.

std::string optionFile() {
    ByteArray file;
    file.write_uchar(6);
    for (int8_t key = 0; key < 6; ++key) {
        file.write_char(key);
        file.write_bool(key % 2 == 0);
    }
    return std::string(textOf(file.readable()));
}

std::string serviceFile() {
    ByteArray file;
    file.write_uchar(2);
    file.write_char(1);
    file.write_string("星辰大海");
    file.write_string("1.2");
    file.write_int(2);
    file.write_int(3);
    file.write_string("anna");
    file.write_string("");
    file.write_char(0);
    return std::string(textOf(file.readable()));
}

std::string userDefaultsFile() {
    return R"({"kUserDefaultKey_FirstInstall": "true", "volume": "7"})";
}

struct FileRow {
    const char* kind;
    std::string file;  ///< As the pack names it.
    void (*drive)(HudTest&);
    /// Where the updater would have put a copy of it, or the client its own file, which is then the one damaged; else
    /// the pack's is.
    std::string downloadedAs = {};
    /// The good file, where the pack has none.
    std::string (*good)() = nullptr;
};

void PrintTo(const FileRow& row, std::ostream* out) {
    *out << row.file << (row.downloadedAs.empty() ? "" : " in the data directory");
}

const std::vector<FileRow>& fileRows() {
    static const std::vector<FileRow> rows = {
        {"model", "action/role00@2x.ani", enterMap},
        {"model", "action/role00@2x.ani", enterMap, "action_role00@2x.ani"},
        {"model", "action/monster1@2x.ani", enterMap},
        {"model", "action/npc1@2x.ani", enterMap},
        {"avatar part", "action/body1@2x.ani", enterMap},
        {"avatar part", "action/wings0@2x.ani", enterMap, "action_wings0@2x.ani"},
        {"model picture", "action/imgs/1@2x.png", enterMap},
        {"map", "mapData/40001@2x.dat", enterMap},
        {"map", "mapData/40001@2x.dat", enterMap, "mapData/40001@2x.dat"},
        {"map background", "mapData/100001@2x.jpg", enterMap},
        {"map cells", "surface/1@2x.png", enterMap},
        {"map scenery", "scene/1@2x.png", enterMap, "scene/1@2x.png"},
        {"sheet", "ncontrolPanel/controlPanel@2x.plist", enterMap},
        {"sheet picture", "ncontrolPanel/controlPanel@2x.png", enterMap},
        {"sheet", "effect/effect_1002@2x.plist", enterMap},
        {"sheet", "chat/chat@2x.plist", openInTown<WindowId::chat>},
        {"particles", "effect/particle_00.plist", emitSparks},
        {"particles picture", "effect/particle_00@2x.png", emitSparks},
        {"sheet", "Icon_1017@2x.plist", openInTown<WindowId::worldMap>},
        {"sheet", "logo/LOGO@2x.plist", launch},
        {"sheet", "creater/career@2x.plist", createRole},
        {"font", "fonts/SiC.ttf", enterMap},
        {"table", "skill/iskillConf_0.csv", openInTown<WindowId::skill>},
        {"table", "skill/iskillSound_0.csv", enterMap},
        {"table", "title/label.json", openInTown<WindowId::portrait>},
        {"table", "pic/result.json", openInTown<WindowId::portrait>},
        {"table", "pic/worldMapLocation.plist", openInTown<WindowId::worldMap>},
        {"table", "pic/vipIntroduce.plist", openInTown<WindowId::vip>},
        {"table", "tips.plist", showLoading},
        {"settings", "config.plist", launch},
        {"settings", "option.bin", launch, "option.bin", optionFile},
        {"last log-in", "loginsrv.bin", launch, "loginsrv.bin", serviceFile},
        {"user defaults", "defaults.json", launch, "defaults.json", userDefaultsFile},
    };
    return rows;
}

/// Each file of the pack in every damaged form, read as the game reads it, the pack's copy or a downloaded one.
class DamagedFilesTest : public HudTest, public testing::WithParamInterface<FileRow> {
protected:
    void configure(EngineSetup& setup) override { setup.resourceDirectory = pack_.directory(); }

    PackCopy pack_;
};

TEST_P(DamagedFilesTest, LeaveTheGameGoingOn) {
    const FileRow& row = GetParam();
    const unsigned seed = seedOfRun() + static_cast<unsigned>(std::hash<std::string>{}(row.file + row.downloadedAs));
    std::mt19937 random(seed);
    reportEveryEnd();
    allowMissing();  // that is the damage

    // A file whose damage makes the game crawl shows here; the window that reads it opens once a form, and a machine
    // that runs every test at once can make that a second or more.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    const std::string good = row.good ? row.good() : PackCopy::original(row.file);
    for (const Damage& damage : damagedForms(good, random)) {
        inFlight = {.seed = seed,
                    .file = row.downloadedAs.empty() ? row.file : "data directory's " + row.downloadedAs,
                    .damage = damage.what};
        SCOPED_TRACE(inFlight.describe());
        if (row.downloadedAs.empty()) {
            pack_.put(row.file, damage.bytes);
        } else {
            putFile(writableDirectory() + row.downloadedAs, damage.bytes);
        }
        restart();
        row.drive(*this);
        if (HasFailure()) break;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the damaged files take too long";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFilesTest, testing::ValuesIn(fileRows()),
                         [](const testing::TestParamInfo<FileRow>& info) {
                             std::string name =
                                 fmt::format("{}{}", info.param.file, info.param.downloadedAs.empty() ? "" : "_inData");
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(DamagedPropertyList, AStringWithAZeroByteEndsThere) {
    const std::string text = std::string("<plist><dict><key>a</key><string>b") + '\0' +
                             "c</string><key>d</key><integer>4</integer></dict></plist>";
    const Value list = parsePropertyList(text);
    EXPECT_EQ(list["a"].asString(), "b");
    EXPECT_EQ(list["d"].asInt(), 4);
}

/// Every window with a pack from which every picture is missing.
class NoPicturesTest : public HudTest, public testing::WithParamInterface<WindowRow> {
protected:
    void configure(EngineSetup& setup) override { setup.resourceDirectory = pack().directory(); }

    static const PackCopy& pack() {
        static const PackCopy withoutPictures(
            [](std::string_view name) { return !name.ends_with(".png") && !name.ends_with(".jpg"); });
        return withoutPictures;
    }
};

TEST_P(NoPicturesTest, EveryWindowOpensShowsItsTabsAndCloses) {
    allowMissing();
    enterMap(*this);
    const int id = static_cast<int>(GetParam().id);
    walkWindow(*this, GetParam(),
               [&](int tab) { screenshot(fmt::format("no-pictures-window-{:02d}-tab{}", id, tab)); });
    mapGoesOn(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NoPicturesTest, testing::ValuesIn(windowRows()),
                         [](const testing::TestParamInfo<WindowRow>& info) {
                             return fmt::format("window{}", static_cast<int>(info.param.id));
                         });

}  // namespace
}  // namespace nimbo
