/*
 * Supplies the component types, the call log and the fixture that the content tests share.
 * Controller's hooks and operations append to one common list, which a test reads back to see what
 * ran, on which component and in what order. ContentTest prepares the globals and a scene through
 * its members, then registers the types, points the documents at the fixtures and empties the
 * list. A test that wants to count the calls of one step clears the list just before it.
 */
#pragma once

#include "engine/content/AssetKey.h"
#include "engine/content/Document.h"
#include "engine/content/PersistentEvent.h"
#include "engine/content/RegisterComponent.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Camera.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Transform.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::contenttest {

enum class Mode { Idle, Running };
// Describing the enumerators lets content refer to them by name, as in "mode": "Running".
BOOST_DESCRIBE_ENUM(Mode, Idle, Running)

struct Limits {
    int count = 0;
    std::vector<std::string> names;
    Ref<SceneObject> owner;
};
// Listing owner here is what makes the reference inside the struct visible to the code that looks
// for references.
BOOST_DESCRIBE_STRUCT(Limits, (), (count, names, owner))

class Controller;

// What the test components' hooks and operations did, in order.
struct Call {
    // Meant for comparing addresses. The entry does not own the component and can outlive it, so
    // do not dereference it after a destroy.
    const Component* self;
    std::string what;
};
// A static inside an inline function is one object for the whole program, so all source files that
// include this header share the same list.
inline std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

class Controller : public Component {
public:
    // The defaults differ from the values in the test templates, so a field that was not loaded or
    // copied shows up.
    int speed = 1;
    float ratio = 0.5f;
    bool flag = false;
    std::string title;
    Mode mode = Mode::Idle;
    Vector3 offset;
    Color tint;
    Limits limits;
    Ref<SceneObject> sibling;
    Ref<Camera> camera;
    Ref<SceneObject> outside;
    std::vector<Ref<Transform>> items;
    content::AssetKey icon;
    content::PersistentEvent onNext;

    void OnNext(int step) { Record("OnNext(" + std::to_string(step) + ")"); }
    void Rename(std::string text) { Record("Rename(" + text + ")"); }
    void Scale(float factor) { Record("Scale(" + std::to_string(factor) + ")"); }
    void Toggle(bool on) { Record(on ? "Toggle(true)" : "Toggle(false)"); }
    // A null argument is recorded as "null", so an unresolved reference can be seen in the log.
    void Select(SceneObject* object) { Record("Select(" + (object != nullptr ? object->Name() : "null") + ")"); }
    void Reset() { Record("Reset()"); }

protected:
    // Recording speed shows whether the fields were already set when the component woke.
    void Awake() override { Record("Awake speed=" + std::to_string(speed)); }
    void OnEnable() override { Record("OnEnable"); }

private:
    void Record(std::string what) { Calls().push_back({this, std::move(what)}); }

    BOOST_DESCRIBE_CLASS(Controller, (Component),
                         (speed, ratio, flag, title, mode, offset, tint, limits, sibling, camera, outside, items, icon,
                          onNext),
                         (), ())
};

// Inherits its bindable operations.
class SpecialController : public Controller {
    BOOST_DESCRIBE_CLASS(SpecialController, (Controller), (), (), ())
};

// A component nobody registered.
class Loose : public Component {};

// Loose is left out on purpose, because tests rely on it being unknown. SpecialController names
// Controller as its base and thereby shares its operations.
inline void RegisterTestTypes(TypeRegistry& registry) {
    auto module = registry.Module("contenttest");
    content::RegisterComponent<Controller>(module, "Controller", "Test.Controller")
        .Base<Component>()
        .Operation("OnNext", &Controller::OnNext)
        .Operation("Rename", &Controller::Rename)
        .Operation("Scale", &Controller::Scale)
        .Operation("Toggle", &Controller::Toggle)
        .Operation("Select", &Controller::Select)
        .Operation("Reset", &Controller::Reset);
    content::RegisterComponent<SpecialController>(module, "SpecialController", "Test.SpecialController")
        .Base<Controller>();
}

// Without GAME_SOURCE_DIR the path is relative to the working directory, so the tests then have to
// be run from the source root.
inline std::filesystem::path FixtureRoot() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "engine/tests/fixtures/content";
}

// A scene manager on a test runtime, the engine's and the test's types in the global registry,
// and the documents read from the test fixtures.
class ContentTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the guard and the scene are already in place
    // when the types are registered. Clearing comes last, so that each test starts with an empty
    // list.
    ContentTest() {
        RegisterTypes(TypeRegistry::Global());
        RegisterTestTypes(TypeRegistry::Global());
        content::Documents::SetRoot(FixtureRoot());
        Calls().clear();
    }
    ~ContentTest() override { Calls().clear(); }

    // Returns null for a path that does not exist, so a test can assert on the result.
    static SceneObject* At(const SceneObject& root, std::string_view path) {
        Transform* found = root.GetTransform()->Find(path);
        return found != nullptr ? found->GetSceneObject() : nullptr;
    }

    testkit::GlobalsGuard globals; // first: resets before the scene is made and after it is gone
    testkit::SceneFixture scene;
};

} // namespace engine::contenttest
