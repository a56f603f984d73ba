// The UI text counter family, played by the engine's director on a UI text.
#include "engine/anim/PlayableDirector.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/TextMesh.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TestRuntime.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTypes.h"
#include "foundation/timeline/UITextCounterTrack.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace foundation {
namespace {

using engine::anim::DirectorUpdateMode;
using engine::anim::PlayableDirector;
using engine::anim::TimelineAsset;

constexpr std::string_view kCounter = R"({"tracks": [{"type": "UITextCounterTrack", "name": "Coins", "clips": [
    {"start": 0, "duration": 1, "data": {"startValue": 0, "endValue": 100, "format": "+{0} coins"}}]}]})";

class TimelineUiCounterTest : public ::testing::Test {
protected:
    TimelineUiCounterTest() {
        auto& registry = engine::TypeRegistry::Global();
        engine::RegisterTypes(registry);
        foundation::RegisterTypes(registry);
    }

    // A director on manual updates, bound to `binding`, played from `from` seconds.
    PlayableDirector* Play(engine::Object* binding, double from) {
        auto* director = engine::SceneObject::Create("Director")->AddComponent<PlayableDirector>();
        director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
        director->SetPlayableAsset(TimelineAsset::Parse(kCounter, "test"));
        track = director->PlayableAsset()->tracks[0].get();
        director->SetGenericBinding(track, binding);
        director->SetTime(from);
        director->Play();
        return director;
    }

    // The events of the clip's instance in the director's current graph.
    void Listen(PlayableDirector* director) {
        auto* counter = dynamic_cast<UITextCounterBehaviour*>(director->GetBehaviour(track, 0));
        ASSERT_NE(counter, nullptr);
        counter->onUpdate.Add([this](float value) { values.push_back(value); });
    }

    testkit::GlobalsGuard globals; // first: resets before the runtime is made and after it is gone
    testkit::TestRuntime rt;
    engine::SceneManager scenes{rt.GetRuntime()};
    const engine::anim::TrackAsset* track = nullptr;
    std::vector<float> values;
};

TEST_F(TimelineUiCounterTest, TheTextShowsTheValueHalfAFrameAheadFormattedAndTheEventCarriesIt) {
    auto* object = engine::SceneObject::Create("Coins");
    object->AddComponent<engine::RectTransform>();
    auto* text = object->AddComponent<engine::ui::Text>();

    // The first evaluation advances nothing, so it shows the local time's value.
    PlayableDirector* director = Play(text, 0.23);
    EXPECT_EQ(text->GetText(), "+23 coins");
    Listen(director);

    // Local time 0.25, frame time 0.02: (0.25 + 0.01) x 100.
    director->SetTime(0.25);
    director->Evaluate();
    EXPECT_EQ(text->GetText(), "+26 coins");
    EXPECT_EQ(values, std::vector<float>{26.0f});
}

TEST_F(TimelineUiCounterTest, ATextThatIsNotUiIsLeftAloneAndNothingIsRaised) {
    auto* mesh = engine::SceneObject::Create("World")->AddComponent<engine::TextMesh>();
    mesh->SetText("untouched");
    PlayableDirector* director = Play(mesh, 0.0);
    Listen(director);
    director->SetTime(0.5);
    director->Evaluate();
    EXPECT_EQ(mesh->Text(), "untouched");
    EXPECT_TRUE(values.empty());
}

} // namespace
} // namespace foundation
