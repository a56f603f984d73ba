// Cost of instantiating a 200-object template: ten rows of twenty items, each item with a
// component whose fields reference objects and components inside the template.
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Transform.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

class Cell : public Component {
public:
    int value = 0;
    std::string label;
    Ref<SceneObject> row;
    Ref<Transform> neighbour;
    // TemplateText writes these four member names as its field keys, so a renamed member has to be
    // renamed there too.
    BOOST_DESCRIBE_CLASS(Cell, (Component), (value, label, row, neighbour), (), ())
};

std::string TemplateText() {
    boost::json::array rows;
    for (int r = 0; r < 10; ++r) {
        boost::json::array items;
        for (int i = 0; i < 19; ++i) {
            // The index wraps within the row: item 3 points to Item4, and item 18 to (18 + 1) % 19
            // = Item0, so no reference leaves the row or names a missing item. Paths start at the
            // row, without the root's name Grid.
            const std::string neighbour = "Row" + std::to_string(r) + "/Item" + std::to_string((i + 1) % 19);
            boost::json::object fields{{"value", i},
                                       {"label", "Item " + std::to_string(i)},
                                       {"row", boost::json::object{{"ref", "Row" + std::to_string(r)}}},
                                       {"neighbour", boost::json::object{{"ref", neighbour}}}};
            items.push_back(boost::json::object{
                {"name", "Item" + std::to_string(i)},
                {"components", boost::json::array{boost::json::object{{"type", "Cell"}, {"fields", fields}}}}});
        }
        rows.push_back(boost::json::object{{"name", "Row" + std::to_string(r)}, {"children", std::move(items)}});
    }
    // 1 root + 10 rows + 190 items = 201 objects.
    return boost::json::serialize(boost::json::object{{"name", "Grid"}, {"children", std::move(rows)}});
}

void BM_InstantiateTemplateOf200Objects(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the runtime and everything registered
    // below.
    testkit::GlobalsGuard globals;
    RegisterTypes(TypeRegistry::Global());
    // The name Cell has to equal the component type written by TemplateText.
    content::RegisterComponent<Cell>(TypeRegistry::Global().Module("bench"), "Cell", "Bench.Cell").Base<Component>();
    Runtime runtime(std::make_shared<ManualClock>());
    {
        // This inner scope ends the prototype and then the scene manager while the runtime they
        // were made under still exists.
        SceneManager scenes(runtime);
        // Parsed once, outside the loop, so document loading stays out of the measured time.
        const auto prototype = content::LoadDocumentText(TemplateText(), "Grid");
        for (auto _ : state) {
            SceneObject* clone = content::Instantiate(*prototype.Root());
            benchmark::DoNotOptimize(clone);
            // Each clone is destroyed at once and off the clock, so clones do not pile up over the
            // iterations.
            state.PauseTiming();
            Object::DestroyImmediate(clone);
            state.ResumeTiming();
        }
        // Counting 201 items per clone makes the reported rate objects per second.
        state.SetItemsProcessed(state.iterations() * 201);
    }
}
BENCHMARK(BM_InstantiateTemplateOf200Objects);

} // namespace
