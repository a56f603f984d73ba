#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "template/screenshow/IQentroScreenShow.h"

#include <memory>
#include <vector>

namespace screens {
struct ScreenShowSignal;
}

namespace game_template {

// Runs, on every screen show, the hooks whose presenter class has the shown presenter's short
// name (names, not classes: a subclass does not match, a namesake in another namespace does).
class QentroScreenShowServices : public foundation::IInitializable {
public:
    using Dependencies = engine::di::Deps<engine::di::All<IQentroScreenShow>, foundation::SignalBus>;
    QentroScreenShowServices(std::vector<std::shared_ptr<IQentroScreenShow>> screenShows,
                             std::shared_ptr<foundation::SignalBus> signalBus);

    void Initialize() override;
    void OnScreenShow(const screens::ScreenShowSignal& signal);

private:
    std::vector<std::shared_ptr<IQentroScreenShow>> screenShows;
    std::shared_ptr<foundation::SignalBus> signalBus;
    engine::Subscriptions subscriptions;
};

} // namespace game_template
