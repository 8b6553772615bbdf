#include "dungeons/worldboss/GameWorldBoss.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

constexpr int lineSize = 12;
constexpr Rgb ownColour{0, 255, 0}, rankColour{255, 0, 0};

constexpr Size resultSize{270, 150};
constexpr float boardDrop = 130, boardWidth = 160, boardMargin = 3;
constexpr Rgba boardGround{0, 0, 0, 200};
constexpr int resultFrame = 5140, figureDigits = 18;
constexpr std::array<int, 3> figurePictures{5490, 5491, 5489};
constexpr int plate = 1060, plateTitle = 5492, plateEffect = 1090;
constexpr Rgba figureShade{100, 100, 100, 100};

double percentOf(int16_t damage) {
    return damage / 10.0;
}

/// A picture with its number beside it on a grey box as high as the picture.
Node* makeImageLabel(int picture, int32_t number) {
    auto* box = make<ColorLayer>(figureShade, Size{});
    Sprite* image = box->add(getSprite(npic(picture)), {.anchor = anchor::bottomLeft});
    const float imageWidth = image ? image->width() : 0;
    const float height = image ? image->height() : 0;
    StripLabel* digits = makeNumberFrame(digitStrip(figureDigits), number);
    if (digits) box->add(digits, {.at = {imageWidth, (height - digits->height()) / 2}});
    box->setSize({imageWidth + (digits ? digits->width() : 0), height});
    return box;
}

}  // namespace

GameWorldBoss::GameWorldBoss() {
    setSize(windowSize());
    add(make<ColorLayer>(), {.tag = 0});
    // Claims every touch and hides none: the HUD and the map beneath go on answering.
    listenForTouches({.priority = priority::window, .swallows = false});
    awaitReply<BossRankEntry>(*this, msg::worldBossRank,
                              [this](const BossRankEntry& entry) { onGetRankUpdateCallback(entry); });
    awaitReply<BossResult>(*this, msg::worldBossResult,
                           [this](const BossResult& result) { onGetBossScoreCallback(result); });
    gameInit();
}

void GameWorldBoss::gameInit() {
    const Size screen = windowSize();
    auto* ranking = add(make<ColorLayer>(boardGround), {.z = rankingTag, .tag = rankingTag});
    for (int tag = ownLine; tag <= ranks; ++tag) {
        lines_[static_cast<size_t>(tag)] = ranking->add(
            make<SkLabelExtHTML>("", RichTextStyle{.size = lineSize, .color = tag == ownLine ? ownColour : rankColour}),
            {.tag = tag});
    }
    line(ownLine).setString(text::fill(text::ownBossDamage, 0.0, text::unranked));
    for (int rank = 1; rank <= ranks; ++rank) setRankText(static_cast<int8_t>(rank), text::noneYet, 0);
    // Stacked down from the top edge; every line is as high as the first. The board stands down the left side, under
    // the portrait and the quest list's tab: the top middle holds the boss's frame and the banners of automatic walking
    // and combat, the top right the small map. Its own dim ground keeps the green and red lines readable over any map.
    const Size size{boardWidth, line(ownLine).height() * static_cast<float>(lines_.size()) + 2 * boardMargin};
    ranking->setSize(size);
    ranking->setPosition({4, screen.height - boardDrop - size.height});
    float top = size.height - boardMargin;
    for (SkLabelExtHTML* each : lines_) {
        top -= each->height();
        each->setPosition({boardMargin, top});
    }
}

void GameWorldBoss::setRankText(int8_t rank, std::string_view name, int16_t damage) {
    if (rank < 1 || rank > ranks) return;
    line(rank).setString(text::fill(text::bossDamageRow, rank, name, percentOf(damage)));
}

void GameWorldBoss::onGetRankUpdateCallback(const BossRankEntry& entry) {
    if (!entry.name.empty()) {
        // A named entry of rank 0 would take the own line's place.
        setRankText(entry.rank, entry.name, entry.damage);
        return;
    }
    const bool ranked = entry.rank > 0;
    line(ownLine).setString(text::fill(text::ownBossDamage, percentOf(entry.damage),
                                       ranked ? std::to_string(entry.rank) : std::string(text::unranked)));
    if (!ranked) return;
    const auto& own = GameData::getInstance().ownPlayer;
    setRankText(entry.rank, own ? own->nickname : std::string(), entry.damage);
}

void GameWorldBoss::onGetBossScoreCallback(const BossResult& result) {
    otherGuiClear();
    // A second result takes the place of the first.
    removeTagged(resultTag);
    add(make<GameWorldBossExt>(result), {.z = resultTag, .tag = resultTag});
}

GameWorldBossExt::GameWorldBossExt(BossResult result) : result_(std::move(result)) {
    setSize(windowSize());
    add(make<ColorLayer>(), {.tag = 0});
    holder_ = add(make<ColorLayer>(), {.z = 1, .tag = 1});
    listenForTouches({.priority = priority::dialog, .swallows = true});
    makeEndDesPanel();
}

void GameWorldBossExt::makeEndDesPanel() {
    holder_->removeChildren();
    Node* panel = holder_->add(getSkScale9Tile(npic(resultFrame), resultSize));
    panel->setPosition(windowSize().center() - Point{resultSize.width / 2, resultSize.height / 2});

    constexpr float gap = 6, left = 18;
    float next = resultSize.height - 14;
    for (size_t index = 0; index < figurePictures.size(); ++index) {
        Node* figure = panel->add(makeImageLabel(figurePictures[index], result_.figures[index]), {.z = 1});
        next -= figure->height();
        figure->setPosition({left, next});
        next -= gap;
    }

    leave_ = panel->add(makeCloseButton([this] { onExitInstanceCallback(); }, priority::dialog), {.z = 3});
    leave_->setPosition({resultSize.width - leave_->width() / 2, resultSize.height - leave_->height() / 2});

    awards_ = panel->add(make<CellGrid>(CellGridOptions{.width = resultSize.width - 10,
                                                        .viewHeight = GoodsCell::side,
                                                        .columns = awardCells,
                                                        .priority = priority::dialog,
                                                        .onTap =
                                                            [this](int index) {
                                                                if (index < std::ssize(result_.awards))
                                                                    askItemDetails(result_.awards[index]);
                                                            }}),
                         {.at = {5, 8}, .z = 1});
    std::vector<Node*> cells;
    for (int index = 0; index < awardCells; ++index) {
        const bool holds = index < std::ssize(result_.awards);
        cells.push_back(makeAwardForm(holds ? &result_.awards[static_cast<size_t>(index)] : nullptr));
    }
    awards_->setCells(cells);

    // The glow shines from the plate on the top edge, behind what the panel shows.
    const Point top{resultSize.width / 2, resultSize.height};
    GameEffectCache::playCartoon_UnRecycle(panel, plateEffect, {.at = top});
    Sprite* topPlate = panel->add(getSprite(npic(plate)), {.at = top, .z = 2});
    if (Node* title = addCentered(topPlate, getSprite(npic(plateTitle)))) title->setZ(1);
}

Node* GameWorldBossExt::makeAwardForm(const Award* award) {
    return make<GoodsCell>(award ? GoodsLook::ofIcon(*award) : GoodsLook{});
}

void GameWorldBossExt::onExitInstanceCallback() {
    // Gone at once, so that a second tap finds nothing to press.
    ignoreTouches();
    detach();
    leaveDungeon(LeaveFrom::eventEnd);
}

}  // namespace nimbo
