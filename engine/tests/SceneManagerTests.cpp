/*
 * Checks how SceneManager loads, activates, unloads and searches scenes, both directly and through
 * async operations that advance as frames are stepped. Most load tests share a fixture that
 * registers two scenes and logs builder calls, scene events and component hooks into one list, so
 * their relative order can be compared exactly. The remaining tests build their own scenes to
 * cover a failing builder, lookups by path or type, and the destruction of the manager itself.
 */
#include "testkit/SceneTestSupport.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testkit::Recorder;
using Log = std::vector<std::string>;

// Gives strings such as "Menu#0". Indices follow registration order, so Level is 1, while the
// initial Untitled scene, which was never registered, reports -1.
std::string Describe(Scene& scene) { return scene.Name() + "#" + std::to_string(scene.BuildIndex()); }

// Scenes "Menu" and "Level" with one recorded object each; every scene event is logged.
struct ScenesFixture {
    // Declared before f and so destroyed after it; tearing the scenes down runs recorder hooks
    // that still write here.
    Log log;
    testkit::SceneFixture f;

    ScenesFixture() {
        for (const char* name : {"Menu", "Level"}) {
            // The builder runs on each load, not at registration. It copies name, a pointer to a
            // string literal, so it stays valid after the loop has ended.
            f.scenes.RegisterScene(name, [this, name](Scene& scene) {
                log.push_back(std::string("build ") + name);
                scene.CreateObject(std::string(name) + "Root")->AddComponent<Recorder>(name, &log);
            });
        }
        // These handlers hold this, so the fixture has to stay at one address while its manager
        // can still raise events.
        f.scenes.SceneLoaded += [this](Scene& scene, LoadSceneMode mode) {
            log.push_back("loaded " + Describe(scene) + (mode == LoadSceneMode::Single ? " single" : " additive"));
        };
        f.scenes.SceneUnloaded += [this](Scene& scene) { log.push_back("unloaded " + Describe(scene)); };
        f.scenes.ActiveSceneChanged += [this](Scene& from, Scene& to) {
            log.push_back("active " + from.Name() + " -> " + to.Name());
        };
    }
};

TEST(SceneManagerTests, SingleLoadDestroysOtherScenesButNotDontDestroyOnLoad) {
    ScenesFixture s;
    auto& scenes = s.f.scenes;
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Untitled");
    auto* keeper = SceneObject::Create("Keeper");
    keeper->AddComponent<Recorder>("keeper", &s.log);
    // Moves keeper out of Untitled into a scene of its own, which SceneCount leaves out and a
    // Single load does not unload.
    Object::DontDestroyOnLoad(keeper);
    auto* loose = SceneObject::Create("Loose");
    loose->AddComponent<Recorder>("loose", &s.log);
    s.log.clear();

    scenes.LoadScene("Menu");
    // The old scene is fully gone before the builder runs, and the active scene changes before
    // SceneLoaded is raised, so a SceneLoaded handler already sees Menu as active.
    EXPECT_EQ(s.log, (Log{"loose:OnDisable", "loose:OnDestroy", "unloaded Untitled#-1", "build Menu", "Menu:Awake",
                          "Menu:OnEnable", "active Untitled -> Menu", "loaded Menu#0 single"}));
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(&scenes.GetActiveScene(), &scenes.GetSceneAt(0));
    EXPECT_EQ(keeper->GetScene(), &scenes.DontDestroyOnLoadScene());
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr);

    s.log.clear();
    scenes.LoadScene("Level", LoadSceneMode::Additive);
    // There is no "active" entry: an additive load leaves Menu as the active scene.
    EXPECT_EQ(s.log, (Log{"build Level", "Level:Awake", "Level:OnEnable", "loaded Level#1 additive"}));
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Menu");
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);

    s.log.clear();
    // Level is loaded already, but a Single load doesn't reuse it. Both scenes are unloaded in
    // load order and Level is built afresh, so pointers into the earlier Level are no longer
    // valid.
    scenes.LoadScene("Level");
    EXPECT_EQ(s.log, (Log{"Menu:OnDisable", "Menu:OnDestroy", "unloaded Menu#0", "Level:OnDisable",
                          "Level:OnDestroy", "unloaded Level#1", "build Level", "Level:Awake", "Level:OnEnable",
                          "active Menu -> Level", "loaded Level#1 single"}));
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr);
    EXPECT_THROW(scenes.LoadScene("Nowhere"), ArgumentException);
    EXPECT_THROW(scenes.RegisterScene("Menu", [](Scene&) {}), ArgumentException);
}

