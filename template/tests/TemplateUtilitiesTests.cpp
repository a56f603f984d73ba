/*
 * Exercises the game's small helpers and scene components inside a running test project.
 * Components are built from documents, mostly JSON written in the test, so their fields are filled
 * by loading, and Step or RunFor then moves time on before results are read. The common fixture
 * supplies sprites and a scene manager; the camera fixture adds the object under test, and the
 * gacha fixture adds lists that its callbacks write to. Screen size and device language are global
 * settings, so the tests that depend on them set them before building their objects.
 */
#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/json/JsonRead.h"
#include "engine/runtime/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/EdgeCollider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Image.h"
#include "platform/device/SystemLanguage.h"
#include "services/ads/config/SerializableDictionary.h"
#include "template/utilities/AdjustSizeBoxCollider3DWithRectTransform.h"
#include "template/utilities/CountryFlags.h"
#include "template/utilities/Demo.h"
#include "template/utilities/LocalizationHelper.h"
#include "template/utilities/QentroAutoSizeBox2DColliderWithRectTransform.h"
#include "template/utilities/QentroExtension.h"
#include "template/utilities/ResponsiveCamera.h"
#include "template/utilities/StringToIntDictionary.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game_template {
namespace {

class TemplateUtilitiesTests : public testkit::ProjectScopeFixture {
protected:
    // As the project scope's asset service does when it is made.
    TemplateUtilitiesTests() { engine::ui::Sprite::Install(*engine::AssetStore::Default()); }

    // A catalogue of the shipped flags named by the codes.
    CountryFlags* MakeFlags(const std::vector<std::string>& codes) {
        // The list is empty only on the first pass, so commas fall between entries and never in
        // front: "us" and "jp" give two asset objects with one comma. Each code has to be the name
        // of a sprite under Sprites/Flags.
        std::string list;
        for (const auto& code : codes) list += std::string(list.empty() ? "" : ",") + R"({"asset": "Sprites/Flags/)" + code + "\"}";
        const auto prototype = engine::content::LoadDocumentText(
            R"({"name": "Flags", "components": [{"type": "CountryFlags", "fields": {"listFlagSpite": [)" + list + "]}}]}",
            "Flags");
        // The pointer leads into the instantiated copy, so it stays usable after the local
        // prototype is gone. The tests use it without deleting it.
        return engine::content::Instantiate(*prototype.Root())->GetComponent<CountryFlags>();
    }

    // Built on the runtime that the base fixture has already constructed by this point.
    engine::SceneManager scenes{runtime.GetRuntime()};
};

TEST_F(TemplateUtilitiesTests, AFlagIsFoundByItsCodeAndEveryOtherCodeGetsTheUsFlag) {
    CountryFlags* flags = MakeFlags({"us", "jp", "de"});
    ASSERT_EQ(flags->ListCountryCode(), (std::vector<std::string>{"us", "jp", "de"}));
    EXPECT_EQ(flags->GetFlag("jp")->name, "jp");
    // Covers an empty code, an unknown one and a loaded one in the wrong case: "JP" does not match
    // "jp". The sprites are compared by pointer, so it must be the very default flag.
    for (const char* code : {"", "xx", "JP"}) EXPECT_EQ(flags->GetFlag(code), flags->DefaultFlag()) << code;
    EXPECT_EQ(flags->DefaultFlag()->name, "us");

    // The override replaces the device language for the next lookup. Japanese leads to a flag in
    // this catalogue, while Korean leads to none of the three and falls back to "us".
    platform::SystemLanguage::SetOverride("Japanese");
    EXPECT_EQ(flags->GetLocalDeviceFlagByDeviceLang()->name, "jp");
    platform::SystemLanguage::SetOverride("Korean");
    EXPECT_EQ(flags->GetLocalDeviceFlagByDeviceLang()->name, "us");
}

