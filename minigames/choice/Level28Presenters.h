#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/choice/Level28Models.h"
#include "minigames/choice/Level28Views.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

#include <memory>

namespace minigames {

// The baby's gender: a boy or a girl, one choice per opening (a second tap before the screen had
// closed ran the outro and the win twice).
class Level28ChooseBabyGenderScreenPresenter
    : public template_screens::QentroBaseScreenPresenter<Level28ChooseBabyGenderScreenView,
                                                         Level28ChooseBabyGenderScreenModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    Level28ChooseBabyGenderScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                           std::shared_ptr<foundation::ILogService> logService);

    engine::Task<void> BindData(std::shared_ptr<Level28ChooseBabyGenderScreenModel> screenModel) override;

private:
    bool chosen = false;
};

// The baby's name: the confirm takes a name that is not only blanks, as typed, once per opening.
class Level28NameBabyScreenPresenter
    : public template_screens::QentroBaseScreenPresenter<Level28NameBabyScreenView, Level28NameBabyScreenModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    Level28NameBabyScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<foundation::ILogService> logService);

    engine::Task<void> BindData(std::shared_ptr<Level28NameBabyScreenModel> screenModel) override;

private:
    void Confirm();

    std::shared_ptr<Level28NameBabyScreenModel> model;
    bool named = false;
};

} // namespace minigames
