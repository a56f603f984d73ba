#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/quest/ui/QentroQuestListItemAdapter.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace meta {

class QentroQuestController;
class QentroQuestPopupPresenter;

struct QentroQuestListModel {
    std::vector<std::shared_ptr<QentroQuestController>> Quests;
};

// The popup's list of shown quests: waiting to be collected first, then in progress, then the rest.
class QentroQuestListView : public engine::Component {
public:
    engine::Ref<QentroQuestListItemAdapter> listItemAdapter;

    std::weak_ptr<QentroQuestPopupPresenter> Parent;
    QentroQuestListModel Model;

    void BindData();

    BOOST_DESCRIBE_CLASS(QentroQuestListView, (engine::Component), (listItemAdapter), (), ())
};

} // namespace meta
