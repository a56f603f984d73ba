#pragma once

#include "screens/adapters/BasicGridAdapter.h"
#include "template/data/LevelData.h"
#include "template_screens/home/QentroLevelItemPresenter.h"
#include "template_screens/home/QentroLevelItemView.h"

#include <memory>

namespace template_screens {

// The level select's grid: one cell per level record.
class QentroLevelGridAdapter
    : public screens::BasicGridAdapter<std::shared_ptr<game_template::LevelData>, QentroLevelItemView, QentroLevelItemPresenter> {
    BOOST_DESCRIBE_CLASS(QentroLevelGridAdapter, (AdapterBase), (), (), ())
};

} // namespace template_screens
