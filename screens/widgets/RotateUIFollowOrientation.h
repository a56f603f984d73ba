#pragma once

#include "engine/app/DeviceOrientation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/app/DetectRotateOrientation.h"

#include <vector>

namespace screens {

// Turns the listed objects about z to follow the device orientation reported by the scene's
// DetectRotateOrientation: upside down 180, landscape left -90, landscape right 90, otherwise 0,
// over 0.5 s the shortest way, keeping their x and y angles.
class RotateUIFollowOrientation : public engine::Component {
public:
    static constexpr float kRotateDuration = 0.5f;

    std::vector<engine::Ref<engine::SceneObject>> listObjects;

    // Sets the watcher's orientation, as if the device had turned.
    void RotateScreen(engine::DeviceOrientation value);
    // The z angle in degrees the objects turn to for an orientation.
    static float AngleFor(engine::DeviceOrientation orientation);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnOrientation(engine::DeviceOrientation orientation);

    engine::Ref<foundation::DetectRotateOrientation> detectRotateOrientation;
    foundation::DetectRotateOrientation::StateHandler subscription_;

    BOOST_DESCRIBE_CLASS(RotateUIFollowOrientation, (engine::Component), (listObjects), (), ())
};

} // namespace screens
