// The rate-game popup on the real screen manager with its shipped five-star view template and
// the template's store-rating handler (which stores the rated flag).
#include "template_screens/rate/QentroRateGamePopupPresenter.h"

#include "platform/prefs/IPreferenceStore.h"
#include "template/smallservices/StoreRating.h"
#include "template_screens/tests/PopupsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

// SetUp opens the popup once and keeps its view pointer, which stays good when the popup is opened
// again because the manager reuses the view. Stars are judged by their scale, since a star is lit
// by growing from 0 to 1.
class RateGamePopupTests : public testing::PopupsFixture {
protected:
    void SetUp() override {
        StartPopups();
        popup = OpenPopup<QentroRateGamePopupPresenter>();
        view = popup->GetView();
    }
    float StarScale(int index) const {
        return view->starImages[static_cast<std::size_t>(index)].Get()->GetTransform()->LocalScale().x;
    }
    // Returns star numbers counted from 1, while StarScale takes an index from 0. Indices 0 to 2
    // at full scale give {1, 2, 3}; a star still growing below 0.99 is not counted.
    std::vector<int> LitStars() const {
        std::vector<int> lit;
        for (int i = 0; i < 5; ++i) {
            if (StarScale(i) > 0.99f) lit.push_back(i + 1);
        }
        return lit;
    }
    bool YesShown() const { return view->yesButton.Get()->GetSceneObject()->ActiveSelf(); }
    bool Rated() { return Get<game_template::QentroStoreRatingHandler>()->IsRated(); }

    std::shared_ptr<QentroRateGamePopupPresenter> popup;
    QentroRateGamePopupView* view = nullptr;
};

TEST_F(RateGamePopupTests, StarTapsThenYesRequestTheStoreOnlyWithEveryStarLit) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> lit;
        bool rated;
    };
    const Case cases[] = {
        {{3}, {1, 2, 3}, false},
        {{5}, {1, 2, 3, 4, 5}, true},
        // Quicker than a star's tween: the newer tap decides.
        {{5, 2}, {1, 2}, false},
        {{2, 5}, {1, 2, 3, 4, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        // The rated flag lives in the preferences, so without this the second case's true would
        // carry over into the third, which expects false.
        Get<platform::IPreferenceStore>()->DeleteAll();
        popup = OpenPopup<QentroRateGamePopupPresenter>();
        EXPECT_EQ(popup->GetView(), view) << "the manager reuses presenter and view";
        EXPECT_TRUE(LitStars().empty());
        EXPECT_FALSE(YesShown());
        // One frame per tap puts the second tap of {5, 2} inside the first one's tween; the
        // default of three frames would weaken that overlap.
        for (const int star : c.taps) TapButton(view->starButtons[static_cast<std::size_t>(star - 1)].Get(), 1);
        EXPECT_TRUE(YesShown());
        EXPECT_EQ(popup->LastStarCount(), c.taps.back());
        // Gives the star tweens time to settle, because the checks below want final scales.
        runtime.RunFor(0.6f);
        EXPECT_EQ(LitStars(), c.lit);
        // Unlit stars must be back at exactly 0. For {5, 2} these are indices 2 to 4, which the
        // first tap had begun to light.
        for (int i = static_cast<int>(c.lit.size()); i < 5; ++i) EXPECT_EQ(StarScale(i), 0.0f) << "star " << i + 1;
        TapButton(view->yesButton.Get());
        EXPECT_EQ(Rated(), c.rated);
        // Yes closes the popup whatever the star count, which also leaves it ready to be opened by
        // the next case.
        EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));
    }
}

TEST_F(RateGamePopupTests, AStarGrowsWithASpringLaterClosesAndTheNextOpeningStartsDark) {
    TapButton(view->starButtons[0].Get(), 1);
    float peak = 0.0f;
    // The overshoot lasts only some frames, so the scale is sampled on each of 30 frames, half a
    // second, and the largest is kept.
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step();
        peak = std::max(peak, StarScale(0));
    }
    EXPECT_GT(peak, 1.05f) << "an elastic overshoot";
    EXPECT_FLOAT_EQ(StarScale(0), 1.0f);
    // The yes pulse runs on unscaled time, between 1 and 1.1.
    const float yes = view->yesButton.Get()->GetTransform()->LocalScale().x;
    EXPECT_GT(yes, 1.0f);
    EXPECT_LE(yes, 1.1f);

    TapButton(view->laterButton.Get());
    EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));
    EXPECT_FALSE(Rated());
    // The popup is the same object as before, so these checks show that opening clears the stars,
    // the yes button and the last count left by the earlier tap.
    popup = OpenPopup<QentroRateGamePopupPresenter>();
    EXPECT_TRUE(LitStars().empty());
    EXPECT_EQ(StarScale(0), 0.0f);
    EXPECT_FALSE(YesShown());
    EXPECT_EQ(popup->LastStarCount(), 0);
}

} // namespace
} // namespace template_screens
