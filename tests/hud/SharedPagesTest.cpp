#include <fmt/format.h>

#include "character/bag/GameKnapsack.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "engine/Services.h"
#include "social/chat/GameChat.h"
#include "support/game/HudTest.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameMonster.h"
#include "world/objects/ChatStore.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr int tile = StandInTown::tile;

/// What lies over the town in a scene.
struct Scene {
    const char* name;
    void (*open)(GameTest&);
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

GoodsInfo goods(int16_t slot) {
    const bool potion = slot % 2 == 0;
    return {.goodsId = 500 + slot,
            .name = potion ? "<html><t>回春丹<t/><c>0,255,0<c/><html/>" : "青锋剑",
            .slot = slot,
            .count = static_cast<int16_t>(potion ? 20 : 1),
            .icon = static_cast<int16_t>(potion ? 540 : 101),
            .quality = static_cast<int8_t>(slot % 5),
            .category = potion ? GoodsCategory::consumable : GoodsCategory::equipment,
            .isEmpty = false,
            .cellState = CellState::open};
}

void openBag(GameTest& test) {
    for (int16_t slot = 0; slot < 48; ++slot)
        GameData::getInstance().insertGoods(playerGoodsLocationType::bag, slot, goods(slot));
    gotoKnapsack({100, 20}, false);
    test.push(msg::bagView, Fields().i16(48).i16(40).i16(static_cast<int>(BagScreen::alone)).i32(90));
}

void openChat(GameTest& test) {
    std::vector<ChatInfo> lines;
    for (int i = 0; i < static_cast<int>(ChatStore::channelLimit); ++i) {
        lines.push_back({.senderId = 100 + i,
                         .name = fmt::format("<html><t>[路人{}]:<t/><html/>", i),
                         .content = "<html><t>今晚八点一起去打副本吧<t/><html/><html><p>face/f03<p/><html/>"
                                    "<html><p>props/101<p/><i>1378<i/><v>S:11378&0&3&901&7<v/><html/>",
                         .channel = static_cast<int8_t>(1 + i % 3)});
    }
    auto* chat = test.openWindowAs<GameChat>(WindowId::chat);
    ASSERT_NE(chat, nullptr);
    chat->onGetChatInfo(lines);
    test.step();
}

/// The town with dressed players and monsters in combat under its control panel, and a window over it, drawn from
/// the shared texture pages and with a texture of its own for every picture.
class SharedPagesTest : public HudTest, public testing::WithParamInterface<Scene> {
protected:
    void configure(EngineSetup& setup) override { setup.sharedPages = sharedPages_; }

    void showTown() {
        showHud();
        StandInTown::addCrowd(manage(), {.players = 6,
                                         .monsters = 4,
                                         .playerX = [](int i) { return (2 + 2 * i) * tile + i * 7; },
                                         .monsterX = [](int i) { return (3 + 3 * i) * tile; }});
        wait(1.1f);
        for (int16_t id = 1000; id < 1004; ++id) {
            auto* monster = manage().inLayer<GameMonster>(GameSpriteManage::monsterLayer, id);
            ASSERT_NE(monster, nullptr);
            manage().playDelHp(*monster, id % 2 == 0 ? FloatingNumber::criticalKind : 0, 120 + id);
        }
        wait(0.3f);
    }

    /// The frame, and how many draw calls it took.
    std::pair<Screenshot, size_t> draw(std::string_view name) {
        Screenshot shot = screenshot(name);
        return {std::move(shot), engine().services().renderer.statistics().drawCalls};
    }

    bool sharedPages_ = true;
};

TEST_P(SharedPagesTest, IsDrawnAlikeWithFewDrawCalls) {
    const Scene& scene = GetParam();
    showTown();
    scene.open(*this);
    const auto [paged, pagedCalls] = draw(fmt::format("shared-pages-{}", scene.name));

    sharedPages_ = false;
    restart();
    showTown();
    scene.open(*this);
    const auto [own, ownCalls] = draw(fmt::format("shared-pages-{}-without", scene.name));

    // A stretched or turned picture is read at coordinates within a larger texture, whose last bits round
    // otherwise: a channel may be a level or two off.
    EXPECT_EQ(paged.pixelsApart(own, 2), 0u);
    EXPECT_LE(pagedCalls, 12u);
    EXPECT_GT(ownCalls, 3 * pagedCalls);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SharedPagesTest,
                         testing::Values(Scene{"town", [](GameTest&) {}}, Scene{"bag", openBag},
                                         Scene{"chat", openChat}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nimbo
