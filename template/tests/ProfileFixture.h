#pragma once

#include "platform/device/LocalReachability.h"
#include "template/connectivity/InternetService.h"

#include "datatables/flow/BlueprintReaderManager.h"
#include "engine/assets/Resources.h"
#include "engine/tasks/Task.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/userdata/QentroLocalDataInstaller.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game_template::testing {

// A project scope with the template's profile on the real player-data store: SQLite in the test's
// data directory, so a restart (a new scope over the reopened file) reads back what was saved.
class ProfileFixture : public testkit::ProjectScopeFixture {
protected:
    ProfileFixture() { platform::PreferenceStore::ResetDefault(); }
    ~ProfileFixture() override {
        project.reset();
        platform::PreferenceStore::ResetDefault();
    }

    // Builds the project with the template's signals, data and controllers, then loads the
    // tables from content/ and the profile, in the order asked (the loading screen starts both).
    enum class Order { TablesFirst, ProfileFirst };
    void Start(Order order = Order::TablesFirst) {
        Build();
        if (order == Order::TablesFirst) LoadTables();
        LoadProfile();
        if (order == Order::ProfileFirst) LoadTables();
    }
    void Build() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            QentroSignalInstaller::DeclareQentroSignals(builder);
            QentroLocalDataInstaller::RegisterQentroLocalData(builder);
            // The inventory flies its rewards through it.
            builder.Register<QentroFlyingAnimationController>(engine::di::Lifetime::Singleton).AsSelf();
            // The daily cycle asks the internet service whether a day has passed.
            builder.RegisterInstance<platform::IReachability>(std::make_shared<platform::LocalReachability>(
                [] { return platform::NetworkReachability::ReachableViaLocalAreaNetwork; }));
            builder.Register<InternetService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
            Configure(builder);
        });
    }
    void LoadTables() {
        auto load = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }
    void LoadProfile() {
        auto load = project->Resolve<UserDataManager>()->LoadUserData();
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }
    // Ends the run without saving (a closed app whose last save was the last one), then starts again.
    void Restart(Order order = Order::TablesFirst) {
        project.reset();
        platform::PreferenceStore::ResetDefault();
        Start(order);
    }
    // What the project adds to the template's registrations (signals, tables).
    virtual void Configure(engine::di::ContainerBuilder&) {}

    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }
    void SaveAll() {
        auto save = Get<foundation::IHandleUserDataServices>()->SaveAll();
        ASSERT_TRUE(save.IsCompleted());
        save.GetResult();
    }
    // What the preference file holds for a key, read through a store of its own.
    std::string Stored(const std::string& key) {
        auto store = platform::PreferenceStore::Default();
        return store->GetString(key, "");
    }

    // The shipped content with one table's CSV replaced ("QentroFTUE"), for this test only.
    void ReplaceTable(const std::string& table, std::string_view csv) {
        if (!contentCopy) {
            contentCopy.emplace();
            std::filesystem::copy(engine::Resources::Root(), contentCopy->Path() / "Resources",
                                  std::filesystem::copy_options::recursive);
            engine::Resources::SetRoot(contentCopy->Path() / "Resources");
        }
        contentCopy->Write("Resources/BlueprintData/" + table + ".csv", csv);
    }

    std::shared_ptr<engine::di::LifetimeScope> project;

private:
    std::optional<testkit::TempDirectory> contentCopy;
};

} // namespace game_template::testing
