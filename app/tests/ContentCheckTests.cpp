// Every document shipped under content/ loads with the types of every layer the game is built of.
#include "engine/content/Document.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/TypeRegistry.h"
#include "testkit/ProjectScopeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class ContentCheckTest : public testkit::ProjectScopeFixture {};

TEST_F(ContentCheckTest, EveryDocumentUnderContentLoads) {
    engine::SceneManager scenes(runtime.GetRuntime());
    const auto keys = engine::content::Documents::AllKeys();
    ASSERT_THAT(keys, ::testing::Not(::testing::IsEmpty()));
    for (const auto& key : keys) {
        EXPECT_THAT(engine::content::CheckDocument(key, engine::TypeRegistry::Global()), ::testing::IsEmpty()) << key;
    }
    EXPECT_THAT(keys, ::testing::Not(::testing::Contains(::testing::StartsWith("Resources/"))));
}

} // namespace
