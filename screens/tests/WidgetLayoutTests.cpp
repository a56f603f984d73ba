/*
 * Runs layout on small canvases and checks the sizes given by two components: one fits a rectangle
 * to its text, the other to the preferred size of a layout group, both within a minimum and a
 * maximum. A change marks a rectangle, and the pass during the next step applies it, so the tests
 * change something, step and then measure. Two tests also watch the queue of pending marks, since
 * a driver that keeps marking itself would never settle. The last test covers a graphic that takes
 * touches but draws nothing.
 */
#include "testkit/UiTestSupport.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/widgets/FollowLayoutElementPreferredSize.h"
#include "screens/widgets/NonDrawingGraphic.h"
#include "screens/widgets/TextLayoutElement.h"

#include <gtest/gtest.h>

#include <string>

namespace screens {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::DrivenTransformProperties;
using engine::ui::LayoutRebuilder;

class WidgetLayoutTests : public testkit::UiTest {
protected:
    // A 20-point text (10 wide per character) sized by a TextLayoutElement on its object.
    TextLayoutElement* MakeTextElement(const std::string& content, Vector2 startSize, Vector2 min, Vector2 max,
                                       bool fitHeight = false) {
        RectTransform* rect = MakeRect("Label", ObjectOf(MakeCanvas()), {0.5f, 0.5f}, {0.5f, 0.5f}, startSize);
        SceneObject* object = rect->GetSceneObject();
        // Inactive while it is put together, so the element is first enabled with its text, fit
        // flags and limits set.
        object->SetActive(false);
        auto* text = object->AddComponent<engine::ui::Text>();
        text->SetFontSize(20);
        text->SetText(content);
        auto* element = object->AddComponent<TextLayoutElement>();
        element->text = text;
        element->fitWidth = true;
        element->fitHeight = fitHeight;
        element->minValue = min;
        // A 0 in max leaves that axis without an upper bound: a min of {100, 0} with a max of {0,
        // 0} only asks for a width of at least 100.
        element->maxValue = max;
        object->SetActive(true);
        return element;
    }

