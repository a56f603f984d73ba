#pragma once

#include "foundation/assets/IGameAssets.h"
#include "screens/adapters/BaseUIItemPresenter.h"

#include <memory>

namespace template_screens::Collection::Base {

// The item presenter base of the two-tab collection's cells.
template <class TView, class TModel>
class BaseItemCollectionPresenter : public screens::BaseUIItemPresenter<TView, TModel> {
public:
    explicit BaseItemCollectionPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets)
        : screens::BaseUIItemPresenter<TView, TModel>(std::move(gameAssets)) {}
};

} // namespace template_screens::Collection::Base
