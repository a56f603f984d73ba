// The content entries of component types: fields, bindable operations, fields-changed hooks.
#include "engine/content/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/tests/ContentTestSupport.h"
#include "testkit/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::contenttest {
namespace {

using content::ComponentTypes::Find;
using content::ComponentTypes::FindByName;
using content::ComponentTypes::FindOperation;

using ContentRegistryTest = ContentTest;

// Keeps the order in which the type lists its fields, because the test compares the order as well
// as the names.
std::vector<std::string> FieldNames(const content::ComponentType& type) {
    std::vector<std::string> names;
    for (const auto& field : type.Fields()) names.push_back(field.name);
    return names;
}

// The expected list runs from the furthest base down: enabled from Component, then the three local
// placement fields from Transform, then those of RectTransform itself.
TEST_F(ContentRegistryTest, FieldsComeFromTheDescriptionBaseFirst) {
    const auto& registry = TypeRegistry::Global();
    const auto* rect = FindByName(registry, "RectTransform");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Type(), TypeKey::Of<RectTransform>());
    EXPECT_THAT(FieldNames(*rect),
                ::testing::ElementsAre("enabled", "localPosition", "localRotation", "localScale", "anchorMin",
                                       "anchorMax", "pivot", "sizeDelta", "anchoredPosition"));
    const auto* controller = Find(registry, TypeKey::Of<Controller>());
    ASSERT_NE(controller, nullptr);
    // The flag tells whether a Ref can be reached anywhere inside the field. It is true for a
    // plain Ref, for one inside a struct, and for an event, whose calls carry targets and object
    // arguments. A colour has none.
    EXPECT_TRUE(controller->FindField("sibling")->hasReferences);
    EXPECT_TRUE(controller->FindField("limits")->hasReferences); // a Ref inside a nested struct
    EXPECT_TRUE(controller->FindField("onNext")->hasReferences);
    EXPECT_FALSE(controller->FindField("tint")->hasReferences);
    // An unregistered type gives null and no exception, so callers have to test the result.
    EXPECT_EQ(Find(registry, TypeKey::Of<Loose>()), nullptr);
}

// A class of another module with the short name of Controller.
class OtherController : public Component {
    BOOST_DESCRIBE_CLASS(OtherController, (Component), (), (), ())
};

TEST_F(ContentRegistryTest, AFullNamePicksOneOfTheClassesThatShareAShortName) {
    auto& registry = TypeRegistry::Global();
    auto module = registry.Module("othercontent");
    // The second argument is the short name, shared on purpose, and the third is the full name.
    // The fixture has already registered Controller, so that class came first and keeps the short
    // name.
    content::RegisterComponent<OtherController>(module, "Controller", "Other.Controller").Base<Component>();
    EXPECT_EQ(FindByName(registry, "Controller")->Type(), TypeKey::Of<Controller>()) << "the first registered";
    EXPECT_EQ(FindByName(registry, "Other.Controller")->Type(), TypeKey::Of<OtherController>());
    EXPECT_EQ(FindByName(registry, "Test.Controller")->Type(), TypeKey::Of<Controller>());
    EXPECT_EQ(FindByName(registry, "Other.Missing"), nullptr);
}

TEST_F(ContentRegistryTest, OperationsAreFoundOnTheClassOrItsBases) {
    const auto& registry = TypeRegistry::Global();
    // SpecialController registers no operations of its own, so this one can only be found by going
    // on to its base, Controller.
    const auto* next = FindOperation(registry, TypeKey::Of<SpecialController>(), "OnNext");
    ASSERT_NE(next, nullptr);
    // The kind follows from the method's parameter: OnNext(int) gives Int, Select(SceneObject*)
    // gives Object, and Reset() gives None.
    EXPECT_EQ(next->argument, content::ArgumentKind::Int);
    EXPECT_EQ(FindOperation(registry, TypeKey::Of<Controller>(), "Select")->argument, content::ArgumentKind::Object);
    EXPECT_EQ(FindOperation(registry, TypeKey::Of<Controller>(), "Reset")->argument, content::ArgumentKind::None);
    EXPECT_EQ(FindOperation(registry, TypeKey::Of<Controller>(), "OnPrevious"), nullptr);
    EXPECT_EQ(FindOperation(registry, TypeKey::Of<Camera>(), "OnNext"), nullptr);

    // A separate registry keeps this repeated registration out of the global one, where Controller
    // already has its operations.
    TypeRegistry local;
    auto module = local.Module("twice");
    auto builder = content::RegisterComponent<Controller>(module, "Controller", "Twice.Controller");
    builder.Operation("OnNext", &Controller::OnNext);
    // A name can be bound once per type. The second attempt throws and does not replace the first
    // binding.
    EXPECT_THROW(builder.Operation("OnNext", &Controller::OnNext), InvalidOperationException);
}

