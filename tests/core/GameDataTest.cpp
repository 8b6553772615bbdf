/*
 * Checks the item records that arrive from the server and the store that holds them. The record
 * tests read hand-made payloads and demand that each reader takes exactly its own bytes, since one
 * byte too many or too few would shift everything that follows in a message. The store tests work
 * on the shared GameData instance: items by location and slot, nodes found by tag, and skill
 * tables loaded from CSV files.
 */
#include "core/data/CommonGoodsInfo.h"
#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "engine/services/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Garble.h"

namespace nimbo {
namespace {

using Store = EngineTest;
using Location = playerGoodsLocationType;

/// Reads a record that must take exactly these bytes.
template <class Record>
Record readAll(Record (*read)(BuffPacket&), const Bytes& payload) {
    // Both conditions are needed: bytes left over mean that the reader took too little, and an
    // overrun means that it took too much.
    BuffPacket packet(0, payload);
    Record record = read(packet);
    EXPECT_TRUE(packet.remaining() == 0 && !packet.overran());
    return record;
}

TEST(GoodsRecords, AnItemIsReadInWireOrder) {
    const auto item = readAll(GoodsInfo::read, {0, 0, 1, 0, 0, 1, 'a', 0, 2, 0,  3,  0,  4,   0, 5,
                                                6, 7, 8, 0, 0, 0, 9,   3, 0, 10, 11, 12, 200, 2});
    // The id is 0, 0, 1, 0, which is 256. The byte 200 is read without a sign and the last byte,
    // 2, counts as true. That the cell is filled and open is not on the wire; the reader sets it.
    EXPECT_EQ(item, (GoodsInfo{256, "a", 2, 3, 4, 5, 6, 7, 8, 9, GoodsCategory::gem, 10, false, CellState::open, 11, 12,
                               200, true}));
    // An id of 0 ends the record after its four bytes and gives an open cell without an item.
    EXPECT_EQ(readAll(GoodsInfo::read, {0, 0, 0, 0}), GoodsInfo{.cellState = CellState::open});
    EXPECT_EQ(readAll(sGoods::read, {0, 0, 0, 1, 0, 1, 'a', 0, 2, 3, 4, 0, 0, 0, 5, 0, 0, 0, 6, 7, 8, 0, 9, 0, 1, 'b'}),
              (sGoods{1, "a", 2, 3, 4, 5, 6, 7, 8, 9, "b"}));

    auto cell = GoodsInfo::emptyCell(0, CellState::unlocking);
    // Copies the item's values but leaves the cell's own state alone: the id becomes 256, while
    // isEmpty and cellState stay as they were.
    goodsInfoAttCpy(cell, item);
    EXPECT_EQ(std::tuple(cell.goodsId, cell.isEmpty, cell.cellState), std::tuple(256, true, CellState::unlocking));
}

struct GoodsLayoutCase {
    const char* reader;
    CommonGoodsInfo (*read)(BuffPacket&);
    Bytes payload;
    CommonGoodsInfo expected;
};

// The layouts differ in the order of the two look bytes, the width and sign of the count, and a
// leading kind byte. The same payload is given to several readers so that a mix-up shows: bytes 5,
// 6 are quality 5 and frame 6 for readFull, but frame 5 and quality 6 for the frame-first readers.
TEST(GoodsRecords, EachLayoutReadsItsOwnBytes) {
    using Reward = CommonGoodsInfo;
    // id 1, name "a", goods type 2, count, icon 4, the looks 5 and 6, effect 7, description "b".
    const auto full = [](int8_t quality, int8_t frame) {
        // The count is left out here and added by counted(), so that a case can also expect the
        // default. The signed reader needs that: the byte 200 is -56 as a signed number, and the
        // count stays at its default.
        return Reward{.id = 1,
                      .name = "a",
                      .goodsType = 2,
                      .icon = 4,
                      .frame = frame,
                      .quality = quality,
                      .effectId = 7,
                      .des = "b"};
    };
    const auto counted = [](Reward goods, uint32_t count) {
        goods.count = count;
        return goods;
    };
    // A full entry with its count (one byte, or four for the wide reader) between the goods type and the icon.
    const auto fullBytes = [](std::initializer_list<uint8_t> count) {
        // Only the count in the middle changes in width, so the entry is 19 bytes long with a
        // one-byte count and 22 with four bytes, as in FF FF FF FE for 4294967294.
        Bytes bytes{0, 0, 0, 1, 0, 1, 'a', 0, 2};
        bytes.insert(bytes.end(), count);
        bytes.insert(bytes.end(), {0, 4, 5, 6, 0, 7, 0, 1, 'b'});
        return bytes;
    };
    Reward item = counted(full(5, 6), 3);
    item.kind = Reward::itemKind;
    // For the kinded readers the kind decides how much follows. Kind 2 has a name, icon and looks,
    // while kinds 0 and 1 end after the id, so there even readKindedWithCount reads no count.
    const std::vector<GoodsLayoutCase> cases = {
        {"readFull", Reward::readFull, fullBytes({3}), counted(full(5, 6), 3)},
        {"readFull", Reward::readFull, fullBytes({200}), counted(full(5, 6), 200)},
        {"readFullItem", Reward::readFullItem, fullBytes({3}), item},
        {"readFullFrameFirst", Reward::readFullFrameFirst, fullBytes({3}), counted(full(6, 5), 3)},
        {"readFullFrameFirst", Reward::readFullFrameFirst, fullBytes({200}), counted(full(6, 5), 200)},
        {"readFullFrameFirstSignedCount", Reward::readFullFrameFirstSignedCount, fullBytes({3}),
         counted(full(6, 5), 3)},
        {"readFullFrameFirstSignedCount", Reward::readFullFrameFirstSignedCount, fullBytes({200}), full(6, 5)},
        {"readFullFrameFirstWideCount", Reward::readFullFrameFirstWideCount, fullBytes({0xff, 0xff, 0xff, 0xfe}),
         counted(full(6, 5), 4294967294)},
        {"readShort",
         Reward::readShort,
         {0, 0, 0, 1, 0, 1, 'a', 0, 4, 5, 6, 0, 7},
         Reward{.id = 1, .name = "a", .icon = 4, .frame = 6, .quality = 5, .effectId = 7}},
        {"readShortFrameFirst",
         Reward::readShortFrameFirst,
         {0, 0, 0, 1, 0, 1, 'a', 0, 4, 5, 6, 0, 7},
         Reward{.id = 1, .name = "a", .icon = 4, .frame = 5, .quality = 6, .effectId = 7}},
        {"readKinded",
         Reward::readKinded,
         {2, 0, 0, 0, 1, 0, 1, 'a', 0, 4, 5, 6, 0, 7},
         Reward{.id = 1, .name = "a", .icon = 4, .kind = 2, .frame = 6, .quality = 5, .effectId = 7}},
        {"readKinded", Reward::readKinded, {1, 0, 0, 1, 0}, Reward{.id = 256, .kind = 1}},
        {"readKindedWithCount",
         Reward::readKindedWithCount,
         {2, 0, 0, 0, 1, 0, 1, 'a', 0, 4, 5, 6, 0, 7, 200},
         Reward{.id = 1, .name = "a", .count = 200, .icon = 4, .kind = 2, .frame = 6, .quality = 5, .effectId = 7}},
        {"readKindedWithCount", Reward::readKindedWithCount, {0, 0, 0, 1, 0}, Reward{.id = 256}},
        {"readKindedFrameFirst",
         Reward::readKindedFrameFirst,
         {2, 0, 0, 0, 1, 0, 1, 'a', 0, 4, 5, 6, 0, 7},
         Reward{.id = 1, .name = "a", .icon = 4, .kind = 2, .frame = 5, .quality = 6, .effectId = 7}},
    };
    for (const GoodsLayoutCase& test : cases) {
        BuffPacket packet(0, test.payload);
        EXPECT_EQ(test.read(packet), test.expected) << test.reader << " of " << hexOf(textOf(test.payload));
        // Checked for each case, because a reader may give the right values and still stop at the
        // wrong byte.
        EXPECT_TRUE(packet.remaining() == 0 && !packet.overran())
            << test.reader << " of " << hexOf(textOf(test.payload));
    }
}

TEST(GoodsRecords, AShopOfferCarriesItsDemandsOrNone) {
    const Bytes offer{0, 0, 0, 1, 0, 1, 'a', 0, 2, 3, 4, 0, 0, 0, 5, 0, 0, 0, 6, 7, 8, 0, 9, 0, 1, 'b'};
    // A demand is a full entry with the frame first: id 9, no name, a count of 200, icon 4, frame
    // 5, quality 6, effect 7 and no description.
    const Bytes demand{0, 0, 0, 9, 0, 0, 0, 0, 200, 0, 4, 5, 6, 0, 7, 0, 0};
    Bytes withDemand = offer;
    // Two bytes, both 1 here, come between the offer and its single demand. Without demands one 0
    // byte ends the record.
    for (const uint8_t byte : {1, 1}) withDemand.push_back(byte);
    withDemand.insert(withDemand.end(), demand.begin(), demand.end());
    Bytes withoutDemand = offer;
    withoutDemand.push_back(0);

    const sGoods read = readAll(sGoods::readWithDemands, withDemand);
    EXPECT_EQ(read.demands,
              (std::vector<CommonGoodsInfo>{
                  {.id = 9, .name = "", .count = 200, .icon = 4, .frame = 5, .quality = 6, .effectId = 7, .des = ""}}));
    EXPECT_THAT(readAll(sGoods::readWithDemands, withoutDemand).demands, testing::IsEmpty());
    // The quick-buy layout is shorter and puts the effect before the price, with no description at
    // the end.
    EXPECT_EQ(readAll(sGoods::readQuickBuy, {0, 0, 0, 1, 0, 1, 'a', 0, 2, 3, 4, 0, 5, 0, 0, 0, 6}),
              (sGoods{.id = 1, .name = "a", .icon = 2, .quality = 3, .frame = 4, .price = 6, .effect = 5}));
}

TEST_F(Store, AddsOnlyToFreeSlotsAndChangesOnlyTakenOnes) {
    auto& data = GameData::getInstance();
    const auto worn = goodsLocationFromWire(1).value();
    // A reference to the live map, so the changes below are seen through it without fetching it
    // again.
    const auto& equipment = data.getGoodsMap(Location::equipment);

    // Slot 11 is free, so this change does nothing. The first insert then fills it with 2, and the
    // second is ignored because the slot is taken.
    data.chgGoods(worn, 11, {.goodsId = 1});
    data.insertGoods(worn, 11, {.goodsId = 2});
    data.insertGoods(worn, 11, {.goodsId = 3});
    EXPECT_EQ(equipment.GetFromMap(11).value().goodsId, 2);
    data.chgGoods(worn, 11, {.goodsId = 4});
    // Deleting the same slot in another location must leave the equipment alone.
    data.delGoods(Location::storage, 11);
    EXPECT_EQ(equipment.snapshot().at(11).goodsId, 4);
    data.delGoods(worn, 11);
    EXPECT_FALSE(equipment.GetFromMap(11));
}

TEST_F(Store, ABadLocationReadsAsTheBagButNeverChangesIt) {
    auto& data = GameData::getInstance();
    EXPECT_FALSE(goodsLocationFromWire(3));
    data.insertGoods(Location::bag, 0, {.goodsId = 1});
    // Location 7 does not exist. Reading it gives the bag's map, but inserting and deleting there
    // do nothing, so the bag still has its item in slot 0 and nothing in slot 1.
    data.insertGoods(Location{7}, 1, {.goodsId = 2});
    data.delGoods(Location{7}, 0);
    EXPECT_THAT(data.getGoodsMap(Location{7}).snapshot(), testing::ElementsAre(testing::Key(0)));
}

TEST_F(Store, FindsTheWorldsNodesByTheirTags) {
    auto& data = GameData::getInstance();
    EXPECT_EQ(data.getPlayer<Node>(), nullptr);
    // The lookup follows tags downwards: tag 0 under the scene, tag 2 below it, and the player
    // with tag 999 below that. A missing step gives null, as for the player before these nodes
    // exist and for the pet.
    auto* actors = scene().add(make<Node>(), {.tag = 0})->add(make<Node>(), {.tag = 2});
    auto* role = actors->add(make<Node>(), {.tag = 999});
    EXPECT_EQ(data.getManage<Node>(), actors);
    EXPECT_EQ(data.getPlayer<Node>(), role);
    EXPECT_EQ(data.getPet<Node>(), nullptr);
}

TEST_F(Store, TheFirstRowOfASkillWins) {
    files().setSearchPaths({writableDirectory()});
    // Skill 1001 has three rows over two files, and the first row of the first file has to win.
    // The second file swaps its columns, which works because cells are found by name.
    writeFile("skill/iskillConf_0.csv", "ID,sName,cdTime\r\n1001,Slash,3\r\n1001,Again,4\r\n");
    writeFile("skill/iskillConf_1.csv", "cdTime,ID\r\n5,1001\r\n6,2001");
    writeFile("skill/iskillSound_1.csv", "skillID,soundID\r\n2001,7\r\n2001,8");
    writeFile("skill/iskillSound_2.csv", "skillID,soundID");
    auto& data = GameData::getInstance();
    data.loadSkillTables(1);

    const auto& skills = data.skillTable();
    EXPECT_EQ(std::pair(skills.at(1001).sName, skills.at(1001).cdTime), std::pair(std::string("Slash"), 3));
    // The second file has no sName column, so the skill keeps the default name "skill".
    EXPECT_EQ(std::pair(skills.at(2001).sName, skills.at(2001).cdTime), std::pair(std::string("skill"), 6));
    EXPECT_EQ(data.getSkillConfData(-5), nullptr);
    EXPECT_EQ(data.getSkillSoundID(2001), 7);
    // Loading again replaces the sounds: the second sound table has a header but no rows, so 2001
    // has no sound and gives 0.
    data.loadSkillTables(2);
    EXPECT_EQ(data.getSkillSoundID(2001), 0);
}

}  // namespace
}  // namespace nimbo
