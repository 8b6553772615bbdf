#include <map>
#include <optional>

#include <fmt/format.h>

#include "core/net/GameNetEngine.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/draw/GpuState.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextLabel.h"
#include "hud/SmallMap.h"
#include "support/game/HudTest.h"
#include "support/game/Legibility.h"
#include "support/game/WindowRows.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// The shapes of screen that the game meets: its own, a wide one and a squarer one.
const std::vector<Size> screens{{960, 640}, {1280, 720}, {1024, 768}};

/// Where the check of what a player can read and reach does not hold, and why. A window is not silenced here: each line
/// names one text or button and the reason that it stands.
struct SightException {
    std::string_view place;  ///< Part of the screenshot's name: "window-31", "" for every window.
    SightRule rule;
    std::string_view subject;  ///< Part of the text or button as the check names it.
    std::string_view reason;
};

const std::vector<SightException> sightExceptions{
    {"window-23", SightRule::inHolder, "\"1\"",
     "the VIP level stands right of its badge, which holds it, as the layout puts it"},
    {"window-08", SightRule::inHolder, "请输入内容",
     "the field's placeholder lies in the strip under the chat panel that holds it"},
    {"window-17", SightRule::inHolder, "幽灵洞穴",
     "the dungeon's name sits on the title plate across the frame's top edge"},
    {"window-17", SightRule::straddles, "幽灵洞穴",
     "the dungeon's name sits on the title plate across the frame's top edge"},
};

bool excused(std::string_view place, const SightFigure& figure) {
    return std::ranges::any_of(sightExceptions, [&](const SightException& exception) {
        return place.find(exception.place) != std::string_view::npos && exception.rule == figure.rule &&
               figure.subject.find(exception.subject) != std::string::npos;
    });
}

/// The five worst figures of the whole run, so that a near miss is seen; each test prints its own five too.
class WorstFigures : public testing::Environment {
public:
    static void add(std::string_view place, const std::vector<SightFigure>& figures) {
        for (const SightFigure& figure : worst(figures)) all().emplace_back(figure, std::string(place));
        std::ranges::stable_sort(all(), {}, [](const auto& entry) { return entry.first.margin(); });
        if (all().size() > 5) all().resize(5);
    }
    void TearDown() override {
        if (all().empty()) return;
        fmt::print("The five worst figures of what a player reads and reaches:\n");
        for (const auto& [figure, place] : all()) fmt::print("  {}\n", figure.describe(place));
    }

private:
    static std::vector<std::pair<SightFigure, std::string>>& all() {
        static std::vector<std::pair<SightFigure, std::string>> figures;
        return figures;
    }
};

[[maybe_unused]] const auto* const worstFigures = testing::AddGlobalTestEnvironment(new WorstFigures);

/// Every text of the screen reads on its ground and fits its plate, and every button answers where it is drawn.
void expectLegible(EngineTest& test, Node* root, std::string_view place, const Screenshot& shown,
                   bool textsOnly = false) {
    if (!root) return;
    const auto figures = expectReadable(test, *root, place, shown, [&](const SightFigure& figure) {
        const bool untested = textsOnly && (figure.rule == SightRule::reach || figure.rule == SightRule::touchArea);
        return untested || excused(place, figure);
    });
    WorstFigures::add(place, figures);
}

Node* sightRoot(WorldWindow* window) {
    if (Node* container = windowContainer()) return container;
    return window;
}

/// What the window draws, its full-screen grounds left out, whether on the screen or past its edges.
Rect drawnBox(Node* window) {
    const Rect screen{{}, windowSize()};
    std::optional<Rect> box;
    for (Node* node : shownNodes(window)) {
        if (!dynamic_cast<Sprite*>(node) && !dynamic_cast<NineSlice*>(node)) continue;
        const Rect bounds = node->worldBounds();
        if (bounds.empty() || (bounds.size.width >= screen.size.width && bounds.size.height >= screen.size.height)) {
            continue;
        }
        if (!box) {
            box = bounds;
            continue;
        }
        const Point low{std::min(box->left(), bounds.left()), std::min(box->bottom(), bounds.bottom())};
        const Point high{std::max(box->right(), bounds.right()), std::max(box->top(), bounds.top())};
        box = Rect{low, Size{high.x - low.x, high.y - low.y}};
    }
    return box.value_or(Rect{});
}

