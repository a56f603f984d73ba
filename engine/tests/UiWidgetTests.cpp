// Toggles, sliders and input fields, driven through the event system by scripted touches.
#include "testkit/ScriptedTouches.h"
#include "testkit/UiTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SliderTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using testkit::ScriptedTouches;

class UiWidgetTests : public UiTest {
protected:
    // Taps go from the scripted touches through the event system and the raycaster to a widget, so
    // all tests here need both components.
    UiWidgetTests() {
        SceneObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
        ObjectOf(canvas_)->AddComponent<ui::GraphicRaycaster>();
    }

    // A size x size widget object with an image, its centre at a screen point.
    template <class T>
    T* Make(const std::string& name, Vector2 centre, Vector2 size = {200, 200}, SceneObject* parent = nullptr) {
        // With both anchors in the parent's lower-left corner, the centre is measured from there.
        // Under the canvas that is a screen point; under another widget, {0, 0} is that widget's
        // corner.
        RectTransform* rect = MakeRect(name, parent != nullptr ? parent : ObjectOf(canvas_), {0, 0}, {0, 0}, size, centre);
        // A graphic for the raycaster to hit; without it a tap would find nothing at the widget.
        ObjectOf(rect)->AddComponent<ui::Image>();
        return ObjectOf(rect)->template AddComponent<T>();
    }

    ui::Canvas* canvas_ = nullptr;
};

TEST_F(UiWidgetTests, AClickTogglesAndReportsEachChange) {
    auto* toggle = Make<ui::Toggle>("Sound", {300, 300});
    auto* mark = Make<ui::Image>("Check", {0, 0}, {20, 20}, ObjectOf(toggle));
    mark->SetRaycastTarget(false);
    // Assigning the graphic applies the current state at once, so the mark of a toggle that is off
    // is disabled before any change.
    toggle->SetGraphic(mark);
    EXPECT_FALSE(mark->Enabled());
    std::vector<bool> changes;
    toggle->OnValueChanged().Add([&changes](bool on) { changes.push_back(on); });
    ScriptedTouches touches(fixture_.rt);
    touches.TapAt({300, 300});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Enabled());
    touches.TapAt({300, 300});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // This only shuts out touches: the next tap changes nothing, while code can still set the
    // value. The number of reports stays at two through both.
    toggle->SetInteractable(false);
    touches.TapAt({300, 300});
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiWidgetTests, ADropdownSelectsAmongItsOptionsShowsTheSelectionAndReportsEachChangeOnce) {
    auto* dropdown = Make<ui::Dropdown>("Currency", {300, 300});
    auto* caption = Make<ui::Text>("Label", {0, 0}, {100, 40}, ObjectOf(dropdown));
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    // -1 stands for no selection, which is the state without options.
    EXPECT_EQ(dropdown->Value(), -1);
    std::vector<int> changes;
    dropdown->OnValueChanged().Add([&changes](int index) { changes.push_back(index); });

    // The first options select entry 0, and that counts as a change, so it is reported.
    dropdown->AddOptions({"Coin", "Gem"});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "Coin");
    dropdown->AddOptions({"Key"});
    EXPECT_EQ(dropdown->Value(), 0) << "adding keeps the selection";
    // Clamped from 7 to 2 and reported as 2. Setting 2 again just below changes nothing and is not
    // reported.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->SelectedText(), "Key") << "clamped to the last";
    dropdown->SetValue(2);
    ScriptedTouches(fixture_.rt).TapAt({300, 300});
    EXPECT_EQ(dropdown->Value(), 0) << "a click wraps round to the first";
    // Leaves out the report but still updates the caption.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->GetText(), "Gem");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(dropdown->SelectedText(), "");
    EXPECT_EQ(caption->GetText(), "");
    // Without options there is nothing to step to, so a press neither selects nor reports.
    dropdown->Press();
    // In order: 0 from the first options, 2 from the clamped 7, 0 from the click that wrapped
    // round, -1 from clearing.
    EXPECT_EQ(changes, (std::vector<int>{0, 2, 0, -1}));
}

