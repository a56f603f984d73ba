/*
 * Walks the route from a type name to a live component: the engine types are registered, looked up
 * by full name, instantiated without an object, filled from another instance and finally attached.
 * It also fixes the names and the leading order of the registered types, along with the base class
 * relations the registry reports.
 */
#include "testkit/SceneTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/EngineTypes.h"
#include "engine/types/Describe.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SceneTypesTests, ComponentsAreRegisteredByTheEngineNamesAndCreatedByName) {
    TypeRegistry registry;
    RegisterTypes(registry);
    std::vector<std::string> names;
    for (const TypeInfo* type : registry.TypesOf("engine")) names.push_back(type->Name() + "=" + type->FullName());
    // The scene types come first, in this order; the other engine folders register after them.
    const std::vector<std::string> scene{"Object=Engine.Object",       "SceneObject=Engine.SceneObject",
                                         "Component=Engine.Component", "Transform=Engine.Transform",
                                         "RectTransform=Engine.RectTransform", "Camera=Engine.Camera"};
    // Fatal on purpose: the slice on the next line would run past the end of a shorter list.
    ASSERT_GE(names.size(), scene.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(scene.size())), scene);
    for (const char* later : {"PlayableDirector=Engine.Playables.PlayableDirector", "AudioSource=Engine.AudioSource",
                              "Canvas=Engine.UI.Canvas"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), later), names.end()) << later;
    }
    EXPECT_TRUE(registry.IsAssignableTo(TypeKey::Of<RectTransform>(), TypeKey::Of<Component>()));
    EXPECT_TRUE(registry.IsAssignableTo(TypeKey::Of<Camera>(), TypeKey::Of<Object>()));

    // What a content document does: create by full name, set the described fields, attach.
    testkit::SceneFixture f;
    const TypeInfo* cameraType = registry.FindByFullName("Engine.Camera");
    ASSERT_NE(cameraType, nullptr);
    // Created as a Component that belongs to no object yet, so its fields can be set before it is
    // attached.
    auto made = registry.Create<Component>(cameraType->Key());
    // A standalone camera that serves as the source of field values, each set to something the
    // assertions below can recognise.
    Camera settings;
    settings.SetFieldOfView(35);
    settings.SetOrthographic(true);
    settings.SetEnabled(false);
    auto* madeCamera = dynamic_cast<Camera*>(made.get());
    ASSERT_NE(madeCamera, nullptr);
    CopyFields(settings, *madeCamera);
    auto* object = SceneObject::Create("Camera");
    Component* attached = object->AddComponent(made);
    auto* camera = object->GetComponent<Camera>();
    // Attaching uses the very instance that was made, so the copied fields, including the disabled
    // state, carry over to the object's camera.
    ASSERT_EQ(attached, camera);
    EXPECT_EQ(camera->FieldOfView(), 35.0f);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FALSE(camera->Enabled());
    // A component is on one object only.
    EXPECT_THROW(SceneObject::Create("Other")->AddComponent(made), InvalidOperationException);
}

} // namespace
} // namespace engine