/// A window that its opener does not place stands in the middle of every screen, as the character sheet does: on a
/// larger screen it keeps the balance of room above and below it, and left and right, that it has on the game's own,
/// rather than keeping to one edge. Measured against the window's figure on the game's own screen, walked first, where
/// the window lies within it.
void expectCentred(Node* window, WindowId id, std::string_view place) {
    static std::map<WindowId, Point> onOwnScreen;
    if (!window) return;
    const Rect box = drawnBox(window);
    if (box.empty()) return;
    const Size screen = windowSize();
    const Point balance{box.left() - (screen.width - box.right()), box.bottom() - (screen.height - box.top())};
    if (screen == Size{480, 320}) {
        // A window that runs past an edge of the game's own screen has no balance there to keep.
        const bool past = box.bottom() < -0.5f || box.top() > screen.height + 0.5f || box.left() < -0.5f ||
                          box.right() > screen.width + 0.5f;
        if (!past) onOwnScreen[id] = balance;
        return;
    }
    const auto own = onOwnScreen.find(id);
    if (own == onOwnScreen.end()) return;
    // A frame kept off the screen's foot on the game's own screen may rise by a few points on a taller one.
    constexpr float slack = 12;
    EXPECT_LE(std::abs(balance.y - own->second.y), slack)
        << place << " keeps to an edge: " << balance.y << " points more room below than above, " << own->second.y
        << " on the game's own screen";
    EXPECT_LE(std::abs(balance.x - own->second.x), slack)
        << place << " keeps to an edge: " << balance.x << " points more room left than right, " << own->second.x
        << " on the game's own screen";
}

class RegistryWalkTest : public HudTest {};

class EveryWindowOnEveryScreen : public RegistryWalkTest,
                                 public testing::WithParamInterface<std::tuple<WindowRow, Size>> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = std::get<Size>(GetParam()); }
};

TEST_P(EveryWindowOnEveryScreen, OpensShowsEachTabAndClosesByItsOwnButton) {
    const auto& [row, screen] = GetParam();
    showHud({.mapType = 0});
    auto* probe = scene().add(make<MapProbe>());
    step();
    const std::set<int> listenedBefore = listenedIds();
    const size_t nodesBefore = Node::liveCount();

    WindowArguments arguments = row.arguments;
    if (row.place) arguments.at = row.place(windowSize());
    Weak<WorldWindow> window = openRow(row, arguments);
    ASSERT_NE(window.get(), nullptr) << "window " << static_cast<int>(row.id) << " is not registered";
    pushAll(row.samples);
    handOnForwarded(row, window);
    wait(0.5f);
    const std::string name = fmt::format("window-{:02d}-{}x{}", static_cast<int>(row.id), screen.width, screen.height);
    expectLegible(*this, sightRoot(window.get()), name, screenshot(name));
    if (const auto* frame = findNode<WindowFrame>(window.get())) {
        // A layout that fits only one shape of screen shows here first.
        const Rect box = frame->worldBounds();
        const Rect onScreen{{}, windowSize()};
        EXPECT_EQ(box.intersection(onScreen), box) << "the frame lies wholly on the screen";
    }
    // A window that its opener places stands where it is put.
    if (!row.place && row.arguments.at == Point{}) expectCentred(window.get(), row.id, name);
    if (auto* tabs = findNode<TabBar>(window.get())) {
        for (int tab = 1; tab < tabs->itemCount(); ++tab) {
            tabs->select(tab);
            pushAll(row.tabAnswers);
            settle();
            const std::string tabName = fmt::format("{}-tab{}", name, tab);
            expectLegible(*this, sightRoot(window.get()), tabName, screenshot(tabName));
        }
    }

    const int tapsBefore = probe->taps;
    tap(row.idleSpot);
    EXPECT_EQ(probe->taps, tapsBefore) << "the open window keeps the map from taps";

    if (Node* control = row.closeControl ? row.closeControl(*window) : nullptr) {
        tap(control);
    } else if (row.closeTap) {
        tap(*row.closeTap);
    } else {
        auto* frame = findNode<WindowFrame>(window.get());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->closeButton(), nullptr);
        tap(frame->closeButton());
    }
    wait(0.5f);

    EXPECT_EQ(window.get(), nullptr);
    EXPECT_EQ(windowContainer(), nullptr);
    EXPECT_FALSE(isWindowOpen(row.id));
    EXPECT_EQ(listenedIds(), listenedBefore);
    step(2);
    EXPECT_LE(Node::liveCount(), nodesBefore) << "every node of the window has gone, and its timers with it";
    tap(row.idleSpot);
    EXPECT_EQ(probe->taps, tapsBefore + 1) << "the map takes taps again";
}

