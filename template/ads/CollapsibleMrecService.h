#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
}
namespace foundation {
class IGameAssets;
class SignalBus;
} // namespace foundation

namespace game_template {

class CollapsibleMrecView;
class QentroAdServiceWrapper;
struct QentroOnUpdateCollapMrecStateSignal;

// The close button over the collapsible MREC: the overlay "CollapsibleMrecView" under the root,
// shown while the facade says the collapsible MREC is up.
class CollapsibleMrecService : public foundation::IInitializable, public engine::di::IDisposable {
public:
    static constexpr const char* ViewKey = "CollapsibleMrecView";

    CollapsibleMrecService(engine::Transform* rootTransform, std::shared_ptr<foundation::IGameAssets> gameAssets,
                           std::shared_ptr<foundation::SignalBus> signalBus,
                           std::shared_ptr<QentroAdServiceWrapper> adServiceWrapper);
    ~CollapsibleMrecService() override;

    // Loads the overlay in the background, then follows the state signal.
    void Initialize() override;
    void Dispose() override;
    void UpdateView(const QentroOnUpdateCollapMrecStateSignal& signal);
    void OnClickClose();

    CollapsibleMrecView* View() const { return view.TryGet(); }

private:
    engine::Task<void> InitializeTask();

    engine::Ref<engine::Transform> rootTransform;
    bool hasRoot = false;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<QentroAdServiceWrapper> adServiceWrapper;
    engine::Ref<CollapsibleMrecView> view;
    std::string placement;

    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

} // namespace game_template
