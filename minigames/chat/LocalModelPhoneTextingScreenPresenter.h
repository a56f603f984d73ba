#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/chat/LocalModelPhoneTextingScreenModel.h"
#include "minigames/chat/PhoneTextingScreenView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace minigames {

// A chat popup that only shows its contact. Nothing in the game opens it.
class LocalModelPhoneTextingScreenPresenter
    : public template_screens::QentroBasePopupPresenter<PhoneTextingScreenView, LocalModelPhoneTextingScreenModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::IGameAssets, foundation::ILogService>;
    LocalModelPhoneTextingScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                          std::shared_ptr<foundation::IGameAssets> gameAssets,
                                          std::shared_ptr<foundation::ILogService> logService);

    // The contact's name and avatar.
    engine::Task<void> BindData(std::shared_ptr<LocalModelPhoneTextingScreenModel> screenModel) override;

private:
    std::shared_ptr<foundation::IGameAssets> gameAssets;
};

// Declared by the chat and never filled.
class TextOptionGridAdapter {};

} // namespace minigames
