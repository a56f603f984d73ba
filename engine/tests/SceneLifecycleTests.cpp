/*
 * Pins down the order of component hooks and the lifetime rules for scene objects and for the Refs
 * that point at them. Recorder components append "name:Hook" strings to a shared log, the tests
 * step frames through SceneFixture, and the log is compared with an exact sequence. The log is
 * declared before the fixture so that hooks run during teardown still have somewhere to write.
 * Many tests clear it after setup, which drops the Awake and OnEnable entries made while
 * components were being attached.
 */
#include "testkit/SceneTestSupport.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using testkit::Recorder;
using testkit::SceneFixture;
using Log = std::vector<std::string>;

// One row of the table below: run drives a fresh fixture, and the log it leaves must equal
// expected entry for entry.
struct LifecycleCase {
    const char* name;
    // Runs the scenario; "|" in the log marks each frame it steps.
    std::function<void(SceneFixture&, Log&)> run;
    Log expected;
};

// The bar is pushed before the step, so hooks fired directly by a call such as SetActive land
// ahead of the next bar and hooks fired by the frame land after it.
void Frame(SceneFixture& f, Log& log) {
    log.push_back("|");
    f.rt.Step();
}

TEST(SceneLifecycleTests, HooksRunInTheEngineOrder) {
    const std::vector<LifecycleCase> cases = {
        {"added to an active object",
         [](SceneFixture& f, Log& log) {
             // On an active object Awake and OnEnable run inside AddComponent, ahead of the first
             // bar, while Start waits for the frame. The second frame shows that Start isn't
             // repeated.
             SceneObject::Create("A")->AddComponent<Recorder>("a", &log);
             Frame(f, log);
             Frame(f, log);
         },
         {"a:Awake", "a:OnEnable", "|", "a:Start", "a:Update", "a:LateUpdate", "|", "a:Update", "a:LateUpdate"}},
        {"added to an inactive object, activated later",
         [](SceneFixture& f, Log& log) {
             auto* object = SceneObject::Create("A");
             object->SetActive(false);
             // Attaching under an inactive object runs no hook, so the log opens with a bar;
             // SetActive(true) then produces Awake and OnEnable before the second one.
             object->AddComponent<Recorder>("a", &log);
             Frame(f, log);
             object->SetActive(true);
             Frame(f, log);
         },
         {"|", "a:Awake", "a:OnEnable", "|", "a:Start", "a:Update", "a:LateUpdate"}},
        {"disabled before activation: awoken, not enabled, not started",
         [](SceneFixture& f, Log& log) {
             auto* object = SceneObject::Create("A");
             object->SetActive(false);
             auto* a = object->AddComponent<Recorder>("a", &log);
             // Awake depends on the object being active and OnEnable on the component being
             // enabled as well. Activation therefore gives a:Awake alone, and Start is held back
             // until the frame after SetEnabled(true).
             a->SetEnabled(false);
             object->SetActive(true);
             Frame(f, log);
             a->SetEnabled(true);
             Frame(f, log);
         },
         {"a:Awake", "|", "a:OnEnable", "|", "a:Start", "a:Update", "a:LateUpdate"}},
        {"disable and enable: no second Start, no updates while disabled",
         [](SceneFixture& f, Log& log) {
             auto* a = SceneObject::Create("A")->AddComponent<Recorder>("a", &log);
             Frame(f, log);
             // OnDisable runs within this call, before the second bar, and nothing follows that
             // bar because a disabled component gets no updates.
             a->SetEnabled(false);
             Frame(f, log);
             a->SetEnabled(true);
             Frame(f, log);
         },
         {"a:Awake", "a:OnEnable", "|", "a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "|", "a:OnEnable", "|",
          "a:Update", "a:LateUpdate"}},
        {"parent deactivated and reactivated",
         [](SceneFixture& f, Log& log) {
             auto* parent = SceneObject::Create("P");
             SceneObject::Create("C", parent)->AddComponent<Recorder>("c", &log);
             // The child's own active flag is never touched; its component is disabled and enabled
             // through the parent. No frame follows the reactivation, so the expected log ends
             // without a Start.
             parent->SetActive(false);
             Frame(f, log);
             parent->SetActive(true);
         },
         {"c:Awake", "c:OnEnable", "c:OnDisable", "|", "c:OnEnable"}},
        {"destroyed mid-frame: still updates this frame, gone at its end",
         [](SceneFixture& f, Log& log) {
             auto* a = SceneObject::Create("A")->AddComponent<Recorder>("a", &log);
             auto* b = SceneObject::Create("B")->AddComponent<Recorder>("b", &log);
             // The callback runs again in the second frame, when b is already gone. Holding a Ref
             // instead of a raw pointer lets the test read false then and skip the call.
             a->onUpdate = [b = Ref<Recorder>(b)](Recorder&) {
                 if (b) Object::Destroy(b->GetSceneObject());
             };
             log.clear();
             Frame(f, log);
             Frame(f, log);
         },
         {"|", "a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "b:OnDisable",
          "b:OnDestroy", "|", "a:Update", "a:LateUpdate"}},
        {"destroyed before ever being active: no hooks at all",
         [](SceneFixture& f, Log& log) {
             auto* object = SceneObject::Create("A");
             object->SetActive(false);
             object->AddComponent<Recorder>("a", &log);
             // The component was never awoken, so there is no OnDisable or OnDestroy to pair with,
             // and the lone bar comes from the frame.
             Object::DestroyImmediate(object);
             Frame(f, log);
         },
         {"|"}},
        {"added during Update: awake at once, started the next frame",
         [](SceneFixture& f, Log& log) {
             auto* a = SceneObject::Create("A")->AddComponent<Recorder>("a", &log);
             a->onUpdate = [&log](Recorder& self) {
                 self.GetSceneObject()->AddComponent<Recorder>("n", &log);
                 // Makes the callback one-shot; otherwise the second frame would attach another
                 // "n" and add hooks that the expected log doesn't have.
                 self.onUpdate = nullptr;
             };
             log.clear();
             Frame(f, log);
             Frame(f, log);
         },
         {"|", "a:Start", "a:Update", "n:Awake", "n:OnEnable", "a:LateUpdate", "|", "n:Start", "a:Update",
          "n:Update", "a:LateUpdate", "n:LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log; // outlives the fixture, whose end runs OnDisable/OnDestroy
        SceneFixture f;
        c.run(f, log);
        // Compared while the fixture is still alive, so the OnDisable and OnDestroy entries of its
        // teardown are not part of expected.
        EXPECT_EQ(log, c.expected);
    }
}

TEST(SceneLifecycleTests, UpdatesFollowObjectCreationThenComponentOrder) {
    Log log;
    SceneFixture f;
    auto* first = SceneObject::Create("First");
    auto* second = SceneObject::Create("Second");
    // Components are attached in the order s1, f1, f2, s2, which differs from the expected f1, f2,
    // s1, s2. Object creation order decides first, and attachment order counts within one object.
    second->AddComponent<Recorder>("s1", &log);
    first->AddComponent<Recorder>("f1", &log);
    first->AddComponent<Recorder>("f2", &log);
    second->AddComponent<Recorder>("s2", &log);
    log.clear();
    f.rt.Step();
    // Four components give four Starts at indices 0 to 3 and four Updates at 4 to 7, which shows
    // that all Starts finish before the first Update.
    const Log starts(log.begin(), log.begin() + 4);
    EXPECT_EQ(starts, (Log{"f1:Start", "f2:Start", "s1:Start", "s2:Start"}));
    const Log updates(log.begin() + 4, log.begin() + 8);
    EXPECT_EQ(updates, (Log{"f1:Update", "f2:Update", "s1:Update", "s2:Update"}));
}

TEST(SceneLifecycleTests, StartRunsBeforeTheFirstFixedUpdate) {
    Log log;
    SceneFixture f;
    auto* a = SceneObject::Create("A")->AddComponent<Recorder>("a", &log);
    // Opts in to FixedUpdate entries, which the other expected logs in these tests don't contain.
    a->recordFixed = true;
    log.clear();
    // 0.05 / 0.02 is 2.5 and whole steps alone are run, hence two FixedUpdate entries, both after
    // Start and before Update.
    f.rt.Step(0.05f); // two fixed steps of 0.02 s
    EXPECT_EQ(log, (Log{"a:Start", "a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

class Thrower : public Component {
protected:
    void Update() override { throw InvalidOperationException("update broke"); }
};

TEST(SceneLifecycleTests, AThrowingUpdateIsLoggedEveryFrameAndTheNextComponentStillUpdates) {
    Log log;
    SceneFixture f;
    auto* object = SceneObject::Create("A");
    // Attached ahead of the recorder, so its exception comes first in each frame and would cost
    // the recorder its Update if it stopped the loop.
    object->AddComponent<Thrower>();
    object->AddComponent<Recorder>("r", &log);
    f.rt.StepFrames(3);
    EXPECT_EQ(f.rt.Log().Count(LogSeverity::Exception, "InvalidOperationException: update broke"), 3u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Update"), 3);
}

// Reports cancellation through the caller's bool, because the task itself is forgotten. That bool
// is held by reference across the suspension and has to outlive the coroutine.
Task<void> WaitLong(CancellationToken token, bool& cancelled) {
    try {
        // If the delay simply ran out, cancelled would stay false, so the flag separates a
        // cancelled wait from a finished one.
        co_await Delay(std::chrono::seconds(10), token);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
}

TEST(SceneLifecycleTests, DeferredDestroyKeepsTheObjectThisFrameThenEveryRefIsFalse) {
    Log log;
    SceneFixture f;
    auto* parent = SceneObject::Create("Parent");
    auto* child = SceneObject::Create("Child", parent);
    auto* childRecorder = child->AddComponent<Recorder>("child", &log);
    // The five Refs cover an object, its child, a component, the same component through its base
    // class, and a Transform. Destroying the parent must turn all of them false, although just one
    // names the destroyed object directly.
    Ref<SceneObject> parentRef = parent;
    Ref<SceneObject> childRef = child;
    Ref<Recorder> recorderRef = childRecorder;
    Ref<Component> asComponent = recorderRef; // from a derived Ref
    Ref<Transform> transformRef = child->GetTransform();

    bool cancelled = false;
    WaitLong(child->GetCancellationTokenOnDestroy(), cancelled).Forget();
    int destroyedEvents = 0;
    child->OnDestroyed += [&destroyedEvents] { ++destroyedEvents; };

    // Destroyed during Update; another component looks at it during LateUpdate.
    bool reachableInLateUpdate = false;
    // The null log keeps the watcher silent, which is why log.back() can later be expected to be
    // the child's OnDestroy.
    auto* watcher = SceneObject::Create("Watcher")->AddComponent<Recorder>("w", nullptr);
    watcher->onUpdate = [parentRef](Recorder& self) {
        Object::Destroy(parentRef.Get());
        // A second run would call Get() on a destroyed parent, and that throws, so the callback
        // removes itself before the next Step.
        self.onUpdate = nullptr;
    };
    watcher->onLateUpdate = [&](Recorder&) {
        // Once true the result is kept, so a later frame in which the child is gone can't
        // overwrite it.
        if (!reachableInLateUpdate) reachableInLateUpdate = childRef && SceneObject::Find("Parent/Child") != nullptr;
    };
    f.rt.Step();

    EXPECT_TRUE(reachableInLateUpdate);
    for (bool alive : {static_cast<bool>(parentRef), static_cast<bool>(childRef), static_cast<bool>(recorderRef),
                       static_cast<bool>(asComponent), static_cast<bool>(transformRef)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(f.scenes.GetActiveScene().RootCount(), 1); // only the watcher
    EXPECT_EQ(SceneObject::Find("Parent"), nullptr);
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_EQ(log.back(), "child:OnDestroy");

    // The cancelled delay resumes at the next Update point.
    f.rt.Step();
    EXPECT_TRUE(cancelled);

    // Written as try and catch instead of EXPECT_THROW because the text of the message is checked
    // too.
    try {
        recorderRef->Enabled();
        FAIL() << "a destroyed target must throw";
    } catch (const MissingReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("has been destroyed but you are still trying to access it."),
                  std::string::npos);
    }
    EXPECT_THROW(childRef.Get(), MissingReferenceException);
    EXPECT_EQ(recorderRef.TryGet(), nullptr);
    Ref<SceneObject> empty;
    // A Ref that was never set throws a different type from one whose target was destroyed, so
    // callers can tell the two apart even though they compare equal.
    EXPECT_THROW(empty.Get(), InvalidOperationException);
    EXPECT_TRUE(empty == childRef); // both read as null
}

TEST(SceneLifecycleTests, DestroyingAComponentLeavesItsObject) {
    Log log;
    SceneFixture f;
    auto* object = SceneObject::Create("A");
    auto* a = object->AddComponent<Recorder>("a", &log);
    auto* b = object->AddComponent<Recorder>("b", &log);
    Ref<Recorder> aRef = a;
    bool tokenCancelled = false;
    auto registration = a->GetCancellationTokenOnDestroy().Register([&] { tokenCancelled = true; });
    log.clear();
    // Called outside a frame, Destroy is still deferred: aRef stays true until the step, and a
    // goes through Start, Update and LateUpdate before its OnDisable and OnDestroy.
    Object::Destroy(a);
    EXPECT_TRUE(aRef);
    f.rt.Step();
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(tokenCancelled);
    EXPECT_EQ(object->GetComponent<Recorder>(), b);
    EXPECT_EQ(object->ComponentCount(), 2); // the Transform and b
    EXPECT_EQ(log, (Log{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "a:OnDisable",
                        "a:OnDestroy"}));
    // The Transform is not destroyed on its own.
    Object::DestroyImmediate(object->GetTransform());
    // The request is refused with a logged error and no exception, and the object keeps its
    // Transform.
    EXPECT_TRUE(f.rt.Log().Contains(LogSeverity::Error, "Transform"));
    EXPECT_NE(object->GetTransform(), nullptr);
}

TEST(SceneLifecycleTests, DestroyImmediateFromInsideAHookIsSafe) {
    Log log;
    SceneFixture f;
    auto* a = SceneObject::Create("A")->AddComponent<Recorder>("a", &log);
    auto* b = SceneObject::Create("B")->AddComponent<Recorder>("b", &log);
    Ref<Recorder> bRef = b;
    // a destroys itself and b while its own Update is running.
    a->onUpdate = [b](Recorder& self) {
        // Unlike a deferred Destroy, this takes b out before its turn, so the log has no b:Update.
        // The same holds for a, whose LateUpdate is missing because it destroyed itself during
        // Update.
        Object::DestroyImmediate(b->GetSceneObject());
        Object::DestroyImmediate(self.GetSceneObject());
        self.onUpdate = nullptr; // still a valid object until the hook returns
    };
    log.clear();
    f.rt.Step();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(log, (Log{"a:Start", "b:Start", "a:Update", "b:OnDisable", "b:OnDestroy", "a:OnDisable", "a:OnDestroy"}));
    f.rt.Step();
    EXPECT_EQ(f.scenes.GetActiveScene().RootCount(), 0);
}

// Deliberately unrelated to Component, so the queries below have to find a component through an
// interface its base class knows nothing about.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
public:
    std::string Greet() const override { return "hi " + Name(); }
};

TEST(SceneLifecycleTests, ComponentQueriesByClassAndInterface) {
    SceneFixture f;
    auto* root = SceneObject::Create("Root");
    auto* inactive = SceneObject::Create("Inactive", root);
    inactive->SetActive(false);
    // Deep is active in its own right but sits below an inactive parent, which is enough for the
    // default queries to pass it over.
    auto* deep = SceneObject::Create("Deep", inactive);
    auto* greeter = deep->AddComponent<Greeter>();
    auto* rootRecorder = root->AddComponent<Recorder>();
    auto* inactiveRecorder = inactive->AddComponent<Recorder>();

    EXPECT_EQ(root->GetComponentInChildren<IGreeter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IGreeter>(true), greeter);
    EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 6u); // three transforms and three
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{rootRecorder}));
    // Inactive parents are passed over unless asked for.
    EXPECT_EQ(greeter->GetComponentInParent<Recorder>(), rootRecorder);
    EXPECT_EQ(greeter->GetComponentInParent<Recorder>(true), inactiveRecorder);
    // TryGetComponent takes the type to look for from this pointer's type and fills it on success.
    IGreeter* found = nullptr;
    EXPECT_TRUE(deep->TryGetComponent(found));
    EXPECT_EQ(found->Greet(), "hi Deep");

    Ref<IGreeter> byInterface = found;
    EXPECT_TRUE(byInterface);
    // The two Refs hold different static types for one component, whose IGreeter and Component
    // bases can lie at different addresses, yet they must compare equal.
    EXPECT_TRUE(byInterface == Ref<Greeter>(greeter));
    EXPECT_TRUE(Ref<Component>(greeter).As<IGreeter>() == byInterface);
    // As on a component that lacks the interface gives a false Ref and doesn't throw.
    EXPECT_FALSE(Ref<Component>(rootRecorder).As<IGreeter>());
    Object::DestroyImmediate(deep);
    EXPECT_FALSE(byInterface);
    EXPECT_THROW(byInterface->Greet(), MissingReferenceException);
}

} // namespace
} // namespace engine
