// The choice slider over a row of cells laid out by a horizontal layout group.
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "meta/slider/QentroChoiceSlider.h"
#include "testkit/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace meta {
namespace {

// Make builds a fresh slider, row and component on each call and points `slider` at the newest
// slider, so a test that calls it again moves that one from then on.
class ChoiceSliderTests : public testkit::UiTest {
protected:
    // A slider and a row of cells of these widths, `spacing` apart; started.
    QentroChoiceSlider* Make(const std::vector<float>& widths, float spacing = 10.0f) {
        auto* root = MakeRect("Choice", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200});
        auto* handle = MakeRect("Slider", root->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
        slider = handle->GetSceneObject()->AddComponent<engine::ui::Slider>();
        auto* row = MakeRect("Row", root->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
        auto* group = row->GetSceneObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
        group->spacing = spacing;
        // Cell widths are given outright, which lets the expected boundaries be worked out by
        // hand.
        for (std::size_t i = 0; i < widths.size(); ++i) {
            MakeRect("Cell" + std::to_string(i), row->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {widths[i], 100});
        }
        auto* choice = root->GetSceneObject()->AddComponent<QentroChoiceSlider>();
        choice->slider = slider;
        choice->layoutGroup = group;
        return choice;
    }
    engine::ui::Slider* slider = nullptr;
};

TEST_F(ChoiceSliderTests, TheHandleMapsOntoTheRowWithoutItsLastSpacingAndABoundaryBelongsToTheLeftCell) {
    QentroChoiceSlider* choice = Make({100, 100, 100});
    struct Case {
        float value;
        int cell;
    };
    // total 330, target 320 x value; the first boundary is at 110 (value 0.34375).
    for (const Case c : {Case{0.0f, 0}, Case{0.3f, 0}, Case{0.34375f, 0}, Case{0.35f, 1}, Case{0.7f, 2}, Case{1.0f, 2}}) {
        // 0.34375 is 11/32, exact in binary, so the target is exactly 110 and the tie is really
        // tested. 0.35 gives 112, in the second cell, and 0.7 gives 224, past the second boundary
        // at 220.
        slider->SetValue(c.value);
        EXPECT_EQ(choice->ChoiceIndex(), c.cell) << c.value;
    }
}

TEST_F(ChoiceSliderTests, IgnoredCellsTakeNoPartAndAnEmptyOrZeroWidthRowHasNoCell) {
    QentroChoiceSlider* choice = Make({100, 100, 100});
    auto* ignored = choice->layoutGroup.Get()->GetTransform()->GetChild(1)->GetSceneObject();
    // The middle cell drops out of both the total and the index count, so the third cell moves up
    // to index 1.
    ignored->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
    // Two cells: total 220, target 210 x value.
    slider->SetValue(0.5f);
    EXPECT_EQ(choice->ChoiceIndex(), 0);
    slider->SetValue(0.6f);
    EXPECT_EQ(choice->ChoiceIndex(), 1) << "the third cell, reported at its index among the counted";

    slider->SetValue(0.5f);
    EXPECT_EQ(Make({})->ChoiceIndex(), -1);
    // Here there are two cells, but no width and no spacing, so the total is 0 and the answer is
    // -1 as for an empty row.
    EXPECT_EQ(Make({0, 0}, 0.0f)->ChoiceIndex(), -1);
}

TEST_F(ChoiceSliderTests, OneSweepReportsEachCellOnceInOrderAndStoppingHoldsTheHandle) {
    QentroChoiceSlider* choice = Make({100, 100, 100});
    choice->speed = 1.0f;
    std::vector<int> reported;
    choice->OnChoiceChanged.Add([&](int index) { reported.push_back(index); });
    // 0.95 s of a 1 s sweep stops short of the turn, so no cell can be reported a second time.
    // Cell 0 is reported too, because the last index starts at -1.
    fixture_.rt.RunFor(0.95f);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
    choice->StopSlider();
    const float held = slider->Value();
    const int cell = choice->ChoiceIndex();
    fixture_.rt.RunFor(0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), held);
    EXPECT_EQ(choice->ChoiceIndex(), cell);
    EXPECT_EQ(cell, 2);
    choice->StartSlider();
    // From about 0.95 the handle needs 0.05 s to reach the end and then travels back for 0.95 s,
    // ending near 0.05, which is in cell 0.
    fixture_.rt.RunFor(1.0f);
    EXPECT_LT(slider->Value(), held) << "on its way back";
    EXPECT_EQ(reported.back(), 0);
    choice->RestartSlider();
    // One frame after a restart the value is still close to the sweep's beginning.
    fixture_.rt.StepFrames(1);
    EXPECT_LT(slider->Value(), 0.1f);
}

} // namespace
} // namespace meta
