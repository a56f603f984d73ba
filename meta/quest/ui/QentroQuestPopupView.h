#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "meta/quest/ui/QentroQuestChestView.h"
#include "meta/quest/ui/QentroQuestListView.h"
#include "meta/quest/ui/QentroQuestPopupTabButton.h"
#include "screens/views/BaseView.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace meta {

// The quest popup: one tab per tag (the first is the default), the list, the chest track and
// an optional claim-all.
class QentroQuestPopupView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<engine::ui::Button> BtnClaimAll; // may be absent
    engine::Ref<QentroQuestListView> ListView;
    engine::Ref<QentroQuestChestView> ChestView;
    std::vector<engine::Ref<QentroQuestPopupTabButton>> TabButtons;

    BOOST_DESCRIBE_CLASS(QentroQuestPopupView, (screens::BaseView), (BtnClose, BtnClaimAll, ListView, ChestView, TabButtons),
                         (), ())
};

} // namespace meta
