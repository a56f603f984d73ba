// Every document shipped under content/ loads with the types of every layer the game is built of,
// and every clip with its sound.
#include "decor/world/DecorController.h"
#include "decor/world/DecorRoomController.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Document.h"
#include "engine/content/Prototype.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/TypeRegistry.h"
#include "testkit/ProjectScopeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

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

// Rooms share their stored progress by name, so every room of the world has its own; each has
// a model, a close-up pose and three to five items, and one item of the world has no fixed look.
TEST_F(ContentCheckTest, TheDecorWorldsRoomsHaveUniqueNamesAPoseAModelAndThreeToFiveItems) {
    engine::SceneManager scenes(runtime.GetRuntime());
    const engine::content::Prototype world = engine::content::LoadDocument("DecorWorld");
    auto* controller = world.Root()->GetComponent<decor::DecorController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->camera);
    EXPECT_TRUE(controller->focusCameraPos);
    ASSERT_EQ(controller->ListDecorRoom.size(), 3u);
    std::set<std::string> names;
    int withoutFixedLook = 0;
    for (const auto& room : controller->ListDecorRoom) {
        ASSERT_TRUE(room);
        EXPECT_TRUE(names.insert(room->RoomName).second) << "two rooms are called " << room->RoomName;
        EXPECT_TRUE(room->Model) << room->RoomName;
        EXPECT_TRUE(room->CamPosition) << room->RoomName;
        EXPECT_GT(room->RoomPrice, 0) << room->RoomName;
        EXPECT_GE(room->ListItemView.size(), 3u) << room->RoomName;
        EXPECT_LE(room->ListItemView.size(), 5u) << room->RoomName;
        for (const auto& item : room->ListItemView) {
            EXPECT_TRUE(item.BrokenItem) << room->RoomName;
            if (!item.FixedItem) ++withoutFixedLook;
        }
    }
    EXPECT_GE(withoutFixedLook, 1);
}

} // namespace
