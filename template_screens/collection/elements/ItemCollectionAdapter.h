/*
 * Ties the model pointer, the cell view and the cell presenter together into one grid type, and
 * adds no behaviour to the generic adapter.
 */
#pragma once

#include "screens/adapters/BasicGridAdapter.h"
#include "template_screens/collection/elements/ItemCollectionItemPresenter.h"

namespace template_screens::Collection::Elements {

// The two-tab collection's grid of item cells.
class ItemCollectionAdapter
    : public screens::BasicGridAdapter<ItemCollectionItemModelPtr, ItemCollectionItemView, ItemCollectionItemPresenter> {
    BOOST_DESCRIBE_CLASS(ItemCollectionAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens::Collection::Elements
