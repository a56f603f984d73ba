/*
 * Joins the pack model, view and presenter into one grid, adding no behaviour of its own. The
 * models are shared pointers, so the grid works on the very objects whose status the popup
 * changes.
 */
#pragma once

#include "screens/adapters/BasicGridAdapter.h"
#include "template_screens/dailyreward/QentroDailyRewardPackModel.h"
#include "template_screens/dailyreward/QentroDailyRewardPackPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardPackView.h"

#include <memory>

namespace template_screens {

// The days of the cycle, one pack cell each.
class QentroDailyRewardPackAdapter
    : public screens::BasicGridAdapter<std::shared_ptr<QentroDailyRewardPackModel>, QentroDailyRewardPackView,
                                       QentroDailyRewardPackPresenter> {
    BOOST_DESCRIBE_CLASS(QentroDailyRewardPackAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens
