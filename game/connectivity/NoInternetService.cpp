/*
 * Watches the connection from a tick: while the internet is unavailable and a screen is active, it
 * logs an error and opens the no-internet popup. The two injected services answer both questions,
 * and the registration at the end exposes the class as an ITickable.
 */
#include "game/connectivity/NoInternetService.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeKey.h"
#include "game/popups/PopupNoInternetScreenPresenter.h"
#include "screens/manager/IScreenManager.h"
#include "template/connectivity/IInternetService.h"

#include <utility>

namespace game {

NoInternetService::NoInternetService(std::shared_ptr<game_template::IInternetService> internetService,
                                     std::shared_ptr<screens::IScreenManager> screenManager)
    : internetService(std::move(internetService)), screenManager(std::move(screenManager)) {}

void NoInternetService::Tick() {
    if (internetService->IsInternetAvailable()) return;
    const auto current = screenManager->CurrentActiveScreen().Value();
    // With no active screen there is nothing to cover, so this tick ends and the next one looks
    // again. The test must come before the type lookup, which dereferences current.
    if (current == nullptr) return;
    // The one screen it stays away from; the game has none of that name.
    if (engine::TypeKey::OfInstance(*current).Name() == "GameplayScreenPresenter") return;
    engine::Log::Error("NoInternet!");
    // Tick cannot wait for the screen to open, so the pending result is dropped with Forget.
    screenManager->OpenScreen<PopupNoInternetScreenPresenter>().Forget();
}

ENGINE_REGISTER_TYPE(NoInternetService, "Lumbrix.") {
    module.Class<NoInternetService>(names).Interface<foundation::ITickable>();
    engine::di::Injectable<NoInternetService>();
}

} // namespace game
