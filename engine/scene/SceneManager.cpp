/*
 * Runs the life of scenes, scene objects and components: it loads registered scenes, builds and
 * destroys object trees, and calls component hooks from handlers for the frame phases. Sync turns
 * a component's flags into Awake, OnEnable and OnDisable calls and queues Start. Updates walk
 * components_, which is sorted by order_; while a walk is running, additions wait in incoming_ and
 * removals leave empty slots. Destroyed objects rest in graveyard_ until Collect runs outside
 * every hook and walk, so code still on the stack does not lose the object it works on.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace engine {

namespace {

// Managers nest: each remembers the one it replaced and restores it on destruction, so they have
// to be destroyed in reverse order of creation.
SceneManager* g_current = nullptr;

// Scene events are raised for everyone: a throwing listener is logged, the load goes on.
template <class... Args, class... Values>
void Raise(const Action<Args...>& action, Values&... values) {
    try {
        action.Invoke(values...);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void CollectSubtree(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& out);

// The object must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<SceneObject> Share(SceneObject& object) {
    return std::static_pointer_cast<SceneObject>(object.shared_from_this());
}

} // namespace

SceneManager::SceneManager(Runtime& runtime) : runtime_(&runtime), previous_(g_current) {
    g_current = this;
    // Built with new because Scene's constructor is private and open to this class as a friend;
    // make_shared could not call it.
    dontDestroyOnLoad_ = std::shared_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad", -1));
    prototypes_ = std::shared_ptr<Scene>(new Scene(*this, "Prototypes", -1));
    loaded_.push_back(std::shared_ptr<Scene>(new Scene(*this, "Untitled", -1)));
    active_ = loaded_.front().get();

    // Starts run first, so a component whose Start is still pending can get it and take part in
    // this same FixedUpdate.
    handles_.push_back(runtime.AddPhaseHandler(FramePhase::FixedUpdate, [this] {
        RunStarts();
        RunUpdates(&Component::FixedUpdate, Component::kSkipFixedUpdate);
        Collect();
    }));
    // Queued loads go before the Starts, so the components of a scene loaded here get their Start
    // and first Update in the same pass.
    handles_.push_back(runtime.AddPhaseHandler(FramePhase::Update, [this] {
        AdvanceOperations();
        RunStarts();
        RunUpdates(&Component::Update, Component::kSkipUpdate);
        Collect();
    }));
    // No Starts here: a component first enabled during Update is passed over by RunUpdates until a
    // later phase has started it.
    handles_.push_back(runtime.AddPhaseHandler(FramePhase::LateUpdate, [this] {
        RunUpdates(&Component::LateUpdate, Component::kSkipLateUpdate);
        Collect();
    }));
    handles_.push_back(runtime.AddPhaseHandler(FramePhase::EndOfFrame, [this] {
        RunDeferredDestroys();
        Collect();
    }));
}

SceneManager::~SceneManager() {
    // The phase handlers capture this, so their handles are dropped before the state they use is
    // torn down.
    handles_.clear();
    const auto scenes = loaded_;
    for (const auto& scene : scenes) DestroyAll(*scene);
    DestroyAll(*dontDestroyOnLoad_);
    DestroyAll(*prototypes_);
    // Whoever waits on an operation that has not finished gets a cancellation instead of waiting
    // forever.
    for (const auto& operation : operations_) operation->completion_.TrySetCanceled();
    operations_.clear();
    destroyQueue_.clear();
    Collect();
    graveyard_.clear();
    g_current = previous_;
}

SceneManager* SceneManager::Current() { return g_current; }

SceneManager& SceneManager::RequireCurrent() {
    if (g_current == nullptr) throw InvalidOperationException("There is no scene manager.");
    return *g_current;
}

// --- registry and loading --------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, std::function<void(Scene&)> build) {
    if (IsRegistered(name)) throw ArgumentException("Scene '" + name + "' is already registered.", "name");
    if (!build) throw ArgumentNullException("build");
    registry_.push_back({std::move(name), std::move(build)});
}

bool SceneManager::IsRegistered(std::string_view name) const { return BuildIndexOf(name) >= 0; }

// The build index is the position in registry_. Entries are only ever appended, so the index
// stored in a queued load still names the same scene when the load runs.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        if (registry_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        throw ArgumentException("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.",
                                "name");
    }
    Load(registry_[static_cast<std::size_t>(index)].name, index, mode == LoadSceneMode::Additive);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        throw ArgumentException("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.",
                                "name");
    }
    auto operation = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    operation->kind_ = AsyncOperation::Kind::Load;
    operation->sceneName_ = registry_[static_cast<std::size_t>(index)].name;
    operation->buildIndex_ = index;
    operation->additive_ = mode == LoadSceneMode::Additive;
    return Enqueue(std::move(operation));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (!scene.loaded_ || &scene == dontDestroyOnLoad_.get()) {
        Log::Warning("Scene '" + scene.name_ + "' cannot be unloaded: it is not a loaded scene.");
        return nullptr;
    }
    if (loaded_.size() <= 1) {
        Log::Warning("Unloading the last loaded scene is not supported.");
        return nullptr;
    }
    auto operation = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    operation->kind_ = AsyncOperation::Kind::Unload;
    operation->sceneName_ = scene.name_;
    // Held weakly: if the scene is gone or unloaded by the time the operation's turn comes, there
    // is nothing left to do and the operation simply completes.
    operation->unloadTarget_ = Retain(scene);
    return Enqueue(std::move(operation));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        Log::Warning("Scene '" + std::string(name) + "' cannot be unloaded: it is not a loaded scene.");
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(std::shared_ptr<AsyncOperation> operation) {
    // Work starts in the frame after the request, whenever in a frame it was made.
    operation->requestedFrame_ = runtime_->FrameNumber();
    operations_.push_back(operation);
    return operation;
}

void SceneManager::AdvanceOperations() {
    // At most one operation is handled per call, in the order of the requests.
    if (operations_.empty()) return;
    const auto operation = operations_.front();
    // A request made in frame 10 is passed over while the frame number is 10 and runs in frame 11.
    if (operation->requestedFrame_ >= runtime_->FrameNumber()) return;
    std::exception_ptr failure;
    if (operation->kind_ == AsyncOperation::Kind::Load) {
        operation->progress_ = 0.9f;
        // Left at the front of the queue until activation is allowed; operations requested later
        // wait behind it.
        if (!operation->allowSceneActivation_) return;
        try {
            Load(operation->sceneName_, operation->buildIndex_, operation->additive_);
        } catch (...) {
            failure = std::current_exception();
            Log::Exception(failure);
        }
    } else if (const auto target = operation->unloadTarget_.lock(); target && target->loaded_) {
        // Checked again although the request was checked too: operations ahead of this one may
        // have unloaded the other scenes since.
        if (loaded_.size() <= 1) {
            Log::Warning("Unloading the last loaded scene is not supported.");
        } else {
            Scene* previous = active_;
            // Unload drops the list's reference, and the event below still needs the old active
            // scene when that is the one unloaded.
            const auto keep = Retain(*previous);
            Unload(*target);
            if (previous == target.get()) {
                active_ = loaded_.front().get();
                Raise(ActiveSceneChanged, *previous, *active_);
            }
        }
    }
    // Removed before Completed is raised, so listeners find the queue without it; the local
    // shared_ptr keeps the operation alive.
    operations_.erase(operations_.begin());
    operation->progress_ = 1.0f;
    operation->done_ = true;
    // Raised after a failed load and a refused unload as well. A load's failure reaches the waiter
    // through completion_ below.
    Raise(operation->Completed, *operation);
    if (failure) {
        operation->completion_.TrySetException(failure);
    } else {
        operation->completion_.TrySetResult();
    }
}

void SceneManager::Load(const std::string& name, int buildIndex, bool additive) {
    Scene* previous = active_;
    // The previous active scene stays valid for the events even when it is unloaded here.
    const auto keepPrevious = Retain(*previous);
    if (!additive) {
        // A copy, because Unload erases from loaded_.
        const auto scenes = loaded_;
        for (const auto& scene : scenes) Unload(*scene);
    }
    auto scene = std::shared_ptr<Scene>(new Scene(*this, name, buildIndex));
    loaded_.push_back(scene);
    // Objects a single-mode scene's components create without a parent go into it.
    if (!additive) active_ = scene.get();
    // A failing build does not cut the load short: the scene stays loaded with whatever was built,
    // the events are raised and garbage is collected, and the exception goes to the caller at the
    // end.
    std::exception_ptr failure;
    try {
        registry_[static_cast<std::size_t>(buildIndex)].build(*scene);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!additive) Raise(ActiveSceneChanged, *previous, *scene);
    LoadSceneMode mode = additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
    Raise(SceneLoaded, *scene, mode);
    Collect();
    if (failure) std::rethrow_exception(failure);
}

void SceneManager::Unload(Scene& scene) {
    // Erasing from loaded_ may drop the last reference, and SceneUnloaded still gets the scene.
    const auto keep = Retain(scene);
    // Comes before loaded_ is cleared, so hooks of the dying objects can still call
    // Scene::CreateObject without an exception; DestroyAll's rounds deal with what they create.
    // Choosing a new active scene is left to the caller.
    DestroyAll(scene);
    scene.loaded_ = false;
    std::erase_if(loaded_, [&](const auto& loaded) { return loaded.get() == &scene; });
    Raise(SceneUnloaded, scene);
}

void SceneManager::DestroyAll(Scene& scene) {
    // Hooks may create objects in the dying scene; a few rounds catch those.
    for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
        // A copy, because DestroyObject takes each root out of roots_. The limit on rounds keeps
        // hooks that create a new object every time from looping forever.
        const auto roots = scene.roots_;
        for (const auto& root : roots) DestroyObject(*root);
    }
}

// Returns an owning pointer that callers hold while hooks or listeners run, since those may unload
// the scene.
std::shared_ptr<Scene> SceneManager::Retain(Scene& scene) const {
    for (const auto& loaded : loaded_) {
        if (loaded.get() == &scene) return loaded;
    }
    if (&scene == dontDestroyOnLoad_.get()) return dontDestroyOnLoad_;
    // Not loaded any more: someone up the stack holds it.
    return {};
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.loaded_ || &scene == dontDestroyOnLoad_.get() || !Retain(scene)) return false;
    // Setting the scene that is already active succeeds without raising the event.
    if (&scene != active_) {
        Scene* previous = active_;
        const auto keep = Retain(*previous);
        active_ = &scene;
        Raise(ActiveSceneChanged, *previous, scene);
    }
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // In load order: when the same scene is loaded twice, the earlier one is returned.
    for (const auto& scene : loaded_) {
        if (scene->name_ == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) throw ArgumentOutOfRangeException("index", std::to_string(index));
    return *loaded_[static_cast<std::size_t>(index)];
}

// --- search ----------------------------------------------------------------------------------

SceneObject* SceneManager::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    // A leading slash ties the first name to a root. "Boss" matches an object at any depth,
    // "/Boss" a root, and both "Boss/Arm" and "/Boss/Arm" look up "Arm" from a root named Boss.
    const bool rooted = path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded_) scenes.push_back(scene.get());
    // Searched last, so a match in a loaded scene wins. Objects in the Prototypes scene are not
    // found.
    scenes.push_back(dontDestroyOnLoad_.get());

    SceneObject* found = nullptr;
    for (Scene* scene : scenes) {
        for (const auto& root : scene->roots_) {
            if (slash == std::string_view::npos && !rooted) {
                // A bare name: the first active object of that name anywhere.
                root->VisitSubtree(false, [&](const SceneObject& object) {
                    if (object.Name() == first) found = const_cast<SceneObject*>(&object);
                    // Returning false ends the walk at the first match.
                    return found == nullptr;
                });
            } else if (root->Name() == first && root->ActiveInHierarchy()) {
                if (slash == std::string_view::npos) {
                    found = root.get();
                } else if (Transform* t = root->GetTransform()->Find(path.substr(slash + 1))) {
                    if (t->GetSceneObject()->ActiveInHierarchy()) found = t->GetSceneObject();
                }
            }
            if (found != nullptr) return found;
        }
    }
    return nullptr;
}

void SceneManager::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded_) scenes.push_back(scene.get());
    scenes.push_back(dontDestroyOnLoad_.get());
    for (Scene* scene : scenes) {
        // Copied with ownership, so visit may create or destroy roots during the walk.
        const auto roots = scene->roots_;
        for (const auto& root : roots) {
            const bool more = root->VisitSubtree(includeInactive, [&](const SceneObject& object) {
                for (const auto& component : object.components_) {
                    // False from visit ends the whole search, not just this object. The component
                    // list is walked in place, so visit must not add components to the object it
                    // is looking at.
                    if (!visit(component.get())) return false;
                }
                return true;
            });
            if (!more) return;
        }
    }
}

// --- objects and components ------------------------------------------------------------------

SceneObject* SceneManager::CreateObject(Scene& scene, SceneObject* parent, std::string name) {
    if (parent != nullptr && (parent->IsDestroyed() || parent->manager_ != this)) {
        throw ArgumentException("The parent is destroyed or belongs to another scene manager.", "parent");
    }
    auto object = std::shared_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    object->instanceId_ = nextInstanceId_++;
    if (parent != nullptr) {
        // With a parent, the scene argument is ignored and the child joins the parent's scene. The
        // active state is copied here because Attach below reads it to decide whether hooks run.
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(object);
    } else {
        object->scene_ = &scene;
        scene.roots_.push_back(object);
    }
    // Attached first, which makes the Transform the front entry of components_; replacing it later
    // relies on that.
    Attach(*object, std::make_shared<Transform>());
    return object.get();
}

Component* SceneManager::Attach(SceneObject& object, std::shared_ptr<Component> component) {
    if (!component) throw ArgumentNullException("component");
    if (component->object_ != nullptr || component->IsDestroyed()) {
        throw InvalidOperationException("The component is already on a scene object or was destroyed.");
    }
    if (object.IsDestroyed()) throw InvalidOperationException("Cannot add a component to a destroyed scene object.");
    Component* added = component.get();
    added->object_ = &object;
    added->instanceId_ = nextInstanceId_++;

    if (auto* transform = dynamic_cast<Transform*>(added)) {
        if (Transform* old = object.transform_) {
            // Only a plain Transform can be replaced, and only by a subclass (a RectTransform).
            if (typeid(*old) != typeid(Transform) || typeid(*transform) == typeid(Transform)) {
                // Undone so that the rejected component can still be attached to another object.
                added->object_ = nullptr;
                throw InvalidOperationException("A scene object can have only one Transform.");
            }
            // The new Transform takes over the placement together with the cached matrix and its
            // dirty flag, so the object does not move.
            transform->localPosition = old->localPosition;
            transform->localRotation = old->localRotation;
            transform->localScale = old->localScale;
            transform->localToWorld_ = old->localToWorld_;
            transform->rotation_ = old->rotation_;
            transform->dirty_ = old->dirty_;
            // Keeps the old one's place in the hook order. Unregister copes with the shared order_
            // by comparing pointers as well.
            added->order_ = old->order_;
            Unregister(*old);
            // Moved to the graveyard rather than freed, because old is still used below and one of
            // its hooks may be on the stack.
            graveyard_.push_back(std::move(object.components_.front()));
            object.components_.front() = component;
            object.transform_ = transform;
            old->FinishDestroy();
        } else {
            object.transform_ = transform;
            // Object id in the upper 32 bits, component number in the lower: number 2 on object 5
            // gives 5 * 4294967296 + 2 = 21474836482. Hooks thus run by object id first, then in
            // the order the components were added.
            added->order_ = (static_cast<std::uint64_t>(object.GetInstanceID()) << 32) | object.nextComponentOrder_++;
            object.components_.push_back(component);
        }
    } else {
        added->order_ = (static_cast<std::uint64_t>(object.GetInstanceID()) << 32) | object.nextComponentOrder_++;
        object.components_.push_back(component);
    }
    // Registered before Sync, so that an Awake which destroys its own component finds an entry to
    // remove. During a walk the merge does nothing and the component waits in incoming_.
    incoming_.push_back(added);
    MergeIncoming();
    // On an active object, Awake and, if the component is enabled, OnEnable run before Attach
    // returns.
    Sync(*added);
    Collect();
    return added;
}

void SceneManager::Invoke(Component& component, Hook hook) {
    // Keeps Collect from freeing a component while its own hook runs. It is a count because hooks
    // nest, as when an Awake adds another component. Exceptions are logged here, so the decrement
    // is reached and one failing component does not stop the others.
    ++hookDepth_;
    try {
        (component.*hook)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    --hookDepth_;
}

void SceneManager::Sync(Component& component) {
    if (component.IsDestroyed() || component.destroying_ || component.object_ == nullptr) return;
    SceneObject& object = *component.object_;
    if (object.destroying_) return;
    // Awake runs once, the first time the object is active in the hierarchy. The flag is set
    // before the call, so a nested Sync does not repeat it.
    if (!component.awoken_ && object.activeInHierarchy_) {
        component.awoken_ = true;
        Invoke(component, &Component::Awake);
        if (component.IsDestroyed() || component.destroying_ || object.destroying_) return;
    }
    // Worked out after Awake, which may have changed enabled or the active state: a component that
    // disables itself there gets neither OnEnable nor a queued Start.
    const bool wanted = component.awoken_ && component.enabled && object.activeInHierarchy_;
    if (wanted && !component.enableCalled_) {
        component.enableCalled_ = true;
        // Start is due once in a lifetime. The second flag keeps a component that is switched off
        // and on before its Start from being queued twice.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.push_back(&component);
        }
        Invoke(component, &Component::OnEnable);
    } else if (!wanted && component.enableCalled_) {
        component.enableCalled_ = false;
        Invoke(component, &Component::OnDisable);
    }
}

namespace {

void CollectSubtree(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& out) {
    // Parents come before their children, and the shared pointers keep the whole tree alive while
    // callers run hooks over it.
    out.push_back(Share(object));
    for (int i = 0; i < object.GetTransform()->ChildCount(); ++i) {
        CollectSubtree(*object.GetTransform()->GetChild(i)->GetSceneObject(), out);
    }
}

} // namespace

void SceneManager::RefreshActive(SceneObject& root) {
    std::vector<std::shared_ptr<SceneObject>> subtree;
    CollectSubtree(root, subtree);
    // Every cached state first, so hooks see the new hierarchy; parents precede children.
    for (const auto& object : subtree) {
        const bool parentActive = object->parent_ == nullptr || object->parent_->activeInHierarchy_;
        // Relies on the parent having been updated earlier in this same loop.
        object->activeInHierarchy_ = object->activeSelf_ && parentActive;
    }
    for (const auto& object : subtree) {
        if (object->IsDestroyed() || object->destroying_) continue;
        // A copy, because hooks may add or remove components.
        const auto components = object->components_;
        for (const auto& component : components) Sync(*component);
    }
    Collect();
}

void SceneManager::Destroy(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroying the Transform of a scene object is not allowed; destroy the scene object instead.");
        return;
    }
    // The object keeps working until the EndOfFrame handler empties the queue. The weak pointer
    // does not prolong its life, and queuing it twice does no harm since DestroyImmediate ignores
    // destroyed objects.
    destroyQueue_.push_back(object->weak_from_this());
}

void SceneManager::DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    // The order of the casts matters: a Transform is a Component too and has to be caught before
    // the component branch.
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyObject(*sceneObject);
    } else if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroying the Transform of a scene object is not allowed; destroy the scene object instead.");
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(*component);
    }
}

void SceneManager::DestroyObject(SceneObject& object) {
    if (object.IsDestroyed() || object.destroying_) return;
    std::vector<std::shared_ptr<SceneObject>> subtree;
    CollectSubtree(object, subtree);
    // The whole tree is marked before any hook runs. From here on Sync leaves it alone, so hooks
    // cannot enable anything in it, and a nested DestroyObject on part of it returns at once.
    for (const auto& o : subtree) o->destroying_ = true;
    // Every OnDisable in the tree comes before the first OnDestroy, so hooks can still reach
    // components that have not been torn down.
    for (const auto& o : subtree) {
        const auto components = o->components_;
        for (const auto& component : components) {
            if (component->enableCalled_ && !component->IsDestroyed()) {
                component->enableCalled_ = false;
                Invoke(*component, &Component::OnDisable);
            }
        }
    }
    for (const auto& o : subtree) {
        const auto components = o->components_;
        for (const auto& component : components) {
            // A component that was never awake gets no OnDestroy. Setting destroying_ first makes
            // a DestroyComponent call from the hook do nothing.
            if (component->awoken_ && !component->IsDestroyed() && !component->destroying_) {
                component->destroying_ = true;
                Invoke(*component, &Component::OnDestroy);
            }
        }
    }
    // Hooks may have added children or components: take the tree as it is now.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (const auto& o : subtree) {
        o->destroying_ = true;
        // No hooks run from here on. What a hook added to the dying tree was kept from waking by
        // Sync and is finished off silently.
        for (const auto& component : o->components_) {
            Unregister(*component);
            component->FinishDestroy();
        }
        o->FinishDestroy();
    }
    // A child is held by its parent, a root by its scene. This must be read before parent_ is
    // cleared below.
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == &object; });
    if (found != siblings.end()) {
        // Ownership passes to the graveyard, so the object outlives any hook that is still running
        // on it.
        graveyard_.push_back(std::move(*found));
        siblings.erase(found);
    }
    object.parent_ = nullptr;
    Collect();
}

void SceneManager::DestroyComponent(Component& component) {
    if (component.IsDestroyed() || component.destroying_) return;
    // Erasing the component from its object drops that reference; this one keeps it alive until it
    // is handed to the graveyard.
    const auto keep = component.shared_from_this();
    component.destroying_ = true;
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        Invoke(component, &Component::OnDisable);
    }
    if (component.awoken_) Invoke(component, &Component::OnDestroy);
    // A hook may have destroyed the whole scene object, which has then already unregistered and
    // finished this component.
    if (component.IsDestroyed()) return;
    Unregister(component);
    component.FinishDestroy();
    if (SceneObject* object = component.object_) {
        std::erase_if(object->components_, [&](const auto& c) { return c.get() == &component; });
    }
    graveyard_.push_back(std::const_pointer_cast<Object>(keep));
    Collect();
}

void SceneManager::DontDestroyOnLoad(Object* object) {
    MoveRoot(object, *dontDestroyOnLoad_, "DontDestroyOnLoad");
}

void SceneManager::MoveToPrototypes(SceneObject* root) { MoveRoot(root, *prototypes_, "MoveToPrototypes"); }

void SceneManager::MoveRoot(Object* object, Scene& to, std::string_view operation) {
    SceneObject* target = dynamic_cast<SceneObject*>(object);
    // A component stands for the scene object it is on. A null argument fails both casts and is
    // ignored below.
    if (target == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) target = component->object_;
    }
    if (target == nullptr || target->IsDestroyed()) return;
    if (target->parent_ != nullptr) {
        Log::Warning(std::string(operation) + " only works for root scene objects.");
        return;
    }
    Scene* from = target->scene_;
    if (from == &to) return;
    const auto found = std::find_if(from->roots_.begin(), from->roots_.end(),
                                    [&](const auto& root) { return root.get() == target; });
    to.roots_.push_back(std::move(*found));
    from->roots_.erase(found);
    std::vector<std::shared_ptr<SceneObject>> subtree;
    CollectSubtree(*target, subtree);
    // Every descendant stores its scene too. No hooks run: the move does not affect whether
    // anything is active.
    for (const auto& o : subtree) o->scene_ = &to;
}

void SceneManager::Unregister(Component& component) {
    const auto first = std::lower_bound(components_.begin(), components_.end(), component.order_,
                                        [](const Slot& slot, std::uint64_t order) { return slot.order < order; });
    bool found = false;
    // Several slots can share an order_: a replaced Transform leaves an empty slot with the same
    // value as its successor, so the walk goes on until the pointer matches.
    for (auto it = first; it != components_.end() && it->order == component.order_; ++it) {
        if (it->component == &component) {
            // Emptied rather than erased, because RunUpdates may be walking this list by index.
            // Collect closes the holes once that is allowed.
            it->component = nullptr;
            ++holes_;
            found = true;
            break;
        }
    }
    // Without a slot it may still be waiting in incoming_, having been added during a walk.
    if (!found) std::erase(incoming_, &component);
    if (component.startQueued_) {
        // Emptied in place for the same reason: RunStarts may be going through the queue.
        std::replace(startQueue_.begin(), startQueue_.end(), &component, static_cast<Component*>(nullptr));
        component.startQueued_ = false;
    }
}

void SceneManager::MergeIncoming() {
    // Growing or reordering components_ during a walk would make it skip or repeat components. The
    // walks merge again when they end.
    if (iterating_ > 0 || incoming_.empty()) return;
    std::sort(incoming_.begin(), incoming_.end(), [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    const auto middle = static_cast<std::ptrdiff_t>(components_.size());
    for (Component* component : incoming_) components_.push_back({component->order_, component});
    incoming_.clear();
    // New components often sort after all others, and then appending is enough. After orders 3 and
    // 7, adding 9 needs no merge, while adding 5 does and gives 3, 5, 7.
    if (middle > 0 && components_[static_cast<std::size_t>(middle - 1)].order > components_[static_cast<std::size_t>(middle)].order) {
        std::inplace_merge(components_.begin(), components_.begin() + middle, components_.end(),
                           [](const Slot& a, const Slot& b) { return a.order < b.order; });
    }
}

void SceneManager::Collect() {
    // Inside a hook or a walk this is put off; the frame handlers call it again once their walk is
    // over.
    if (hookDepth_ > 0 || iterating_ > 0) return;
    if (holes_ > 0) {
        std::erase_if(components_, [](const Slot& slot) { return slot.component == nullptr; });
        holes_ = 0;
    }
    while (!graveyard_.empty()) {
        // Freeing may free more (a component's destructor dropping a Ref's target); go round.
        auto dead = std::move(graveyard_);
        // A moved-from container has no guaranteed contents, so it is emptied explicitly. This has
        // to happen before the batch is freed, since destructors may add to graveyard_.
        graveyard_.clear();
        dead.clear();
    }
}

// --- the frame loop --------------------------------------------------------------------------

void SceneManager::RunStarts() {
    if (startQueue_.empty()) return;
    // Only what is queued now: components enabled during these Starts start next time.
    const std::size_t count = startQueue_.size();
    // Emptied entries sort to the end, the rest by order_: B, null, A becomes A, B, null.
    std::stable_sort(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const Component* a, const Component* b) {
                         if (a == nullptr || b == nullptr) return a != nullptr && b == nullptr;
                         return a->order_ < b->order_;
                     });
    ++iterating_;
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed afresh on each pass, because a Start that enables other components appends to
        // the queue and may move its storage.
        Component* component = startQueue_[i];
        if (component == nullptr) continue;
        startQueue_[i] = nullptr;
        component->startQueued_ = false;
        // A component disabled since it was queued is dropped here. With startQueued_ cleared, its
        // next enable queues it again.
        if (component->started_ || !component->enableCalled_) continue;
        component->started_ = true;
        Invoke(*component, &Component::Start);
    }
    --iterating_;
    // Removes the handled entries and keeps those appended during the loop for the next call.
    std::erase(startQueue_, static_cast<Component*>(nullptr));
    MergeIncoming();
}

void SceneManager::RunUpdates(Hook hook, std::uint8_t skip) {
    // Takes in what was added during earlier walks, so that the count below covers it.
    MergeIncoming();
    ++iterating_;
    // Added components wait in incoming_, destroyed ones leave holes: the list keeps its size.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i].component;
        // A bit set in skip_ opts the component out of that hook.
        if (component == nullptr || (component->skip_ & skip) != 0) continue;
        // Nothing is updated before its Start has run. The flags are read as the walk goes, so a
        // component disabled by an earlier one in the same pass is passed over.
        if (!component->started_ || !component->enableCalled_) continue;
        Invoke(*component, hook);
    }
    --iterating_;
    MergeIncoming();
}

void SceneManager::RunDeferredDestroys() {
    // Destroys requested by OnDestroy hooks still go in this frame.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        // Taken out of the queue first, so Destroy calls made by hooks collect in a fresh queue
        // for the next round. What is left after the last round waits for the next frame.
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& weak : batch) {
            // The lock fails for objects already freed. It also holds the object for the length of
            // the call.
            if (const auto object = weak.lock()) DestroyImmediate(object.get());
        }
    }
}

} // namespace engine