// A level's ending is a task; a button in its template starts it and forgets it.
class Ender : public Component {
public:
    // The co_return after the throw is never reached, but it makes this function a coroutine.
    // Without it the exception would go straight to the caller instead of being held by the task.
    Task<void> End(int code) {
        ended = code;
        throw InvalidOperationException("ending failed");
        co_return;
    }
    int ended = 0;

private:
    // Because ended is not listed here, it is plain test state and not a content field.
    BOOST_DESCRIBE_CLASS(Ender, (Component), (), (), ())
};

TEST_F(ContentRegistryTest, AnOperationThatReturnsATaskStartsItAndLogsItsFailure) {
    TypeRegistry local;
    content::RegisterComponent<Ender>(local.Module("tasks"), "Ender", "Tasks.Ender").Operation("End", &Ender::End);
    const auto* end = FindOperation(local, TypeKey::Of<Ender>(), "End");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->argument, content::ArgumentKind::Int);

    // Must exist before the operation runs, since the failure is logged during the call.
    testkit::LogCapture log;
    SceneObject* object = SceneObject::Create("Ender");
    auto* ender = object->AddComponent<Ender>();
    content::Argument argument;
    argument.intValue = 7;
    // The call returns normally although the task fails. Nobody awaits the task, so the log is the
    // one place where the failure shows.
    end->invoke(*ender, argument);
    // The value is set before the throw and nothing is pumped in between, so the body ran up to
    // that point within the call itself.
    EXPECT_EQ(ender->ended, 7);
    EXPECT_EQ(log.Count(LogSeverity::Exception, "ending failed"), 1u);
}

TEST_F(ContentRegistryTest, AnObjectArgumentMustFitTheParameter) {
    const auto* select = FindOperation(TypeRegistry::Global(), TypeKey::Of<Controller>(), "Select");
    // For an operation that takes an object, accepts holds a callable that tells whether a given
    // object fits. It is asserted first because the next lines call it.
    ASSERT_TRUE(select->accepts);
    SceneObject* object = SceneObject::Create("Target");
    EXPECT_TRUE(select->accepts(*object));
    // The Transform belongs to the very object that was accepted, but it is a component and Select
    // wants a SceneObject.
    EXPECT_FALSE(select->accepts(*object->GetTransform()));
}

TEST_F(ContentRegistryTest, SettingTransformFieldsFromOutsideRefreshesItsWorldPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    EXPECT_EQ(child->GetTransform()->Position(), Vector3::Zero()); // cached now

    SceneObject* source = SceneObject::Create("Source");
    source->GetTransform()->SetLocalPosition({3, 0, 0});
    const auto& registry = TypeRegistry::Global();
    const auto* type = Find(registry, TypeKey::Of<Transform>());
    // Writes the field directly and does not go through SetLocalPosition, so the world placement
    // cached by the read above is not refreshed by this step.
    type->FindField("localPosition")->copy(*source->GetTransform(), *parent->GetTransform(), {});
    // This has to follow a direct write to the fields. It runs the type's hook, which brings the
    // parent's world placement up to date and, as checked below, the child's too.
    content::ComponentTypes::NotifyFieldsChanged(registry, TypeKey::Of<Transform>(), *parent->GetTransform());

    EXPECT_EQ(parent->GetTransform()->Position(), Vector3(3, 0, 0));
    EXPECT_EQ(child->GetTransform()->Position(), Vector3(3, 0, 0));
}

} // namespace
} // namespace engine::contenttest