    // The cast gives null for an object with a plain Transform, so this is meant for components on
    // objects made by MakeRect.
    static RectTransform* RectOf(engine::Component* component) {
        return dynamic_cast<RectTransform*>(component->GetTransform());
    }
};

// At 10 per character "abc" prefers 30 and is raised to 100. Sixty characters prefer 600, which
// stands without a max and is cut to 250 with one; fifteen prefer 150, which already lies between
// 100 and 250.
TEST_F(WidgetLayoutTests, TextLayoutElementKeepsTheWidthWithinMinAndMax) {
    const struct {
        std::string text;
        float startWidth;
        Vector2 min, max;
        float width;
    } cases[] = {
        {"abc", 200.0f, {100, 0}, {0, 0}, 100.0f},
        // Starting at the text's own width still gets the min.
        {"abc", 30.0f, {100, 0}, {0, 0}, 100.0f},
        // No upper bound without a max.
        {std::string(60, 'x'), 100.0f, {100, 0}, {0, 0}, 600.0f},
        {std::string(60, 'x'), 100.0f, {100, 0}, {250, 0}, 250.0f},
        {std::string(15, 'x'), 100.0f, {100, 0}, {250, 0}, 150.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " from " + std::to_string(c.startWidth));
        TextLayoutElement* element = MakeTextElement(c.text, {c.startWidth, 40.0f}, c.min, c.max);
        EXPECT_TRUE(element->IsValid());
        fixture_.rt.Step();
        EXPECT_FLOAT_EQ(RectOf(element)->Rect().width, c.width);
        // The tracker must name just the fitted axis, since a driven property is one that the
        // layout claims for itself.
        EXPECT_EQ(element->Tracker().PropertiesOf(RectOf(element)), DrivenTransformProperties::SizeDeltaX);
        // The height is not fitted.
        EXPECT_FLOAT_EQ(RectOf(element)->Rect().height, 40.0f);
    }
}

// The height of wrapped text depends on its width, so the width has to be settled before the
// height is measured. "short" takes 5 * 10 = 50 and fits on one line of 20.
TEST_F(WidgetLayoutTests, TextLayoutElementFollowsTextChangesAndFitsTheHeightAtTheNewWidth) {
    // Wrapped at 100 wide: ten characters a line, 20 high each.
    TextLayoutElement* element = MakeTextElement("short", {100.0f, 10.0f}, {0, 0}, {100, 0}, true);
    auto* text = element->text.Get();
    text->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    fixture_.rt.Step();
    EXPECT_FLOAT_EQ(RectOf(element)->Rect().width, 50.0f);
    EXPECT_FLOAT_EQ(RectOf(element)->Rect().height, 20.0f);
    // Eleven characters prefer 110, which the max cuts to 100. The text then breaks at the space
    // into two lines, 2 * 20 = 40; measured at the uncut 110 it would be one line of 20.
    text->SetText("abcde fghij");
    fixture_.rt.Step();
    EXPECT_FLOAT_EQ(RectOf(element)->Rect().width, 100.0f);
    EXPECT_FLOAT_EQ(RectOf(element)->Rect().height, 40.0f);
}

// The element has no text and the follower no target. The minimums of 100 would raise both 70 and
// 30, so an unchanged size shows that an invalid component does not even apply its limits.
TEST_F(WidgetLayoutTests, ALayoutElementWithoutItsSourceIsInvalidAndSizesNothing) {
    RectTransform* rect = MakeRect("Label", ObjectOf(MakeCanvas()), {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 30});
    auto* element = rect->GetSceneObject()->AddComponent<TextLayoutElement>();
    element->fitWidth = true;
    element->minValue = {100, 0};
    auto* follower = rect->GetSceneObject()->AddComponent<FollowLayoutElementPreferredSize>();
    follower->fitHeight = true;
    follower->minValue = {0, 100};
    // Rebuilds at once, so the result does not depend on whether anything marked the rectangle.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    EXPECT_FALSE(element->IsValid());
    EXPECT_FALSE(follower->IsValid());
    EXPECT_EQ(rect->SizeDelta(), Vector2(70, 30));
}

// Adds a list 200 wide whose follower sets its height from the vertical group on the same object,
// kept between 150 and 350. The list starts at 50, outside that range, so the follower has to act
// even without rows.
class WidgetFollowTests : public WidgetLayoutTests {
protected:
    void SetUp() override {
        list = MakeRect("List", ObjectOf(MakeCanvas()), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50});
        SceneObject* object = list->GetSceneObject();
        object->SetActive(false);
        group = object->AddComponent<engine::ui::VerticalLayoutGroup>();
        // With control and forced expansion of heights both off, the rows keep their own heights
        // and the group's preferred height is their sum.
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        follower = object->AddComponent<FollowLayoutElementPreferredSize>();
        follower->target = group;
        follower->targetRectTransform = list;
        follower->fitHeight = true;
        follower->minValue = {0, 150};
        follower->maxValue = {0, 350};
        object->SetActive(true);
    }
    // Each row is 100 high, so n rows make the group prefer n * 100. The counter also gives each
    // row its own name.
    void AddRow() { MakeRect("Row" + std::to_string(rows++), list->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}); }

    RectTransform* list = nullptr;
    engine::ui::VerticalLayoutGroup* group = nullptr;
    FollowLayoutElementPreferredSize* follower = nullptr;
    int rows = 0;
};

// None and one row prefer 0 and 100 and are raised to 150; two and three give 200 and 300
// unchanged; five prefer 500 and are cut to 350.
TEST_F(WidgetFollowTests, FollowsTheGroupsPreferredHeightWithinMinAndMax) {
    EXPECT_TRUE(follower->IsValid());
    const struct {
        int rows;
        float height;
    } steps[] = {{0, 150.0f}, {1, 150.0f}, {2, 200.0f}, {3, 300.0f}, {5, 350.0f}};
    // The steps share one list and rows are only added, so the counts must not fall from one step
    // to the next. Going from 3 to 5 adds two rows.
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.rows) + " rows");
        while (rows < s.rows) AddRow();
        fixture_.rt.Step();
        EXPECT_FLOAT_EQ(list->Rect().height, s.height);
        EXPECT_FLOAT_EQ(list->Rect().width, 200.0f) << "the width is not fitted";
    }
    EXPECT_EQ(follower->Tracker().PropertiesOf(list), DrivenTransformProperties::SizeDeltaY);
    // Disabled: the height is no longer driven.
    follower->SetEnabled(false);
    EXPECT_EQ(follower->Tracker().PropertiesOf(list), DrivenTransformProperties::None);
}

