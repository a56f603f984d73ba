#pragma once

#include "engine/ui/VirtualizedScrollView.h"
#include "screens/adapters/ItemAdapterCore.h"

namespace screens {

// A list cell: its root and the item it shows.
class MyListItemViewsHolder : public engine::ui::CellViewsHolder {};

// A scroll list with one template for every row, one TPresenter per cell view bound to the model
// of the item the cell shows. A reset of the item count disposes and drops every presenter first,
// so the cells the reset binds get new ones.
template <class TModel, class TView, class TPresenter>
class BasicListAdapter : public ItemAdapterCore<engine::ui::VirtualizedScrollView, TModel, TView, TPresenter> {
public:
    using AdapterCore = ItemAdapterCore<engine::ui::VirtualizedScrollView, TModel, TView, TPresenter>;
    // What a game's adapter names as its base in its own description and registration.
    using AdapterBase = BasicListAdapter;
    static constexpr const char* TemplateName = "BasicListAdapter";

    engine::ui::ScrollViewParams parameters;
    engine::ui::ScrollViewParams& Parameters() override { return parameters; }

    void ResetItems(int itemsCount, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false) override {
        this->DropPresenters();
        engine::ui::VirtualizedScrollView::ResetItems(itemsCount, contentPanelEndEdgeStationary, keepVelocity);
    }

protected:
    std::unique_ptr<engine::ui::CellViewsHolder> CreateViewsHolder(int itemIndex) override {
        engine::SceneObject* prefab = parameters.itemPrefab.TryGet();
        if (prefab == nullptr) throw engine::InvalidOperationException("The list " + this->Name() + " has no item template");
        return this->template InstantiateHolder<MyListItemViewsHolder>(*prefab, itemIndex);
    }

    BOOST_DESCRIBE_CLASS(BasicListAdapter, (AdapterCore), (parameters), (), ())
};

} // namespace screens
