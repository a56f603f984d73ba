#pragma once

// The project scope as the runner composes it (the foundation, the template with the template
// screens' helpers, the device stand-ins), the template tables loaded, a scene scope, a bare root
// canvas (every root is its own transform) and the real screen manager, for the template's and the
// template screens' popups and flying rewards.

#include "datatables/flow/BlueprintReaderManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/di/SceneScope.h"
#include "foundation/signals/SignalBus.h"
#include "platform/LocalDeviceInstaller.h"
#include "screens/manager/IScreenManager.h"
#include "screens/manager/SceneDirector.h"
#include "screens/views/RootUICanvas.h"
#include "template/QentroInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/MainSceneCanvas.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testkit {

class TemplateSceneFixture : public ProjectScopeFixture {
protected:
    using Configure = std::function<void(engine::di::ContainerBuilder&)>;

    void Start(Configure configure = {}) {
        canvas = testkit::MakeMainSceneCanvas();
        project = BuildProject([this, configure](engine::di::ContainerBuilder& builder) {
            game_template::QentroInstaller::RegisterQentro(builder, nullptr, "UIToast", TemplateUpperLayers());
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                                std::make_shared<platform::SdkJournal>());
            if (configure) configure(builder);
        });
        auto load = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        scene = foundation::SceneScope::Load<TestSceneScope>(project);
        bus = project->Resolve<foundation::SignalBus>();
        manager = project->Resolve<screens::IScreenManager>();
    }
    ~TemplateSceneFixture() override {
        // The views go while the project's signal bus still answers their destruction.
        if (canvas != nullptr) engine::Object::DestroyImmediate(canvas->GetSceneObject());
        if (scene) scene->Unload();
        if (project) project->Dispose();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }
    template <class T>
    std::shared_ptr<T> Open() {
        auto open = manager->OpenScreen<T>();
        EXPECT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        return open.GetResult();
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    screens::RootUICanvas* canvas = nullptr;
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::Ref<foundation::SceneScope> scene;
    std::shared_ptr<foundation::SignalBus> bus;
    std::shared_ptr<screens::IScreenManager> manager;
};

} // namespace testkit
