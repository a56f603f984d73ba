// A room's progress and repairs, and the stored progress they rest on.
#include "decor/tests/DecorFixture.h"

#include "decor/vfx/DecorVfxManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "template/userdata/UserDataManager.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace decor {
namespace {

// Rooms here are made in code and wired by hand to the scene's progress and effects services and
// to the fixture's sounds. Progress lives in the service and not in a room, so a second room of
// the same name takes up where the first left off.
class DecorRoomTests : public fixtures::DecorFixture {
protected:
    // A room of three items priced 10, 20 and 30, the last without a fixed look.
    DecorRoomController* MakeRoom(const std::string& name = "Den") {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* room = object->AddComponent<DecorRoomController>();
        // Stands in for injection and has to come before BuildRoom, which reads the progress
        // service straight away.
        room->Construct(Scene<RoomDecorLocalDataController>(), Scene<DecorVfxManager>(), sounds);
        // The name is the key of the stored record: two rooms made with the default name share
        // one.
        room->RoomName = name;
        // The model is an object of its own, so hiding it leaves the room's object and component
        // active.
        engine::SceneObject* model = engine::SceneObject::Create("Model");
        model->GetTransform()->SetParent(object->GetTransform(), false);
        room->Model = model->GetTransform();
        // The price doubles as the x position and the height tells the look: the item priced 20
        // has its broken look at (20, 1, 0) and its fixed one at (20, 2, 0). An effect's position
        // therefore names both item and look.
        for (const int price : {10, 20, 30}) {
            DecorRoomModel item;
            item.Price = price;
            item.BrokenItem = engine::SceneObject::Create("Broken");
            item.BrokenItem->GetTransform()->SetPosition({static_cast<float>(price), 1.0f, 0.0f});
            if (price != 30) {
                item.FixedItem = engine::SceneObject::Create("Fixed");
                // Hidden at first, so that finding it active later proves a repair.
                item.FixedItem->SetActive(false);
                item.FixedItem->GetTransform()->SetPosition({static_cast<float>(price), 2.0f, 0.0f});
            }
            room->ListItemView.push_back(item);
        }
        return room;
    }
    std::shared_ptr<RoomDecorLocalDataController> Progress() { return Scene<RoomDecorLocalDataController>(); }
};

TEST_F(DecorRoomTests, TheProgressOfARoomOfThreeItemsFromItsPurchaseToItsLastRepair) {
    // An empty stored value means the room is not bought. Its roomLevel and nextPrice are then not
    // compared, so the zeros in that row are only fillers.
    struct Row {
        const char* event;
        std::optional<int> stored;
        int roomLevel;
        int nextPrice;
        const char* progress;
        bool allRepaired;
    };
    DecorRoomController* room = MakeRoom();
    // Captures room by reference, so after room is pointed at the rebuilt one the same check reads
    // that one.
    const auto check = [&](const Row& row) {
        SCOPED_TRACE(row.event);
        if (row.stored) {
            EXPECT_EQ(Progress()->GetDecorRoomLevel("Den"), *row.stored);
            EXPECT_EQ(room->RoomLevel(), row.roomLevel);
            EXPECT_EQ(room->GetUpgradePrice(), row.nextPrice);
        } else {
            EXPECT_FALSE(Progress()->HasBoughtRoom("Den"));
        }
        EXPECT_EQ(room->RoomBuildProgress(), row.progress);
        EXPECT_EQ(room->IsRepairAll(), row.allRepaired);
    };
    room->BuildRoom();
    check({"not bought", std::nullopt, 0, 0, "0/3", false});
    EXPECT_FALSE(room->Model->GetSceneObject()->ActiveSelf());

    Progress()->BuyRoom("Den");
    room->BuildRoom();
    EXPECT_TRUE(room->Model->GetSceneObject()->ActiveSelf());
    // A purchase stores -1, which BuildRoom turns into roomLevel 0, so the next price is the first
    // item's 10.
    check({"bought, rebuilt", -1, 0, 10, "0/3", false});
    EXPECT_FALSE(room->RepairItem());
    check({"first repair", 1, 1, 20, "1/3", false});

    // Re-entry: a new world built from the stored 1 goes on with the second item, not the third.
    DecorRoomController* again = MakeRoom();
    // The new room starts at roomLevel 0 and takes the stored 1 from here: only index 0 is
    // repaired, and index 1 is next.
    again->BuildRoom();
    EXPECT_FALSE(again->ListItemView[0].BrokenItem->ActiveSelf());
    EXPECT_TRUE(again->ListItemView[0].FixedItem->ActiveSelf());
    EXPECT_TRUE(again->ListItemView[1].BrokenItem->ActiveSelf());
    room = again;
    check({"world rebuilt", 1, 1, 20, "1/3", false});
    EXPECT_FALSE(room->RepairItem());
    check({"second repair", 2, 2, 30, "2/3", false});
    // The count reaches 3 of 3, so the call returns true; with no item at index 3 the price
    // becomes 0.
    EXPECT_TRUE(room->RepairItem());
    check({"third repair", 3, 3, 0, "3/3", true});
    // The last item has no fixed look: only its broken one went.
    EXPECT_FALSE(room->ListItemView[2].BrokenItem->ActiveSelf());
    // One hammer for each RepairItem over both rooms. Rebuilding adds none, because BuildRoom
    // switches the looks directly.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"SFX_Hammer", "SFX_Hammer", "SFX_Hammer"}));
}

TEST_F(DecorRoomTests, SmokeRisesWhereTheItemEndsUpAtHalfScaleAndGoesBackToThePoolASecondLater) {
    DecorRoomController* room = MakeRoom();
    // Storing 2 without a purchase makes the next repair index 2, the item priced 30 that has no
    // fixed look.
    Progress()->RepairItem("Den", 2);
    room->BuildRoom();
    room->RepairItem();
    engine::SceneObject* smoke = nullptr;
    // Spawning is awaited inside a task nobody holds, so the test runs the game until the particle
    // system turns up.
    ASSERT_TRUE(runtime.RunUntil([&] {
        auto* found = engine::Object::FindObjectOfType<engine::anim::ParticleSystem>();
        smoke = found != nullptr ? found->GetSceneObject() : nullptr;
        return smoke != nullptr;
    }));
    // The item without a fixed look: at its broken one.
    EXPECT_EQ(smoke->GetTransform()->Position(), (engine::Vector3{30.0f, 1.0f, 0.0f}));
    EXPECT_EQ(smoke->GetTransform()->LocalScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    // 0.9 and then 0.2 seconds put the two checks on either side of the one-second delay.
    runtime.RunFor(0.9f);
    EXPECT_TRUE(smoke->ActiveSelf());
    runtime.RunFor(0.2f);
    EXPECT_FALSE(smoke->ActiveSelf()) << "recycled";
}

// Covers the test of the instance that PlayVfx makes after its delay: without it, a destroyed
// object would be handed to the pool.
TEST_F(DecorRoomTests, AnEffectDestroyedDuringItsSecondIsNotRecycled) {
    Scene<DecorVfxManager>()->SpawnVfx("VFX_Smoke", {1.0f, 2.0f, 3.0f}, nullptr, 1.0f);
    engine::anim::ParticleSystem* smoke = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (smoke = engine::Object::FindObjectOfType<engine::anim::ParticleSystem>()) != nullptr; }));
    engine::Object::Destroy(smoke->GetSceneObject());
    // Longer than the effect's second, so the task has resumed and finished before the checks.
    runtime.RunFor(1.5f);
    EXPECT_EQ(engine::Object::FindObjectOfType<engine::anim::ParticleSystem>(true), nullptr);
    // No caller awaits the task, so a failure in it is looked for in the log.
    EXPECT_FALSE(runtime.Log().Contains("Exception"));
}

