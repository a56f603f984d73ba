#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class EdgeCollider2D;
} // namespace engine

namespace game_template {

// Keeps the design width of a 9:16 portrait view visible on an orthographic camera: a narrower
// screen widens the view, a wider one keeps the design height. The design size is the camera's
// size when the component wakes; every screen change computes from it again, so a screen that
// turns wider gives the design size back. Optionally outlines the visible area with an edge
// collider.
class ResponsiveCamera : public engine::Component {
public:
    static constexpr float DesignAspect = 0.5625f;

    // The camera's size becomes the larger of s and s widened to the design width.
    void UpdateCamSize(float currentSize);
    // The edge runs through the screen's corners in world space, closed.
    void CreateEdgeCollider();

    float DesignSize() const { return _designSize; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> cam;
    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
    engine::Ref<engine::EdgeCollider2D> _edgeCollider2D;
    float _designSize = 0.0f;
    bool _autoAddCameraEdgeCollider = false;

    BOOST_DESCRIBE_CLASS(ResponsiveCamera, (engine::Component), (), (), (_autoAddCameraEdgeCollider))
};

} // namespace game_template
