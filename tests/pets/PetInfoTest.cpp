/*
 * Checks the view that shows another player's pet when a detail reply arrives. SetUp enters the
 * town with the pet book open and discards the requests made on the way. No tap opens the view:
 * pushing the bytes of petDetails does, and details() then finds it by its window id. Later
 * replies refill the same view, so what an earlier pet left behind would show up too.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "pets/info/GamePetInfo.h"
#include "support/engine/Find.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// Reply 1530: a stranger's pet of that quality byte and evolution stage, its values counting up from 57.
Fields petDetails(int quality, int stage) {
    Fields fields = Fields().str("流浪剑客").str("水灵").i8(13).i8(20).i8(quality).i8(1);
    // Thirteen values, 57 to 69; the first is the one whose bonus is checked.
    for (int value = 0; value < 13; ++value) fields.i32(57 + value);
    return fields.i8(stage);
}

/// The world, which opens the view for a detail reply over the windows that are up: here the handbook.
class PetInfoTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        gotoPetBook(0);
        takeSent();
    }
    // Looked up afresh after a push, which lets a test tell whether the window is still the same
    // one.
    static GamePetInfo* details() { return findWindow<GamePetInfo>(WindowId::petInfo); }
};

TEST_F(PetInfoTest, APetsDetailsShowItsOwnerItsBadgesAndAFifthOfEachAttributeInMagenta) {
    // 200 does not fit a signed byte, where it would read as -56; the view has to take it as large
    // and cut it to 5.
    push(msg::petView, petDetails(200, 2));
    GamePetInfo* view = details();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLookOfPetData().quality, 5) << "a quality beyond the top is the top";
    EXPECT_TRUE(showsText("流浪剑客 的 水灵", view->leftBox()));
    EXPECT_TRUE(showsText(" 20", view->leftBox()));
    EXPECT_TRUE(showsPicture("npic/npic_1441", view->leftBox()));
    EXPECT_TRUE(showsPicture("npic/npic_2077", view->leftBox()));
    EXPECT_TRUE(showsPicture("npic/npic_5392", view->leftBox()));
    EXPECT_TRUE(showsText("57", view->values()));
    // 57 / 5 is 11.4, shown as 11.
    Node* bonus = findText("(+11)", view->values());
    ASSERT_NE(bonus, nullptr) << "a fifth of 57, cut toward zero";
    EXPECT_EQ(bonus->color(), (Rgb{255, 0, 255}));
    wait(0.5f);
    screenshot("pets-details");

    // A second pet replaces the first in the one view.
    push(msg::petView, petDetails(3, 3));
    EXPECT_EQ(findAll<GamePetInfo>().size(), 1u);
    EXPECT_EQ(details(), view);
    EXPECT_TRUE(showsPicture("npic/npic_1442", view->leftBox()));
    // The second star belongs to the top quality, so it has to go when a pet of quality 3 follows.
    EXPECT_FALSE(showsPicture("npic/npic_2077", view->leftBox()));
    EXPECT_TRUE(showsPicture("npic/npic_5393", view->leftBox()));
    EXPECT_FALSE(showsPicture("npic/npic_5392", view->leftBox()));
}

// Stages 0 and 1 share a picture, while 2 and 3 have their own. Stage 4 and the byte of -1 show
// none.
TEST_F(PetInfoTest, TheStagePictureShowsTheFirstThreeStagesAndNoneBeyond) {
    const struct {
        int stage;
        const char* picture;  ///< Null for none.
    } cases[] = {{0, "npic/npic_5391"}, {1, "npic/npic_5391"}, {2, "npic/npic_5392"},
                 {3, "npic/npic_5393"}, {4, nullptr},          {-1, nullptr}};
    for (const auto& each : cases) {
        push(msg::petView, petDetails(1, each.stage));
        GamePetInfo* view = details();
        ASSERT_NE(view, nullptr);
        // Looking for all three pictures each time also catches one left over from the case
        // before.
        for (const char* stage : {"npic/npic_5391", "npic/npic_5392", "npic/npic_5393"}) {
            // The null test comes first because a string_view must not be built from a null
            // pointer. The view also makes this a comparison of characters and not of addresses.
            const bool expected = each.picture && std::string_view(each.picture) == stage;
            EXPECT_EQ(showsPicture(stage, view->leftBox()), expected) << each.stage << " " << stage;
        }
    }
}

}  // namespace
}  // namespace nimbo
