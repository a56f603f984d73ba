#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "testkit/TestRuntime.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/di/DIExtensions.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace foundation::testing {

// A test runtime with the foundation's types in the global registries (the container binds
// under interfaces through them) and a project scope built by the real composition root.
class FoundationFixture : public ::testing::Test {
protected:
    FoundationFixture() {
        ResetRegistries();
        // The composition root's player-data store must never reach the real data directory.
        platform::PreferenceStore::SetDefault(preferences);
    }
    ~FoundationFixture() override {
        platform::PreferenceStore::ResetDefault();
        DIExtensions::ResetCurrentSceneContext();
        engine::TypeRegistry::Global().Reset();
        engine::di::InjectableRegistry::Global().Reset();
    }

    static void ResetRegistries() {
        engine::TypeRegistry::Global().Reset();
        engine::di::InjectableRegistry::Global().Reset();
        foundation::RegisterTypes(engine::TypeRegistry::Global());
        DIExtensions::ResetCurrentSceneContext();
    }

    // RegisterCorvale, then the test's own registrations.
    std::shared_ptr<engine::di::LifetimeScope> BuildProject(
        const std::function<void(engine::di::ContainerBuilder&)>& configure = {}) {
        engine::di::ContainerBuilder builder;
        CorvaleInstaller::RegisterCorvale(builder, nullptr);
        if (configure) configure(builder);
        return builder.Build();
    }

    testkit::TestRuntime runtime;
    std::shared_ptr<platform::MemoryPreferenceStore> preferences = std::make_shared<platform::MemoryPreferenceStore>();
};

// A scene scope whose registrations the test gives.
class TestSceneScope : public SceneScope {
public:
    explicit TestSceneScope(std::function<void(engine::di::ContainerBuilder&)> configure = {})
        : configure_(std::move(configure)) {}

protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        if (configure_) configure_(builder);
    }

private:
    std::function<void(engine::di::ContainerBuilder&)> configure_;
};

} // namespace foundation::testing
