// Scrolling a virtualised list through its whole length one item at a time: per_step is the cost
// of one step (move, recycle, rebind), cells_created the cell views made, which stays the number
// visible plus one whatever the item count (run for 100 and 10,000 items).
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualizedScrollView.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace engine;

class NamingList : public ui::VirtualizedScrollView {
public:
    ui::ScrollViewParams parameters;
    ui::ScrollViewParams& Parameters() override { return parameters; }

protected:
    std::unique_ptr<ui::CellViewsHolder> CreateViewsHolder(int itemIndex) override {
        return InstantiateHolder<ui::CellViewsHolder>(*parameters.itemPrefab, itemIndex);
    }
    void UpdateViewsHolder(ui::CellViewsHolder& holder) override {
        holder.Root()->SetName("Item" + std::to_string(holder.ItemIndex));
    }
};

RectTransform* Rect(const char* name, SceneObject* parent, Vector2 size) {
    auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

void BM_ListScroll(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    testkit::GlobalsGuard globals;
    RegisterTypes(TypeRegistry::Global());
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    {
        SceneManager scenes(runtime);
        // A phone-sized view of 100-high items: 19.2 in view.
        RectTransform* view = Rect("List", nullptr, {1080, 1920});
        RectTransform* content = Rect("Content", view->GetSceneObject(), {1080, 0});
        RectTransform* prefab = Rect("Cell", view->GetSceneObject(), {1080, 100});
        auto* scroll = view->GetSceneObject()->AddComponent<ui::ScrollRect>();
        scroll->SetContent(content);
        auto* list = view->GetSceneObject()->AddComponent<NamingList>();
        list->parameters.itemPrefab = prefab->GetSceneObject();
        list->ResetItems(items);
        clock->Advance(std::chrono::milliseconds(16));
        runtime.Step();
        int index = 0;
        for (auto _ : state) {
            index = index + 1 < items ? index + 1 : 0;
            list->ScrollTo(index);
        }
        state.counters["per_step"] =
            benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.counters["cells_created"] = list->CreatedCellCount();
    }
}
BENCHMARK(BM_ListScroll)->Arg(100)->Arg(10000);

} // namespace
