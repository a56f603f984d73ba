#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "meta/quest/ui/QentroQuestChestItemView.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace foundation {
class ObjectPoolManager;
}

namespace meta {

struct QentroQuestChestModel {
    std::vector<std::shared_ptr<QentroQuestController>> Quests;
};

// The chest track: one pooled chest per "Chest" quest and a slider to the last one's progress.
class QentroQuestChestView : public engine::Component {
public:
    engine::Ref<engine::Transform> itemViewContainer;
    engine::Ref<QentroQuestChestItemView> itemViewTemplate;
    engine::Ref<engine::ui::Slider> sld;

    QentroQuestChestModel Model;

    // No chest quests hides the track. The slider is full once every chest quest is Completed,
    // else at the last chest quest's last complete condition (0 while that quest is not Started).
    void BindData();
    // Back to the pool: every chest spawned from the template.
    void Dispose();

protected:
    void Awake() override;

private:
    std::shared_ptr<foundation::ObjectPoolManager> pool;

    BOOST_DESCRIBE_CLASS(QentroQuestChestView, (engine::Component), (itemViewContainer, itemViewTemplate, sld), (), ())
};

} // namespace meta
