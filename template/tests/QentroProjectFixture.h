/*
 * Gives tests a full project scope over one shared journal of platform calls. A test calls Build
 * first, then LoadTables and LoadProfile if it needs that data, then takes services with Get and
 * reads back what reached the platform with Calls.
 */
#pragma once

#include "datatables/flow/BlueprintReaderManager.h"
#include "engine/scene/SceneManager.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "template/QentroInstaller.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/ProjectScopeFixture.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game_template::testing {

// The project scope as the runner builds it (the foundation, the template, every platform stand-in
// on one in-memory journal), with the shipped tables and the player's profile loaded on request.
class QentroProjectFixture : public testkit::ProjectScopeFixture {
protected:
    // Runs before the members are destroyed, so the journal and scenes are still alive during
    // Dispose. The null test covers a test that never called Build.
    ~QentroProjectFixture() override {
        if (project) project->Dispose();
    }

    void Build(const std::function<void(engine::di::ContainerBuilder&)>& configure = {}) {
        project = BuildProject([&](engine::di::ContainerBuilder& builder) {
            QentroInstaller::RegisterQentro(builder, nullptr, "UIToast", TemplateUpperLayers());
            platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(), journal);
            if (configure) configure(builder);
        });
    }
    void LoadTables() {
        auto load = Get<datatables::BlueprintReaderManager>()->LoadBlueprint();
        // The load needs the runtime to advance, so it is pumped here. A failed ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }
    void LoadProfile() {
        auto load = Get<UserDataManager>()->LoadUserData();
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }

    // The journal's records of one stand-in and call, in order.
    std::vector<boost::json::object> Calls(std::string_view sdk, std::string_view call) const {
        std::vector<boost::json::object> calls;
        for (auto& record : journal->Records(sdk)) {
            if (record.at("call").as_string() == call) calls.push_back(std::move(record));
        }
        return calls;
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::SdkJournal> journal = std::make_shared<platform::SdkJournal>();
    std::shared_ptr<engine::di::LifetimeScope> project;
};

} // namespace game_template::testing
