/*
 * Stateless helpers over the engine's screen, main camera, event triggers and shared random
 * generator. Screen and camera are read afresh at each call, so a new screen size or main camera
 * counts from the next call on. The random helpers advance the same generator that other users of
 * Random::Shared() draw from.
 */
#include "game/helpers/ExtensionMethods.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/math/Rounding.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

#include <utility>

namespace game::ExtensionMethods {

int OffsetDistance(int /*value*/) {
    const float dpi = engine::Screen::Dpi() > 0.0f ? engine::Screen::Dpi() : 160.0f;
    // Halves round to the even neighbour: 400 dpi is 2.5 and gives 2, so the limits are 800 and
    // 1440, and heights of 800, 1280 and 1920 return 32, 50 and 120. At 80 dpi or less the scale
    // is 0, and every positive height returns 120.
    const int scale = static_cast<int>(engine::RoundToEven(dpi / 160.0));
    const int height = engine::Screen::Height();
    if (height <= scale * 400) return 32;
    return height > scale * 720 ? 120 : 50;
}

namespace {

engine::Camera& MainCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) throw engine::InvalidOperationException("Object reference not set to an instance of an object.");
    return *camera;
}

} // namespace

engine::Vector2 ToWorldPosition(const engine::Vector2& touchPos) {
    const engine::Vector3 world = MainCamera().ScreenToWorldPoint({touchPos.x, touchPos.y, 0.0f});
    return {world.x, world.y};
}

engine::Vector2 ToScreenPosition(const engine::Vector3& position) {
    const engine::Vector3 screen = MainCamera().WorldToScreenPoint(position);
    return {screen.x, screen.y};
}

void AddEventEntry(engine::ui::EventTrigger& eventTrigger, engine::ui::EventTriggerType eventId,
                   std::function<void(engine::ui::PointerEventData&)> action) {
    // The entry is added even for an empty action and even when eventId already has one. The test
    // inside matters because calling an empty std::function throws.
    eventTrigger.triggers.push_back({eventId, [action = std::move(action)](engine::ui::PointerEventData& data) {
                                         if (action) action(data);
                                     }});
}

int RandomInt(int /*value*/, int start, int end) { return engine::Random::Shared().Range(start, end); }

float RandomFloat(float /*value*/, float start, float end) { return engine::Random::Shared().Range(start, end); }

} // namespace game::ExtensionMethods
