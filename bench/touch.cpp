// One frame of the level's touch input over a level of 200 colliders (the drag, pointer and swipe
// modules, their ray casts and target lookups), a touch going down, moving and lifting, beside the
// ray cast alone and the UI's graphic raycast over 200 graphics. allocs_per_frame counts the
// heap allocations of a frame (of a cast, for the casts): the ray cast makes none.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/input/DragcanResetView.h"
#include "game/input/EngineActionDropTargetView.h"
#include "game/input/EngineActionPointerTargetView.h"
#include "game/input/PlayerInputManager.h"
#include "testkit/GameFlowFixture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Counts heap allocations by replacing the global allocation operators, and reads the counter just
// before and after the call being measured. TouchProject sets up a camera and a grid of targets
// and is shared by all three benchmarks; the UI one adds a canvas with its own grid of images.
// Each loop adds up the differences and reports their average next to the time. The counter is
// atomic because any thread may allocate, and relaxed order is enough for a plain count.
std::atomic<long> g_allocations{0};

} // namespace

// The standard library's default array and nothrow forms call this one, so they are counted too;
// over-aligned allocations have operators of their own and are not. A size of zero becomes one
// byte, because malloc(0) may return null.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Must pair with the malloc above. Freeing does not lower the counter, which counts allocations
// made and not memory in use.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// The column is i % 20 and the row i / 20, so 200 fills exactly ten rows in both grids below.
constexpr int kTargets = 200;

// The game flow's project with a main camera at (0, 0, -10) and 200 boxed targets in a 20 x 10
// grid in front of it: pointer targets, drag targets and drop targets in turn.
class TouchProject : public testkit::GameFlowFixture {
public:
    TouchProject() {
        engine::SceneObject* eye = engine::SceneObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        Build();
        project->Resolve<game::PlayerInputManager>()->SetCanPlayClickSound(true);
        for (int i = 0; i < kTargets; ++i) {
            engine::SceneObject* target = engine::SceneObject::Create("Target");
            // Target 45 is in column 5 of row 2, at x = -1.2, y = -2.7 and z = 0. The columns run
            // from x = -2.5 to 2.44.
            target->GetTransform()->SetPosition(
                {-2.5f + 0.26f * static_cast<float>(i % 20), -4.5f + 0.9f * static_cast<float>(i / 20), static_cast<float>(i % 3)});
            // Slightly smaller than the grid steps of 0.26 and 0.9, which leaves a narrow gap
            // between boxes of unit size.
            target->GetTransform()->SetLocalScale({0.25f, 0.8f, 0.5f});
            target->AddComponent<engine::BoxCollider>();
            // Gives 67 pointer, 67 drag and 66 drop targets. The same remainder sets z, so each
            // kind lies at its own depth.
            switch (i % 3) {
            case 0: target->AddComponent<game::EngineActionPointerTargetView>(); break;
            case 1: target->AddComponent<game::DragcanResetView>(); break;
            default: target->AddComponent<game::EngineActionDropTargetView>(); break;
            }
        }
        // Two frames run here, so the first-frame work of the new components stays out of the
        // measurements.
        runtime.StepFrames(2);
    }
    testkit::TestRuntime& Runtime() { return runtime; }

private:
    // Lets the fixture be created directly, outside a test.
    void TestBody() override {}
};

// A frame is one step of the runtime with the touch's next event: down, a move, up.
void BM_PlayerInputFrameOver200Colliders(benchmark::State& state) {
    TouchProject project;
    auto& input = project.Runtime().GetRuntime().GetInput();
    const engine::Vector2 start{400, 900};
    long frames = 0;
    long allocations = 0;
    for (auto _ : state) {
        // Shifts the touch by 0 to 6 pixels. As 7 and 3 share no factor, the mix of shift and
        // event repeats only after 21 frames.
        const engine::Vector2 at = start + engine::Vector2(static_cast<float>(frames % 7), 0.0f);
        // Frame 0 presses at (400, 900), frame 1 moves to (431, 920) and frame 2 lifts at (432,
        // 920), so three frames make one whole gesture.
        switch (frames % 3) {
        case 0: input.QueueTouchDown(0, at); break;
        case 1: input.QueueTouchMove(0, at + engine::Vector2(30, 20)); break;
        default: input.QueueTouchUp(0, at + engine::Vector2(30, 20)); break;
        }
        // Read after the event is queued, so only the step's own allocations are counted.
        const long before = g_allocations.load(std::memory_order_relaxed);
        project.Runtime().Step();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
        // Keeps the captured log from growing through a long run; it comes after the second
        // reading, so it does not affect the count.
        if (frames % 512 == 0) project.Runtime().Log().Clear();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_PlayerInputFrameOver200Colliders)->Unit(benchmark::kMicrosecond);

void BM_RaycastNonAllocOver200Colliders(benchmark::State& state) {
    TouchProject project;
    auto* camera = engine::Camera::Main();
    // One buffer of ten hits on the stack serves all casts.
    std::array<engine::RaycastHit, 10> hits{};
    long casts = 0;
    long allocations = 0;
    int stored = 0;
    for (auto _ : state) {
        // Sweeps x from 400 to 699 before starting over, so the casts do not all follow the same
        // ray.
        const engine::Ray ray = camera->ScreenPointToRay({400.0f + static_cast<float>(casts % 300), 900.0f, 0.0f});
        const long before = g_allocations.load(std::memory_order_relaxed);
        stored += engine::Physics::RaycastNonAlloc(ray, hits);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++casts;
    }
    // Uses the sum of the hit counts, so the compiler cannot discard the casts.
    benchmark::DoNotOptimize(stored);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(casts);
}
BENCHMARK(BM_RaycastNonAllocOver200Colliders)->Unit(benchmark::kMicrosecond);

void BM_UiGraphicRaycastOver200Graphics(benchmark::State& state) {
    TouchProject project;
    auto* system = engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::SceneObject* root = engine::SceneObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::ui::Canvas>();
    root->AddComponent<engine::ui::GraphicRaycaster>();
    for (int i = 0; i < kTargets; ++i) {
        engine::SceneObject* item = engine::SceneObject::Create("Item", root);
        auto* rect = item->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({40, 40});
        // Image 45 is placed at (235, 200). The steps of 43 and 90 exceed the size of 40, so the
        // images do not overlap.
        rect->SetAnchoredPosition({20.0f + 43.0f * static_cast<float>(i % 20), 20.0f + 90.0f * static_cast<float>(i / 20)});
        item->AddComponent<engine::ui::Image>();
    }
    // Lets the new canvas and images go through their first frames before the timing starts.
    project.Runtime().StepFrames(2);
    engine::ui::PointerEventData data;
    data.position = {400, 900};
    // Declared outside the loop and passed to every cast, so the vector can keep its capacity
    // between them.
    std::vector<engine::ui::RaycastResult> results;
    long casts = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        system->RaycastAll(data, results);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(results.data());
        ++casts;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(casts);
}
BENCHMARK(BM_UiGraphicRaycastOver200Graphics)->Unit(benchmark::kMicrosecond);

} // namespace
