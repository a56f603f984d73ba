/*
 * Feeds hand-made SDL events to the bridge and checks what the engine sees of them: touches and
 * keys in the input system, text in a focused field, and the application's pause and focus. The
 * small helpers each fill one kind of event and pass it to Handle. Touch and key state is read
 * after a runtime Step, while window state, typed text and the close request are checked straight
 * after the event.
 */
#include "engine/app/ApplicationEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "frontend/input/InputBridge.h"
#include "testkit/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace frontend {
namespace {

// What the window reports, translated for a window of 100 x 100 points drawn at 200 x 200
// pixels. No display is needed: the events are made here.
class InputBridgeTests : public testkit::UiTest {
protected:
    // Two pixels per point both ways, and the output's height of 200 pixels, needed to turn y
    // upside down.
    InputBridgeTests() { bridge_.SetViewport(2.0f, 2.0f, 200); }

    engine::InputSystem& Input() { return fixture_.rt.GetRuntime().GetInput(); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        // Motion and button events are different members of the SDL_Event union, so the position
        // has to be written to the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        bridge_.Handle(event);
    }

    void Window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        bridge_.Handle(event);
    }

    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        bridge_.Handle(event);
    }

    void Type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even when it is cut.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        bridge_.Handle(event);
    }

    InputBridge bridge_{fixture_.rt.GetRuntime().GetInput()};
};

TEST_F(InputBridgeTests, TheLeftButtonIsTouchZeroInOutputPixelsFromTheLowerLeft) {
    Mouse(SDL_MOUSEMOTION, 5, 5);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
    fixture_.rt.Step();
    EXPECT_EQ(Input().TouchCount(), 0) << "hovering and the right button touch nothing";

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    fixture_.rt.Step();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Began);
    // The middle of point (10, 20) is (10.5, 20.5), which is (21, 41) in pixels from the top;
    // counted from the bottom, y is 200 - 41 = 159.
    EXPECT_EQ(Input().GetTouch(0).position, engine::Vector2(21, 159));

    Mouse(SDL_MOUSEMOTION, 30, 40);
    fixture_.rt.Step();
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input().GetTouch(0).position, engine::Vector2(61, 119));

    Mouse(SDL_MOUSEBUTTONUP, 30, 40);
    fixture_.rt.Step();
    // The ended touch is still listed for one step and is gone after the next.
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Ended);
    fixture_.rt.Step();
    EXPECT_EQ(Input().TouchCount(), 0);
}

// Minimising and restoring change the pause, and gaining or losing focus changes the focus, each
// without touching the other: the restored window stays unfocused until its own event. Repeated
// events must not notify the listeners again.
TEST_F(InputBridgeTests, WindowEventsAreTheApplicationsFocusAndPause) {
    struct Step {
        SDL_WindowEventID event;
        bool paused;
        bool focused;
    };
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false, false}, {SDL_WINDOWEVENT_MINIMIZED, true, false},
        {SDL_WINDOWEVENT_MINIMIZED, true, false},   {SDL_WINDOWEVENT_RESTORED, false, false},
        {SDL_WINDOWEVENT_RESTORED, false, false},   {SDL_WINDOWEVENT_FOCUS_GAINED, false, true},
    };
    std::vector<bool> pauses;
    engine::ApplicationEvents::Pause().Add([&](bool paused) { pauses.push_back(paused); });
    for (const Step& step : steps) {
        Window(step.event);
        EXPECT_EQ(engine::ApplicationEvents::IsPaused(), step.paused) << step.event;
        EXPECT_EQ(engine::ApplicationEvents::HasFocus(), step.focused) << step.event;
    }
    EXPECT_EQ(pauses, (std::vector<bool>{true, false})) << "one pause and one resume";
    EXPECT_FALSE(bridge_.CloseRequested());
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(bridge_.CloseRequested());
}

TEST_F(InputBridgeTests, LosingFocusCancelsAHeldTouch) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    fixture_.rt.Step();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The button comes up before the next step, yet the touch must be reported as cancelled and
    // not as ended, so that a lost focus does not count as a tap.
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    fixture_.rt.Step();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Canceled);
}

TEST_F(InputBridgeTests, EscapeIsTheBackKeyUnlessAnEditTakesItAndTypingReachesTheFocusedField) {
    Key(SDLK_ESCAPE, true);
    fixture_.rt.Step();
    EXPECT_TRUE(Input().GetKeyDown(engine::KeyCode::Escape));
    // Released and stepped so that the last check cannot see this first press.
    Key(SDLK_ESCAPE, false);
    fixture_.rt.Step();

    engine::ui::Canvas* canvas = MakeCanvas();
    auto* field = ObjectOf(MakeRect("Name", ObjectOf(canvas)))->AddComponent<engine::ui::InputField>();
    field->SetText("Al");
    Type("ex");
    EXPECT_EQ(field->GetText(), "Al") << "not focused";
    field->ActivateInputField();
    Type("ex");
    Key(SDLK_BACKSPACE, true);
    // "Al" plus "ex" is "Alex", and the backspace removes the x.
    EXPECT_EQ(field->GetText(), "Ale");
    Key(SDLK_ESCAPE, true);
    fixture_.rt.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "Al") << "Escape restores the text it had at focus";
    EXPECT_FALSE(Input().GetKeyDown(engine::KeyCode::Escape)) << "the edit took it";
}

TEST_F(InputBridgeTests, TheSystemsQuitClosesTheWindow) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    bridge_.Handle(quit);
    EXPECT_TRUE(bridge_.CloseRequested());
}

} // namespace
} // namespace frontend
