/*
 * Joins the row model, row view and row presenter into one list adapter; the list behaviour comes
 * from BasicListAdapter.
 */
#pragma once

#include "screens/adapters/BasicListAdapter.h"
#include "template_screens/leaderboard/QentroLeaderboardItemModel.h"
#include "template_screens/leaderboard/QentroLeaderboardItemPresenter.h"
#include "template_screens/leaderboard/QentroLeaderboardItemView.h"

namespace template_screens {

// The leaderboard's virtualised rows.
class QentroLeaderboardAdapter
    : public screens::BasicListAdapter<QentroLeaderboardItemModel, QentroLeaderboardItemView, QentroLeaderboardItemPresenter> {
    // The empty lists mean that the adapter adds no described members to those of AdapterBase.
    BOOST_DESCRIBE_CLASS(QentroLeaderboardAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens
