/*
 * Adjusts a timeline level's outfit choice with a remote value. When a timeline finishes, the
 * model's option list is edited in place before the base handles it, so the base already sees the
 * new icon. A failed remote read never escapes: GetStringRemote turns it into false and a fallback
 * value.
 */
#include "minigames/timeline/Level2RemakeController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/ConstantKeys.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigHelpers.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace minigames {

void Level2RemakeController::OnTimelineFinish(game::AutoDeactiveTimelineWithModel* model) {
    if (model != nullptr) {
        const auto option = std::find_if(model->listModel.begin(), model->listModel.end(),
                                         [](const game::SelectOptionItemModel& item) { return item.iconAddress == "default"; });
        std::string skin;
        // The remote value is read only when a matching option exists. On failure the option keeps
        // its "default" icon, and a later finish can try again.
        if (option != model->listModel.end() && GetStringRemote(std::string(game::StaticRemoteParam::SkinEvent), skin)) {
            option->iconAddress = skin;
        }
    }
    // Runs for a null model too; only the icon change above is skipped.
    BaseTimelineGameplayController::OnTimelineFinish(model);
}

void Level2RemakeController::OnChangeSkin(const std::string& skinName) {
    // Stored before SetUpSkin, so the new name is already in place when the outfit is set up.
    userLocalData->SkinName = skinName;
    SetUpSkin();
}

bool Level2RemakeController::GetStringRemote(const std::string& key, std::string& value) const {
    try {
        const auto container = foundation::DIExtensions::GetCurrentContainer();
        // Thrown so that a missing container ends in the same catch as a failed resolve or read.
        if (container == nullptr) throw std::runtime_error("no scene container");
        const auto remoteConfig = container->Resolve<services::IRemoteConfig>();
        const auto setting = container->Resolve<services::RemoteConfigSetting>();
        value = services::RemoteConfigHelpers::GetStringRemoteValue(*remoteConfig, *setting, key);
        // An empty value still counts as a successful read, so the caller gets "default" together
        // with true.
        if (value.empty()) value = "default";
        return true;
    } catch (const std::exception&) {
        value = "default";
        return false;
    }
}

ENGINE_REGISTER_TYPE(Level2RemakeController, "Lumbrix.") {
    engine::content::RegisterComponent<Level2RemakeController>(module, names)
        .Base<game::BaseTimelineGameplayController>()
        .Operation("OnChangeSkin", &Level2RemakeController::OnChangeSkin);
    engine::di::Injectable<Level2RemakeController>();
}

} // namespace minigames