TEST_F(TemplateUtilitiesTests, SetUpFailsOnARepeatedNameOrWithoutTheUsFlag) {
    // The first catalogue has "us" but repeats "jp"; the second has unique names but no "us".
    // Either way the whole set-up is given up: valid names are not kept, and the default flag is
    // null.
    for (const auto& codes : {std::vector<std::string>{"us", "jp", "jp"}, std::vector<std::string>{"jp", "de"}}) {
        // Cleared on each pass, so the single expected exception belongs to this catalogue alone.
        runtime.Log().Clear();
        CountryFlags* flags = MakeFlags(codes);
        EXPECT_EQ(runtime.Log().Entries(engine::LogSeverity::Exception).size(), 1u) << codes.back();
        EXPECT_TRUE(flags->ListCountryCode().empty());
        EXPECT_EQ(flags->DefaultFlag(), nullptr);
    }
}

// Of a catalogue whose only preferred country is "us": 85 in 100 draws name a preferred country,
// and a preferred code without a flag of its own shows the default.
TEST_F(TemplateUtilitiesTests, RandomDrawsComeFromThePreferredCountriesEightyFiveTimesInAHundred) {
    CountryFlags* flags = MakeFlags({"us", "de", "fr", "br", "id"});
    // A fixed seed makes the draws the same on every run, so the tolerance below cannot fail by
    // chance.
    engine::Random::ResetShared(7);
    const auto& preferred = CountryFlags::ListPreferCountry;
    int fromPreferredList = 0;
    // The expected share is 0.85 * 11 / 12, about 0.779, or roughly 15583 of 20000 draws. The
    // tolerance of 0.01 allows 200 draws either way, more than three standard deviations of about
    // 59.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        std::string code;
        const auto flag = flags->GetRandomFlag(code);
        const bool loaded = std::ranges::count(flags->ListCountryCode(), code) > 0;
        EXPECT_EQ(flag->name, loaded ? code : "us") << code;
        // A non-preferred loaded code can only come from the 15 in 100; "us" from either.
        if (std::ranges::find(preferred, code) != preferred.end() && code != "us") ++fromPreferredList;
    }
    // The preferred branch names a code other than "us" 11 times in 12.
    EXPECT_NEAR(static_cast<double>(fromPreferredList) / draws, 0.85 * 11 / 12, 0.01);
    // The overload that does not report a code must also end on a loaded flag, with the default
    // standing in for codes that have none.
    for (int i = 0; i < 200; ++i) {
        const auto flag = flags->GetRandomFlag();
        EXPECT_TRUE(std::ranges::count(flags->ListCountryCode(), flag->name) > 0);
    }
}

TEST_F(TemplateUtilitiesTests, AFlagOnAnImageKeepsItsWidthAtFourByThree) {
    CountryFlags* flags = MakeFlags({"us", "jp"});
    auto* object = engine::SceneObject::Create("Avatar");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 50});
    auto* image = object->AddComponent<engine::ui::Image>();
    // The width of 200 is kept and the height follows from it: 200 * 3 / 4 = 150, replacing the 50
    // set above.
    CountryFlags::ApplyFlagToImage(*image, flags->GetFlag("jp"));
    EXPECT_EQ(image->GetSprite()->name, "jp");
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(200, 150));
}

TEST_F(TemplateUtilitiesTests, TheDemoShowsTheDeviceFlagThenARandomOne) {
    platform::SystemLanguage::SetOverride("Turkish");
    const auto prototype = engine::content::LoadDocument("CountryFlags");
    engine::SceneObject* catalogue = engine::content::Instantiate(*prototype.Root());
    // Gives the new objects one frame before the image is read.
    runtime.Step();
    auto* image = catalogue->GetTransform()->Find("Flag")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(image->GetSprite()->name, "tr");
    auto* demo = catalogue->GetTransform()->Find("Flag")->GetComponent<Demo>();
    const auto* flags = catalogue->GetComponent<CountryFlags>();
    std::vector<std::string> shown;
    for (int i = 0; i < 50; ++i) {
        demo->_Next();
        shown.push_back(image->GetSprite()->name);
    }
    // std::unique removes only neighbouring duplicates, so the names are sorted first; what is
    // left is the set of different flags shown.
    std::ranges::sort(shown);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    // No seed is set in this test, so it asks only for a loose minimum of six different flags in
    // 50 presses.
    EXPECT_GT(shown.size(), 5u);
    for (const auto& code : shown) EXPECT_TRUE(std::ranges::count(flags->ListCountryCode(), code) > 0) << code;
}