TEST_F(DecorRoomTests, StoredProgressReadsBackAndIsWrittenAsAnObjectOfRoomNamesInOrder) {
    // Has to be set before LoadUserData, which reads it.
    preferences->SetString("LD-RoomDecorLocalData", R"({"DecorRoomModels": {"A": -1, "B": 2}})");
    auto load = project->Resolve<game_template::UserDataManager>()->LoadUserData();
    Await(load);
    const auto controller = Progress();
    EXPECT_TRUE(controller->HasBoughtRoom("A"));
    EXPECT_EQ(controller->GetDecorRoomLevel("A"), -1);
    EXPECT_EQ(controller->GetDecorRoomLevel("B"), 2);
    EXPECT_FALSE(controller->HasBoughtRoom("C"));
    // A room without a record reads -1 just as a bought, unrepaired one does; only HasBoughtRoom
    // tells them apart.
    EXPECT_EQ(controller->GetDecorRoomLevel("C"), -1);
    // Buying twice is the map's duplicate-key error; the screens check before paying.
    EXPECT_ANY_THROW(controller->BuyRoom("A"));

    // A goes from -1 to 1, C is added at -1 and B keeps its 2, which gives the text expected
    // below.
    controller->RepairItem("A", 1);
    controller->BuyRoom("C");
    auto save = project->Resolve<foundation::IHandleUserDataServices>()->SaveAll();
    Await(save);
    // Compared as exact text, so key order and the absence of spaces count too.
    EXPECT_EQ(preferences->GetString("LD-RoomDecorLocalData"), R"({"DecorRoomModels":{"A":1,"B":2,"C":-1}})");
}

} // namespace
} // namespace decor
