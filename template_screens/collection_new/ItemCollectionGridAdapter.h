/*
 * Ties the generic grid to this collection's model, view and presenter types; the grid behaviour
 * comes from BasicGridAdapter, and only the type description is added.
 */
#pragma once

#include "screens/adapters/BasicGridAdapter.h"
#include "template_screens/collection_new/ItemCollectionItemPresenter.h"

namespace template_screens::CollectionNew {

// The collection's grid of item cells.
class ItemCollectionGridAdapter
    : public screens::BasicGridAdapter<ItemCollectionItemModelPtr, ItemCollectionItemView, ItemCollectionItemPresenter> {
    BOOST_DESCRIBE_CLASS(ItemCollectionGridAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens::CollectionNew
