// The shared widgets on the template's scene: the ads button's wait, the currency counter's
// count, the blend switch and the lucky bar.
#include "engine/math/Color.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/signals/SignalBus.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"
#include "template_screens/gameplay/QentroGameplayScreenPresenter.h"
#include "template_screens/tests/TemplateScreensFixture.h"
#include "template_screens/widgets/QentroBlendButton.h"
#include "template_screens/widgets/QentroLuckyBarView.h"
#include "template_screens/widgets/QentroSettingButtonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace template_screens {
namespace {

using game_template::OnFinishCurrencyAnimationSignal;

// The counter's own change colours are compared exactly with these: red while the balance falls,
// green while it rises.
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class WidgetTests : public testing::TemplateScreensFixture {
protected:
    // The presenter is kept in the fixture while tests work with the raw view pointer returned
    // here. The two frames let the screen settle before its widgets are read.
    QentroGameplayScreen* OpenHud() {
        hud = Open<QentroGameplayScreenPresenter>();
        EXPECT_NE(hud, nullptr);
        runtime.StepFrames(2);
        return hud->GetView();
    }
    std::shared_ptr<QentroGameplayScreenPresenter> hud;
};

TEST_F(WidgetTests, TheAdsButtonWaitsForItsPlacementAndIsLeftAloneAfterDispose) {
    StartScene();
    QentroAdsButton* skip = OpenHud()->BtnSkip();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->Interactable());
    // An ad is ready, but for another placement. Five frames give the button ample time to react
    // wrongly if it asked for any ad instead of its own.
    facade->readyPlaces = {"replay"};
    runtime.StepFrames(5);
    EXPECT_FALSE(skip->Interactable()) << "another placement's ad";
    facade->readyPlaces = {"skip_level"};
    runtime.Step();
    EXPECT_TRUE(skip->Interactable()) << "on the frame the ad is ready";

    // Bound again: waiting again; a second binding ends the first wait.
    facade->readyPlaces.clear();
    skip->BindData("skip_level");
    skip->BindData("skip_level");
    // Binding switches the button off at once, before a frame runs, even though it was on a moment
    // ago.
    EXPECT_FALSE(skip->Interactable());
    runtime.StepFrames(3);
    skip->Dispose();
    // The number is taken after Dispose and compared after five frames with a ready ad. If the
    // second binding had not ended the first wait, that wait would outlive Dispose and keep
    // raising the count.
    const int checks = facade->readinessChecks;
    facade->readyPlaces = {"skip_level"};
    runtime.StepFrames(5);
    EXPECT_FALSE(skip->Interactable()) << "disposed: the button is not touched";
    EXPECT_EQ(facade->readinessChecks, checks) << "and the facade no longer asked";
}

// `amount` is the signed change and `finalValue` the balance after it. The count starts at
// finalValue - amount: 120 - (-50) = 170 for a loss, 120 - 50 = 70 for a gain.
struct CountCase {
    int amount;
    int finalValue;
    const char* firstShown;
    engine::Color countColour;
};

