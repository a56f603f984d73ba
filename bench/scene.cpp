// Costs of the scene frame loop and of component lookups: one frame of 10,000 updating
// components, and GetComponent on an object carrying ten.
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace engine;

constexpr std::chrono::nanoseconds kFrame{16'666'667};

class Ticker : public Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

template <int N>
class Tagged : public Component {};

// Argument: components per object (10,000 in all).
void BM_SceneFrameWithUpdatingComponents(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    {
        SceneManager scenes(runtime);
        const auto perObject = static_cast<int>(state.range(0));
        for (int i = 0; i < 10'000 / perObject; ++i) {
            auto* object = SceneObject::Create("Object");
            for (int c = 0; c < perObject; ++c) object->AddComponent<Ticker>();
        }
        clock->Advance(kFrame);
        runtime.Step(); // Start everything once
        for (auto _ : state) {
            clock->Advance(kFrame);
            runtime.Step();
        }
        state.SetItemsProcessed(state.iterations() * 10'000);
    }
}
BENCHMARK(BM_SceneFrameWithUpdatingComponents)->Arg(1)->Arg(10);

template <int N>
void AddTagged(SceneObject& object) {
    object.AddComponent<Tagged<N>>();
    if constexpr (N > 0) AddTagged<N - 1>(object);
}

// Finds the first added (after the Transform) and the last added of ten components.
void BM_GetComponentAmongTen(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    SceneManager scenes(runtime);
    auto* object = SceneObject::Create("Object");
    AddTagged<8>(*object); // Tagged<8> first ... Tagged<0> last: nine, with the Transform ten
    const bool last = state.range(0) != 0;
    for (auto _ : state) {
        if (last) {
            benchmark::DoNotOptimize(object->GetComponent<Tagged<0>>());
        } else {
            benchmark::DoNotOptimize(object->GetComponent<Tagged<8>>());
        }
    }
}
BENCHMARK(BM_GetComponentAmongTen)->ArgName("last")->Arg(0)->Arg(1);

} // namespace
