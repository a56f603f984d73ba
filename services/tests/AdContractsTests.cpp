/*
 * Checks the small value types the ad services share: placements, ad ids, banner anchors and
 * screen positions. Placements are interned by name, so the tests compare addresses to see whether
 * two lookups gave the same object and use == to compare names. Ad ids are compared by their
 * trimmed Android text.
 */
#include "engine/scene/Screen.h"
#include "services/ads/AdId.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdScreenPosition.h"
#include "services/ads/BannerAdsPosition.h"
#include "services/ads/Util.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace services {
namespace {

class AdContractsTests : public ::testing::Test {
protected:
    // Lives exactly as long as one test, around its changes to global state such as the safe area.
    testkit::GlobalsGuard globals;
};

// The lookup gives the Default object itself; a placement constructed with an empty name is
// another object but still compares equal.
TEST_F(AdContractsTests, AnEmptyNameIsTheDefaultPlacement) {
    const AdPlacement& placement = AdPlacement::PlacementWithName("");
    EXPECT_EQ(&placement, &AdPlacement::Default());
    EXPECT_EQ(placement.Name(), "");
    // Any empty-named placement, interned or not, is Default.
    EXPECT_EQ(AdPlacement(), AdPlacement::Default());
    EXPECT_EQ(AdPlacement("", true), AdPlacement::Default());
}

// The key is the placement's name, not its accessor: "Home_Screen" finds HomeScreen().
TEST_F(AdContractsTests, ABuiltInNameGivesTheBuiltInAndANewNameIsInternedOnce) {
    EXPECT_EQ(&AdPlacement::PlacementWithName("Home_Screen"), &AdPlacement::HomeScreen());
    EXPECT_EQ(&AdPlacement::PlacementWithName("IAP_Store"), &AdPlacement::IAPStore());
    EXPECT_EQ(AdPlacement::Quit().Name(), "Quit");

    const AdPlacement& first = AdPlacement::PlacementWithName("PopupWin");
    const AdPlacement& second = AdPlacement::PlacementWithName("PopupWin");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.Name(), "PopupWin");
    EXPECT_EQ(first.ToString(), "PopupWin");
}

// Constructing a placement puts it in the table in place of the old entry: the address found by
// name changes, equality does not. References taken earlier must stay valid.
TEST_F(AdContractsTests, AConstructedPlacementReplacesTheInternedOneOfItsName) {
    const AdPlacement& builtIn = AdPlacement::Pause();
    const AdPlacement made("Pause", false);
    const AdPlacement& interned = AdPlacement::PlacementWithName("Pause");
    EXPECT_NE(&interned, &builtIn);
    EXPECT_EQ(interned, builtIn);
    // The replaced one is still alive for whoever holds it.
    EXPECT_EQ(builtIn.Name(), "Pause");
    (void)made;
}

TEST_F(AdContractsTests, PlacementsCompareAndHashByExactName) {
    std::unordered_map<AdPlacement, int> ids;
    ids[AdPlacement::Pause()] = 1;
    // Gets its name through the field, past the interning constructor. Hash and == use the name
    // alone, so it still finds the entry stored under Pause().
    AdPlacement readFromAnAsset;
    readFromAnAsset.mName = "Pause";
    EXPECT_EQ(readFromAnAsset, AdPlacement::Pause());
    EXPECT_EQ(ids.count(readFromAnAsset), 1u);
    EXPECT_NE(AdPlacement::PlacementWithName("pause"), AdPlacement::Pause());
    EXPECT_EQ(ids.count(AdPlacement::PlacementWithName("pause")), 0u);
}

// Blanks, tabs and line breaks are cut at both ends, so an id of nothing else becomes empty.
TEST_F(AdContractsTests, AdIdsAreUsedAndComparedTrimmed) {
    struct Case {
        std::string android;
        std::string id;
    };
    for (const Case& c : {Case{"  ca-app-pub-1/2 \t", "ca-app-pub-1/2"}, Case{"", ""}, Case{" \n ", ""},
                          Case{"plain", "plain"}}) {
        const AdId id("ios", c.android);
        EXPECT_EQ(id.Id(), c.id) << '"' << c.android << '"';
        EXPECT_EQ(id.ToString(), c.id);
    }
    EXPECT_EQ(Util::AutoTrimId(" x "), "x");

    // The iOS parts differ between these two, yet they are equal, because the comparison goes by
    // Id().
    const AdId padded("", "unit-7  ");
    const AdId bare("other-ios", "unit-7");
    EXPECT_EQ(padded, bare);
    // Equal ids must hash alike, or an unordered container could hold both.
    EXPECT_EQ(std::hash<AdId>{}(padded), std::hash<AdId>{}(bare));
    // A plain cross-platform id is not trimmed, and is compared through its own Id.
    const CrossPlatformId untrimmed("", "unit-7  ");
    EXPECT_EQ(untrimmed.Id(), "unit-7  ");
    EXPECT_FALSE(untrimmed == bare);
    EXPECT_TRUE(static_cast<const CrossPlatformId&>(bare) == CrossPlatformId("", "unit-7"));
}

// The anchors are written as numbers, so reordering BannerAdsPosition would fail here. 9 and -1
// belong to no anchor.
TEST_F(AdContractsTests, BannerAnchorsMapToTheNetworksPositionsAndAnUnknownOneToBottom) {
    struct Case {
        int value;
        platform::AdPosition expected;
    };
    for (const Case& c : {Case{0, platform::AdPosition::Top}, Case{1, platform::AdPosition::Bottom},
                          Case{2, platform::AdPosition::TopLeft}, Case{3, platform::AdPosition::TopRight},
                          Case{4, platform::AdPosition::BottomLeft}, Case{5, platform::AdPosition::BottomRight},
                          Case{9, platform::AdPosition::Bottom}, Case{-1, platform::AdPosition::Bottom}}) {
        EXPECT_EQ(BannerAdsPositionExtensions::ToAdMobAdPosition(static_cast<BannerAdsPosition>(c.value)), c.expected)
            << c.value;
    }
}

TEST_F(AdContractsTests, PositionsAddAndTheBottomCentreFollowsTheSafeArea) {
    EXPECT_EQ(AdScreenPosition(1, 2) + AdScreenPosition(3, 4), AdScreenPosition(4, 6));
    EXPECT_EQ(AdScreenPosition::BottomCenter(), AdScreenPosition(540, 0));
    engine::Screen::SetSafeArea({100, 80, 800, 1700});
    // Half of the width of 800; the area's origin of (100, 80) does not enter.
    EXPECT_EQ(AdScreenPosition::BottomCenter(), AdScreenPosition(400, 0));
}

} // namespace
} // namespace services