/// The pixels that the frame's quads cover, each counted as often as it is painted over.
double paintedPixels(const DrawList& list) {
    const double pixelArea = list.pixels.width / list.view.size.width * list.pixels.height / list.view.size.height;
    double painted = 0;
    for (const Batch& batch : list.batches) {
        for (size_t index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) {
            const Quad& quad = list.quads[index];
            const auto [left, right] =
                std::ranges::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
            const auto [bottom, top] =
                std::ranges::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
            const Rect box = Rect{left, bottom, right - left, top - bottom}.intersection(batch.clip);
            if (!box.empty()) painted += box.size.width * box.size.height * pixelArea;
        }
    }
    return painted;
}

double paintedPixels(Node& scene) {
    Renderer renderer;
    renderer.begin();
    scene.render(renderer, {});
    return paintedPixels(renderer.takeList());
}

TEST_F(RegistryWalkTest, ALargeWindowOverTheTownHasNoneOfWhatItCoversPainted) {
    // The windows that a player keeps open longest over the town, each of which the rasteriser paid for in the town
    // under it and in the window's own panels under its parts, some three times the town's pixels.
    showHud({.mapType = 0});
    step();
    const double town = paintedPixels(scene());
    for (const WindowId id : {WindowId::social, WindowId::portrait, WindowId::rein, WindowId::luckybox,
                              WindowId::dailyActivity, WindowId::rewardRecieve}) {
        const WindowRow& row = *std::ranges::find(windowRows(), id, &WindowRow::id);
        WindowArguments arguments = row.arguments;
        if (row.place) arguments.at = row.place(windowSize());
        Weak<WorldWindow> window = openRow(row, arguments);
        ASSERT_NE(window.get(), nullptr);
        pushAll(row.samples);
        handOnForwarded(row, window);
        wait(0.5f);
        EXPECT_LT(paintedPixels(scene()), 1.5 * town) << "window " << static_cast<int>(id);
        otherGuiClear();
        wait(0.5f);
    }
}

std::string walkName(const testing::TestParamInfo<std::tuple<WindowRow, Size>>& info) {
    const auto& [row, screen] = info.param;
    return fmt::format("window{}_{}x{}", static_cast<int>(row.id), screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Walk, EveryWindowOnEveryScreen,
                         testing::Combine(testing::ValuesIn(windowRows()), testing::ValuesIn(screens)), walkName);

class EveryPanelOnEveryScreen : public RegistryWalkTest,
                                public testing::WithParamInterface<std::tuple<PanelRow, Size>> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = std::get<Size>(GetParam()); }
};

TEST_P(EveryPanelOnEveryScreen, IsMountedOnItsMapShowsWhatTheServerPushesAndGoesWithTheMap) {
    const auto& [row, screen] = GetParam();
    showHud({.mapType = row.mapType});
    step();
    const std::set<int> listenedBefore = listenedIds();
    const size_t nodesBefore = Node::liveCount();

    const auto& makePanel = worldPlugins().instancePanels[row.mapType];
    ASSERT_TRUE(makePanel) << "map type " << int{row.mapType} << " has no panel";
    Weak<Node> panel = addToWorld(makePanel(), WorldChild::instanceHud);
    step();
    if (row.startTap) tap(*row.startTap);
    pushAll(row.samples);
    wait(0.5f);
    const std::string name = fmt::format("panel-{:02d}-{}x{}", int{row.mapType}, screen.width, screen.height);
    const Screenshot shown = screenshot(name);
    // The small map's name is written over whatever sky the map has behind the HUD. Its button is not asked here:
    // what a panel lets through to the HUD is that panel's own contract.
    expectLegible(*this, findNode<SmallMap>(stage().scene()), name + " small map", shown, true);

    removeFromWorld(WorldChild::instanceHud);
    wait(0.5f);
    EXPECT_EQ(panel.get(), nullptr);
    EXPECT_EQ(listenedIds(), listenedBefore);
    step(2);
    EXPECT_LE(Node::liveCount(), nodesBefore) << "every node of the panel has gone, and its timers with it";
}

