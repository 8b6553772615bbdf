#include "fuzz/support/Town.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "core/wire/MessageIds.h"
#include "engine/draw/Caches.h"
#include "engine/draw/Sprite.h"
#include "engine/text/StripLabel.h"
#include "hud/GameControlPanel.h"
#include "platform/Log.h"
#include "widgets/frames/TiledPanel.h"
#include "world/GameWorld.h"
#include "world/MapLoader.h"
#include "world/actors/GameRole.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo::fuzz {
namespace {

/// A fresh engine after so many inputs bounds what the harness records of them.
constexpr int inputsPerEngine = 20000;
/// The pictures of the whole scene are held after one input in so many, those of the windows after every input.
constexpr int scenePicturesEvery = 32;

/// An id as an input names it: below this, a place in `knownIds`; from it on, the id itself plus this.
constexpr uint16_t ownId = 0x8000;
/// A length with this bit leaves the next reply in the same frame, with the next one draws the frame after it, and the
/// rest is the length; all bits set is a reply with the error flag.
constexpr uint16_t sameFrameBit = 0x8000;
constexpr uint16_t drawnBit = 0x4000;
constexpr uint16_t lengthBits = drawnBit - 1;
constexpr uint16_t failedLength = 0xFFFF;
/// The first two bytes, for an input that opens no window.
constexpr uint16_t noWindow = 0xFFFF;
constexpr uint32_t kickOutsHonouredOneIn = 8;

/// The frames are drawn in full, into a surface of a few pixels, which is all that the software rasteriser then
/// fills: the game's drawing runs as it does on a phone, at a small part of the cost. One context serves every engine
/// of the process, as making one takes much of the second that an input has.
OffscreenGl& surface() {
    static OffscreenGl gl(8, 8);
    return gl;
}

std::unique_ptr<Town>& current() {
    // The context is made first, so that it is still there as the last engine stops.
    surface();
    static std::unique_ptr<Town> town;
    return town;
}

}  // namespace

Town& Town::get() {
    Town& game = stage();
    if (game.inTown()) return game;
    // The same engine enters the town again: a new one for each input that left it took a fifth of the search's time.
    // Only where the way back does not lead there does a fresh engine take over.
    game.enter();
    if (game.inTown()) return game;
    current().reset();
    Town& fresh = stage();
    fresh.enter();
    return fresh;
}

Town& Town::stage() {
    std::unique_ptr<Town>& town = current();
    if (town && town->inputs_ >= inputsPerEngine) town.reset();
    if (!town) {
        town = std::make_unique<Town>();
        town->SetUp();
        town->prepare();
    }
    ++town->inputs_;
    return *town;
}

Town::~Town() {
    stop();  // while the context that the engine draws into is still there
}

void Town::configure(EngineSetup& setup) {
    setup.messageBox = [](std::string_view, std::string_view) {};
    setup.sharedPages = sharedPages;
}

void Town::prepare() {
    // Hours of inputs would fill any log that keeps them.
    setLogSink([](std::string_view, std::string_view) {});
    allowMissing();  // a reply may well name a picture that no pack has
    engine().contextLost();
}

void Town::enter() {
    GameData& data = GameData::getInstance();
    data.setSessionID("s1");
    data.playerID = 7;
    data.pipeID = 1;
    useSandbox();
    GameManage::getInstance().replaceScene(GameWorld::scene(), SceneType::world);
    settle();
    // Until the map stands with the role on it under the control panel: an input that left the town pays for the
    // way back, and one in twelve does.
    std::ignore = waitUntil(
        [] {
            const GameWorld* world = gameWorld();
            return world && !world->maps().isLoading() && GameData::getInstance().getPlayer() &&
                   GameControlPanel::current();
        },
        3);
    settle();
    useSandbox(false);
    entryReplies_ = takeSandboxReplies();
    takeSent();
    world_ = gameWorld();
}

bool Town::inTown() const {
    return world_ && world_->onStage() && gameWorld() == world_.get();
}

const std::vector<int>& Town::knownIds() {
    static const std::vector<int> ids = [] {
        std::set<int> all;
        for (const WindowRow& row : windowRows()) {
            for (const auto* list : {&row.samples, &row.tabAnswers, &row.forwarded}) {
                for (const sandbox::Reply& reply : *list) all.insert(reply.id);
            }
        }
        for (const PanelRow& row : panelRows()) {
            for (const sandbox::Reply& reply : row.samples) all.insert(reply.id);
        }
        // The town's own handlers, and those of every window while it is open.
        get();
        std::ranges::copy(listenedIds(), std::inserter(all, all.end()));
        for (const WindowRow& row : windowRows()) {
            Town& town = get();
            openRow(row);
            town.step();
            std::ranges::copy(listenedIds(), std::inserter(all, all.end()));
            town.tidy();
        }
        return std::vector<int>(all.begin(), all.end());
    }();
    return ids;
}

