/*
 * Fills a WorkBench by hand and checks what each way of emptying it leaves behind. clear() drops
 * everything, letGo() drops the piece and the running state but keeps the origin, and takeFrom()
 * and keepOnly() thin out the cells by key.
 */
#include "equipment/common/CharmGoods.h"
#include "equipment/common/WorkBench.h"

namespace nimbo {
namespace {

CharmGoods record(int32_t id, int16_t count = 1) {
    CharmGoods goods;
    goods.goodsId = id;
    goods.count = count;
    return goods;
}

TEST(WorkBenchTest, ClearingLetsGoOfEverythingThatCameWithTheChoice) {
    WorkBench bench;
    // From the bag, because a piece from the list already reads false in isFromKnapsack() and
    // would prove nothing about clear().
    bench.choose(record(901), WorkBench::From::bag);
    bench.chooseOtherEquip(record(902));
    bench.chooseMaterial(3);
    bench.allow();
    bench.setTempData(7);
    bench.startRun();
    bench.put(0, record(901));
    bench.put(5, record(6001, 2));

    bench.clear();
    EXPECT_EQ(bench.choiceEquip(), nullptr);
    EXPECT_EQ(bench.choiceOtherEquip(), nullptr);
    EXPECT_FALSE(bench.material());
    EXPECT_FALSE(bench.isFromKnapsack());
    EXPECT_FALSE(bench.ready());
    EXPECT_FALSE(bench.isLegalOper1());
    EXPECT_EQ(bench.tempData(), 0);
    EXPECT_FALSE(bench.running());
    EXPECT_TRUE(bench.cellGoodsMap().empty());
}

TEST(WorkBenchTest, LettingGoOfThePieceKeepsWhereItCameFromAndANewChoiceHasNoRefineLevel) {
    WorkBench bench;
    bench.choose(record(901), WorkBench::From::bag);
    bench.setTempData(4);
    bench.startRun();
    bench.letGo();
    EXPECT_EQ(bench.choiceEquip(), nullptr);
    EXPECT_TRUE(bench.isFromKnapsack()) << "a bag's piece is kept over a tab switch until the list's own is chosen";
    EXPECT_FALSE(bench.running());

    bench.choose(record(903), WorkBench::From::list);
    EXPECT_EQ(bench.tempData(), 0);
    EXPECT_FALSE(bench.isFromKnapsack());
}

TEST(WorkBenchTest, TheMaterialsToBuyAreTakenOutInTheOrderOfTheirKeysAndTheRestStay) {
    WorkBench bench;
    bench.put(0, record(901));
    // Keys 7, 5 and 6 go in out of order, so the sorted result cannot come from the order of
    // insertion. Key 0 lies below 5 and stays.
    bench.put(7, record(6003, 3));
    bench.put(5, record(6001, 1));
    bench.put(6, record(6002, 200));

    const std::vector<CharmGoods> taken = bench.takeFrom(5);
    // Stops the test on a wrong size, as the lines below index up to taken[2].
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].goodsId, 6001);
    EXPECT_EQ(taken[1].goodsId, 6002);
    EXPECT_EQ(taken[2].goodsId, 6003);
    EXPECT_EQ(bench.cellGoodsMap().size(), 1u);
    ASSERT_NE(bench.record(0), nullptr);
    EXPECT_EQ(bench.record(5), nullptr);

    // A second cell gives keepOnly(0) something to remove: two cells become one.
    bench.put(1, record(6010));
    bench.keepOnly(0);
    EXPECT_EQ(bench.cellGoodsMap().size(), 1u);
    EXPECT_NE(bench.record(0), nullptr);
}

}  // namespace
}  // namespace nimbo