TEST_F(WidgetLayoutTests, AFollowerOfAStretchedChildGroupSettlesAtItsPreferredSize) {
    // A panel 100 high; its group is stretched over it 100 taller (200 high) and prefers 250 for
    // its one row. The first pass reads the group's preferred height before the group is laid out;
    // the sizes it then sets must be laid out again, until the panel stays at 100 + 250 - 200.
    RectTransform* panel = MakeRect("Panel", ObjectOf(MakeCanvas()), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    panel->GetSceneObject()->SetActive(false);
    // Stretched anchors with a size delta of 100 make the list's height the panel's plus 100. It
    // starts at 200 and reaches 250 once the panel is 150.
    RectTransform* list = MakeRect("List", panel->GetSceneObject(), {0, 0}, {1, 1}, {0, 100});
    auto* group = list->GetSceneObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    MakeRect("Row", list->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 250});
    auto* follower = panel->GetSceneObject()->AddComponent<FollowLayoutElementPreferredSize>();
    follower->target = group;
    follower->targetRectTransform = list;
    follower->fitHeight = true;
    panel->GetSceneObject()->SetActive(true);
    // One pass is not enough here, so several frames run. A driver that marked itself on each pass
    // would still have an entry pending at the end.
    fixture_.rt.StepFrames(5);
    // The follower resizes its own panel, not the target: the group lacks 250 - 200 = 50, which is
    // added to the panel's 100.
    EXPECT_FLOAT_EQ(panel->Rect().height, 150.0f);
    EXPECT_FLOAT_EQ(list->Rect().height, 250.0f);
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 250.0f);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0) << "settled: nothing marked again";
}

// A controller that marks the follower while the rebuild runs.
class MarksDuringRebuild : public engine::Component, public engine::ui::ILayoutSelfController {
public:
    // SetLayoutHorizontal uses this without a null check, so it has to be set before a rebuild
    // reaches the component.
    LayoutSizeDriver* other = nullptr;
    void SetLayoutHorizontal() override { other->SetDirty(); }
    void SetLayoutVertical() override {}
};

TEST_F(WidgetFollowTests, AMarkDuringARebuildWaitsForTheEndOfTheFrame) {
    // The follower's first size, then the pass that confirms it.
    fixture_.rt.StepFrames(2);
    // The queue must be empty first, or the count of 1 below could be left over from the set-up.
    ASSERT_EQ(LayoutRebuilder::PendingCount(), 0);
    // A separate canvas keeps the follower's list outside the hierarchy that is rebuilt, so the
    // pending entry comes from the mark and not from the rebuild itself.
    RectTransform* other = MakeRect("Other", ObjectOf(MakeCanvas("Other canvas")));
    auto* marker = other->GetSceneObject()->AddComponent<MarksDuringRebuild>();
    marker->other = follower;
    LayoutRebuilder::MarkLayoutForRebuild(*other);
    // The mark is made from inside the pass. It has to be queued rather than handled there, or a
    // controller that marks on each call could keep one pass running without end.
    fixture_.rt.Step();
    // Marked after the pass, for the next frame's.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    marker->other = nullptr;
    marker->SetEnabled(false);
}

TEST_F(WidgetLayoutTests, NonDrawingGraphicCatchesTouchesWithoutDrawing) {
    engine::ui::Canvas* canvas = MakeCanvas();
    RectTransform* catcherRect = MakeRect("Catcher", ObjectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    auto* catcher = catcherRect->GetSceneObject()->AddComponent<NonDrawingGraphic>();
    RectTransform* imageRect = MakeRect("Image", ObjectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    imageRect->GetSceneObject()->AddComponent<engine::ui::Image>();
    fixture_.rt.Step();

    // Both rectangles are 200 by 200 around the centre of their canvas, so this point lies inside
    // the catcher and (10, 10) near the corner lies outside.
    const Vector2 centre(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f);
    EXPECT_TRUE(catcher->Raycast(centre, nullptr));
    EXPECT_FALSE(catcher->Raycast({10.0f, 10.0f}, nullptr));

    // Guards the loop against proving nothing: an empty draw list would satisfy the checks on the
    // catcher, but it leaves this false.
    bool imageDrawn = false;
    for (const auto& item : engine::ui::DrawList::Build()) {
        if (item.name == "Image") imageDrawn = item.rect.width > 0.0f && item.color.a > 0.0f;
        // The catcher may be missing from the list altogether; if it is listed, it must have no
        // area and no alpha.
        if (item.graphic == catcher) {
            EXPECT_EQ(item.rect.width * item.rect.height, 0.0f);
            EXPECT_EQ(item.corners[0], item.corners[2]);
            EXPECT_EQ(item.color.a, 0.0f);
        }
    }
    EXPECT_TRUE(imageDrawn) << "the same rectangle with an image is drawn";
}

} // namespace
} // namespace screens