TEST_F(UiWidgetTests, AGroupKeepsOneOnAndRefusesSwitchingTheLastOffUnlessAllowed) {
    auto* group = SceneObject::Create("Tabs", ObjectOf(canvas_))->AddComponent<ui::ToggleGroup>();
    auto* a = Make<ui::Toggle>("A", {200, 300});
    auto* b = Make<ui::Toggle>("B", {500, 300});
    a->SetGroup(group);
    b->SetGroup(group);
    // Neither toggle is on yet, and a group that does not allow switching off needs one that is.
    group->EnsureValidState();
    // Without switch-off the first one is turned on.
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());
    std::vector<std::string> log;
    a->OnValueChanged().Add([&log](bool on) { log.push_back(std::string("a:") + (on ? "on" : "off")); });
    b->OnValueChanged().Add([&log](bool on) { log.push_back(std::string("b:") + (on ? "on" : "off")); });

    ScriptedTouches touches(fixture_.rt);
    touches.TapAt({500, 300});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    // The toggle that gives way reports before the one that takes over.
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on"}));
    // The last one on stays on, and nothing is reported.
    touches.TapAt({500, 300});
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(group->GetFirstActiveToggle(), b);

    // From here on, a tap on the only active toggle may leave the group with none.
    group->SetAllowSwitchOff(true);
    touches.TapAt({500, 300});
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    auto* stranger = Make<ui::Toggle>("C", {800, 300});
    // C was never given this group, and the group refuses notices from toggles that are not its
    // members.
    EXPECT_THROW(group->NotifyToggleOn(*stranger), ArgumentException);
    // A disabled toggle leaves the group.
    a->SetIsOn(true);
    ObjectOf(a)->SetActive(false);
    // With A's object inactive, switching B on no longer switches A off. Both are on now, but the
    // group lists only B.
    b->SetIsOn(true);
    EXPECT_TRUE(a->IsOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<ui::Toggle*>{b}));
}

TEST_F(UiWidgetTests, DraggingTheSliderToAPointSetsTheValueForEachDirection) {
    using Direction = ui::Slider::Direction;
    struct Case {
        Direction direction;
        bool wholeNumbers;
        float maxValue;
        Vector2 fraction;  // of the slider's rectangle, from its lower-left corner
        float expected;
    };
    // Reversed directions count from the far edge: 0.25 of the width gives 1 - 0.25 = 0.75. Whole
    // numbers round to the nearest: 0.37 x 10 = 3.7 becomes 4, and 0.62 x 10 = 6.2 becomes 6.
    const Case cases[] = {
        {Direction::LeftToRight, false, 1, {0.25f, 0.5f}, 0.25f},
        {Direction::RightToLeft, false, 1, {0.25f, 0.5f}, 0.75f},
        {Direction::BottomToTop, false, 1, {0.5f, 0.25f}, 0.25f},
        {Direction::TopToBottom, false, 1, {0.5f, 0.25f}, 0.75f},
        {Direction::LeftToRight, true, 10, {0.37f, 0.5f}, 4.0f},
        {Direction::BottomToTop, true, 10, {0.5f, 0.62f}, 6.0f},
        // Past the end: the end.
        {Direction::LeftToRight, false, 1, {1.4f, 0.5f}, 1.0f},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Sliders of earlier cases stay in the scene. At 200 high and 250 apart they do not
        // overlap, so a drag reaches only its own. The increment happens here, so names and
        // failure messages count from 1.
        const Vector2 centre(540, 300 + 250.0f * static_cast<float>(n++));
        auto* slider = Make<ui::Slider>("Slider" + std::to_string(n), centre);
        slider->SetDirection(c.direction);
        slider->SetMaxValue(c.maxValue);
        slider->SetWholeNumbers(c.wholeNumbers);
        RectTransform* fill = MakeRect("Fill", ObjectOf(slider));
        RectTransform* handle = MakeRect("Handle", ObjectOf(slider), {0, 0}, {0, 0}, {20, 20});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Outside the range of all cases, so a report that never came shows up as a failure.
        float reported = -1;
        slider->OnValueChanged().Add([&reported](float v) { reported = v; });

        // Turns a fraction of the 200 x 200 rectangle into a screen point: 0.25 lies 50 before the
        // centre, and 1.4 lies 180 after it, 80 past the edge.
        const Vector2 target = centre + (c.fraction - Vector2(0.5f, 0.5f)) * 200.0f;
        ScriptedTouches(fixture_.rt).Drag(centre, target, 3);
        EXPECT_NEAR(slider->Value(), c.expected, 1e-4f) << n;
        EXPECT_NEAR(reported, c.expected, 1e-4f) << n;
        // The handle's anchors sit at the value, the fill runs from the start edge to it.
        const int axis = c.direction == Direction::LeftToRight || c.direction == Direction::RightToLeft ? 0 : 1;
        const bool reverse = c.direction == Direction::RightToLeft || c.direction == Direction::TopToBottom;
        // Position along the axis, from the left or the bottom. For RightToLeft at value 0.75 it
        // is 0.25, and the fill then spans 0.25 to 1.
        const float at = reverse ? 1.0f - slider->NormalizedValue() : slider->NormalizedValue();
        EXPECT_NEAR(handle->AnchorMin()[axis], at, 1e-4f) << n;
        EXPECT_NEAR(handle->AnchorMax()[axis], at, 1e-4f) << n;
        EXPECT_NEAR(reverse ? fill->AnchorMin()[axis] : fill->AnchorMax()[axis], at, 1e-4f) << n;
        EXPECT_NEAR(reverse ? fill->AnchorMax()[axis] : fill->AnchorMin()[axis], reverse ? 1.0f : 0.0f, 1e-4f) << n;
    }
}

