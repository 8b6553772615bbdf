#pragma once

// The sandbox's one table of goods, times and rewards. Every feature that sells, shows, schedules or pays one of these
// reads it here, so that a name has one picture, one price and one text, an activity one time and a reward one sum,
// in whichever window the player meets them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "sandbox/server/features/Items.h"

namespace sandbox {

/// A kind of goods: how it is drawn, priced in silver and described wherever it appears.
struct Ware {
    const char* name = "";
    int16_t icon = 0;
    int8_t quality = 1;
    int32_t price = 0;  ///< In silver, what the healer or the smith asks and the bag's details name.
    const char* description = "";
    int8_t category = 1;  ///< 1 consumable, 3 gem, 4 pet, 5 material, as the bag reads it.

    /// As one offer of a shop, or one prize of a list, with its own id there.
    Item item(int32_t id, int16_t count = 1) const {
        return {.id = id,
                .name = name,
                .count = count,
                .icon = icon,
                .quality = quality,
                .price = price,
                .category = category,
                .batch = true,
                .description = description};
    }
    constexpr Prize prize(int32_t id, int16_t count = 1) const { return {id, name, icon, quality, count}; }
    constexpr Goods goods(int32_t id, int8_t count = 1) const { return {2, id, name, icon, quality, count}; }
};

namespace ware {
// The pack draws twenty pictures of a kind in a row: 380 potions, 400 gems, 420 crystals, 440 ore, 460 scrolls,
// 480 books, 500 chests, 520 gifts, 540 eggs, 560 plants.
inline constexpr Ware potion{"回春丹", 380, 1, 30, "恢复200点生命"};
inline constexpr Ware greatPotion{"大还丹", 381, 2, 120, "恢复800点生命"};
inline constexpr Ware antidote{"清心散", 382, 2, 60, "解除中毒"};
inline constexpr Ware woundSalve{"金创药", 383, 1, 40, "恢复500点生命"};
inline constexpr Ware phoenixFeather{"凤凰羽", 384, 5, 2000, "死亡后原地复活"};
inline constexpr Ware returnScroll{"回城卷轴", returnScrollIcon, 3, 200, "立即回到小镇"};
inline constexpr Ware lingzhi{"灵芝", lingzhiIcon, 4, 500, "珍贵的药材", 5};
inline constexpr Ware ruby{"红宝石", 400, 3, 80, "镶嵌后攻击+5", 3};
inline constexpr Ware sapphire{"蓝宝石", 401, 3, 80, "镶嵌后防御+5", 3};
inline constexpr Ware emerald{"绿宝石", 402, 3, 80, "镶嵌后生命+50", 3};
/// The world boss's and the dragon tower's spoil, which the exchange's last tab takes.
inline constexpr Ware amethyst{"紫水晶", 421, 4, 300, "珍贵的水晶，可用于兑换", 5};
inline constexpr Ware dragonScale{"龙鳞", 420, 4, 0, "龙的鳞片，魔龙与龙之塔的战利品", 5};
inline constexpr Ware refiningStone{"精练石", 425, 2, 100, "精练装备的材料", 3};
inline constexpr Ware enhancementStone{"强化石", 440, 2, 50, "强化装备的材料", 5};
inline constexpr Ware basicEnhancementStone{"初级强化石", 442, 1, 500, "强化低级装备", 5};
inline constexpr Ware greatEnhancementStone{"高级强化石", 441, 3, 150, "强化高级装备", 5};
inline constexpr Ware luckCharm{"幸运符", 460, 3, 250, "强化时增加成功率"};
inline constexpr Ware treasureMap{"藏宝图", treasureMapIcon, 2, 50, "记载着宝藏的所在"};
inline constexpr Ware experiencePill{"经验丹", 480, 4, 440, "获得大量经验"};
inline constexpr Ware greatExperiencePill{"高级经验丹", 481, 4, 880, "获得海量经验"};
inline constexpr Ware experienceBook{"经验书", 482, 2, 100, "使用后获得经验"};
inline constexpr Ware ridingManual{"驯马手册", 483, 3, 40, "坐骑经验+100"};
inline constexpr Ware mysteryChest{"神秘宝箱", 500, 5, 0, "打开获得宝物"};
inline constexpr Ware mountPack{"坐骑礼包", 520, 4, 0, "打开获得坐骑"};
inline constexpr Ware festivalPack{"节日礼包", 521, 5, 0, "节日限定的礼包"};
inline constexpr Ware petEgg{"宠物蛋", 540, 5, 0, "孵化一只灵宠", 4};
inline constexpr Ware spiritEgg{"灵兽蛋", 541, 4, 0, "孵化一只灵兽", 4};
inline constexpr Ware petFood{"宠物口粮", petFoodIcon, 2, 20, "宠物食用后快乐值+15", 4};
inline constexpr Ware wingFeather{"翅膀羽毛", featherIcon, 4, 330, "提升翅膀", 5};
inline constexpr Ware honourMedal{"荣誉勋章", honourMedalIcon, 4, 0, "声望的证明"};
inline constexpr Ware arenaMedal{"竞技勋章", 591, 3, 0, "竞技场的奖赏"};
inline constexpr Ware heroCoat{"武林外衣", coatIcon, 4, 0, "武林高手的外衣"};
inline constexpr Ware heroHeadwear{"侠客头饰", headwearIcon, 4, 0, "侠客的头饰"};
}  // namespace ware

/// When an activity is open, as the day's schedule and the daily activities both show it.
struct Hours {
    const char* name;
    const char* open;  ///< "12:00-14:00", or "全天开放".
};

namespace hours {
inline constexpr Hours wolfHunt{"讨伐灰狼", "12:00-14:00"};
inline constexpr Hours quiz{"村长答题", "全天开放"};
inline constexpr Hours slimeTide{"史莱姆潮", "19:00-20:00"};
inline constexpr Hours convoy{"押镖", "全天开放"};
inline constexpr Hours brawl{"大乱斗", "20:00-20:30"};
}  // namespace hours

/// The levels a role can reach; the brawl takes all of them.
inline constexpr int roleLevelLow = 1, roleLevelHigh = 100;

namespace reward {
/// What the convoy pays, by the cart's quality from white to orange.
inline constexpr std::array<int32_t, 5> convoySilver{2000, 3000, 5000, 8000, 12000};
inline constexpr std::array<int16_t, 5> convoyRepute{10, 15, 20, 30, 50};
/// The world boss's silver, which the first place takes whole and each later place a share of by its rank.
inline constexpr int32_t bossSilver = 5000;
/// What the world boss leaves every fighter.
inline constexpr std::array<Goods, 2> bossSpoils{ware::dragonScale.goods(610, 3), ware::potion.goods(501, 2)};
/// The gold of the first top-up.
inline constexpr int32_t firstTopUpGold = 188;
}  // namespace reward

/// Town people that other windows name, by their NPC ids.
struct Townsman {
    int16_t id;
    const char* name;
};

namespace townsman {
inline constexpr Townsman chief{1, "村长"}, smith{2, "铁匠"}, healer{5, "治疗师"};
}

/// Lets players ask for the details of each offer or prize of a list by its own id there.
void describeAll(std::span<const Item> items);
/// The table's ware of that name, for what a list names by its name alone.
const Ware* wareNamed(std::string_view name);

}  // namespace sandbox
