#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/TypeKey.h"
#include "engine/ui/VirtualizedScrollView.h"
#include "screens/adapters/BasicListAdapter.h"
#include "screens/adapters/ItemAdapterCore.h"
#include "screens/adapters/MultiplePrefabsModel.h"
#include "screens/adapters/MultiplePrefabsParams.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace screens {

// A scroll list whose items pick their template by name (MultiplePrefabsModel::PrefabName) and
// their presenter type (PresenterType, one of the types registered with RegisterPresenterType).
// A cell is reused only for an item of the same presenter type. TModel is a MultiplePrefabsModel
// or a pointer to one; TView is the view type all the templates share.
template <class TModel, class TView, class TPresenter>
class MultiplePrefabsListAdapter : public ItemAdapterCore<engine::ui::VirtualizedScrollView, TModel, TView, TPresenter> {
public:
    using AdapterCore = ItemAdapterCore<engine::ui::VirtualizedScrollView, TModel, TView, TPresenter>;
    // What a game's adapter names as its base in its own description and registration.
    using AdapterBase = MultiplePrefabsListAdapter;
    static constexpr const char* TemplateName = "MultiplePrefabsListAdapter";

    MultiplePrefabsParams parameters;
    engine::ui::ScrollViewParams& Parameters() override { return parameters; }

    // The presenters the models may name, each made by the container.
    template <class TConcrete>
        requires std::is_base_of_v<TPresenter, TConcrete>
    void RegisterPresenterType() {
        factories_[engine::TypeKey::Of<TConcrete>()] = [this] { return this->Container().template Instantiate<TConcrete>(); };
    }

protected:
    static const MultiplePrefabsModel& Describe(const TModel& model) {
        if constexpr (std::is_base_of_v<MultiplePrefabsModel, TModel>) {
            return model;
        } else {
            return *model;
        }
    }

    std::unique_ptr<engine::ui::CellViewsHolder> CreateViewsHolder(int itemIndex) override {
        const MultiplePrefabsModel& model = Describe(this->Models()[itemIndex]);
        const auto prefab = parameters.ItemPrefabs.find(model.PrefabName());
        if (prefab == parameters.ItemPrefabs.end() || !prefab->second) throw MissingKey(model.PrefabName());
        auto holder = this->template InstantiateHolder<MyListItemViewsHolder>(*prefab->second, itemIndex);
        holderTypes_[holder.get()] = model.PresenterType();
        return holder;
    }

    bool IsRecyclable(const engine::ui::CellViewsHolder& holder, int index) const override {
        const auto type = holderTypes_.find(&holder);
        return type != holderTypes_.end() && index < this->Models().Count() &&
               type->second == Describe(this->Models()[index]).PresenterType();
    }

    std::shared_ptr<TPresenter> MakePresenter(const TModel& model) override {
        const auto type = Describe(model).PresenterType();
        const auto factory = factories_.find(type);
        if (factory == factories_.end()) throw MissingKey(type.Name());
        return factory->second();
    }

    // Each item's size is its template's.
    void AfterModelsReset() override {
        for (int index = 0; index < this->Models().Count(); ++index) {
            const std::string name = Describe(this->Models()[index]).PrefabName();
            const auto size = parameters.ItemSizes.find(name);
            if (size == parameters.ItemSizes.end()) throw MissingKey(name);
            this->RequestChangeItemSizeAndUpdateLayout(index, size->second, false, true, false, false);
        }
    }

private:
    static engine::KeyNotFoundException MissingKey(const std::string& key) {
        return engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    }

    std::map<engine::TypeKey, std::function<std::shared_ptr<TPresenter>()>> factories_;
    std::unordered_map<const engine::ui::CellViewsHolder*, engine::TypeKey> holderTypes_;

    BOOST_DESCRIBE_CLASS(MultiplePrefabsListAdapter, (AdapterCore), (parameters), (), ())
};

} // namespace screens
