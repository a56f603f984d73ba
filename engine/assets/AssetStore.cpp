/*
 * Turns asset keys into shared loads: a key is checked, a loader is found by result type, and the
 * file is searched for under the content root. LoadAssetAsync packs this into a LoadJob that a
 * pool worker or the main thread produces once; a FinishStep posted to the Update loop then
 * completes the operation behind the handle, unless a synchronous wait did so earlier. Scene loads
 * skip the loaders and follow the scene manager's own operation. In both, a refused request comes
 * back as a handle that has already failed.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

namespace engine {

namespace detail {

[[noreturn]] void ThrowInvalidAssetHandle() {
    throw InvalidOperationException("The asset handle is invalid: it is empty or its load was released.");
}

[[noreturn]] void ThrowAssetTypeMismatch(const AssetOperation& operation, TypeKey requested) {
    throw InvalidOperationException("The load of '" + operation.Key() + "' gives " + operation.ResultType().Name() +
                                    ", not " + requested.Name() + ".");
}

// An exception_ptr can be inspected only by rethrowing it, so the message is taken in a catch
// block. No error gives an empty string.
std::string AssetErrorMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown failure.";
    }
}

} // namespace detail

namespace {

// The whole content folder: asset keys are the same paths documents use ("Templates/Coin").
std::filesystem::path DefaultRoot() {
    // An unset or empty variable falls through to the compiled-in folder. The environment is read
    // again for each new store and each ResetRoot.
    if (const char* dir = std::getenv("GAME_CONTENT_DIR"); dir != nullptr && *dir != '\0') {
        return std::filesystem::path(dir);
    }
    return std::filesystem::path(GAME_CONTENT_DIR);
}

std::string RefusedKeyMessage(const std::string& key) {
    return "Asset key '" + key + "' is not a relative path inside the assets.";
}

std::shared_ptr<TextAsset> LoadText(const std::string& key, const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, line endings included. An empty file makes the
    // insertion below set a fail bit on `text`, but str() still gives an empty string, so the
    // asset loads as empty text.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InvalidOperationException("The asset '" + key + "' cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(text.str());
}

// One asset load's work, shared by the thread that runs the loader and the main thread. Whoever
// claims it first runs the loader; a synchronous wait that loses the claim waits for the worker's
// result only (which never needs the main thread), so it cannot deadlock.
struct LoadJob {
    // Weak because the operation's inline completion holds this job; a shared pointer would tie
    // the two in a cycle while the load is pending.
    std::weak_ptr<detail::AssetOperation> operation;
    std::string key;
    std::string typeName;
    std::filesystem::path root;
    std::vector<std::string> extensions;
    AssetStore::Loader load;

    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable producedCv;
    bool produced = false;
    std::shared_ptr<void> result;
    std::exception_ptr error;

    // Returns the first existing file, trying extensions in registration order. With .json, .txt
    // and .csv, the key "Data/items" tries items.json, items.txt, then items.csv. The key
    // "Data/items.json" already ends in a known extension, so it is tried as written first, then
    // as items.json.json and so on.
    std::filesystem::path Resolve() const {
        std::vector<std::filesystem::path> candidates;
        for (const auto& extension : extensions) {
            if (key.size() > extension.size() && key.ends_with(extension)) {
                candidates.insert(candidates.begin(), root / key);
                break;
            }
        }
        for (const auto& extension : extensions) candidates.push_back(root / (key + extension));
        for (const auto& file : candidates) {
            // The error_code overload does not throw on a file system error; such a candidate is
            // passed over like a missing one.
            std::error_code ignored;
            if (std::filesystem::is_regular_file(file, ignored)) return file;
        }
        throw KeyNotFoundException("No asset of type " + typeName + " at key '" + key + "'.");
    }

    void Produce() {
        std::shared_ptr<void> value;
        std::exception_ptr failure;
        // A failed lookup, a throwing loader and a null result all end up in `error`, so a thread
        // waiting in Finish is woken on failure too.
        try {
            value = load(key, Resolve());
            if (!value) throw InvalidOperationException("The " + typeName + " loader gave nothing for '" + key + "'.");
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            result = std::move(value);
            error = std::move(failure);
            produced = true;
        }
        producedCv.notify_all();
    }

    bool TryProduce() {
        // exchange returns the earlier value: the first caller gets false and runs the loader,
        // later callers get true and leave.
        if (claimed.exchange(true, std::memory_order_acq_rel)) return false;
        Produce();
        return true;
    }

    // Main thread: produces the result unless another thread did or is doing it, then completes.
    void Finish() {
        if (!TryProduce()) {
            std::unique_lock lock(mutex);
            producedCv.wait(lock, [this] { return produced; });
        }
        // The lock is not needed to read these fields: either this thread produced them, or the
        // wait saw `produced` under the mutex, after which the producer writes no more.
        if (auto op = operation.lock()) op->Complete(std::move(result), std::move(error));
        // Whichever finishing step comes second finds nothing: a released asset is not kept
        // alive by a completion still queued.
        result.reset();
        error = nullptr;
    }
};

// The step that finishes a load on the main thread. Dropped unrun (the runtime shutting down with
// the load still queued), it fails the operation as cancelled, so whatever awaits it ends instead
// of staying suspended forever, keeping its frame and everything it holds alive.
struct FinishStep {
    FinishStep() = default;
    FinishStep(const FinishStep&) = delete;
    FinishStep& operator=(const FinishStep&) = delete;

    std::shared_ptr<LoadJob> job;
    std::shared_ptr<detail::AssetOperation> operation;
    bool handedOn = false;

    ~FinishStep() {
        if (!handedOn && operation && !operation->IsDone()) {
            operation->Complete(nullptr, std::make_exception_ptr(OperationCanceledException(
                                             "The asset '" + operation->Key() + "' was still loading when the runtime shut down.")));
        }
    }
    void Run() {
        handedOn = true;
        job->Finish();
    }
};

// Builds a handle that is complete from the start, so OnCompleted on it calls back at once.
AnyHandle Failed(std::string key, TypeKey type, std::exception_ptr error) {
    auto operation = std::make_shared<detail::AssetOperation>(std::move(key), type);
    operation->Complete(nullptr, std::move(error));
    return AnyHandle(std::move(operation));
}

Task<void> FinishSceneLoad(std::shared_ptr<detail::AssetOperation> operation, std::shared_ptr<AsyncOperation> load,
                           std::shared_ptr<SceneInstance> instance) {
    std::exception_ptr failure;
    try {
        co_await load->Task();
    } catch (...) {
        failure = std::current_exception();
    }
    // Complete accepts only the first outcome, so this does nothing for a load already completed
    // at 0.9 or released.
    operation->Complete(failure ? nullptr : std::move(instance), failure);
}

std::shared_ptr<AssetStore>& DefaultStore() {
    static std::shared_ptr<AssetStore> store;
    return store;
}

} // namespace

AssetStore::AssetStore() : root_(DefaultRoot()) {
    RegisterLoader<TextAsset>({".json", ".txt", ".csv"}, LoadText);
}

const std::shared_ptr<AssetStore>& AssetStore::Default() {
    auto& store = DefaultStore();
    if (!store) store = std::make_shared<AssetStore>();
    return store;
}

// Loaders registered on the old store are not carried over; the new one starts with the text
// loader. Whoever copied the old pointer keeps using the old store.
void AssetStore::ResetDefault() { DefaultStore() = std::make_shared<AssetStore>(); }

bool AssetStore::IsValidKey(std::string_view key) { return Resources::IsSafePath(key); }

void AssetStore::ResetRoot() { root_ = DefaultRoot(); }

void AssetStore::RegisterLoader(TypeKey type, std::vector<std::string> extensions, Loader load, LoaderThread thread) {
    if (!load) throw ArgumentNullException("load");
    if (extensions.empty()) throw ArgumentException("A loader needs at least one file extension.", "extensions");
    // A second registration for a type replaces the first, its extensions and thread included.
    loaders_.insert_or_assign(type, LoaderEntry{std::move(extensions), std::move(load), thread});
}

AnyHandle AssetStore::LoadAssetAsync(TypeKey type, const std::string& key) {
    if (!IsValidKey(key)) {
        return Failed(key, type, std::make_exception_ptr(ArgumentException(RefusedKeyMessage(key), "key")));
    }
    const auto found = loaders_.find(type);
    if (found == loaders_.end()) {
        return Failed(key, type, std::make_exception_ptr(InvalidOperationException(
                                     "No asset loader is registered for " + type.Name() + " (key '" + key + "').")));
    }
    auto* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return Failed(key, type,
                      std::make_exception_ptr(InvalidOperationException("Assets load only while a runtime runs.")));
    }

    auto operation = std::make_shared<detail::AssetOperation>(key, type);
    auto job = std::make_shared<LoadJob>();
    job->operation = operation;
    job->key = key;
    job->typeName = type.Name();
    // The root, extensions and loader are copied into the job, so changing the store later does
    // not affect a load under way, and the worker does not touch the store.
    job->root = root_;
    job->extensions = found->second.extensions;
    job->load = found->second.load;
    operation->SetInlineCompletion([job] { job->Finish(); });

    Scheduler* scheduler = &runtime->GetScheduler();
    // The finishing step holds the operation, so a load nobody holds any more still ends cleanly.
    auto step = std::make_shared<FinishStep>();
    step->job = job;
    step->operation = operation;
    // Every copy of this closure shares one step. If the last copy is dropped without running, the
    // step's destructor fails the load as cancelled.
    auto finish = [step] { step->Run(); };
    try {
        if (found->second.thread == LoaderThread::MainThread) {
            scheduler->Post(LoopTiming::Update, WorkItem(std::function<void()>(finish)));
        } else {
            // The loader runs on a pool thread here, while completion and its callbacks are posted
            // back to the main loop.
            runtime->Pool().Post([job, scheduler, finish, step] {
                if (job->TryProduce()) {
                    scheduler->Post(LoopTiming::Update, WorkItem(std::function<void()>(finish)));
                } else {
                    // A synchronous wait on the main thread claimed the load and finishes it.
                    step->handedOn = true;
                }
            });
        }
    } catch (...) {
        // A failed post is reported through the handle, like the refusals above.
        operation->Complete(nullptr, std::current_exception());
    }
    return AnyHandle(std::move(operation));
}

AssetHandle<SceneInstance> AssetStore::LoadSceneAsync(const std::string& key, LoadSceneMode mode, bool activateOnLoad,
                                                      int /*priority*/) {
    const TypeKey type = TypeKey::Of<SceneInstance>();
    auto fail = [&](std::exception_ptr error) { return Failed(key, type, std::move(error)).Convert<SceneInstance>(); };
    if (!IsValidKey(key)) return fail(std::make_exception_ptr(ArgumentException(RefusedKeyMessage(key), "key")));
    auto* manager = SceneManager::Current();
    if (manager == nullptr) {
        return fail(std::make_exception_ptr(InvalidOperationException("Scenes load only while a scene manager runs.")));
    }
    if (!manager->IsRegistered(key)) {
        return fail(std::make_exception_ptr(KeyNotFoundException("No scene at key '" + key + "'.")));
    }
    std::shared_ptr<AsyncOperation> load;
    try {
        load = manager->LoadSceneAsync(key, mode);
    } catch (...) {
        return fail(std::current_exception());
    }
    // Set before anything awaits the load, so a caller that asked to hold activation is heard from
    // the start.
    load->SetAllowSceneActivation(activateOnLoad);

    // No inline completion is set, so WaitForCompletion on a pending scene handle throws instead
    // of blocking the frame loop that the load depends on.
    auto operation = std::make_shared<detail::AssetOperation>(key, type);
    auto instance = std::make_shared<SceneInstance>(SceneInstance{key, load});
    // Ends the handle when the scene is built, or fails it when the load is cancelled.
    FinishSceneLoad(operation, load, instance).Forget();
    // If the load fails early, IsDone ends this wait and the Complete call changes nothing.
    if (!activateOnLoad) {
        // Without activation the scene is ready at 0.9 and waits there for ActivateAsync.
        Runtime::RequireCurrent().GetScheduler().ScheduleWhen(
            [operation, load] { return operation->IsDone() || load->Progress() >= 0.9f; }, LoopTiming::Update,
            WorkItem(std::function<void()>([operation, instance] { operation->Complete(instance, nullptr); })));
    }
    return AnyHandle(std::move(operation)).Convert<SceneInstance>();
}

Task<Ref<SceneObject>> AssetStore::InstantiateAsync(std::string key, Vector3 position, Quaternion rotation,
                                                    Transform* parent, bool trackHandle) {
    if (!IsValidKey(key)) throw ArgumentException(RefusedKeyMessage(key), "key");
    // The local copy lives in the coroutine's frame, so registering another instantiator during
    // the await does not change the one in use.
    auto instantiator = instantiator_;
    if (!instantiator) {
        throw InvalidOperationException("No template instantiator is registered: cannot instantiate '" + key + "'.");
    }
    const InstantiationParameters parameters{position, rotation, Ref<Transform>(parent), trackHandle};
    co_return co_await instantiator->InstantiateAsync(key, parameters);
}

void AssetStore::Release(const AnyHandle& handle) {
    if (!handle.IsValid()) {
        throw InvalidOperationException("Cannot release an asset handle that is empty or already released.");
    }
    // Copies of a handle share the operation, so this invalidates them all, and releasing through
    // another copy throws.
    handle.Operation()->Release();
}

} // namespace engine