struct CameraCase {
    int width, height;
    float size;
};

class ResponsiveCameraTests : public TemplateUtilitiesTests {
protected:
    // Keeps the new object in the fixture, where Size() reads it, so a test has to call this
    // before Size(). The document's orthographic size of 10 is the design size that the
    // expectations build on.
    ResponsiveCamera* MakeCamera(bool edge) {
        const auto prototype = engine::content::LoadDocumentText(std::string(R"({"name": "Main Camera", "components": [
            {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 10}},
            {"type": "ResponsiveCamera", "fields": {"_autoAddCameraEdgeCollider": )") + (edge ? "true" : "false") + "}}]}",
            "Main Camera");
        object = engine::content::Instantiate(*prototype.Root());
        return object->GetComponent<ResponsiveCamera>();
    }
    float Size() const { return object->GetComponent<engine::Camera>()->OrthographicSize(); }

    engine::SceneObject* object = nullptr;
};

TEST_F(ResponsiveCameraTests, ANarrowScreenWidensTheViewAndAWiderOneGivesTheDesignSizeBack) {
    // Against the 1080 by 1920 design, a height of 2400 makes the screen relatively narrower, so
    // the size grows to 10 * 2400 / 1920 = 12.5. The check runs without a step, so the size must
    // be right as soon as the camera is instantiated.
    engine::Screen::SetResolution(1080, 2400);
    MakeCamera(false);
    EXPECT_FLOAT_EQ(Size(), 12.5f);
    // Every change computes from the design size, so a later wider screen shrinks the view again.
    for (const CameraCase c : {CameraCase{1080, 1920, 10.0f}, CameraCase{1080, 2400, 12.5f}, CameraCase{1440, 1920, 10.0f},
                               CameraCase{720, 2560, 20.0f}, CameraCase{1080, 1920, 10.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // 720 by 2560 is half as wide for its height as the design, so 10 doubles to 20. 1440 by
        // 1920 is wider than the design and stays at 10 instead of going below it.
        engine::Screen::SetResolution(c.width, c.height);
        runtime.Step();
        EXPECT_NEAR(Size(), c.size, 1e-4f);
    }
    EXPECT_EQ(object->GetComponent<engine::EdgeCollider2D>(), nullptr);
}

TEST_F(ResponsiveCameraTests, TheEdgeOutlinesTheVisibleAreaAndFollowsTheScreen) {
    engine::Screen::SetResolution(1080, 1920);
    MakeCamera(true);
    const auto* edge = object->GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    // The size is half the visible height, so half the width is 10 * 1080 / 1920 = 5.625.
    const float halfWidth = 10.0f * 1080.0f / 1920.0f;
    const std::vector<engine::Vector2> corners{{-halfWidth, -10}, {halfWidth, -10}, {halfWidth, 10}, {-halfWidth, 10},
                                               {-halfWidth, -10}};
    // Four corners need five points, since the first is repeated at the end to close the outline.
    ASSERT_EQ(edge->PointCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(edge->Points()[i].x, corners[i].x, 1e-3f) << i;
        EXPECT_NEAR(edge->Points()[i].y, corners[i].y, 1e-3f) << i;
    }
    engine::Screen::SetResolution(1080, 2400);
    runtime.Step();
    // Point 2 is the upper right corner. At 1080 by 2400 the half height becomes 12.5 and the half
    // width 12.5 * 1080 / 2400 = 5.625, so only y changes.
    EXPECT_NEAR(edge->Points()[2].y, 12.5f, 1e-3f);
    EXPECT_NEAR(edge->Points()[2].x, halfWidth, 1e-3f);
}

TEST_F(TemplateUtilitiesTests, TheBoxesFollowTheirRectangles) {
    const auto prototype = engine::content::LoadDocumentText(R"({"name": "Target", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100}, "pivot": {"x": 0, "y": 0}}},
        {"type": "BoxCollider"},
        {"type": "AdjustSizeBoxCollider3DWithRectTransform"},
        {"type": "BoxCollider2D", "fields": {"offset": {"x": 3, "y": 4}}},
        {"type": "QentroAutoSizeBox2DColliderWithRectTransform"}
      ]})", "Target");
    engine::SceneObject* target = engine::content::Instantiate(*prototype.Root());
    auto* rect = engine::RectTransform::Cast(target->GetTransform());
    const auto* box = target->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->Size(), engine::Vector3(200, 100, 1));
    // The centre is measured from the pivot. With the pivot at (0, 0) it lies half the size away:
    // 0.5 * 200 = 100 and 0.5 * 100 = 50.
    EXPECT_EQ(box->Center(), engine::Vector3(100, 50, 0));
    // The 3D box was already right without a frame; the 2D box is only read after one.
    runtime.Step();
    const auto* box2D = target->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box2D->Size(), engine::Vector2(200, 100));
    // Sizing the 2D box leaves the offset from the document alone, whatever the pivot is.
    EXPECT_EQ(box2D->Offset(), engine::Vector2(3, 4));

    rect->SetSizeDelta({300, 80});
    rect->SetPivot({1, 0.5f});
    runtime.Step();
    EXPECT_EQ(box->Size(), engine::Vector3(300, 80, 1));
    // Half minus the pivot, times the size: (0.5 - 1) * 300 = -150 across and (0.5 - 0.5) * 80 = 0
    // upwards.
    EXPECT_EQ(box->Center(), engine::Vector3(-150, 0, 0));
    // The 2D box was sized at start only.
    EXPECT_EQ(box2D->Size(), engine::Vector2(200, 100));
}

