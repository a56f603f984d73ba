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
    template <class T>
    const T& Table() {
        table_ = project->Resolve<T>();
        return *std::static_pointer_cast<T>(table_);
    }

    std::shared_ptr<engine::di::LifetimeScope> project;

private:
    std::shared_ptr<void> table_;
};

} // namespace game_template::testing
