#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventTrigger.h"

#include <functional>

// Small helpers of the game's screens and levels.
namespace game::ExtensionMethods {

// The vertical margin of an MREC above the screen's bottom for the current screen: 32 on a short
// screen, 120 on a tall one, 50 between, the thresholds scaled by the screen's density. The
// argument is not read. An unknown dpi counts as 160.
int OffsetDistance(int value);

// The main camera's world point of the screen point (x, y, 0), as x and y. Without a main camera
// it fails as the original's null camera does (InvalidOperationException).
engine::Vector2 ToWorldPosition(const engine::Vector2& touchPos);
// The main camera's screen point of a world position, as x and y; no main camera fails the same way.
engine::Vector2 ToScreenPosition(const engine::Vector3& position);

// Appends an entry for eventId whose callback passes the event data to action (when given).
void AddEventEntry(engine::ui::EventTrigger& eventTrigger, engine::ui::EventTriggerType eventId,
                   std::function<void(engine::ui::PointerEventData&)> action);

// Uniform in [start, end) from the shared generator, the receiver ignored; an empty range (end <=
// start) gives start.
int RandomInt(int value, int start, int end);
// Uniform in [start, end], both ends included, the receiver ignored.
float RandomFloat(float value, float start, float end);

} // namespace game::ExtensionMethods
