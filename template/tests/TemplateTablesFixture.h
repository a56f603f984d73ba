#pragma once

#include "datatables/flow/BlueprintReaderManager.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace game_template::testing {

// The real project scope reading the tables shipped under content/ through the real pipeline.
class TemplateTablesFixture : public testkit::ProjectScopeFixture {
protected:
    // The log then holds only what the load wrote.
    void LoadTables() {
        project = BuildProject();
        runtime.Log().Clear();
        auto task = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    // A table is a singleton of the project scope, which keeps it.
    template <class T>
    const T& Table() {
        return *project->Resolve<T>();
    }

    std::shared_ptr<engine::di::LifetimeScope> project;
};

} // namespace game_template::testing