TEST(SceneManagerTests, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ScenesFixture s;
    auto& scenes = s.f.scenes;
    auto operation = scenes.LoadSceneAsync("Level");
    // Set before any frame is stepped, so the operation has no chance to activate first.
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    operation->Completed += [&](AsyncOperation& done) {
        EXPECT_TRUE(done.IsDone());
        ++completed;
    };
    Task<void> awaited = operation->Task();
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_FALSE(operation->IsDone());

    s.f.rt.StepFrames(3);
    // Three frames are more than the loading needs; progress parks at 0.9 and the builder has not
    // run, which is why GetSceneByName still returns null.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes.GetSceneByName("Level"), nullptr);
    EXPECT_FALSE(awaited.IsCompleted());

    // A second request waits behind the held one.
    auto additive = scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    s.f.rt.Step();
    // Still at zero after a frame: requests are handled in order, so a held operation also holds
    // up those queued behind it.
    EXPECT_EQ(additive->Progress(), 0.0f);

    operation->SetAllowSceneActivation(true);
    s.log.clear();
    // One step finishes the held load alone; the additive one needs the step after it.
    s.f.rt.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Level");
    // Activated in Update: the new scene's components start in that same frame.
    EXPECT_EQ(s.log, (Log{"unloaded Untitled#-1", "build Level", "Level:Awake", "Level:OnEnable",
                          "active Untitled -> Level", "loaded Level#1 single", "Level:Start", "Level:Update",
                          "Level:LateUpdate"}));

    s.f.rt.Step();
    EXPECT_TRUE(additive->IsDone());
    EXPECT_EQ(scenes.SceneCount(), 2);
}

TEST(SceneManagerTests, UnloadAsyncMovesTheActiveSceneAndRefusesTheLastOne) {
    ScenesFixture s;
    auto& scenes = s.f.scenes;
    scenes.LoadScene("Menu");
    scenes.LoadScene("Level", LoadSceneMode::Additive);
    // Level is made active so that unloading it forces the manager to choose another scene.
    EXPECT_TRUE(scenes.SetActiveScene(*scenes.GetSceneByName("Level")));
    EXPECT_FALSE(scenes.SetActiveScene(scenes.DontDestroyOnLoadScene()));
    s.log.clear();

    auto unload = scenes.UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    s.f.rt.Step();
    EXPECT_TRUE(unload->IsDone());
    // Menu:Start appears here because no frame has run since Menu was loaded. The active scene
    // moves to Menu after Level is unloaded and before that frame's Starts.
    EXPECT_EQ(s.log, (Log{"Level:OnDisable", "Level:OnDestroy", "unloaded Level#1", "active Level -> Menu",
                          "Menu:Start", "Menu:Update", "Menu:LateUpdate"}));
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Menu");
    // A refused unload returns null instead of an operation, so callers must check before using
    // it. The same result comes back below for a scene that isn't loaded.
    EXPECT_EQ(scenes.UnloadSceneAsync("Menu"), nullptr);
    EXPECT_TRUE(s.f.rt.Log().Contains(LogSeverity::Warning, "last loaded scene"));
    EXPECT_EQ(scenes.UnloadSceneAsync("Level"), nullptr);
}

