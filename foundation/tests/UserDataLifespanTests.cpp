// A player-data store whose reads wait, disposed with its scene while a load waits.
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/di/SceneScope.h"
#include "foundation/log/LogService.h"
#include "foundation/tests/UserDataTestTypes.h"
#include "foundation/userdata/BaseHandleUserDataServices.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace foundation {
namespace {

using namespace foundation::testing;

// What outlives the scene: the texts the store is waiting for.
struct StoredTexts {
    engine::TaskCompletionSource<std::vector<std::string>> read;
};

// Reads as a remote store would: the texts come later. Its own tasks touch nothing of it after the wait.
class WaitingStore final : public BaseHandleUserDataServices {
public:
    WaitingStore(std::shared_ptr<StoredTexts> texts, const engine::TypeRegistry& registry)
        : BaseHandleUserDataServices(std::make_shared<LogService>(), registry), texts(std::move(texts)) {}

    engine::Task<void> SaveJsons(std::vector<Text>) override { co_return; }
    engine::Task<std::vector<std::string>> LoadJsons(std::vector<std::string>) override {
        const std::shared_ptr<StoredTexts> feed = texts;
        co_return co_await feed->read.Task();
    }

private:
    std::shared_ptr<StoredTexts> texts;
};

class UserDataLifespanTest : public testkit::ProjectScopeFixture {
protected:
    UserDataLifespanTest() {
        RegisterTestTypes(registry);
        project = BuildProject();
        scene = SceneScope::Load<testkit::TestSceneScope>(project, [this](engine::di::ContainerBuilder& builder) {
            builder.Register<WaitingStore>([this] { return std::make_shared<WaitingStore>(texts, registry); },
                                           engine::di::Lifetime::Scoped).AsSelf();
        });
    }
    ~UserDataLifespanTest() override {
        if (scene->IsLoaded()) scene->Unload();
        project->Dispose();
    }

    engine::TypeRegistry registry;
    std::shared_ptr<StoredTexts> texts = std::make_shared<StoredTexts>();
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::Ref<testkit::TestSceneScope> scene;
};

TEST_F(UserDataLifespanTest, ALoadWhoseStoreIsDisposedMidReadEndsCancelledWithoutTouchingIt) {
    std::weak_ptr<WaitingStore> store = scene->Container()->Resolve<WaitingStore>();
    auto load = store.lock()->Load<Profile>();
    scene->Unload();
    ASSERT_TRUE(store.expired());
    store.reset();

    // The texts arrive after the store is gone: caching them would write into freed memory.
    texts->read.TrySetResult({R"({"coins":42})"});
    runtime.StepFrames(1);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_FALSE(runtime.Log().Contains("Loaded LD-Profile"));
}

} // namespace
} // namespace foundation
