// Every document shipped under content/ loads with the types of every layer the game is built of,
// and every clip with its sound.
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Document.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/TypeRegistry.h"
#include "testkit/ProjectScopeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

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

TEST_F(ContentCheckTest, EveryClipUnderContentLoadsItsSamples) {
    engine::AssetStore store;
    store.SetRoot(engine::AssetStore::Default()->Root());
    engine::AudioClip::InstallLoader(store, engine::ClipData::Samples);
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(store.Root())) {
        if (entry.path().extension() != ".clip") continue;
        ++clips;
        const std::string key = entry.path().stem().string();
        const auto handle = store.LoadAssetAsync<engine::AudioClip>(key);
        const auto clip = handle.WaitForCompletion();
        ASSERT_NE(clip, nullptr) << key << ": " << handle.ErrorMessage();
        EXPECT_NE(clip->Pcm(), nullptr) << key << " has no sound";
        EXPECT_GT(clip->Length(), 0.0f) << key;
    }
    EXPECT_GT(clips, 0);
}

} // namespace