TEST_F(WidgetTests, TheCounterCountsFromTheOldBalanceInTheColourOfTheChangeThenReturnsToItsColour) {
    StartScene();
    QentroCurrencyView* counter = OpenHud()->CurrencyView();
    ASSERT_NE(counter, nullptr);
    engine::ui::Text* value = counter->CurrencyValueText();
    // The colour is remembered before the first signal, so the test holds for whatever colour the
    // template gives the text.
    const engine::Color own = value->GetColor();
    EXPECT_EQ(value->GetText(), std::to_string(Get<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin")));
    auto* icon = counter->CurrencyIconObject()->GetTransform();
    // The second case begins with "120" still on the counter and must show "70" first. The start
    // therefore comes from the signal and not from the text on screen.
    for (const CountCase& c : {CountCase{-50, 120, "170", kRed}, CountCase{50, 120, "70", kGreen}}) {
        SCOPED_TRACE(c.amount);
        bus->Fire(OnFinishCurrencyAnimationSignal("Coin", c.amount, c.finalValue));
        // The count ignores the time scale.
        engine::Time::SetTimeScale(0.0f);
        // A step of one millisecond runs the first update while the rounded number is still the
        // start value.
        runtime.Step(0.001f);
        EXPECT_EQ(value->GetText(), c.firstShown);
        EXPECT_EQ(value->GetColor(), c.countColour);
        runtime.RunFor(0.375f);
        EXPECT_GT(icon->LocalScale().x, 1.15f) << "a pulse up at a quarter";
        // With this, 0.001 + 0.375 + 1.2 = 1.576 unscaled seconds have passed since the signal. By
        // then the number, the colour and the icon's scale must all have settled.
        runtime.RunFor(1.2f);
        EXPECT_EQ(value->GetText(), "120");
        EXPECT_EQ(value->GetColor(), own);
        EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
        // The time scale is global, so it is put back before the next case or test runs.
        engine::Time::SetTimeScale(1.0f);
    }
    // Another currency changes nothing.
    bus->Fire(OnFinishCurrencyAnimationSignal("Gem", 5, 9));
    runtime.Step(0.1f);
    EXPECT_EQ(value->GetText(), "120");
    EXPECT_EQ(value->GetColor(), own);
}

TEST_F(WidgetTests, ANewSignalMidCountStartsFromItsOwnStartAndTheIconFromScaleOne) {
    StartScene();
    QentroCurrencyView* counter = OpenHud()->CurrencyView();
    engine::ui::Text* value = counter->CurrencyValueText();
    auto* icon = counter->CurrencyIconObject()->GetTransform();
    bus->Fire(OnFinishCurrencyAnimationSignal("Coin", 50, 120));
    runtime.RunFor(0.3f);
    // Makes sure that the second signal really cuts a pulse short; with the icon still at 1 the
    // scale check below would prove nothing.
    ASSERT_GT(icon->LocalScale().x, 1.1f);
    std::vector<std::string> shown;
    // The first count runs from 70 to 120, the new one from 100 + 20 = 120 down to 100.
    bus->Fire(OnFinishCurrencyAnimationSignal("Coin", -20, 100));
    // No frame has run since the signal, so the handler itself must reset the scale and set the
    // colour. Otherwise a new pulse would start from the enlarged icon.
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f) << "the cut pulse leaves no large icon";
    EXPECT_EQ(value->GetColor(), kRed);
    runtime.Step(0.001f);
    shown.push_back(value->GetText());
    // One hundred steps of 0.02 make two seconds, long enough for both counts to end if the first
    // were still running. Each frame's text is kept so that a value written in between by the old
    // count can be seen.
    for (int frame = 0; frame < 100; ++frame) {
        runtime.Step(0.02f);
        shown.push_back(value->GetText());
    }
    EXPECT_EQ(shown.front(), "120") << "the newer count starts at its own start";
    for (const auto& text : shown) EXPECT_LE(std::stoi(text), 120) << "the cut count never reaches its own end";
    // A first count that was still writing could leave its own end, 120, as the last text.
    EXPECT_EQ(shown.back(), "100");
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
}

TEST_F(WidgetTests, FlyingCoinsLandOnTheActiveCounterWhichThenCountsUp) {
    StartScene();
    QentroGameplayScreen* view = OpenHud();
    engine::ui::Text* value = view->CurrencyView()->CurrencyValueText();
    auto inventory = Get<game_template::QentroInventoryDataController>();
    // Read before the change, since the counter must keep showing this balance while the coins are
    // in the air.
    const int before = inventory->GetCurrencyValue("Coin");
    // The home button's rectangle is passed along as the place the coins fly from.
    auto change = inventory->AddCurrency(40, "Coin", engine::Ref<engine::RectTransform>(view->BtnHome()->GetSceneObject()->GetComponent<engine::RectTransform>()));
    runtime.RunFor(1.0f);
    EXPECT_EQ(value->GetText(), std::to_string(before)) << "the count waits for the first landing";
    ASSERT_TRUE(runtime.RunUntil([&] { return change.IsCompleted(); }));
    // One short step after the change completes lets the counter take its colour; the number
    // itself needs the two seconds below.
    runtime.Step(0.001f);
    EXPECT_EQ(value->GetColor(), kGreen);
    runtime.RunFor(2.0f);
    EXPECT_EQ(value->GetText(), std::to_string(before + 40));
}

// A blend switch wired in code: the fields are the template's.
class WiredBlendButton : public QentroBlendButton {
public:
    // Fills the fields in code that a scene document would normally supply. The four sprites all
    // differ, so a swap of on and off, or of handle and background, shows in the checks.
    void Wire(engine::SceneObject& root) {
        button = root.AddComponent<engine::ui::Button>();
        slider = root.AddComponent<engine::ui::Slider>();
        handle = engine::SceneObject::Create("Handle", &root)->AddComponent<engine::ui::Image>();
        slideBackgroundImage = engine::SceneObject::Create("Background", &root)->AddComponent<engine::ui::Image>();
        OnSprite = {"Sprites/Icons/check"};
        OffSprite = {"Sprites/Icons/x"};
        BgOnSprite = {"Sprites/Icons/volume"};
        BgOffSprite = {"Sprites/Icons/lock"};
        // An opaque tint other than white. Alpha 1 is what a finished slide must give back, and
        // the tint shows that the background takes over the handle's colour.
        handle->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    }
    engine::ui::Image* Handle() const { return handle.Get(); }
    engine::ui::Image* Background() const { return slideBackgroundImage.Get(); }
    engine::ui::Slider* SliderOf() const { return slider.Get(); }
    std::vector<float> textSteps;

protected:
    // Only records the values, so the test can see that the slide reaches this hook.
    void ChangeColorText(float value) override { textSteps.push_back(value); }
};

TEST_F(WidgetTests, TheBlendSwitchSlidesToTheFarEndOnUnscaledTimeAndIsSeeThroughHalfWay) {
    StartScene();
    struct Case {
        float from;
        float to;
    };
    // The target is the end opposite to the current state, and only values above 0.5 count as on.
    // So 0.3 and the exact middle 0.5 slide to 1, while 0.7 slides to 0.
    for (const Case& c : {Case{0.3f, 1.0f}, Case{0.5f, 1.0f}, Case{0.7f, 0.0f}}) {
        SCOPED_TRACE(c.from);
        auto* root = engine::SceneObject::Create("Blend");
        // The object is inactive while the component is added and wired, so it is switched on only
        // once its fields are set.
        root->SetActive(false);
        auto* blend = root->AddComponent<WiredBlendButton>();
        blend->Wire(*root);
        root->SetActive(true);
        blend->SliderOf()->SetValue(c.from);
        engine::Time::SetTimeScale(0.0f);
        blend->Button()->Press();
        // The button is off from the press until the slide ends, which keeps a second press from
        // starting another slide from half way.
        EXPECT_FALSE(blend->Button()->Interactable());
        // The time scale is 0 here, so the slide ends only if it runs on unscaled time.
        runtime.RunFor(0.6f);
        EXPECT_FLOAT_EQ(blend->SliderOf()->Value(), c.to);
        EXPECT_TRUE(blend->Button()->Interactable());
        EXPECT_FALSE(blend->textSteps.empty());
        EXPECT_FLOAT_EQ(blend->Handle()->GetColor().a, 1.0f);
        EXPECT_EQ(blend->Handle()->SpriteKey(), c.to > 0.5f ? "Sprites/Icons/check" : "Sprites/Icons/x");
        EXPECT_EQ(blend->Background()->SpriteKey(), c.to > 0.5f ? "Sprites/Icons/volume" : "Sprites/Icons/lock");
        engine::Time::SetTimeScale(1.0f);

        // The handler is called directly to look at the middle without stopping a slide there.
        // Alpha is 0.5 at this value, against 1 at the end reached above.
        blend->OnValueChanged(0.5f);
        EXPECT_FLOAT_EQ(blend->Handle()->GetColor().a, 0.5f);
        EXPECT_EQ(blend->Background()->GetColor(), blend->Handle()->GetColor()) << "the handle's colour";
        EXPECT_EQ(blend->Handle()->SpriteKey(), "Sprites/Icons/x") << "the middle is off";
        // The step after Destroy lets the removal take effect before the next case builds its own
        // object.
        engine::SceneObject::Destroy(root);
        runtime.Step();
    }
}

class WiredLuckyBar : public QentroLuckyBarView {
public:
    void Wire(engine::SceneObject& root) {
        pointer = root.AddComponent<engine::ui::Slider>();
        txtCoin = engine::SceneObject::Create("Coin", &root)->AddComponent<engine::ui::Text>();
        // One pass over a range of 0 to 1 takes one second, so with linear easing the pointer's
        // value equals the seconds run on the way out.
        duration = 1.0f;
        sliderRange = {0.0f, 1.0f};
    }
    float Pointer() const { return pointer->Value(); }
    std::string Shown() const { return txtCoin->GetText(); }
};

TEST_F(WidgetTests, TheLuckyBarPaysMostAtTheCentreInStepsOfTheInterval) {
    StartScene();
    // 10 to 100 in steps of 5 over a swing of 0..1: at v the amount is 100 - 180 |v - 0.5|.
    struct Case {
        float v;
        float coin;
    };
    // Amounts are rounded to whole multiples of the interval. At 0.25 the exact amount is 100 -
    // 180 * 0.25 = 55, which is 11 steps. At 0.6 it is 100 - 18 = 82, or 16.4 steps, which rounds
    // to 16 and gives 80.
    for (const Case& c : {Case{0.5f, 100.0f}, Case{0.0f, 10.0f}, Case{1.0f, 10.0f}, Case{0.25f, 55.0f},
                          Case{0.125f, 30.0f} /* 32.5: halves to the even 6 steps */,
                          Case{0.375f, 80.0f} /* 77.5: 16 steps */, Case{0.6f, 80.0f}}) {
        EXPECT_FLOAT_EQ(QentroLuckyBarView::CoinAt(c.v, 0.0f, 1.0f, 10.0f, 100.0f, 5.0f), c.coin) << c.v;
    }
    EXPECT_FLOAT_EQ(QentroLuckyBarView::CoinAt(0.125f, 0.0f, 1.0f, 10.0f, 100.0f, 0.0f), 32.5f) << "no interval: exact";
    // A negative interval is treated like none, so the amount stays exact.
    EXPECT_FLOAT_EQ(QentroLuckyBarView::CoinAt(0.125f, 0.0f, 1.0f, 10.0f, 100.0f, -5.0f), 32.5f);
    // Both ends of the swing are 0.4, so there is no width to measure a distance against. The
    // result is the highest amount and not a division by zero.
    EXPECT_FLOAT_EQ(QentroLuckyBarView::CoinAt(0.4f, 0.4f, 0.4f, 10.0f, 100.0f, 5.0f), 100.0f) << "an empty swing";

    // The swing drives the pointer, the amount and its text, back and forth.
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<WiredLuckyBar>();
    // The fields are wired before BindData, which starts the swing and needs the slider, the text
    // and the duration.
    bar->Wire(*bar->GetSceneObject());
    bar->BindData(10.0f, 100.0f, 5.0f, engine::tween::Ease::Linear);
    // A sixteenth of a second is exact in binary, so adding up frames brings no rounding error.
    // Sixteen frames make one pass.
    const float step = 0.0625f;
    runtime.StepFrames(2, step);
    EXPECT_FLOAT_EQ(bar->Pointer(), 0.125f);
    EXPECT_FLOAT_EQ(bar->Coin(), 30.0f);
    EXPECT_EQ(bar->Shown(), "+30");
    // Eight frames in all: the pointer is at 0.5, the centre, and the amount is at its highest.
    runtime.StepFrames(6, step);
    EXPECT_EQ(bar->Shown(), "+100");
    runtime.StepFrames(8, step);
    EXPECT_FLOAT_EQ(bar->Pointer(), 1.0f);
    EXPECT_EQ(bar->Shown(), "+10");
    // Twenty frames in all. The pass out took sixteen, and the other four bring the pointer back
    // by 0.25.
    runtime.StepFrames(4, step);
    EXPECT_FLOAT_EQ(bar->Pointer(), 0.75f) << "and back";
    bar->Pause();
    runtime.StepFrames(4, step);
    EXPECT_FLOAT_EQ(bar->Pointer(), 0.75f);
    bar->Resume();
    // The pointer goes on from 0.75 to 0.5. The four frames spent paused are not made up; with
    // them it would be at 0.25.
    runtime.StepFrames(4, step);
    EXPECT_FLOAT_EQ(bar->Pointer(), 0.5f);
    bar->Dispose();
    // Dispose ends the swing and leaves the pointer where it was, without a reset to the start.
    runtime.StepFrames(4, step);
    EXPECT_FLOAT_EQ(bar->Pointer(), 0.5f);
}

// The settings button's tree: the button, the dropdown's background and three toggles.
std::string SettingButtonDocument(bool dropdown) {
    std::string toggles;
    // Each toggle is a button with an On and an Off child. The paths in its fields start at the
    // tree's root, so they carry the "BG/" prefix although the toggle itself lies under BG.
    for (const char* name : {"Sound", "Music", "Vibrate"}) {
        // The comma goes before each entry but the first, which keeps the JSON array valid.
        toggles += std::string(toggles.empty() ? "" : ",") + R"({"name": ")" + name +
                   R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
              {"type": "QentroOnOffButton", "fields": {"onObjects": [{"ref": "BG/)" + name +
                   R"(/On"}], "offObjects": [{"ref": "BG/)" + name + R"(/Off"}]}}],
            "children": [{"name": "On", "components": [{"type": "RectTransform"}]},
                         {"name": "Off", "components": [{"type": "RectTransform"}]}]})";
    }
    // In these references the part before "#" is a path and the part after it a component type;
    // without "#" the object itself is meant. The names must match the children below. The
    // dropdown flag is the only thing that differs between the tests.
    return R"({"name": "SettingButton", "components": [{"type": "RectTransform"},
        {"type": "QentroSettingButtonView", "fields": {
          "SettingButton": {"ref": "Setting#Button"}, "IsDropdown": )" +
           std::string(dropdown ? "true" : "false") + R"(, "BG": {"ref": "BG#RectTransform"},
          "SoundButton": {"ref": "BG/Sound#QentroOnOffButton"}, "MusicButton": {"ref": "BG/Music#QentroOnOffButton"},
          "VibrateButton": {"ref": "BG/Vibrate#QentroOnOffButton"},
          "ButtonList": [{"ref": "BG/Sound#RectTransform"}, {"ref": "BG/Music#RectTransform"}, {"ref": "BG/Vibrate#RectTransform"}]}}],
      "children": [
        {"name": "Setting", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "BG", "components": [{"type": "RectTransform"}], "children": [)" +
           toggles + "]}]}";
}

class SettingButtonTests : public WidgetTests {
protected:
    QentroSettingButtonView* Make(bool dropdown) {
        // The loaded prototype is kept in the fixture, so it lives on after this call while the
        // test uses the object made from it.
        prototypes.push_back(engine::content::LoadDocumentText(SettingButtonDocument(dropdown), "SettingButton"));
        // The object is placed under the canvas of the running scene, so StartScene has to come
        // before Make.
        auto* object = engine::content::Instantiate(*prototypes.back().Root(), canvas->RootUIShowTransform());
        object->SetActive(true);
        return object->GetComponent<QentroSettingButtonView>();
    }
    static engine::ui::Button* ButtonAt(QentroSettingButtonView* view, const char* path) {
        return view->GetTransform()->Find(path)->GetSceneObject()->GetComponent<engine::ui::Button>();
    }
    static bool Active(QentroSettingButtonView* view, const char* path) {
        return view->GetTransform()->Find(path)->GetSceneObject()->ActiveSelf();
    }
    std::vector<engine::content::Prototype> prototypes;
};

TEST_F(SettingButtonTests, TheDropdownIgnoresAClickWhileItMovesAndTheTogglesFollowTheSettings) {
    StartScene();
    auto settings = Get<game_template::QentroSettingDataController>();
    auto* view = Make(true);
    auto* bg = view->GetTransform()->Find("BG");
    // The closed dropdown is scaled to 0 in height and not switched off, so tests read its state
    // from the scale.
    EXPECT_FLOAT_EQ(bg->LocalScale().y, 0.0f);
    EXPECT_EQ(Active(view, "BG/Sound/On"), settings->IsSoundOn());
    // On and Off are checked as opposites, so the test holds for whichever sound setting is
    // stored.
    EXPECT_NE(Active(view, "BG/Sound/Off"), settings->IsSoundOn());

    ButtonAt(view, "Setting")->Press();
    // At 0.2 seconds the dropdown is still moving. The press that follows must be dropped, not
    // queued or obeyed, or the dropdown would be closed again after the two seconds.
    runtime.RunFor(0.2f);
    ButtonAt(view, "Setting")->Press();
    runtime.RunFor(2.0f);
    EXPECT_TRUE(view->Dropped()) << "the second click came while it dropped down";
    EXPECT_FLOAT_EQ(bg->LocalScale().y, 1.0f);
    // Vibrate is the last entry of ButtonList, so its full scale shows that the toggles have
    // finished appearing too.
    EXPECT_FLOAT_EQ(view->GetTransform()->Find("BG/Vibrate")->LocalScale().x, 1.0f);

    const bool soundWas = settings->IsSoundOn();
    ButtonAt(view, "BG/Sound")->Press();
    // A press changes the stored setting and the toggle's look at once: no frame runs between the
    // press and these checks.
    EXPECT_NE(settings->IsSoundOn(), soundWas);
    EXPECT_EQ(Active(view, "BG/Sound/On"), settings->IsSoundOn());
    const bool vibrationWas = settings->IsVibrationOn();
    ButtonAt(view, "BG/Vibrate")->Press();
    EXPECT_NE(settings->IsVibrationOn(), vibrationWas);
    EXPECT_EQ(Active(view, "BG/Vibrate/On"), settings->IsVibrationOn());

    // The dropdown is at rest again, so this press is obeyed and closes it; the toggles shrink
    // back to 0 along with the background.
    ButtonAt(view, "Setting")->Press();
    runtime.RunFor(2.0f);
    EXPECT_FALSE(view->Dropped());
    EXPECT_FLOAT_EQ(bg->LocalScale().y, 0.0f);
    EXPECT_FLOAT_EQ(view->GetTransform()->Find("BG/Sound")->LocalScale().x, 0.0f);
}

TEST_F(SettingButtonTests, WithoutTheDropdownAClickOpensTheSettingsPopupByName) {
    StartScene();
    // The same tree with the flag off: the background and toggles exist, but the click must not
    // touch them.
    auto* view = Make(false);
    ButtonAt(view, "Setting")->Press();
    runtime.StepFrames(3);
    EXPECT_EQ(ActiveScreen(), "QentroSettingPopupPresenter");
    EXPECT_FALSE(view->Dropped());
    // A second press comes while the popup is already open. The second that follows would be time
    // enough for a wrongly started dropdown to show in the scale.
    ButtonAt(view, "Setting")->Press();
    runtime.RunFor(1.0f);
    EXPECT_FALSE(view->Dropped()) << "never a dropdown";
    EXPECT_FLOAT_EQ(view->GetTransform()->Find("BG")->LocalScale().y, 0.0f);
}

} // namespace
} // namespace template_screens
