/*
 * Checks the two tabs of the pet book, the player's own pets and the handbook of models, from both
 * sides of the wire. A tap is followed by a look at what was sent and which reply is awaited; then
 * a reply is pushed as raw bytes and the cells are read again. takeSent empties the record of sent
 * messages, so its place between two steps decides what the next check sees. The last test feeds
 * truncated replies and compares the book with a snapshot taken before them.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "pets/PetFixture.h"
#include "pets/book/GamePetBook.h"
#include "pets/entry/GamePetBookExt.h"
#include "pets/layer/GamePetLayer.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The widths add up to ten bytes, 2 + 1 + 1 + 1 + 4 + 1; the cut positions in the last test count
// on that.
Fields entry(int16_t id, int quality, int target, int attribute, int32_t value, bool active) {
    return Fields().i16(id).i8(quality).i8(target).i8(attribute).i32(value).i8(active ? 1 : 0);
}

/// A handbook page of cards for the models given, each with entries of the qualities 1 to `qualities`.
Fields handbookPage(const std::vector<int>& models, int qualities = 3) {
    // Three single bytes form the head, and the third is the number of cards that follow.
    Fields fields = Fields().i8(1).i8(0).i8(static_cast<int64_t>(models.size()));
    for (const int model : models) {
        fields.i8(model).i8(0).str(fmt::format("宠物{}", model)).i8(qualities);
        for (int quality = 1; quality <= qualities; ++quality) {
            // The id joins model and quality, so model 12 has the entries 121, 122 and 123, with
            // the values 40, 80 and 120. Ids stay distinct as long as a card has fewer than ten
            // qualities.
            fields.add(entry(static_cast<int16_t>(model * 10 + quality), quality, 2, quality, 40 * quality, false));
        }
    }
    return fields;
}

class PetBookTest : public PetTest {};

TEST_F(PetBookTest, ThePetListShowsEachPetAndTheOpenAndLockedSlots) {
    GamePetBook& book = openBook();
    // Twelve cells on two pages, six to a page, whatever the number of pets.
    ASSERT_EQ(book.grid().cellCount(), GamePetBook::petCells);
    EXPECT_EQ(book.grid().pageCount(), 2);
    ASSERT_NE(book.grid().indicator(), nullptr);
    EXPECT_TRUE(book.grid().indicator()->visible());

    Node* fox = book.grid().cell(0);
    EXPECT_TRUE(showsText("小狐", fox));
    EXPECT_TRUE(showsText("LV: 12", fox));
    EXPECT_TRUE(showsPicture("portrait/monster11", fox));
    EXPECT_TRUE(showsPicture("npic/npic_1123", fox)) << "the fighting pet's badge";
    EXPECT_TRUE(showsPicture("npic/npic_1443", fox));
    // The second pet has state 0, neither fighting nor guarding, so it wears no badge.
    EXPECT_FALSE(showsPicture("npic/npic_1123", book.grid().cell(1)));
    // The top quality has a second star, and the guarding pet its own badge.
    EXPECT_TRUE(showsPicture("npic/npic_1441", book.grid().cell(2)));
    EXPECT_TRUE(showsPicture("npic/npic_2077", book.grid().cell(2)));
    EXPECT_TRUE(showsPicture("npic/npic_1935", book.grid().cell(2)));
    // With three pets and five slots, cells 0 to 2 hold pets, 3 and 4 are open, and 5 to 11 carry
    // the lock picture.
    for (int open : {3, 4}) EXPECT_FALSE(showsPicture("npic/npic_5263", book.grid().cell(open))) << open;
    for (int locked : {5, 11}) EXPECT_TRUE(showsPicture("npic/npic_5263", book.grid().cell(locked))) << locked;
    wait(0.5f);
    screenshot("pets-list");

    // An open slot waits for a pet; a locked one is bought.
    tap(book.grid().cell(3));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(book.grid().cell(5));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petSlotAdd)));
    EXPECT_EQ(awaitedReply(), msg::petSlotAdd);
    // The reply gives the new total of slots and not an increase: 06 opens cell 5 and leaves cell
    // 6 locked.
    push(msg::petSlotAdd, "06");
    EXPECT_EQ(book.getPackNum(), 6);
    EXPECT_FALSE(showsPicture("npic/npic_5263", book.grid().cell(5)));
    EXPECT_TRUE(showsPicture("npic/npic_5263", book.grid().cell(6)));
}

TEST_F(PetBookTest, ReleasingAPetNeedsItsCellOnShowAndTheReplyTakesItOut) {
    std::vector<PetSpec> pets;
    for (int32_t id = 501; id <= 508; ++id) pets.push_back({.id = id, .name = fmt::format("宠物{}", id)});
    GamePetBook& book = openBook(50, pets, 8);

    // The seventh pet lies on the second page, out of reach.
    SkButton* hidden = book.releaseButton(6);
    // The button exists even though its page is not on show, so the silence after the tap comes
    // from where it lies.
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    EXPECT_THAT(sentCommands(), IsEmpty());

    tap(book.releaseButton(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11502&502"));
    // A release is sent as a command and raises no wait, so the player can go on while the answer
    // is under way.
    EXPECT_FALSE(awaitedReply());
    // 0x1F6 is 502. The pets behind it move up one place, which brings 503 to index 1.
    push(msg::petRelease, "000001F6");
    ASSERT_EQ(book.getPetDataVec().size(), 7u);
    EXPECT_EQ(book.getPetDataVec()[1].petId, 503);
    EXPECT_TRUE(showsText("宠物503", book.grid().cell(1)));
    // A pet that is not there changes nothing.
    push(msg::petRelease, "00000999");
    EXPECT_EQ(book.getPetDataVec().size(), 7u);
}

TEST_F(PetBookTest, TheHandbookTabOpensFromLevelFiftyWhateverTheSignOfTheLevelByte) {
    // 49 and 50 stand on either side of the limit. 200 needs the top bit of the byte: read as
    // signed it would be -56 and would keep the tab shut.
    for (const auto& [level, open] : {std::pair{49, false}, std::pair{50, true}, std::pair{200, true}}) {
        GamePetBook& book = openBook(level);
        SCOPED_TRACE(level);
        tap(book.tabs().item(1));
        EXPECT_EQ(book.getCurMenuIndex() == GamePetBook::Tab::handbook, open);
        EXPECT_EQ(sent(msg::petBookView).size(), open ? 1u : 0u);
        // Each level opens a book of its own. This one is closed and the record emptied, so that
        // the next round counts just its own requests.
        exitPetBook();
        takeSent();
    }
}

TEST_F(PetBookTest, TheHandbookPagesItsCardsAndOpensEachCardsEntries) {
    GamePetBook& book = openBook();
    tap(book.tabs().item(1));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petBookView, "00")));
    EXPECT_EQ(awaitedReply(), msg::petBookView);

    push(msg::petBookView, handbookPage({24, 11, 12, 13, 14, 21, 22}));
    ASSERT_EQ(book.grid().cellCount(), 7);
    EXPECT_EQ(book.grid().pageCount(), 2);
    EXPECT_TRUE(showsText("宠物11", book.grid().cell(0)));
    EXPECT_TRUE(showsText("宠物24", book.grid().cell(6))) << "the lowest model first, the seventh on the next page";
    // No field of the pushed page holds 99, so this level is the handbook's own.
    EXPECT_TRUE(showsText("LV: 99", book.grid().cell(0)));
    // A slot bought meanwhile leaves the cards as they are.
    push(msg::petSlotAdd, "07");
    EXPECT_TRUE(showsText("宠物12", book.grid().cell(1)));

    push(msg::petBookView, handbookPage({11, 12}));
    wait(0.5f);
    screenshot("pets-handbook");
    tap(book.grid().cell(1));
    GamePetBookExt* entries = book.entryWindow();
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(book.getPreSelect(), 12);
    // Row 0 is the entry of quality 1, whose value is 40 * 1.
    EXPECT_TRUE(showsText("宠物生命+40", entries->row(0)));
    EXPECT_EQ(entries->activateButton(3), nullptr) << "the card has no fourth quality";
    wait(0.5f);
    screenshot("pets-handbook-entry");
    // The entry is wider than the handbook: one cross shows, the entry's.
    EXPECT_FALSE(book.closeButton().shown()) << "the handbook's cross beside the entry's";
    EXPECT_TRUE(entries->closeButton().shown());

    // Button 2 belongs to the third entry of model 12, whose id is 12 * 10 + 3 = 123, or 0x7B. The
    // server's reply repeats that id, and it is the reply that marks the entry as active.
    tap(entries->activateButton(2));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petBookActivate, "0000007B")));
    EXPECT_EQ(awaitedReply(), msg::petBookActivate);
    push(msg::petBookActivate, "0000007B");
    EXPECT_TRUE(entries->activateButton(2)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_5145", entries->row(2)));
    // entry() counts qualities from 1, where rows and buttons count from 0.
    EXPECT_TRUE(entries->card().entry(3)->active);

    tap(&entries->closeButton());
    step();
    EXPECT_EQ(book.entryWindow(), nullptr);
    EXPECT_TRUE(book.closeButton().shown()) << "the handbook's cross is back";
    EXPECT_EQ(findSprites("npic_5145", book.grid().cell(1)).size(), 1u) << "the card's third marker is lit";
    // Opening the card again shows that the activation is kept in the book's own card and did not
    // go away with the closed window.
    tap(book.grid().cell(1));
    ASSERT_NE(book.entryWindow(), nullptr);
    EXPECT_TRUE(book.entryWindow()->activateButton(2)->disabled());
    EXPECT_FALSE(book.entryWindow()->activateButton(0)->disabled());
}

TEST_F(PetBookTest, ATapOnAPetOpensItsWindowAndClosingItAsksForTheListAgain) {
    GamePetBook& book = openBook();
    GamePetLayer& layer = openPet(book, 1);
    EXPECT_EQ(layer.getCurPet().petId, 502);
    tap(layer.closeButton());
    // Closing a pet's window asks for the list anew, since the pet may have changed while it was
    // open.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petList)));
    EXPECT_EQ(awaitedReply(), msg::petList);
    push(msg::petList, petList(threePets()));
    EXPECT_EQ(book.petLayer(), nullptr);
    tap(&book.closeButton());
    step();
    EXPECT_FALSE(isWindowOpen(WindowId::petBook));
}

TEST_F(PetBookTest, AReplyCutShortLeavesTheListTheHandbookAndTheScreenAsTheyWere) {
    // An empty `cuts` means every length from one byte up to one short of the whole.
    struct Case {
        GamePetBook::Tab tab;
        int16_t id;
        Fields whole;
        /// Where a page ends between two cards it is whole, with fewer cards: these cut one in the middle.
        std::vector<size_t> cuts;
    };
    // The handbook page is 3 + 3 * 43 = 132 bytes long. Cuts 1 and 2 fall in the head, 4, 8 and 21
    // in the first card, 86 in the second and 127 in the third. Cuts at 3, 46 or 89 would end
    // between cards and are left out.
    const std::vector<Case> cases{
        {GamePetBook::Tab::pets, msg::petList, petList({PetSpec{}, PetSpec{.id = 502, .name = "小鸡"}}, 6), {}},
        {GamePetBook::Tab::pets, msg::petRelease, hex("000001F5"), {}},
        // The head, three cards of 43 bytes, each a head of 13 and three entries of 10.
        {GamePetBook::Tab::handbook, msg::petBookView, handbookPage({11, 12, 13}), {1, 2, 4, 8, 21, 86, 127}},
    };
    for (const Case& each : cases) {
        GamePetBook& book = openBook();
        book.choose(each.tab);
        // Other models go in first, so a page read halfway would have cards to spoil and the whole
        // page has something to change.
        if (each.tab == GamePetBook::Tab::handbook) push(msg::petBookView, handbookPage({14, 21}));
        takeSent();
        // These are copies, because the pushes below work on the book that they are compared with.
        const std::vector<MemberOfPet> pets = book.getPetDataVec();
        const auto cards = book.getQualityVtr();
        const int slots = book.getPackNum();
        const std::vector<std::string> sight = sightOf(&book);
        const std::string& bytes = each.whole.bytes();
        std::vector<size_t> cuts = each.cuts;
        if (cuts.empty()) {
            for (size_t cut = 1; cut < bytes.size(); ++cut) cuts.push_back(cut);
        }
        for (const size_t cut : cuts) {
            // Raises the wait as if the request had just gone out. A reply that can't be read must
            // still take it down, or the player would be left waiting.
            GameGc::show(each.id);
            push(each.id, Fields().raw(bytes.substr(0, cut)));
            EXPECT_EQ(book.getPetDataVec(), pets) << each.id << " cut at " << cut;
            EXPECT_EQ(book.getQualityVtr(), cards) << each.id << " cut at " << cut;
            EXPECT_EQ(book.getPackNum(), slots) << each.id << " cut at " << cut;
            EXPECT_THAT(sightChanges(sight, sightOf(&book)), IsEmpty()) << each.id << " cut at " << cut;
            EXPECT_EQ(awaitedReply(), std::nullopt) << each.id << " cut at " << cut;
        }
        push(each.id, each.whole);
        // Proves that the comparison above can tell a difference at all.
        EXPECT_NE(sightOf(&book), sight) << each.id << ": whole, it shows something new";
    }
}

}  // namespace
}  // namespace nimbo
