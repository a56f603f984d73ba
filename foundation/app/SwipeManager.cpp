/*
 * Measures the movement between a press and its release and turns it into a swipe direction once
 * it is long enough in centimetres. Detection runs from Update after a handler has been added, and
 * from each direction query; both go through DetectSwipe. The input helpers record the press
 * points in one process-wide state, DetectSwipe judges them, and the result stays there for the
 * queries and goes to the handlers. The component contributes its settings, the screen density and
 * the per-frame call, so the queries also work without a manager, on default settings.
 */
#include "foundation/app/SwipeManager.h"

#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Screen.h"
#include "engine/types/RegisterType.h"

#include <array>
#include <utility>

namespace foundation {

namespace {

// Consulted in this order: without eight directions an axis always qualifies first.
constexpr std::array<std::pair<Swipe, engine::Vector2>, 8> kCardinalDirections{{
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
}};

struct SharedState {
    SwipeManager* instance = nullptr;
    // Pixels per centimetre: 72 / 2.54 is about 28.3, so the default minimum of 0.5 cm is about 14
    // pixels. Awake replaces it with the screen's density.
    float dpcm = SwipeManager::defaultDPI / SwipeManager::dpcmFactor;
    engine::Vector2 firstPressPos;
    engine::Vector2 secondPressPos;
    float swipeStartTime = 0.0f;
    float swipeEndTime = 0.0f;
    // Set once the current press has given its swipe; StartPress clears it for the next one.
    bool swipeEnded = false;
    Swipe swipeDirection = Swipe::None;
    engine::Vector2 swipeVelocity;
    bool autoDetectSwipes = false;
    engine::Action<Swipe, engine::Vector2> onSwipeDetected;
};

// Built on first use, so handlers can be added before a manager exists.
SharedState& State() {
    static SharedState state;
    return state;
}

struct Settings {
    float minSwipeLength;
    bool triggerSwipeAtMinLength;
    bool useEightDirections;
};

// The settings of the manager made last; the defaults while there is none.
Settings CurrentSettings() {
    const SwipeManager* instance = State().instance;
    if (instance == nullptr) {
        // The same values as the field initialisers in the class; keep the two in step.
        return {0.5f, false, false};
    }
    return {instance->minSwipeLength, instance->triggerSwipeAtMinLength, instance->useEightDirections};
}

void StartPress(engine::Vector2 position) {
    auto& state = State();
    state.firstPressPos = position;
    state.swipeStartTime = engine::Time::ScaledTime();
    state.swipeEnded = false;
}

} // namespace

void SwipeManager::Awake() {
    auto& state = State();
    state.instance = this;
    const float dpi = engine::Screen::Dpi();
    // With a density of zero the division in DetectSwipe would give no usable length, so the
    // default replaces it.
    state.dpcm = (dpi == 0.0f ? defaultDPI : dpi) / dpcmFactor;
}

// An older manager that goes away leaves the newer one in charge. When the current one goes, no
// older one takes over: the defaults apply until another Awake.
void SwipeManager::OnDestroy() {
    // The state stays; only a dangling pointer to these settings goes.
    if (State().instance == this) {
        State().instance = nullptr;
    }
}

void SwipeManager::Update() {
    if (State().autoDetectSwipes) {
        DetectSwipe();
    }
}

SwipeManager::SwipeHandler SwipeManager::AddOnSwipeDetected(SwipeHandler handler) {
    // Update reads this flag, so without a living manager a handler is reached just through the
    // direction queries or a direct DetectSwipe call.
    State().autoDetectSwipes = true;
    return State().onSwipeDetected.Add(std::move(handler));
}

bool SwipeManager::RemoveOnSwipeDetected(const SwipeHandler& handler) { return State().onSwipeDetected.Remove(handler); }

bool SwipeManager::GetTouchInput() {
    if (engine::Input::TouchCount() == 0) {
        return false;
    }
    // The first touch alone counts; further fingers are ignored.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        StartPress(touch.position);
        // A press that has just begun has no second point yet. Returning false also makes
        // DetectSwipe clear the previous direction.
        return false;
    }
    if (touch.phase == engine::TouchPhase::Ended) {
        State().secondPressPos = touch.position;
        return true;
    }
    return CurrentSettings().triggerSwipeAtMinLength;
}

bool SwipeManager::GetMouseInput() {
    if (engine::Input::GetMouseButtonDown(0)) {
        StartPress(engine::Input::MousePosition());
        return false;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        State().secondPressPos = engine::Input::MousePosition();
        return true;
    }
    return CurrentSettings().triggerSwipeAtMinLength;
}

// Can run several times in a frame, from Update and from the queries. The first run that
// recognises a swipe stores it and tells the handlers; later runs on the same release stop at
// swipeEnded and leave the direction in place, so the queries agree with each other.
void SwipeManager::DetectSwipe() {
    auto& state = State();
    const bool input = engine::Input::TouchCount() > 0 ? GetTouchInput() : GetMouseInput();
    if (!input) {
        state.swipeDirection = Swipe::None;
        return;
    }
    if (state.swipeEnded) {
        return;
    }
    const engine::Vector2 swipe = state.secondPressPos - state.firstPressPos;
    const float centimetres = swipe.Magnitude() / state.dpcm;
    const Settings settings = CurrentSettings();
    if (centimetres < settings.minSwipeLength) {
        if (!settings.triggerSwipeAtMinLength) {
            state.swipeDirection = Swipe::None;
        }
        return;
    }
    state.swipeEndTime = engine::Time::ScaledTime();
    state.swipeVelocity = swipe * (state.swipeEndTime - state.swipeStartTime);
    state.swipeDirection = GetSwipeDirection(swipe, settings.useEightDirections);
    // Set before the handlers run: a handler that queries a direction re-enters DetectSwipe and
    // must stop at the check above instead of invoking the handlers again.
    state.swipeEnded = true;
    state.onSwipeDetected.Invoke(state.swipeDirection, state.swipeVelocity);
}

// The first table entry above the threshold wins. With four directions, a swipe at 45 degrees up
// and right scores 0.707 against both Up and Right, and Up is listed first. With eight, a swipe 30
// degrees above Right scores 0.866 against Right, below 0.906, and goes on to UpRight, where the
// longer diagonal gives 0.5 + 0.866 = 1.366.
Swipe SwipeManager::GetSwipeDirection(engine::Vector2 swipe, bool useEightDirections) {
    const engine::Vector2 direction = swipe.Normalized();
    const float threshold = useEightDirections ? eightDirAngle : fourDirAngle;
    for (const auto& [swipeKind, vector] : kCardinalDirections) {
        if (engine::Vector2::Dot(vector, direction) > threshold) {
            return swipeKind;
        }
    }
    return Swipe::None;
}

bool SwipeManager::IsSwiping() { return State().swipeDirection != Swipe::None; }

bool SwipeManager::IsSwipingDirection(Swipe direction) {
    DetectSwipe();
    return State().swipeDirection == direction;
}

bool SwipeManager::IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
bool SwipeManager::IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
bool SwipeManager::IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
bool SwipeManager::IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
bool SwipeManager::IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
bool SwipeManager::IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
bool SwipeManager::IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
bool SwipeManager::IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

// Also drops the current manager and the measured density, so living managers no longer supply
// settings until one wakes again.
void SwipeManager::ResetShared() { State() = SharedState(); }

// Scenes may carry it, so documents know its settings.
ENGINE_REGISTER_TYPE(SwipeManager, "Corvale.") {
    engine::content::RegisterComponent<SwipeManager>(module, names).Base<engine::Component>();
}

} // namespace foundation