std::string panelWalkName(const testing::TestParamInfo<std::tuple<PanelRow, Size>>& info) {
    const auto& [row, screen] = info.param;
    return fmt::format("mapType{}_{}x{}", int{row.mapType}, screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Walk, EveryPanelOnEveryScreen,
                         testing::Combine(testing::ValuesIn(panelRows()), testing::ValuesIn(screens)), panelWalkName);

const WindowRow& rowOf(WindowId id) {
    const auto& rows = windowRows();
    const auto found = std::ranges::find(rows, id, &WindowRow::id);
    if (found == rows.end()) throw std::logic_error("no row for that window");
    return *found;
}

testing::AssertionResult failsOn(const std::vector<SightFigure>& figures, SightRule rule, std::string_view subject,
                                 std::string_view place) {
    std::vector<std::string> failed;
    for (const SightFigure& figure : failing(figures)) {
        const std::string described = figure.describe(place);
        if (figure.rule == rule && figure.subject.find(subject) != std::string::npos &&
            described.find(place) != std::string::npos) {
            return testing::AssertionSuccess() << described;
        }
        failed.push_back(described);
    }
    return testing::AssertionFailure() << "no " << nameOf(rule) << " of " << subject
                                       << " among the failures: " << testing::PrintToString(failed);
}

TEST_F(
    RegistryWalkTest,
    TheSightCheckNamesADarkenedGroundATextMovedOverAnotherAPlateEdgeABadgeAWrapAndAShiftedTouchAreaButNotALevelOnItsIcon) {
    showHud({.mapType = 0});
    const WindowRow& row = rowOf(WindowId::portrait);
    Weak<WorldWindow> window = openRow(row);
    ASSERT_NE(window.get(), nullptr);
    pushAll(row.samples);
    wait(0.5f);
    const std::string place = "the character sheet";
    const std::vector<SightFigure> before = measureSight(*this, *windowContainer(), capture());
    ASSERT_THAT(failing(before), testing::IsEmpty()) << "it passes as it stands";

    const auto passes = [&](SightRule rule, std::string_view subject) {
        return std::ranges::any_of(before, [&](const SightFigure& figure) {
            return figure.rule == rule && figure.subject == subject && !figure.failed();
        });
    };
    std::vector<TextLabel*> plain;
    for (TextLabel* label : findAll<TextLabel>(window.get())) {
        const TextStyle& style = label->style();
        const std::string quoted = "\"" + label->text() + "\"";
        if (label->text().size() < 4 || label->text().size() > 24 || !passes(SightRule::contrast, quoted)) continue;
        if (style.outline || style.shadow) continue;
        plain.push_back(label);
    }
    ASSERT_GE(plain.size(), 3u) << "the sheet shows plain texts to seed the faults in";
    SkButton* button = nullptr;
    for (SkButton* candidate : findAll<SkButton>(window.get())) {
        if (!candidate->disabled() && candidate->worldRect().size.width >= 20) button = candidate;
    }
    ASSERT_NE(button, nullptr);
    SkButton* ledged = nullptr;
    for (SkButton* candidate : findAll<SkButton>(window.get())) {
        if (candidate != button && !candidate->disabled() && candidate->worldRect().size.width >= 20)
            ledged = candidate;
    }
    ASSERT_NE(ledged, nullptr);

    // A ground of the text's own colour, a little darker.
    TextLabel* dark = plain[0];
    const Rgb color = dark->color();
    const auto darker = [](uint8_t level) { return static_cast<uint8_t>(level * 4 / 5); };
    auto* ground = make<ColorLayer>(Rgba{darker(color.r), darker(color.g), darker(color.b), 255},
                                    Size{dark->width() + 8, dark->height() + 8});
    dark->parent()->add(ground, {.at = dark->bounds().origin - Point{4, 4}, .z = dark->z()});
    dark->setZ(dark->z());
    // One text over another.
    TextLabel *moved = plain[1], *under = plain[2];
    moved->setPosition(moved->position() + (under->worldBounds().center() - moved->worldBounds().center()));
    // A touch area beside the picture.
    const Rect face = button->worldRect();
    button->viewRect = Rect{face.origin + Point{face.size.width * 0.6f, 0}, face.size};

    // A plate whose edge runs through the middle of a text, a badge over a corner of the button, and a figure in a box
    // too narrow for it.
    const Point spare = window->toLocal(dark->worldBounds().center());
    auto* crossed = window->add(make<TextLabel>("穿过边缘", TextStyle{.size = 12, .color = color::black}),
                                {.at = spare + Point{0, -40}, .z = 1000});
    Sprite* plate = getSprite("npic/npic_1057");
    ASSERT_NE(plate, nullptr);
    // Its left edge runs down the text's middle.
    window->add(plate, {.at = crossed->position() + Point{plate->width() / 2, 0}, .z = 999});
    Sprite* badge = getSprite("npic/npic_1055");
    ASSERT_NE(badge, nullptr);
    window->add(badge, {.at = window->toLocal(face.origin + Point{face.size.width, face.size.height}), .z = 1000});
    auto* narrow = window->add(make<TextLabel>("120%", TextStyle{.size = 12, .color = color::black, .box = {12, 0}}),
                               {.at = spare + Point{0, 40}, .z = 1000});

    // A level written on the foot of an item's icon and centred on it, in the cell that holds both, is a badge; the
    // same level moved aside lies across the icon's edge.
    auto* cell = window->add(make<Node>(), {.at = spare + Point{70, -30}, .z = 1000});
    cell->setSize({51, 51});
    cell->add(getSprite("npic/npic_1057"), {.at = cell->size().center()});
    Sprite* icon = getSprite("props/2");
    ASSERT_NE(icon, nullptr);
    cell->add(icon, {.at = cell->size().center()});
    const TextStyle badgeStyle{.size = 10, .color = color::white, .outline = color::black, .outlineWidth = 1};
    cell->add(make<TextLabel>("LV:7", badgeStyle), {.at = {cell->width() / 2, 6}, .z = 1});
    auto* aside = make<TextLabel>("LV:8", badgeStyle);
    cell->add(aside, {.at = {aside->width() / 2, 6}, .z = 1});

    // A ledge a little wider than a button, drawn over the last two points of its foot.
    const Rect ledgedFace = ledged->worldRect();
    Sprite* ledge = getSprite("npic/npic_10018");
    ASSERT_NE(ledge, nullptr);
    ledge->setScale((ledgedFace.size.width + 10) / ledge->width(), 1);
    window->add(ledge, {.at = window->toLocal({ledgedFace.center().x, ledgedFace.bottom() + 2 - ledge->height() / 2}),
                        .z = 1000});

    const std::vector<SightFigure> after = measureSight(*this, *windowContainer(), capture());
    EXPECT_FALSE(std::ranges::any_of(failing(after), [](const SightFigure& figure) {
        return figure.subject.starts_with("button") && figure.detail.find("npic_10018") != std::string::npos;
    })) << "a ledge under a button's foot";
    EXPECT_FALSE(failsOn(after, SightRule::straddles, "LV:7", place));
    EXPECT_TRUE(failsOn(after, SightRule::straddles, "LV:8", place));
    EXPECT_TRUE(failsOn(after, SightRule::straddles, crossed->text(), place));
    EXPECT_TRUE(failsOn(after, SightRule::covered, "button", place));
    EXPECT_TRUE(failsOn(after, SightRule::wraps, narrow->text(), place));
    EXPECT_TRUE(failsOn(after, SightRule::contrast, dark->text(), place));
    EXPECT_TRUE(failsOn(after, SightRule::overlap, moved->text(), place));
    EXPECT_TRUE(failsOn(after, SightRule::overlap, under->text(), place));
    EXPECT_TRUE(failsOn(after, SightRule::reach, "button", place));
    EXPECT_TRUE(failsOn(after, SightRule::touchArea, "button", place));
}

TEST_F(RegistryWalkTest, EveryMountedPanelHasOneRow) {
    std::set<int8_t> rows;
    for (const PanelRow& row : panelRows()) {
        EXPECT_TRUE(rows.insert(row.mapType).second) << "map type " << int{row.mapType} << " has two rows";
    }
    for (const auto& [mapType, make] : worldPlugins().instancePanels) {
        EXPECT_TRUE(rows.contains(mapType)) << "the panel of map type " << int{mapType} << " needs a row";
    }
}

TEST_F(RegistryWalkTest, EveryRegisteredWindowHasOneRow) {
    std::set<WindowId> rows;
    for (const WindowRow& row : windowRows()) {
        EXPECT_TRUE(rows.insert(row.id).second) << "window " << static_cast<int>(row.id) << " has two rows";
    }
    for (WindowId id : WindowRegistry::getInstance().registered()) {
        EXPECT_TRUE(rows.contains(id)) << "window " << static_cast<int>(id) << " needs a row";
    }
}

}  // namespace
}  // namespace nimbo
