#include <memory>

#include "support/engine/EngineTest.h"
#include "windows/TabHost.h"

namespace nimbo {
namespace {

using TabHostTest = EngineTest;

enum class Page { counted, other, remade, shared, bare };

struct CountedTab : HostedTab {
    int requests = 0;
    int forgets = 0;
    void request() override { ++requests; }
    void forget() override { ++forgets; }
};

struct OtherTab : HostedTab {
    void request() override {}
};

/// A window's tabs of every kind: one made once, one of another class, one made anew on each choice, an id that the
/// first serves, and an id with no tab.
class Host : public TabHost<Page> {
public:
    Host() : TabHost(Page::counted) {
        addTab(Page::counted, std::make_unique<CountedTab>());
        addTab(Page::other, std::make_unique<OtherTab>());
        addTab(Page::remade, [] { return std::make_unique<CountedTab>(); });
        shareTab(Page::shared, Page::counted);
    }
    using TabHost::builtContent;
    using TabHost::choose;
    using TabHost::dropContent;
    using TabHost::forgetTabs;
    using TabHost::setContent;
    using TabHost::turnTo;
};

TEST_F(TabHostTest, ATabAskedForAsAnotherClassOrNeverMadeIsNull) {
    Host host;
    auto* counted = host.tabAs<CountedTab>(Page::counted);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(host.tabAs<CountedTab>(Page::shared), counted);
    EXPECT_EQ(host.tabAs<CountedTab>(Page::remade), nullptr) << "made only when chosen";
    EXPECT_EQ(host.tabAs<CountedTab>(Page::bare), nullptr);
    EXPECT_FALSE(logged("tab ")) << "a tab that is not made is no mistake";

    EXPECT_EQ(host.tabAs<CountedTab>(Page::other), nullptr);
    EXPECT_TRUE(
        logged("tab 1 is a nimbo::(anonymous namespace)::OtherTab, not a nimbo::(anonymous namespace)::CountedTab"))
        << "the classes by the names that the code gives them";
    // The tab shown, asked for as another class, is only not that class.
    EXPECT_EQ(host.tabAs<OtherTab>(), nullptr);
    EXPECT_EQ(host.tabAs<CountedTab>(), counted);
}

TEST_F(TabHostTest, OnlyTheChosenTabAsksAndATabMadeOnChoosingGoesWithTheNextChoice) {
    Host host;
    auto* counted = host.tabAs<CountedTab>(Page::counted);
    host.turnTo(Page::shared);
    EXPECT_EQ(host.currentTab(), Page::shared);
    EXPECT_EQ(counted->requests, 0) << "turning to a tab asks nothing";
    host.choose(Page::shared);
    EXPECT_EQ(counted->requests, 1);

    host.choose(Page::remade);
    auto* remade = host.tabAs<CountedTab>();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->requests, 1);
    host.choose(Page::bare);
    EXPECT_EQ(host.currentTab(), Page::bare);
    EXPECT_EQ(host.tabAs<CountedTab>(Page::remade), nullptr);
    EXPECT_EQ(counted->requests, 1);

    host.choose(Page::remade);
    host.forgetTabs();
    EXPECT_EQ(counted->forgets, 1);
    EXPECT_EQ(host.tabAs<CountedTab>(Page::remade)->forgets, 1);
    EXPECT_EQ(host.tabAs<CountedTab>(Page::remade)->requests, 1) << "a new tab, not the first one again";
}

TEST_F(TabHostTest, ATabThatDrawsWithoutTheWindowsContentDrawsOffTheStage) {
    Host host;
    // Before the window has built its content, a tab's drawing goes where nothing shows it.
    Node& early = host.content();
    early.add(make<Node>());
    EXPECT_EQ(early.parent(), nullptr);
    EXPECT_EQ(host.builtContent(), nullptr);
    EXPECT_TRUE(logged("tab 0 draws before its window has built its content"));

    Node* built = scene().add(make<Node>());
    host.setContent(built);
    EXPECT_EQ(&host.content(), built);
    host.dropContent();
    EXPECT_EQ(built->parent(), nullptr) << "taken out of the window";
    EXPECT_NE(&host.content(), built);
    EXPECT_EQ(host.builtContent(), nullptr);

    // Content that another hand removed is gone for the host too once it has ended.
    Node* again = scene().add(make<Node>());
    host.setContent(again);
    again->detach();
    step();
    EXPECT_EQ(host.builtContent(), nullptr);
    EXPECT_EQ(host.content().parent(), nullptr);
}

}  // namespace
}  // namespace nimbo
