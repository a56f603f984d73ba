// Decor mode entered and left in a main scene, over the world and views of content/.
#include "decor/tests/DecorFixture.h"

#include "decor/screens/BuildButton.h"
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

namespace decor {
namespace {

class DecorModeTests : public fixtures::DecorFixture {};

TEST_F(DecorModeTests, EnteringOpensTheRoomScreenWithAButtonOverEachRoomWhereTheCameraSeesIt) {
    DecorController* world = Enter();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(states->requested.back(), engine::TypeKey::Of<DecorModeState>());
    const auto presenter = world->DecorRoomScreen();
    EXPECT_EQ(presenter->GetScreenStatus(), screens::ScreenStatus::Opened);
    EXPECT_EQ(Scene<DecorModeManager>()->DecorRoomScreen(), presenter);
    const auto& buttons = presenter->ListBuildButton();
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Vector3 point = world->camera->WorldToScreenPoint(world->ListDecorRoom[i]->GetTransform()->Position());
        const engine::Vector3 placed = buttons[i]->GetTransform()->Position();
        EXPECT_NEAR(placed.x, point.x, 0.5f) << i;
        EXPECT_NEAR(placed.y, point.y, 0.5f) << i;
    }
    EXPECT_GT(buttons[0]->GetTransform()->Position().y, buttons[1]->GetTransform()->Position().y);
}

} // namespace
} // namespace decor
