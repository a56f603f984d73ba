#pragma once

#include "game/screens/SelectOptionItemPresenter.h"
#include "screens/adapters/BasicGridAdapter.h"

namespace game {

// The popup's grid of option cells.
class SelectOptionGridAdapter
    : public screens::BasicGridAdapter<SelectOptionItemModelPtr, SelectOptionItemView, SelectOptionItemPresenter> {
    BOOST_DESCRIBE_CLASS(SelectOptionGridAdapter, (AdapterBase), (), (), ())
};

} // namespace game
