/*
 * Ties the row's model, view and presenter types into one list adapter; the behaviour comes from
 * BasicListAdapter, and the class body adds just its reflection data.
 */
#pragma once

#include "meta/quest/ui/QentroQuestListItemModel.h"
#include "meta/quest/ui/QentroQuestListItemPresenter.h"
#include "meta/quest/ui/QentroQuestListItemView.h"
#include "screens/adapters/BasicListAdapter.h"

namespace meta {

// The quest popup's virtualised list.
class QentroQuestListItemAdapter
    : public screens::BasicListAdapter<QentroQuestListItemModel, QentroQuestListItemView, QentroQuestListItemPresenter> {
    BOOST_DESCRIBE_CLASS(QentroQuestListItemAdapter, (AdapterBase), (), (), ())
};

} // namespace meta
