/*
 * Declares the home screen presenter that leads the player on to the level, the collection or the
 * settings. Control enters at OnViewReady and passes to the private ReadyAsync, whose listeners
 * call the two click hooks. Dependencies and the constructor list the same types in the same
 * order, so change them together.
 */
#pragma once

#include "engine/di/Deps.h"
#include "screens/manager/IScreenManager.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/home/QentroHomeTapToPlayScreenView.h"

#include <memory>

namespace template_screens {

// The tap-to-play home screen (template "QentroHomeTapToPlayScreenView"): it opens itself once its
// view is ready; a tap goes to the in-level screen, the shop to the item collection.
class QentroHomeTapToPlayScreenPresenter : public QentroBaseScreenPresenter<QentroHomeTapToPlayScreenView> {
public:
    // The screens are named by string, which spares including their headers. The compiler cannot
    // check these names, so renaming a presenter means changing its string here as well.
    static constexpr const char* CollectionScreenPresenter = "QentroNewCollectionScreenPresenter";
    static constexpr const char* GameplayScreenPresenter = "QentroGameplayScreenPresenter";
    static constexpr const char* SettingPopupPresenter = "QentroSettingPopupPresenter";

    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager,
                                          game_template::QentroInventoryDataController, game_template::QentroSoundServices>;
    // The inventory is taken and not used.
    QentroHomeTapToPlayScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                       std::shared_ptr<foundation::ILogService> logger,
                                       std::shared_ptr<screens::IScreenManager> screenManager,
                                       std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                       std::shared_ptr<game_template::QentroSoundServices> soundServices);

    // Completes at once, as this presenter has no data to put in the view.
    engine::Task<void> BindData() override;
    void OnViewReady() override;

    // The listener calls this hook only while the presenter is alive, so an override may use its
    // members freely.
    virtual void OnClickShopButton();
    virtual void OnClickTapToPlayButton();

    const std::shared_ptr<screens::IScreenManager> ScreenManager;
    // Has the same name as its type. Inside the class the bare name means this member, so the type
    // needs game_template:: in front.
    const std::shared_ptr<game_template::QentroSoundServices> QentroSoundServices;

private:
    // Private and not virtual, so a derived class cannot change the order of opening first and
    // wiring after.
    engine::Task<void> ReadyAsync();
};

} // namespace template_screens
