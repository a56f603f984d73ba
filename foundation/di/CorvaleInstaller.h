#pragma once

#include "engine/di/ContainerBuilder.h"

#include <functional>

namespace engine {
class Transform;
} // namespace engine

namespace foundation::CorvaleInstaller {

// The foundation's one registration entry, called once, first, when the project scope is
// configured: everything registered here lives for the whole run and every scene scope sees it.
// Needs foundation::RegisterTypes in the global type registry (registration under interfaces) and
// the configuration asset "GameConfigs/VuskConfig" in the packed resources (absent fails here).
// `rootTransform` (the project scope's own object) is where the foundation's components on new
// scene objects go, so they live as long as the project scope; null puts them at the root of the
// active scene.
//
// The installers of the layers built on the foundation (the data tables, the screen framework, the
// queued screen actions) run inside it, at their place in the order, but the foundation cannot call
// them itself: the composition root that sees every layer hands them in. An empty one is skipped.
struct UpperLayerInstallers {
    std::function<void(engine::di::ContainerBuilder&)> RegisterBlueprints;
    std::function<void(engine::di::ContainerBuilder&)> RegisterScreenManager;
    std::function<void(engine::di::ContainerBuilder&)> RegisterGameQueueActionService;
    std::function<void(engine::di::ContainerBuilder&)> RegisterLoadImageHelper;
};

void RegisterCorvale(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform,
                     const UpperLayerInstallers& upperLayers = {});

} // namespace foundation::CorvaleInstaller
