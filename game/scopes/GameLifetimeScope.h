#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The project-wide scope: a component on the object that lives for the whole run, whose
// transform is the root the installers put their objects under. Its container is the parent of
// every scene's scope.
class GameLifetimeScope : public engine::Component {
public:
    // The asset key of the toast's scene-object template.
    std::string ToastController = "UIToast";

    // Builds the container from Configure followed by `device` (the phone's services, which the
    // composition root chooses), and makes it the parent of every scene scope.
    std::shared_ptr<engine::di::LifetimeScope> Build(const std::function<void(engine::di::ContainerBuilder&)>& device = {});
    const std::shared_ptr<engine::di::LifetimeScope>& Container() const noexcept { return container; }

    // The foundation, the template, the event system, the remote level order, the two input
    // signals and the attribution tokens, in that order.
    void Configure(engine::di::ContainerBuilder& builder);
    // The attribution tracker's customisation: the level events' class names mapped to the
    // tokens of the configuration asset, read when the tracker is made.
    static void RegisterAdjust(engine::di::ContainerBuilder& builder);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::di::LifetimeScope> container;

    BOOST_DESCRIBE_CLASS(GameLifetimeScope, (engine::Component), (ToastController), (), ())
};

} // namespace game
