#pragma once

#include "engine/scene/Ref.h"
#include "game/screens/SelectOptionGridAdapter.h"
#include "screens/views/BaseView.h"

namespace game {

// The option popup: a grid of option cells.
class SelectOptionPopupView : public screens::BaseView {
public:
    engine::Ref<game::SelectOptionGridAdapter> SelectOptionGridAdapter;

private:
    BOOST_DESCRIBE_CLASS(SelectOptionPopupView, (screens::BaseView), (SelectOptionGridAdapter), (), ())
};

} // namespace game
