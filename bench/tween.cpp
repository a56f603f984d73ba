// One frame of 10,000 running tweens: floats on plain fields, and local positions of scene
// objects (bound to their transforms, so each update also checks its target). "per_tween" is the
// frame's cost divided by the tweens in it.
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TransformTweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace engine;
using namespace engine::tween;

constexpr std::chrono::nanoseconds kFrame{16'666'667};
constexpr int kTweens = 10'000;

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(kTweens),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_FrameOfFloatTweens(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    std::vector<float> fields(kTweens, 0.0f);
    for (auto& field : fields) {
        Animate<float>([&field] { return field; }, [&field](const float& v) { field = v; }, 1.0f, 2.0f)
            ->WithLoops(-1, LoopType::Yoyo);
    }
    clock->Advance(kFrame);
    runtime.Step(); // every tween reads its start once
    for (auto _ : state) {
        clock->Advance(kFrame);
        runtime.Step();
    }
    benchmark::DoNotOptimize(fields.data());
    Report(state);
}
BENCHMARK(BM_FrameOfFloatTweens);

void BM_FrameOfLocalPositionTweens(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    {
        SceneManager scenes(runtime);
        for (int i = 0; i < kTweens; ++i) {
            auto* transform = SceneObject::Create("Mover")->GetTransform();
            TweenLocalPosition(transform, {1.0f, 2.0f, 3.0f}, 2.0f)->WithLoops(-1, LoopType::Yoyo);
        }
        clock->Advance(kFrame);
        runtime.Step();
        for (auto _ : state) {
            clock->Advance(kFrame);
            runtime.Step();
        }
        Report(state);
    }
}
BENCHMARK(BM_FrameOfLocalPositionTweens);

} // namespace
