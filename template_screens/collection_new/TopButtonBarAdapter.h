/*
 * Fixes the generic list adapter to the category bar's model, item view and item presenter; the
 * class adds no behaviour of its own.
 */
#pragma once

#include "screens/adapters/BasicListAdapter.h"
#include "template_screens/collection_new/TopButtonPresenter.h"

namespace template_screens::CollectionNew {

// The collection's bar of category buttons.
class TopButtonBarAdapter
    : public screens::BasicListAdapter<TopButtonItemModelPtr, TopButtonBarItemView, TopButtonPresenter> {
    BOOST_DESCRIBE_CLASS(TopButtonBarAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens::CollectionNew
