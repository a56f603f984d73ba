#pragma once

#include "engine/events/Delegate.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace foundation {

// The frame-time overlay for developers. At its first frame it deactivates its own object, so it
// stays hidden until something activates it; while active it smooths the frame time and draws
// "<ms> ms (<fps> fps)" in the top-left corner of the developer overlay (engine::Overlay).
class Fps : public engine::Component {
public:
    // The label's text for a smoothed frame time in seconds.
    static std::string Text(float deltaTime);

    float DeltaTime() const { return deltaTime; }

    // Text colour.
    engine::Color c = engine::Color::Red();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();

    // Smoothed frame time, seconds.
    float deltaTime = 0.0f;
    engine::Delegate<void()> guiHandler_;

    BOOST_DESCRIBE_CLASS(Fps, (engine::Component), (c), (), ())
};

} // namespace foundation