TEST_F(UiWidgetTests, SliderValuesAreClampedAndRoundedAndSetWithoutNotifyIsSilent) {
    auto* slider = Make<ui::Slider>("Slider", {540, 540});
    slider->SetMinValue(2);
    slider->SetMaxValue(6);
    int reports = 0;
    // Added after the range was set, so changes caused by that are not counted.
    slider->OnValueChanged().Add([&reports](float) { ++reports; });
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    slider->SetValue(9);
    EXPECT_FLOAT_EQ(slider->Value(), 6.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    // A quarter of the way from 2 to 6: 2 + 0.25 x 4 = 3.
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    const int before = reports;
    slider->SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    EXPECT_EQ(reports, before);
    // Narrowing the range pulls the value in.
    slider->SetMaxValue(4);
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    // The cut from 5 to 4 is a change like any other and is reported once.
    EXPECT_EQ(reports, before + 1);
}

TEST_F(UiWidgetTests, ASliderTweenMovesTheValueToItsEnd) {
    auto* slider = Make<ui::Slider>("Slider", {540, 540});
    slider->SetMaxValue(10);
    slider->SetValue(2);
    std::vector<float> reported;
    // Added after the start value was set, so only the tween's own steps are recorded.
    slider->OnValueChanged().Add([&reported](float v) { reported.push_back(v); });
    tween::TweenValue(slider, 8.0f, 0.5f)->WithEase(tween::Ease::Linear);
    fixture_.rt.Step(0.25f);
    // Half of the 0.5 seconds: 2 + 0.5 x (8 - 2) = 5.
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    // The first of these steps ends the tween at 8. The other two show that it then stops
    // reporting.
    fixture_.rt.StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    EXPECT_EQ(reported, (std::vector<float>{5.0f, 8.0f}));
    EXPECT_THROW(tween::TweenValue(nullptr, 1.0f, 1.0f), ArgumentNullException);
}

class UiInputFieldTests : public UiWidgetTests {
protected:
    UiInputFieldTests() {
        field_ = Make<ui::InputField>("Name", {540, 540}, {400, 80});
        // Anchored from corner to corner with no extra size, so the label covers the whole field.
        RectTransform* label = MakeRect("Text", ObjectOf(field_), {0, 0}, {1, 1}, {0, 0});
        shown_ = ObjectOf(label)->AddComponent<ui::Text>();
        // Keeps the label, which lies over the whole field, from taking the taps meant for it.
        shown_->SetRaycastTarget(false);
        field_->SetTextComponent(shown_);
        field_->OnValueChanged().Add([this](const std::string& text) { changes_.push_back(text); });
        field_->OnEndEdit().Add([this](const std::string& text) { ends_.push_back(text); });
    }
    // Taps the field's centre, so it works only as long as the field stays at the point given in
    // the constructor.
    void Focus() { ScriptedTouches(fixture_.rt).TapAt({540, 540}); }

    ui::InputField* field_ = nullptr;
    ui::Text* shown_ = nullptr;
    // The text handed over with each event, in order, which also shows when no event came.
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

TEST_F(UiInputFieldTests, TypingNeedsFocusAndReturnEndsTheEdit) {
    // Text that arrives without focus is dropped, not kept for later; it is missing from the
    // recorded changes too.
    field_->AppendText("ignored");
    EXPECT_EQ(field_->GetText(), "");
    Focus();
    ASSERT_TRUE(field_->IsFocused());
    field_->AppendText("Ann");
    field_->AppendText("é");
    EXPECT_EQ(shown_->GetText(), "Anné");
    // Removes one whole character: the "é" is two bytes long in UTF-8 and both go.
    field_->ProcessKey(KeyCode::Backspace);
    EXPECT_EQ(field_->GetText(), "Ann");
    field_->ProcessKey(KeyCode::Return);
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(changes_, (std::vector<std::string>{"Ann", "Anné", "Ann"}));
    EXPECT_EQ(ends_, (std::vector<std::string>{"Ann"}));

    // Escape puts back the text it had at focus.
    Focus();
    field_->AppendText("ie");
    field_->ProcessKey(KeyCode::Escape);
    EXPECT_EQ(field_->GetText(), "Ann");
    // Escape ends the edit as well, and reports the restored text rather than "Annie".
    EXPECT_EQ(ends_.back(), "Ann");

    field_->SetTextWithoutNotify("Bob");
    EXPECT_EQ(shown_->GetText(), "Bob");
    // The last change is still the one from Escape putting "Ann" back; setting "Bob" added none.
    EXPECT_EQ(changes_.back(), "Ann");
}

TEST_F(UiInputFieldTests, TheContentTypeAndTheLimitDropWhatTheyRefuse) {
    using Type = ui::InputField::ContentType;
    struct Case {
        Type type;
        int limit;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means none, and limits count characters, not bytes: two are kept of "éèà€",
    // which makes four bytes. Standard drops the newline but keeps the tab. The number types take
    // a minus only in front, and a decimal takes one point: "-1.2.5x" loses the second point and
    // the x.
    const Case cases[] = {
        {Type::Standard, 0, "héllo\n\tx", "héllo\tx"},
        {Type::Standard, 3, "abcdef", "abc"},
        {Type::Standard, 2, "éèà€", "éè"},
        {Type::IntegerNumber, 0, "-12a3-4", "-1234"},
        {Type::IntegerNumber, 0, "7-", "7"},
        {Type::DecimalNumber, 0, "-1.2.5x", "-1.25"},
        {Type::DecimalNumber, 4, "3.14159", "3.14"},
        {Type::Alphanumeric, 0, "ab c_9é", "abc9"},
    };
    for (const auto& c : cases) {
        // Emptied first, because a new type or limit also cuts text already in the field.
        field_->SetTextWithoutNotify("");
        field_->SetContentType(c.type);
        field_->SetCharacterLimit(c.limit);
        Focus();
        // Typed one byte sequence at a time and all at once alike.
        for (char ch : c.typed) field_->AppendText(std::string(1, ch));
        const std::string byByte = field_->GetText();
        field_->ProcessKey(KeyCode::Return);
        // Setting the text from code goes through the same filter as typing, here without focus.
        field_->SetText(c.typed);
        EXPECT_EQ(field_->GetText(), c.kept) << c.typed;
        // Typed byte by byte, these characters arrive in pieces that are not valid on their own,
        // so for such texts only the result of setting them whole is compared.
        if (c.typed.find("é") == std::string::npos && c.typed.find("€") == std::string::npos) {
            EXPECT_EQ(byByte, c.kept) << c.typed;
        }
    }
    // A tighter limit or another type cuts the text there is.
    field_->SetContentType(Type::Standard);
    field_->SetCharacterLimit(0);
    field_->SetText("12ab34");
    field_->SetCharacterLimit(5);
    EXPECT_EQ(field_->GetText(), "12ab3");
    field_->SetContentType(Type::IntegerNumber);
    // The new type filters the "12ab3" that the limit had left, not the text first set.
    EXPECT_EQ(field_->GetText(), "123");
}

} // namespace
} // namespace engine::uitest
