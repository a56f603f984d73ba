/*
 * Checks how a camera maps between world, screen and viewport coordinates, how it builds rays
 * through screen points, and how the main camera and the camera list are chosen. The fixture fixes
 * the screen at 1000 by 500, so expected pixels can be worked out by hand, and its helper makes a
 * placed camera with either projection. The round-trip and ray tests repeat for both projections
 * with a fresh fixture per pass, because the screen size and the set of cameras are global.
 */
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The guard before the scene: it resets after the scene is gone.
struct CameraFixture : testkit::GlobalsGuard, testkit::SceneFixture {
    CameraFixture() { Screen::SetResolution(1000, 500); }

    Camera* MakeCamera(const Vector3& position, const Vector3& euler, bool orthographic) {
        auto* object = SceneObject::Create("Camera");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

TEST(CameraTests, WorldAndScreenPointsRoundTrip) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        CameraFixture f;
        Camera* camera = f.MakeCamera({1, 2, -10}, {10, 30, 0}, orthographic);
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(3, -1, 5), Vector3(-2, 4, 20)}) {
            const Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p);
            // z is the distance in front of the camera.
            EXPECT_NEAR(screen.z, Vector3::Dot(p - Vector3(1, 2, -10), camera->GetTransform()->Forward()), 1e-3f);
        }
        // Viewport coordinates divide x and y by the screen size and keep z: 250 / 1000 = 0.25 and
        // 500 / 500 = 1.
        ExpectNear(camera->ScreenToViewportPoint({250, 500, 7}), {0.25f, 1.0f, 7});
    }
}

TEST(CameraTests, ProjectionsPlaceKnownPointsOnScreen) {
    CameraFixture f;
    Camera* camera = f.MakeCamera({0, 0, -10}, {0, 0, 0}, true);
    // Half height 5 and aspect 2: the screen shows x in -10..10 and y in -5..5.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {500, 250, 10});
    ExpectNear(camera->WorldToScreenPoint({10, 5, 0}), {1000, 500, 10});
    // Screen (0, 0) is the bottom left corner, hence x -10 and y -5; z 3 is measured from the
    // camera at -10, which gives -7.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 3}), {-10, -5, -7});

    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    // A 90 degree view sees as high as it is far: at 10 units, y in -10..10 and x in -20..20.
    ExpectNear(camera->WorldToScreenPoint({20, 10, 0}), {1000, 500, 10});
    // The point is 20 units from the camera, where the view reaches 40 to each side, so x = -10
    // lies a quarter of the way left: 500 - 0.25 * 500 = 375.
    ExpectNear(camera->WorldToScreenPoint({-10, 0, 10}), {375, 250, 20});
    EXPECT_NEAR(camera->Aspect(), 2.0f, 1e-6f);
}

TEST(CameraTests, RayThroughTheScreenCentreFollowsTheViewAxis) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        CameraFixture f;
        Camera* camera = f.MakeCamera({5, 1, 0}, {0, -90, 0}, orthographic); // looking down -X
        const Ray centre = camera->ScreenPointToRay({500, 250, 0});
        ExpectNear(centre.direction, {-1, 0, 0});
        // Rays start on the near plane and not at the camera itself, so the origin is moved along
        // -X by the near distance.
        ExpectNear(centre.origin, {5 - camera->NearClipPlane(), 1, 0});
        // A ray through a corner passes through the corner's world point at any depth.
        const Ray corner = camera->ScreenPointToRay({1000, 500, 0});
        const Vector3 far = camera->ScreenToWorldPoint({1000, 500, 50});
        const Vector3 toFar = far - corner.origin;
        // In perspective, depth 50 is measured along the view axis and the slanted ray is longer,
        // so the real distance from the origin is used. The tolerance is wider because float error
        // grows with that distance.
        ExpectNear(corner.GetPoint(toFar.Magnitude()), far, 1e-2f);
    }
}

TEST(CameraTests, MainIsTheFirstEnabledMainCameraAndCamerasSortByDepth) {
    CameraFixture f;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = f.MakeCamera({}, {}, false);
    Camera* disabled = f.MakeCamera({}, {}, false);
    disabled->GetSceneObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* main = f.MakeCamera({}, {}, false);
    main->GetSceneObject()->SetTag("MainCamera");
    Camera* inactive = f.MakeCamera({}, {}, false);
    inactive->GetSceneObject()->SetTag("MainCamera");
    inactive->GetSceneObject()->SetActive(false);
    // The untagged, the disabled and the inactive camera are all passed over, although two of them
    // were created before the expected one.
    EXPECT_EQ(Camera::Main(), main);

    untagged->SetDepth(5);
    main->SetDepth(-1);
    // Lower depth comes first, against the order of creation here, and the disabled and inactive
    // cameras are left out.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{main, untagged}));
}

} // namespace
} // namespace engine
