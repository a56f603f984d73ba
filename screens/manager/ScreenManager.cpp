/*
 * Keeps the open screens as a stack whose last entry is on top, and caches one presenter per type
 * so that a view is loaded once. A request goes from the cache to a shared pending creation, which
 * loads the template, places it under a canvas root and gives the presenter its view. The stack
 * itself changes when presenters report through signals: showing pushes, closing pops and may
 * bring back the screen below. Work that resumes after a wait checks the lifespan token before it
 * touches members, because the manager may have been disposed meanwhile.
 */
#include "screens/manager/ScreenManager.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Log.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/presenters/NotificationPopupModel.h"
#include "screens/presenters/NotificationPopupPresenter.h"
#include "screens/presenters/NotificationType.h"
#include "screens/signals/ManualInitScreenSignal.h"
#include "screens/signals/PopupBlurBgShowedSignal.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenSelfDestroyedSignal.h"
#include "screens/signals/ScreenShowSignal.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "screens/views/IScreenView.h"
#include "screens/views/PopupInfoAttribute.h"
#include "screens/views/RootUICanvas.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <algorithm>

namespace screens {

namespace {

using foundation::SignalBus;

// The popup attribute is a kind of its own: it is looked for first.
const ScreenInfoAttribute* ScreenInfoOf(engine::TypeKey presenterType) {
    const auto& registry = engine::TypeRegistry::Global();
    // Popup info is returned as its base type, so callers read the template path the same way for
    // both kinds. The result is null when the type carries neither attribute.
    if (const auto* popupInfo = registry.GetAttribute<PopupInfoAttribute>(presenterType)) return popupInfo;
    return registry.GetAttribute<ScreenInfoAttribute>(presenterType);
}

// The presenter inside an object the container made as exactly `type`. IScreenPresenter is an
// IDisposable, so the container's own cast to that reaches it.
std::shared_ptr<IScreenPresenter> AsPresenter(const std::shared_ptr<void>& made, engine::TypeKey type) {
    // The container hands back an untyped pointer, on which no dynamic cast can work. The type's
    // own registered cast has to come first: through the disposable interface when there is one,
    // otherwise through the type registry's upcast.
    std::shared_ptr<IScreenPresenter> presenter;
    if (const auto* injectable = engine::di::InjectableRegistry::Global().Find(type);
        injectable != nullptr && injectable->asDisposable != nullptr) {
        presenter = std::dynamic_pointer_cast<IScreenPresenter>(injectable->asDisposable(made));
    } else {
        presenter = engine::TypeRegistry::Global().Upcast<IScreenPresenter>(made, type);
    }
    // Both routes give null for a type that is no screen presenter; throwing here spares the
    // callers a null check.
    if (presenter == nullptr) throw engine::InvalidCastException(type.Name() + " is not a screen presenter.");
    return presenter;
}

// Does nothing when the presenter is not listed, so handlers may call it without checking first.
void Remove(std::vector<std::shared_ptr<IScreenPresenter>>& screens, const std::shared_ptr<IScreenPresenter>& presenter) {
    std::erase(screens, presenter);
}

} // namespace

ScreenManager::ScreenManager(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<foundation::ILogService> logger,
                             std::shared_ptr<foundation::IGameAssets> gameAssets)
    : signalBus(std::move(signalBus)), logger(std::move(logger)), gameAssets(std::move(gameAssets)) {
    // Subscribed during construction, so signals are handled without any further call on the
    // manager.
    Subscribe();
}

ScreenManager::~ScreenManager() = default;

// Each subscription is kept in one group, which lets Dispose end them together. The two handlers
// that need nothing from their signal are bound as plain actions.
void ScreenManager::Subscribe() {
    subscriptions.Add(signalBus->SubscribeScoped<StartLoadingNewSceneSignal>(
        SignalBus::Action::Bind(this, &ScreenManager::CleanUpAllScreen, "CleanUpAllScreen")));
    subscriptions.Add(signalBus->SubscribeScoped<ScreenShowSignal>(
        SignalBus::Callback<ScreenShowSignal>::Bind(this, &ScreenManager::OnShowScreen, "OnShowScreen")));
    subscriptions.Add(signalBus->SubscribeScoped<ScreenCloseSignal>(
        SignalBus::Callback<ScreenCloseSignal>::Bind(this, &ScreenManager::OnCloseScreen, "OnCloseScreen")));
    subscriptions.Add(signalBus->SubscribeScoped<ManualInitScreenSignal>(
        SignalBus::Callback<ManualInitScreenSignal>::Bind(this, &ScreenManager::OnManualInitScreen, "OnManualInitScreen")));
    subscriptions.Add(signalBus->SubscribeScoped<ScreenSelfDestroyedSignal>(
        SignalBus::Callback<ScreenSelfDestroyedSignal>::Bind(this, &ScreenManager::OnDestroyScreen, "OnDestroyScreen")));
    subscriptions.Add(signalBus->SubscribeScoped<PopupBlurBgShowedSignal>(
        SignalBus::Action::Bind(this, &ScreenManager::OnPopupBlurBgShowed, "OnPopupBlurBgShowed")));
}

void ScreenManager::Dispose() {
    // Signals stop first, so no handler can refill the stack or the cache while they are emptied.
    // Ending the lifespan then makes requests still waiting on a load throw when they resume,
    // instead of using the manager.
    subscriptions.EndAll();
    lifespan.End();
    // A presenter can hold the manager through its own dependencies (the flying rewards do):
    // letting go of the presenters here breaks that cycle, so their scope can be freed.
    activeScreens.clear();
    previousActiveScreen = nullptr;
    typeToLoadedScreenPresenter.Clear();
    currentActiveScreen.SetValue(nullptr);
}

// The cached canvas is used while its reference still resolves; once it does not, the scene is
// searched again. The result is null when the scene holds no canvas, and the three root getters
// pass that null on.
RootUICanvas* ScreenManager::GetRootUICanvas() {
    if (auto* cached = rootUICanvas.TryGet()) return cached;
    rootUICanvas = engine::Object::FindObjectOfType<RootUICanvas>();
    return rootUICanvas.TryGet();
}

engine::Transform* ScreenManager::CurrentRootScreen() {
    auto* canvas = GetRootUICanvas();
    return canvas != nullptr ? canvas->RootUIShowTransform() : nullptr;
}

engine::Transform* ScreenManager::CurrentHiddenRoot() {
    auto* canvas = GetRootUICanvas();
    return canvas != nullptr ? canvas->RootUIClosedTransform() : nullptr;
}

engine::Transform* ScreenManager::CurrentOverlayRoot() {
    auto* canvas = GetRootUICanvas();
    return canvas != nullptr ? canvas->RootUIOverlayTransform() : nullptr;
}

bool ScreenManager::CheckScreenIsPopup(const IScreenPresenter& presenter) {
    return dynamic_cast<const IPopupPresenter*>(&presenter) != nullptr;
}

// The attribute is looked up by the presenter's actual type, not by the interface it is held
// through. A popup without popup info counts as not overlaid.
bool ScreenManager::CheckPopupIsOverlay(const IScreenPresenter& presenter) {
    if (!CheckScreenIsPopup(presenter)) return false;
    const auto* info =
        engine::TypeRegistry::Global().GetAttribute<PopupInfoAttribute>(engine::TypeKey::OfInstance(presenter));
    return info != nullptr && info->IsOverlay;
}

// Ordinary popups share the show root with full screens; only popups marked as overlay go to the
// overlay root.
engine::Transform* ScreenManager::RootFor(const IScreenPresenter& presenter) {
    return CheckPopupIsOverlay(presenter) ? CurrentOverlayRoot() : CurrentRootScreen();
}

engine::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::GetScreen(engine::TypeKey presenterType) {
    // The token is taken before the first wait, since after it the manager itself may no longer be
    // there to ask.
    const engine::CancellationToken life = lifespan.Token();
    if (const auto* loaded = typeToLoadedScreenPresenter.Find(presenterType)) {
        // A presenter that destroyed its view is forgotten at once, not when the view goes at the
        // end of the frame: an open in that frame would bind a view about to vanish.
        if ((*loaded)->GetScreenStatus() != ScreenStatus::Destroyed) co_return *loaded;
        typeToLoadedScreenPresenter.Remove(presenterType);
    }
    PendingScreen pending;
    if (const auto* found = typeToPendingScreen.Find(presenterType)) {
        pending = *found;
    } else {
        // The creation is shared and recorded under its type, so a second request that arrives
        // during the load waits for the same task and gets the same presenter.
        auto creation = InstantiateScreen(presenterType);
        pending = PendingScreen{creation.Share(), ++nextPendingId};
        typeToPendingScreen.Set(presenterType, pending);
    }
    std::shared_ptr<IScreenPresenter> presenter;
    try {
        presenter = co_await pending.task;
    } catch (...) {
        // Forgotten, so the next request tries again.
        if (!life.IsCancellationRequested()) ForgetPending(presenterType, pending.id);
        throw;
    }
    life.ThrowIfCancellationRequested();
    ForgetPending(presenterType, pending.id);
    co_return presenter;
}

// Several waiters share one creation and each calls this. Say two wait on id 1: the first resumes,
// removes the entry, and a new request starts id 2. When the second resumes it still carries id 1,
// finds 2 recorded and leaves it alone.
void ScreenManager::ForgetPending(engine::TypeKey presenterType, std::uint64_t id) {
    // Only this creation's entry: a later creation of the type stays recorded.
    if (const auto* entry = typeToPendingScreen.Find(presenterType); entry != nullptr && entry->id == id) {
        typeToPendingScreen.Remove(presenterType);
    }
}

engine::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::InstantiateScreen(engine::TypeKey presenterType) {
    const engine::TypeKey type = presenterType;
    const engine::CancellationToken life = lifespan.Token();
    auto container = foundation::DIExtensions::GetCurrentContainer();
    // The presenter is made before its template is loaded, because the choice of root further down
    // depends on the presenter itself.
    std::shared_ptr<IScreenPresenter> presenter = AsPresenter(container->Instantiate(type), type);
    const auto* info = ScreenInfoOf(type);
    if (info == nullptr) throw engine::InvalidOperationException(type.Name() + " has no ScreenInfoAttribute.");
    const std::string key = info->AddressableScreenPath;

    // An empty handle means the load could not start. A load that starts but yields nothing is
    // caught after the wait, by the check on the template root.
    const auto handle = gameAssets->LoadAssetAsync<engine::content::Prototype>(key, true, {});
    if (handle.IsEmpty()) throw engine::InvalidOperationException("The screen template " + key + " cannot be loaded.");
    auto load = handle.Task();
    std::shared_ptr<engine::content::Prototype> prototype = co_await load;
    // Everything below uses the canvas and the cache, so a load that finishes after disposal must
    // stop here, before a view is placed in the scene.
    life.ThrowIfCancellationRequested();
    engine::SceneObject* templateRoot = prototype != nullptr ? prototype->Root() : nullptr;
    if (templateRoot == nullptr) throw engine::InvalidOperationException("The screen template " + key + " is gone.");

    engine::SceneObject* instance = engine::content::Instantiate(*templateRoot, RootFor(*presenter));
    auto* view = instance->GetComponent<IScreenView>();
    if (view == nullptr) {
        // The instance is already in the scene at this point; without this it would stay there
        // with no presenter owning it.
        engine::Object::Destroy(instance);
        throw engine::InvalidOperationException("The screen template " + key + " has no screen view.");
    }
    presenter->SetView(view);
    // Recorded only once the view is set, so a request that finds this presenter in the cache can
    // open it straight away.
    typeToLoadedScreenPresenter.Set(type, presenter);
    co_return presenter;
}

engine::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::GetScreenOrReport(engine::TypeKey presenterType) {
    const engine::TypeKey type = presenterType;
    auto get = GetScreen(type);
    auto presenter = co_await get;
    if (presenter == nullptr) engine::Log::Error("The " + type.Name() + " screen does not exist");
    co_return presenter;
}

// No lifespan check is needed after the waits: from there on only the presenter is used, not the
// manager's members.
engine::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::OpenScreen(engine::TypeKey presenterType) {
    auto get = GetScreenOrReport(presenterType);
    auto presenter = co_await get;
    if (presenter == nullptr) co_return nullptr;
    auto open = presenter->OpenViewAsync();
    co_await open;
    co_return presenter;
}

engine::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::PrepareModelOpen(engine::TypeKey presenterType) {
    const engine::CancellationToken life = lifespan.Token();
    auto get = GetScreenOrReport(presenterType);
    auto presenter = co_await get;
    // Choosing the root reads the manager's canvas, so this path, unlike the open without a model,
    // must check the lifespan first.
    life.ThrowIfCancellationRequested();
    if (presenter == nullptr) co_return nullptr;
    presenter->SetViewParent(RootFor(*presenter));
    co_return presenter;
}

// Puts the shown screen on top and then deals with the one that was active before it. That one is
// closed, hidden, or left visible under a popup.
void ScreenManager::OnShowScreen(const ScreenShowSignal& signal) {
    // Held here: handlers below may change what the signal refers to.
    const std::shared_ptr<IScreenPresenter> shown = signal.ScreenPresenter;
    if (shown == nullptr) return;
    previousActiveScreen = currentActiveScreen.Value();
    currentActiveScreen.SetValue(shown);
    shown->SetViewParent(RootFor(*shown));
    // Removing before pushing keeps a presenter listed once: with A and B on the stack, showing A
    // again gives B, A rather than A, B, A.
    Remove(activeScreens, shown);
    activeScreens.push_back(shown);

    const std::shared_ptr<IScreenPresenter> previous = previousActiveScreen;
    // Nothing was active, or the active screen was shown again: there is no other screen to
    // overlap or hide.
    if (previous == nullptr || previous == shown) return;
    // The active screen left the stack only by being destroyed: there is no view to hide.
    if (std::find(activeScreens.begin(), activeScreens.end(), previous) == activeScreens.end()) {
        previousActiveScreen = nullptr;
        return;
    }
    if (shown->IsClosePrevious()) {
        // The previous screen is no longer on top, so its close signal merely removes it and
        // brings nothing back. With A active and B closing its predecessor, the stack goes from A,
        // B to B.
        previous->CloseViewAsync().Forget();
        previousActiveScreen = nullptr;
        return;
    }
    // previousActiveScreen stays set on this path. Under a popup the previous view remains visible
    // for now, and OnPopupBlurBgShowed later uses that field to hide it; under a full screen it is
    // hidden at once.
    previous->OnOverlap();
    if (!CheckScreenIsPopup(*shown)) previous->HideView();
}

void ScreenManager::OnCloseScreen(const ScreenCloseSignal& signal) {
    const std::shared_ptr<IScreenPresenter> closed = signal.ScreenPresenter;
    // Only closing the top brings back the screen below. A presenter lower in the stack, or not in
    // it, is just removed and the active screen stays as it is.
    if (!activeScreens.empty() && activeScreens.back() == closed) {
        // Cleared before the next screen is shown, so that OnShowScreen finds no previous screen
        // and does not overlap or hide the one that just closed.
        currentActiveScreen.SetValue(nullptr);
        activeScreens.pop_back();
        if (!activeScreens.empty()) {
            const std::shared_ptr<IScreenPresenter> top = activeScreens.back();
            switch (top->GetScreenStatus()) {
            case ScreenStatus::Opened: {
                ScreenShowSignal again;
                again.ScreenPresenter = top;
                // The view is still open, as under a popup, so no opening is needed: the handler
                // is called directly to make it active and put it back under its root.
                OnShowScreen(again);
                break;
            }
            case ScreenStatus::Hide:
                // A hidden view has to go through a full open again. It is not awaited, because a
                // signal handler cannot wait.
                top->OpenViewAsync().Forget();
                break;
            default:
                // Closing itself (its own close signal follows) or gone: re-opening it would
                // leave it recorded as open with nothing to show.
                break;
            }
        }
    } else {
        Remove(activeScreens, closed);
    }
    // Done for a presenter at any position, and last, after the screen below has been dealt with.
    if (closed != nullptr) closed->SetViewParent(CurrentHiddenRoot());
}

void ScreenManager::OnManualInitScreen(const ManualInitScreenSignal& signal) {
    const std::shared_ptr<IScreenPresenter> presenter = signal.ScreenPresenter;
    if (presenter == nullptr) return;
    const engine::TypeKey type = engine::TypeKey::OfInstance(*presenter);
    // The first presenter of a type wins: if one is already recorded, the signal is ignored and
    // the new presenter gets no view from here.
    if (!typeToLoadedScreenPresenter.TryAdd(type, presenter)) return;
    const auto* info = ScreenInfoOf(type);
    const std::string path = info != nullptr ? info->AddressableScreenPath : std::string();
    auto* showRoot = CurrentRootScreen();
    // For a view already in the scene, the attribute's template path doubles as the object path
    // below the show root. The show root is searched even for an overlay popup.
    engine::Transform* found = showRoot != nullptr && !path.empty() ? showRoot->Find(path) : nullptr;
    if (found == nullptr) {
        logger->Error("The " + path + " object may be not instantiated in the RootUICanvas!!!");
        return;
    }
    presenter->SetView(found->GetSceneObject()->GetComponent<IScreenView>());
    if (signal.IncludingBindData) presenter->BindData().Forget();
}

// Removes the presenter from the cache and the stack but leaves currentActiveScreen as it is. The
// next OnShowScreen recognises that case by finding the old active screen missing from the stack.
void ScreenManager::OnDestroyScreen(const ScreenSelfDestroyedSignal& signal) {
    const std::shared_ptr<IScreenPresenter> destroyed = signal.ScreenPresenter;
    if (destroyed == nullptr) return;
    if (previousActiveScreen == destroyed) previousActiveScreen = nullptr;
    // By identity: a late signal of an old presenter must not drop a newer one of its type.
    const engine::TypeKey type = engine::TypeKey::OfInstance(*destroyed);
    if (const auto* recorded = typeToLoadedScreenPresenter.Find(type); recorded != nullptr && *recorded == destroyed) {
        typeToLoadedScreenPresenter.Remove(type);
    }
    Remove(activeScreens, destroyed);
}

void ScreenManager::OnPopupBlurBgShowed() {
    // The status check keeps a view that was already hidden from being hidden a second time.
    if (previousActiveScreen != nullptr && previousActiveScreen->GetScreenStatus() != ScreenStatus::Hide) {
        previousActiveScreen->HideView();
    }
}

engine::Task<void> ScreenManager::CloseCurrentScreen() {
    if (activeScreens.empty()) co_return;
    // Held by value so the presenter outlives the wait. The stack is not popped here;
    // OnCloseScreen does that when the close is signalled.
    const std::shared_ptr<IScreenPresenter> top = activeScreens.back();
    auto close = top->CloseViewAsync();
    co_await close;
}

void ScreenManager::CloseAllScreen() {
    // The stack is emptied before any close starts. Each close signal then finds no top entry to
    // match, so no screen below is brought back while all of them are going away.
    const auto screens = std::move(activeScreens);
    activeScreens.clear();
    for (const auto& presenter : screens) presenter->CloseViewAsync().Forget();
    currentActiveScreen.SetValue(nullptr);
    previousActiveScreen = nullptr;
}

engine::Task<void> ScreenManager::CloseAllScreenAsync() {
    const auto screens = std::move(activeScreens);
    activeScreens.clear();
    std::vector<engine::Task<void>> closes;
    closes.reserve(screens.size());
    // All closes are started before any is awaited, so they run side by side and the task ends
    // with the slowest. The stack was emptied first for the same reason as in CloseAllScreen.
    for (const auto& presenter : screens) closes.push_back(presenter->CloseViewAsync());
    currentActiveScreen.SetValue(nullptr);
    previousActiveScreen = nullptr;
    auto all = engine::WhenAll(std::move(closes));
    co_await all;
}

engine::Task<void> ScreenManager::CloseAllLastOverlayScreenAsync() {
    if (activeScreens.empty() || !CheckPopupIsOverlay(*activeScreens.back())) co_return;
    // A copy: a close that ends at once changes the stack.
    const auto screens = activeScreens;
    std::vector<engine::Task<void>> closes;
    // Walks down from the top and stops at the first entry that is not an overlay popup. For a
    // screen S under overlays P and Q it closes Q, then P. Index 0 is never visited, which also
    // keeps the unsigned index from wrapping below zero.
    for (std::size_t index = screens.size() - 1; index >= 1; --index) {
        if (!CheckPopupIsOverlay(*screens[index])) break;
        closes.push_back(screens[index]->CloseViewAsync());
    }
    currentActiveScreen.SetValue(activeScreens.empty() ? nullptr : activeScreens.back());
    previousActiveScreen = nullptr;
    auto all = engine::WhenAll(std::move(closes));
    co_await all;
}

void ScreenManager::CleanUpAllScreen() {
    // The stack and the active screen are cleared before any presenter is disposed, so whatever a
    // Dispose sets off finds nothing left to bring back.
    activeScreens.clear();
    currentActiveScreen.SetValue(nullptr);
    previousActiveScreen = nullptr;
    // A copy: a presenter's Dispose may reach back into the manager.
    const auto loaded = typeToLoadedScreenPresenter;
    // The cache is emptied while the copy keeps the presenters alive until the loop has finished
    // with them.
    typeToLoadedScreenPresenter.Clear();
    for (const auto& [type, presenter] : loaded) {
        if (presenter != nullptr && presenter->GetScreenStatus() == ScreenStatus::Opened) presenter->Dispose();
    }
}

void ScreenManager::Tick() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !enableBackToClose) return;
    // With two or more screens open, Escape closes the top one. With one or none there is nothing
    // to go back to, so the player is asked about quitting instead.
    if (activeScreens.size() > 1) {
        engine::Log::Info("Close last screen");
        activeScreens.back()->CloseViewAsync().Forget();
        return;
    }
    OpenQuitConfirmation();
}

void ScreenManager::OpenQuitConfirmation() {
    engine::Log::Info("Show popup confirm quit app");
    auto model = std::make_shared<NotificationPopupModel>();
    model->Title = "Are you sure?";
    model->Content = "Do you really want to quit?";
    model->Type = NotificationType::Option;
    // The popup may outlive the manager.
    model->OkNoticeAction = [this, life = lifespan.Token()] {
        // The token is copied into the callback and tested first, so the captured manager pointer
        // is used only while the lifespan lasts.
        if (!life.IsCancellationRequested()) QuitApplication();
    };
    OpenScreen<NotificationPopupPresenter, NotificationPopupModel>(std::move(model)).Forget();
}

void ScreenManager::QuitApplication() { engine::Application::Quit(); }

// Bound under these interfaces by ScreenManagerInstaller.
ENGINE_REGISTER_TYPE(ScreenManager, "Corvale.") {
    module.Class<ScreenManager>(names)
        .Interface<IScreenManager, foundation::ITickable, foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace screens
