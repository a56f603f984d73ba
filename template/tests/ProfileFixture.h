#pragma once

#include "datatables/flow/BlueprintReaderManager.h"
#include "engine/tasks/Task.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/userdata/QentroLocalDataInstaller.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

    std::shared_ptr<engine::di::LifetimeScope> project;
};

} // namespace game_template::testing
