/*
 * Declares the lose screen's presenter, whose button handlers are virtual so that a game changes
 * one by deriving and overriding it. OnViewReady binds the clicks to these virtual methods, so an
 * override needs no wiring of its own. The services are protected, which lets such an override use
 * them directly.
 */
#pragma once

#include "engine/di/Deps.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/endgame/QentroLoseScreenView.h"

#include <memory>
#include <string>

namespace screens {
// Forward declarations suffice for the shared pointers below; a derived presenter that calls a
// service includes that service's header itself.
class IScreenManager;
}
namespace game_template {
class QentroAdServiceWrapper;
class QentroInventoryDataController;
class QentroSoundServices;
} // namespace game_template

namespace template_screens {

// The template's lose screen (template "QentroLoseScreenView"): home opens the simple home
// screen; replay and skip are a game's, the skip button waiting for a rewarded ad of AdPlacement().
class QentroLoseScreenPresenter : public QentroBaseScreenPresenter<QentroLoseScreenView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroAdServiceWrapper,
                         game_template::QentroSoundServices, screens::IScreenManager,
                         game_template::QentroInventoryDataController>;
    // The parameters stand in the order of Dependencies; keep the two lists in step when adding a
    // service.
    QentroLoseScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                              std::shared_ptr<foundation::ILogService> logger,
                              std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                              std::shared_ptr<game_template::QentroSoundServices> soundServices,
                              std::shared_ptr<screens::IScreenManager> screenManager,
                              std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController);

    // Passed to the skip button when data is bound, so an override takes effect from the next
    // BindData.
    virtual std::string AdPlacement() const { return "replay"; }
    virtual void OnClickHome();
    // Does nothing until overridden, though the click is already connected.
    virtual void OnClickReplay() {}
    virtual void OnClickSkip() {}

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    void Dispose() override;

    // Gives null instead of a stale view once the screen's view is no longer live.
    QentroLoseScreenView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<game_template::QentroSoundServices> SoundServices;
    std::shared_ptr<screens::IScreenManager> ScreenManager;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
};

} // namespace template_screens
