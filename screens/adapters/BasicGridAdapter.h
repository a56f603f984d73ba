#pragma once

#include "engine/ui/VirtualizedScrollView.h"
#include "screens/adapters/ItemAdapterCore.h"

namespace screens {

// A grid cell: its root and the item it shows.
class MyGridItemViewsHolder : public engine::ui::CellViewsHolder {};

// The grid form of BasicListAdapter. A view keeps its presenter across resets (it is rebound:
// Dispose, then BindData), and a presenter is listed only at the item its cell shows now.
template <class TModel, class TView, class TPresenter>
class BasicGridAdapter : public ItemAdapterCore<engine::ui::VirtualizedGridView, TModel, TView, TPresenter> {
public:
    using AdapterCore = ItemAdapterCore<engine::ui::VirtualizedGridView, TModel, TView, TPresenter>;
    // What a game's adapter names as its base in its own description and registration.
    using AdapterBase = BasicGridAdapter;
    static constexpr const char* TemplateName = "BasicGridAdapter";

    engine::ui::GridParams parameters;
    engine::ui::GridParams& GridParameters() override { return parameters; }

protected:
    std::unique_ptr<engine::ui::CellViewsHolder> CreateViewsHolder(int itemIndex) override {
        engine::SceneObject* prefab = parameters.itemPrefab.TryGet();
        if (prefab == nullptr) throw engine::InvalidOperationException("The grid " + this->Name() + " has no item template");
        return this->template InstantiateHolder<MyGridItemViewsHolder>(*prefab, itemIndex);
    }

    BOOST_DESCRIBE_CLASS(BasicGridAdapter, (AdapterCore), (parameters), (), ())
};

} // namespace screens
