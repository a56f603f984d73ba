#pragma once

#include <memory>

namespace meta {

class QentroQuestController;
class QentroQuestPopupPresenter;

// One row of the quest list.
struct QentroQuestListItemModel {
    std::weak_ptr<QentroQuestPopupPresenter> Parent;
    std::shared_ptr<QentroQuestController> Quest;
};

} // namespace meta
