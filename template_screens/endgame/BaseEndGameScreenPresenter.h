/*
 * Gives the alternative end screens their common part: the ad and sound services, and a next
 * button wired to a virtual handler. OnViewReady hooks the button up, and a derived presenter that
 * overrides it calls this one first and then adds its own buttons. BindData does nothing here, so
 * a derived screen replaces it outright.
 */
#pragma once

#include "engine/di/Deps.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/endgame/BaseEndGameScreenView.h"

#include <concepts>
#include <memory>

namespace game_template {
// Names are enough here because the header just stores and passes shared pointers; code that calls
// these services has to include their headers.
class QentroAdServiceWrapper;
class QentroSoundServices;
} // namespace game_template

namespace template_screens {

// The alternative end screens: one next button, whose handler a game gives.
template <std::derived_from<BaseEndGameScreenView> TView>
class BaseEndGameScreenPresenter : public QentroBaseScreenPresenter<TView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService,
                                          game_template::QentroAdServiceWrapper, game_template::QentroSoundServices>;
    // The parameters follow the order of Dependencies, and derived presenters inherit both, so
    // change the two lists together.
    BaseEndGameScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<foundation::ILogService> logger,
                               std::shared_ptr<game_template::QentroAdServiceWrapper> qentroAdService,
                               std::shared_ptr<game_template::QentroSoundServices> soundServices)
        : QentroBaseScreenPresenter<TView>(std::move(signalBus), std::move(logger)),
          QentroAdService(std::move(qentroAdService)), SoundServices(std::move(soundServices)) {}

    virtual void OnClickNext() {}

    // An override has to call this, or the next button stays without a handler.
    void OnViewReady() override {
        QentroBaseScreenPresenter<TView>::OnViewReady();
        // OnClickNext is virtual and looked up at the click, so a derived override is the one that
        // runs.
        if (auto* next = this->View()->BtnNext()) next->OnClick().Add([this] { OnClickNext(); });
    }
    engine::Task<void> BindData() override { co_return; }

    // Null once the view is gone, so callers have to test the result.
    TView* GetView() const { return this->HasLiveView() ? this->View() : nullptr; }

protected:
    std::shared_ptr<game_template::QentroAdServiceWrapper> QentroAdService;
    std::shared_ptr<game_template::QentroSoundServices> SoundServices;
};

} // namespace template_screens
