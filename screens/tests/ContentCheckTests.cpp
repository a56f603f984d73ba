// Every document shipped under content/ loads with the types of every layer built so far: the
// layer that ends the build order owns this check.
#include "engine/content/Document.h"
#include "engine/scene/SceneManager.h"
#include "engine/EngineTypes.h"
#include "testkit/TestRuntime.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "screens/ScreenTypes.h"
#include "testkit/GlobalsGuard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens {
namespace {

TEST(ContentCheckTest, EveryDocumentUnderContentLoads) {
    testkit::GlobalsGuard globals;
    testkit::TestRuntime runtime;
    engine::SceneManager scenes(runtime.GetRuntime());
    auto& registry = engine::TypeRegistry::Global();
    engine::RegisterTypes(registry);
    foundation::RegisterTypes(registry);
    screens::RegisterTypes(registry);
    const auto keys = engine::content::Documents::AllKeys();
    ASSERT_THAT(keys, ::testing::Not(::testing::IsEmpty()));
    for (const auto& key : keys) {
        EXPECT_THAT(engine::content::CheckDocument(key, registry), ::testing::IsEmpty()) << key;
    }
    EXPECT_THAT(keys, ::testing::Not(::testing::Contains(::testing::StartsWith("Resources/"))));
    registry.Reset();
}

} // namespace
} // namespace screens