TEST_F(TemplateUtilitiesTests, AStringToIntDictionaryReadsFromItsArrays) {
    StringToIntDictionary rewards;
    // "1st" occurs twice, which is no error: the later value 120 replaces 100, and two entries
    // remain. The lookups come after the notification, which is when the arrays just read become
    // entries.
    engine::json::Read(engine::json::Parse(R"({"keys": ["1st", "2nd", "1st"], "values": [100, 50, 120]})"), rewards);
    services::NotifyAfterDeserialize(rewards);
    EXPECT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards.At("1st"), 120);
    EXPECT_EQ(rewards.At("2nd"), 50);
}

TEST_F(TemplateUtilitiesTests, ALocalizedTextIsItsEntryKeyAtOnce) {
    auto text = LocalizationHelper::GetLocalizationString("Notifications", "Come back!");
    // Asserted without running a frame, so a caller may take the result straight away.
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(text.GetResult(), "Come back!");
}

TEST_F(TemplateUtilitiesTests, ARandomPointLiesInItsBoundsOnEveryAxis) {
    // Built from centre and size, so x runs from 1 - 2 = -1 to 1 + 2 = 3 and y from -3 to -1,
    // while z has no extent.
    const engine::Bounds bounds({1, -2, 5}, {4, 2, 0});
    // The extremes start on the wrong sides of the box, so the first point replaces both of them
    // on each axis.
    engine::Vector3 low{100, 100, 100}, high{-100, -100, -100};
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 p = QentroExtension::RandomPointInBounds(bounds);
        low = engine::Vector3::Min(low, p);
        high = engine::Vector3::Max(high, p);
    }
    EXPECT_GE(low.x, -1.0f);
    EXPECT_LE(high.x, 3.0f);
    EXPECT_GE(low.y, -3.0f);
    EXPECT_LE(high.y, -1.0f);
    // Compared exactly: with a depth of 0, no random share may move z away from 5.
    EXPECT_EQ(low.z, 5.0f);
    EXPECT_EQ(high.z, 5.0f);
    // Spread over the box, not stuck at its centre.
    EXPECT_LT(low.x, -0.9f);
    EXPECT_GT(high.x, 2.9f);
}

