/*
 * Fixes the generic list adapter to the daily reward's model, view and presenter.
 */
#pragma once

#include "screens/adapters/BasicListAdapter.h"
#include "template_screens/dailyreward/QentroDailyRewardItemModel.h"
#include "template_screens/dailyreward/QentroDailyRewardItemPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardItemView.h"

namespace template_screens {

// The rewards of one day, inside its pack.
class QentroDailyRewardItemAdapter
    : public screens::BasicListAdapter<QentroDailyRewardItemModel, QentroDailyRewardItemView, QentroDailyRewardItemPresenter> {
    // The empty lists mean no members are described; a field added here stays unknown to
    // reflection until listed.
    BOOST_DESCRIBE_CLASS(QentroDailyRewardItemAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens
