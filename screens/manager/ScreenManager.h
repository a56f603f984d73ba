#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/SharedTask.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ITickable.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace screens {

struct ManualInitScreenSignal;
struct ScreenCloseSignal;
struct ScreenSelfDestroyedSignal;
struct ScreenShowSignal;
struct ScreenInfoAttribute;

// IScreenManager over the screen signals. The stack (bottom first) changes only in the signal
// handlers and the closing operations; presenters are made through the loaded scene's container
// and their views instantiated from templates loaded through IGameAssets. A presenter is a popup
// when it is an IPopupPresenter, an overlay popup when its type's PopupInfoAttribute says so.
//
// Beyond the bare protocol: a screen that closes re-opens the one below only when that one is
// hidden (never one that is closing itself); a creation that failed is forgotten, so the next
// request tries again; a destroyed presenter is forgotten only if it is still the one recorded
// for its type. Its subscriptions and member coroutines end at Dispose. Main thread only.
class ScreenManager : public IScreenManager,
                      public foundation::ITickable,
                      public foundation::IInitializable,
                      public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, foundation::IGameAssets>;

    ScreenManager(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
                  std::shared_ptr<foundation::IGameAssets> gameAssets);
    ~ScreenManager() override;
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    using IScreenManager::GetScreen;
    using IScreenManager::OpenScreen;

    foundation::ObservableValue<std::shared_ptr<IScreenPresenter>>& CurrentActiveScreen() override {
        return currentActiveScreen;
    }
    RootUICanvas* GetRootUICanvas() override;
    engine::Transform* CurrentRootScreen() override;
    engine::Transform* CurrentHiddenRoot() override;
    engine::Transform* CurrentOverlayRoot() override;

    engine::Task<std::shared_ptr<IScreenPresenter>> GetScreen(engine::TypeKey presenterType) override;
    engine::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(engine::TypeKey presenterType) override;
    engine::Task<void> CloseCurrentScreen() override;
    engine::Task<void> CloseAllLastOverlayScreenAsync() override;
    void CloseAllScreen() override;
    engine::Task<void> CloseAllScreenAsync() override;
    void CleanUpAllScreen() override;

    void Initialize() override {}
    void Tick() override;
    void Dispose() override;

    // The shown screens, bottom first.
    const std::vector<std::shared_ptr<IScreenPresenter>>& ActiveScreens() const { return activeScreens; }

    // Asks the platform to end the application.
    void QuitApplication();

    static bool CheckScreenIsPopup(const IScreenPresenter& presenter);
    static bool CheckPopupIsOverlay(const IScreenPresenter& presenter);

protected:
    engine::Task<std::shared_ptr<IScreenPresenter>> PrepareModelOpen(engine::TypeKey presenterType) override;

private:
    // A creation in progress; the id tells one creation of a type from a later one.
    struct PendingScreen {
        engine::SharedTask<std::shared_ptr<IScreenPresenter>> task;
        std::uint64_t id = 0;
    };

    engine::Task<std::shared_ptr<IScreenPresenter>> InstantiateScreen(engine::TypeKey presenterType);
    void ForgetPending(engine::TypeKey presenterType, std::uint64_t id);
    // The overlay root for an overlay popup, else the show root.
    engine::Transform* RootFor(const IScreenPresenter& presenter);

    void OnShowScreen(const ScreenShowSignal& signal);
    void OnCloseScreen(const ScreenCloseSignal& signal);
    void OnManualInitScreen(const ManualInitScreenSignal& signal);
    void OnDestroyScreen(const ScreenSelfDestroyedSignal& signal);
    void OnPopupBlurBgShowed();
    void OpenQuitConfirmation();
    // GetScreen, with the missing-screen error when nothing came of it.
    engine::Task<std::shared_ptr<IScreenPresenter>> GetScreenOrReport(engine::TypeKey presenterType);
    void Subscribe();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<foundation::ILogService> logger;
    std::shared_ptr<foundation::IGameAssets> gameAssets;

    std::vector<std::shared_ptr<IScreenPresenter>> activeScreens;
    engine::Dictionary<engine::TypeKey, std::shared_ptr<IScreenPresenter>> typeToLoadedScreenPresenter;
    engine::Dictionary<engine::TypeKey, PendingScreen> typeToPendingScreen;
    foundation::ObservableValue<std::shared_ptr<IScreenPresenter>> currentActiveScreen;
    engine::Ref<RootUICanvas> rootUICanvas;
    std::shared_ptr<IScreenPresenter> previousActiveScreen;
    bool enableBackToClose = false;
    std::uint64_t nextPendingId = 0;
    // Ended at Dispose, and before the members above at destruction.
    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

} // namespace screens
