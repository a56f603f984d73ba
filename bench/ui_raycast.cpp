// Cost of one touch raycast through a canvas of 1,000 image elements (a 25 x 40 grid of
// images): per_element is the time per element.
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int kElements = 1000;

// Everything up to the loop is set-up and stays outside the measured time; the loop times
// RaycastAll alone.
void BM_UiRaycastThroughCanvas(benchmark::State& state) {
    testkit::GlobalsGuard globals;
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    {
        SceneManager scenes(runtime);
        auto* system = SceneObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        SceneObject* root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<ui::Canvas>();
        root->AddComponent<ui::GraphicRaycaster>();
        for (int i = 0; i < kElements; ++i) {
            SceneObject* item = SceneObject::Create("Item", root);
            auto* rect = item->AddComponent<RectTransform>();
            // Both anchors coincide at {0, 0}, so the items share one reference point and differ
            // only in their anchored position.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetSizeDelta({40, 40});
            // Column i % 25 and row i / 25: item 0 goes to (20, 20), item 26 to (63, 68) and item
            // 999 to (1052, 1892). The steps of 43 and 48 exceed the size of 40, so neighbours do
            // not overlap.
            rect->SetAnchoredPosition({20.0f + 43.0f * static_cast<float>(i % 25), 20.0f + 48.0f * static_cast<float>(i / 25)});
            item->AddComponent<ui::Image>();
        }
        ui::PointerEventData data;
        data.position = {540, 960};
        // One vector serves the whole run, so its capacity can carry over between iterations.
        std::vector<ui::RaycastResult> results;
        for (auto _ : state) {
            system->RaycastAll(data, results);
            benchmark::DoNotOptimize(results.data());
        }
        // Items are elements, not raycasts. The inverted counter below divides one iteration's
        // time by 1,000, so a raycast of 50 microseconds shows as 50 nanoseconds.
        state.SetItemsProcessed(state.iterations() * kElements);
        // Seconds per element.
        state.counters["per_element"] =
            benchmark::Counter(kElements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_UiRaycastThroughCanvas);

} // namespace