class GachaTests : public TemplateUtilitiesTests {
protected:
    // Starts the ticker with callbacks that write to this fixture's lists, so they may run only
    // while the fixture lives. A final index from 0 picks that item and -1 picks one at random.
    engine::Subscription Start(float cooldown, float cycle, int finalIndex, engine::CancellationToken owner = {}) {
        return QentroExtension::GachaItemWithTimer<int>(
            items, [this](const int& item) { finals.push_back({engine::Time::ScaledTime(), item}); },
            [this](const int& item) {
                // A tick may show whichever item it likes as long as it comes from the list, so
                // only its time is recorded.
                EXPECT_TRUE(std::ranges::count(items, item) > 0);
                ticks.push_back(engine::Time::ScaledTime());
            },
            cooldown, cycle, finalIndex, std::move(owner));
    }

    std::vector<int> items{10, 20, 30, 40};
    std::vector<float> ticks;
    std::vector<std::pair<float, int>> finals;
};

TEST_F(GachaTests, TicksEveryCycleUntilTheCooldownIsSpentAndPicksTheFinalItemWithTheLastTick) {
    runtime.Step();
    // Time has already moved on by the step, so ticks are measured from here and not from zero.
    const float start = engine::Time::ScaledTime();
    auto handle = Start(2.0f, 0.5f, 2);
    EXPECT_EQ(ticks.size(), 1u);
    runtime.RunFor(3.0f);
    // Ticks are due at 0, 0.5, 1, 1.5 and 2 seconds, which makes five. Running for 3 seconds shows
    // that no sixth follows.
    ASSERT_EQ(ticks.size(), 5u);
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - start, 0.5f * static_cast<float>(i), 0.02f) << i;
    ASSERT_EQ(finals.size(), 1u);
    // Exact equality holds only if both callbacks run in the same frame and read the same clock
    // value.
    EXPECT_EQ(finals[0].first, ticks.back());
    EXPECT_EQ(finals[0].second, 30);
}

TEST_F(GachaTests, WithoutACooldownTheOnlyTickAndTheFinalPickComeAtOnce) {
    auto handle = Start(0.0f, 0.5f, -1);
    EXPECT_EQ(ticks.size(), 1u);
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_TRUE(std::ranges::count(items, finals[0].second) > 0);
    runtime.RunFor(2.0f);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(GachaTests, TheHandleAndTheOwnerStopIt) {
    auto stopped = Start(5.0f, 0.5f, 0);
    runtime.RunFor(0.6f);
    stopped.Dispose();
    const std::size_t seen = ticks.size();
    runtime.RunFor(6.0f);
    // The wait goes past the full 5 second cooldown, so neither a late tick nor the end of the run
    // can be missed.
    EXPECT_EQ(ticks.size(), seen);

    ticks.clear();
    engine::CancellationTokenSource owner;
    auto owned = Start(5.0f, 0.5f, 0, owner.Token());
    runtime.RunFor(0.6f);
    owner.Cancel();
    runtime.RunFor(6.0f);
    // The two ticks came at 0 and 0.5 seconds, before the owner was cancelled at about 0.6.
    EXPECT_EQ(ticks.size(), 2u);
    // The list was not cleared between the two runs, so this covers the disposed ticker as well as
    // the cancelled one.
    EXPECT_TRUE(finals.empty());
    EXPECT_TRUE(runtime.Log().Entries(engine::LogSeverity::Exception).empty());
}

TEST_F(GachaTests, AnEmptyListOrAFinalIndexOutsideItIsALoggedNoOp) {
    // With four items, 4 is the first index past the end, and -2 lies just below the -1 that asks
    // for a random pick.
    for (const int index : {4, -2}) {
        auto handle = Start(1.0f, 0.5f, index);
        EXPECT_FALSE(handle.IsActive());
    }
    items.clear();
    auto handle = Start(1.0f, 0.5f, -1);
    runtime.RunFor(2.0f);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(finals.empty());
    // Two warnings come from the bad indices and one from the empty list, whose index of -1 is
    // valid in itself.
    EXPECT_EQ(runtime.Log().Entries(engine::LogSeverity::Warning).size(), 3u);
}

} // namespace
} // namespace game_template