TEST(SceneManagerTests, AFailingBuilderFaultsTheOperationAndIsLogged) {
    testkit::SceneFixture f;
    f.scenes.RegisterScene("Broken", [](Scene& scene) {
        // Created before the throw, so the test can see what becomes of a partly built scene.
        scene.CreateObject("Half");
        throw InvalidOperationException("no content");
    });
    auto operation = f.scenes.LoadSceneAsync("Broken");
    Task<void> awaited = operation->Task();
    f.rt.Step();
    // Done doesn't mean successful: IsDone is true while the task is faulted. Nothing is rolled
    // back either, so the scene stays active with its object "Half" in it.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(awaited.IsFaulted());
    EXPECT_TRUE(f.rt.Log().Contains(LogSeverity::Exception, "no content"));
    EXPECT_EQ(f.scenes.GetActiveScene().Name(), "Broken");
    EXPECT_NE(SceneObject::Find("Half"), nullptr);
}

class Marker : public Component {};

TEST(SceneManagerTests, FindByPathAndFindObjectOfType) {
    testkit::SceneFixture f;
    f.scenes.RegisterScene("Extra", [](Scene& scene) {
        auto* canvas = scene.CreateObject("Canvas");
        SceneObject::Create("Item", SceneObject::Create("Content", canvas))->AddComponent<Marker>();
    });
    // Goes into the initial scene, which precedes Extra in load order. A search that includes
    // inactive objects therefore meets this marker first.
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    f.scenes.LoadScene("Extra", LoadSceneMode::Additive);
    auto* item = SceneObject::Find("Canvas/Content/Item");
    ASSERT_NE(item, nullptr);

    struct FindCase {
        const char* path;
        SceneObject* expected;
    };
    for (const auto& c : std::vector<FindCase>{{"Canvas/Content/Item", item},
                                               {"/Canvas/Content/Item", item},
                                               {"Item", item},       // a bare name is searched everywhere
                                               {"Content/Item", nullptr}, // a path starts at a root
                                               {"Canvas/Item", nullptr},
                                               {"Hidden", nullptr},  // inactive
                                               {"", nullptr}}) {
        EXPECT_EQ(SceneObject::Find(c.path), c.expected) << c.path;
    }

    // Scenes in load order: the hidden one is in the first scene.
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), item->GetComponent<Marker>());
    EXPECT_EQ(Object::FindObjectOfType<Marker>(true), hiddenMarker);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true),
              (std::vector<Marker*>{hiddenMarker, item->GetComponent<Marker>()}));
    // Hidden, Canvas, Content and Item have one Transform each.
    EXPECT_EQ(Object::FindObjectsOfType<Transform>(true).size(), 4u);

    // Deactivates Content, the parent. Item's own flag is unchanged, yet both the path search and
    // the type search now miss it.
    item->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Canvas/Content/Item"), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
}

TEST(SceneManagerTests, ObjectsAndRefsSurviveNoManagerTeardownAndIdsAreUnique) {
    Log log;
    // Declared outside the block, like the log, so both can be examined after the manager is gone.
    Ref<Recorder> ref;
    {
        testkit::SceneFixture f;
        auto* a = SceneObject::Create("A");
        auto* b = SceneObject::Create("B", a);
        ref = b->AddComponent<Recorder>("b", &log);
        // Ids grow in creation order, and a component has an id distinct from that of its object.
        EXPECT_LT(a->GetInstanceID(), b->GetInstanceID());
        EXPECT_NE(b->GetInstanceID(), ref->GetInstanceID());
        EXPECT_EQ(SceneManager::Current(), &f.scenes);
    }
    // Tearing the manager down destroys everything with its hooks; the Ref stays safe.
    EXPECT_EQ(log, (Log{"b:Awake", "b:OnEnable", "b:OnDisable", "b:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::Current(), nullptr);
    // With no current manager there is no scene to put the object in, so creation throws.
    EXPECT_THROW(SceneObject::Create("Orphan"), InvalidOperationException);
}

} // namespace
} // namespace engine