void Town::hand(const sandbox::Reply& reply) {
    const std::string frame = sandbox::replyFrame({reply});
    PublicMsgHandler::getInstance().dispenseNetData({reinterpret_cast<const uint8_t*>(frame.data()), frame.size()});
}

void Town::frame() {
    step();
    engine().render();
}

void Town::logic() {
    step();
}

void Town::holdPictures(Node* root) {
    const auto hold = [this](const TexturePtr& picture) {
        // Only what the cache gives out again by its name: a text's own picture is never asked for twice.
        if (picture && !heldPictures_.contains(picture) && !picture->file().empty() &&
            textureCache().find(picture->file()) == picture)
            heldPictures_.insert(picture);
    };
    // The sprites', and the tiles of the panels and the digit strips: those of the control panel were decoded again
    // at every entry into the town.
    for (const Node* node : findAll<Node>(root)) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            hold(sprite->texture());
        } else if (const auto* panel = dynamic_cast<const TiledPanel*>(node)) {
            hold(panel->texture());
        } else if (const auto* strip = dynamic_cast<const StripLabel*>(node)) {
            hold(strip->texture());
        }
    }
}

void Town::tidy() {
    // The game lets the pictures of the closed windows go; decoding them again for the next input took a seventh of
    // its time, and tests the same each time.
    // The windows' pictures after every input, the rest of the scene's now and then: the town holds thousands of
    // nodes, and walking them all after each input took longer than decoding what the walk would have kept.
    if (inputs_ % scenePicturesEvery == 1) {
        holdPictures(&scene());
    } else if (Node* windows = windowContainer()) {
        holdPictures(windows);
    }
    clearWindows();
    step();
    takeSent();
    takeSandboxReplies();
    // The input that took the game out of the town pays for its way back, not the next one.
    if (!inTown()) get();
}

ReplyScript ReplyScript::read(std::span<const uint8_t> input) {
    size_t at = 0;
    const auto u16 = [&]() -> std::optional<uint16_t> {
        if (at + 2 > input.size()) return std::nullopt;
        const uint16_t value = static_cast<uint16_t>(input[at] << 8 | input[at + 1]);
        at += 2;
        return value;
    };
    ReplyScript script;
    // The kick-out takes the game to the log-in menu, and the way back into the town costs some four inputs' time:
    // where every one was honoured, the search spent half its time going back, as one input in four or five held
    // one. It is honoured in one input of eight, chosen by its bytes, so that an input does the same at every run,
    // and the search still reaches what a kick-out does; in the rest it is left out.
    uint32_t hash = 2166136261u;
    for (const uint8_t byte : input) hash = (hash ^ byte) * 16777619u;
    const bool kickOutHonoured = hash % kickOutsHonouredOneIn == 0;
    if (const auto row = u16()) {
        // A window's id, which stays when other rows come; another number picks a row by its place, or none.
        const auto& rows = windowRows();
        const auto named = std::ranges::find(rows, static_cast<WindowId>(*row), &WindowRow::id);
        const int place = *row % static_cast<int>(rows.size() + 1);
        script.row = named != rows.end() ? static_cast<int>(named - rows.begin())
                     : *row == noWindow || place == static_cast<int>(rows.size()) ? -1
                                                                                  : place;
    }
    while (at < input.size() && script.steps.size() < mostSteps) {
        const auto id = u16();
        const auto length = u16();
        if (!id || !length) break;
        Step step;
        step.reply.id = *id >= ownId ? *id - ownId : Town::knownIds()[*id % Town::knownIds().size()];
        if (*length == failedLength) {
            step.reply.failed = true;
        } else {
            step.sameFrame = (*length & sameFrameBit) != 0;
            step.drawn = (*length & drawnBit) != 0;
            const size_t size = std::min<size_t>(*length & lengthBits, input.size() - at);
            step.reply.payload.assign(reinterpret_cast<const char*>(input.data() + at), size);
            at += size;
        }
        if (step.reply.id == msg::kickOut && !kickOutHonoured) continue;
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::vector<uint8_t> ReplyScript::write() const {
    std::vector<uint8_t> out;
    const auto u16 = [&](uint32_t value) {
        out.push_back(static_cast<uint8_t>(value >> 8));
        out.push_back(static_cast<uint8_t>(value));
    };
    u16(row < 0 ? noWindow : static_cast<uint32_t>(windowRows()[static_cast<size_t>(row)].id));
    for (const Step& step : steps) {
        u16(ownId + static_cast<uint32_t>(step.reply.id));
        if (step.reply.failed) {
            u16(failedLength);
            continue;
        }
        const size_t size = std::min<size_t>(step.reply.payload.size(), lengthBits);
        u16(static_cast<uint32_t>(size) | (step.sameFrame ? sameFrameBit : 0) | (step.drawn ? drawnBit : 0));
        out.insert(out.end(), step.reply.payload.begin(), step.reply.payload.begin() + static_cast<ptrdiff_t>(size));
    }
    return out;
}

}  // namespace nimbo::fuzz
