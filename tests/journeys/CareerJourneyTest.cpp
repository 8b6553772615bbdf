/*
 * Plays one journey for each pair of career and sex, from the server menu through role creation
 * into the world and then to the character sheet. The creation screen is driven by taps, and each
 * choice must settle before the next is made. The figure is reduced to a line of text by one
 * helper, so the creation, world and sheet figures can be compared as strings. The stages depend
 * on their order, because the text taken in the world is what the sheet is checked against at the
 * end.
 */
#include <fmt/format.h>

#include "character/sheet/GamePortrait.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/PortraitFrame.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/lists/GameTableView.h"
#include "world/actors/GameModelCache.h"
#include "world/actors/GameRole.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

// Career runs from 0 to 2 and sex from 0 to 1. Both also serve as child indexes in the creation
// lists and as parts of picture names, so their order matters.
struct Choice {
    int career = 0;
    int sex = 0;
};

/// The figure and its parts, as a player tells one look from another.
std::string lookOf(const GameAction* figure) {
    // A missing figure gives a text of its own, so a comparison fails readably instead of
    // crashing.
    if (!figure) return "no figure";
    std::string model = "another model";
    for (int sex = 0; sex < 2; ++sex) {
        for (int career = 0; career < 3; ++career) {
            const std::string name = roleModel(sex, career);
            // Models are matched by address against the cache's entry for each of the six names;
            // if none matches, the text stays "another model".
            if (figure->modelData() == GameModelCache::getInstance().readKK(name).get()) model = name;
        }
    }
    // The model name comes first, so callers can check the model alone by comparing a prefix.
    return fmt::format("{} body {} weapon {} hair {} face {}", model, figure->avatar(AvatarPart::body),
                       figure->avatar(AvatarPart::weapon), figure->avatar(AvatarPart::hair),
                       figure->avatar(AvatarPart::face));
}

/// A new player chooses a career and a sex by taps, and meets the same figure and face wherever he is shown.
class CareerLooks : public JourneyTest, public testing::WithParamInterface<Choice> {
protected:
    // Looked up afresh on each call, and null while the scene's first child is something else;
    // settled() then returns false and the wait goes on.
    GameCSRole* creation() { return dynamic_cast<GameCSRole*>(scene().child(0)); }
    bool settled() { return creation() && !creation()->getMoving() && !creation()->nickName().empty(); }
};

TEST_P(CareerLooks, KeepTheirFigureAndFaceFromCreationToTheWorldTheSheetAndThePanel) {
    const auto [career, sex] = GetParam();
    ASSERT_TRUE(waitInRealTime([] {
        auto* menu = dynamic_cast<GameMenu*>(stage().scene()->child(0));
        return menu && menu->stage() == GameMenu::Stage::serversListed;
    }));
    tap(findSprite("menu08"));
    ASSERT_TRUE(reaches(SceneType::roleCreation));
    ASSERT_TRUE(waitInRealTime([&] { return settled(); }));
    // Each choice draws a new name from the server, under the wait overlay.
    const auto choose = [&](Node* picture) {
        // Copied before the tap, since a changed name is the sign that the choice was answered.
        const std::string before = creation()->nickName();
        tap(picture);
        return waitInRealTime([&] { return settled() && creation()->nickName() != before; });
    };
    // A career that is already selected is not tapped, because choose() succeeds only when a new
    // name arrives.
    if (creation()->getCareer() != career) {
        ASSERT_TRUE(choose(creation()->careerList()->child(career)));
    }
    if (creation()->getSex() != sex) {
        ASSERT_TRUE(choose(creation()->sexList()->child(sex)));
    }
    ASSERT_EQ(std::pair(int{creation()->getCareer()}, int{creation()->getSex()}), std::pair(career, sex));
    // The chosen face is the large one in front.
    Node* chosen = creation()->sexList()->child(sex);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(showsPicture(fmt::format("career_{}_{}", career, sex), chosen));
    EXPECT_FLOAT_EQ(chosen->scale(), 2);
    const std::string model = roleModel(sex, career);
    EXPECT_EQ(lookOf(creation()->actor()).substr(0, model.size()), model);
    screenshot(fmt::format("career-{}-{}-creation", career, sex));

    tap(Spot(windowSize().center() + Point{97, -145}));
    ASSERT_TRUE(reaches(SceneType::world));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    withSession([&](sandbox::Session& session) {
        EXPECT_EQ(session.state<sandbox::Role>().career, career);
        EXPECT_EQ(session.state<sandbox::Role>().sex, sex);
    });

    // In the world: the career's clothes, weapon kind, hair and face, which the pack draws on its model.
    const std::string world = lookOf(GameData::getInstance().getPlayer());
    const GameRole* role = GameData::getInstance().getPlayer();
    // lookOf() accepts null, but the reads below do not.
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(world.substr(0, model.size()), model);
    EXPECT_EQ(role->avatar(AvatarPart::body), career + 1);
    // Each career owns three consecutive weapon numbers: 1 to 3 give 0, 4 to 6 give 1, 7 to 9 give
    // 2.
    EXPECT_EQ((role->avatar(AvatarPart::weapon) - 1) / 3, career) << "swords, guns, then staves";
    // Hair is numbered by sex first: sex 1 with career 2 gives 3 + 2 + 1 = 6.
    EXPECT_EQ(role->avatar(AvatarPart::hair), 3 * sex + career + 1);
    EXPECT_EQ(role->avatar(AvatarPart::face), sex + 1);
    auto* hud = findNode<GameControlPanel>();
    ASSERT_NE(hud, nullptr);
    // Here sex precedes career, the reverse of the creation picture: career 2 with sex 1 is
    // "portrait_12" but "career_2_1".
    EXPECT_TRUE(showsPicture(fmt::format("portrait_{}{}", sex, career), hud->portrait()));
    screenshot(fmt::format("career-{}-{}-world", career, sex));

    // The sheet's figure is the one in the world.
    tapFeatureIcon(feature::role);
    ASSERT_TRUE(appears("ID:"));
    wait(0.5f);
    auto* sheet = findWindow<GamePortrait>(WindowId::portrait);
    ASSERT_NE(sheet, nullptr);
    // The whole text is compared, so the model and all four parts must agree.
    EXPECT_EQ(lookOf(sheet->leftPanel()->avatar()), world);
    screenshot(fmt::format("career-{}-{}-sheet", career, sex));
}

std::string nameOf(const testing::TestParamInfo<Choice>& info) {
    // Indexed by career, so Choice{1, 0} is named MaleMachinist; the names must stay unique within
    // the suite.
    constexpr std::array careers{"Swordsman", "Machinist", "Mage"};
    return fmt::format("{}{}", info.param.sex == 0 ? "Male" : "Female",
                       careers[static_cast<size_t>(info.param.career)]);
}

INSTANTIATE_TEST_SUITE_P(SixRoles, CareerLooks,
                         testing::Values(Choice{0, 0}, Choice{0, 1}, Choice{1, 0}, Choice{1, 1}, Choice{2, 0},
                                         Choice{2, 1}),
                         nameOf);

}  // namespace
}  // namespace nimbo
