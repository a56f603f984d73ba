#include "template/smallservices/QentroVibrationService.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/controllers/QentroSettingDataController.h"

#include <utility>

namespace game_template {

QentroVibrationService::QentroVibrationService(std::shared_ptr<QentroSettingDataController> qentroSettingDataController,
                                               std::shared_ptr<platform::IHaptics> haptics)
    : qentroSettingDataController(std::move(qentroSettingDataController)), haptics(std::move(haptics)) {}

std::optional<platform::HapticPreset> QentroVibrationService::GetHapticPatternsPresetType(VibrationPresetType presetType) {
    const int number = static_cast<int>(presetType);
    if (number < static_cast<int>(VibrationPresetType::None) || number > static_cast<int>(VibrationPresetType::SoftImpact)) {
        throw engine::ArgumentOutOfRangeException("vibrationPresetType", "The vibration preset is not known.");
    }
    if (presetType == VibrationPresetType::None) return std::nullopt;
    return static_cast<platform::HapticPreset>(number);
}

void QentroVibrationService::PlayPresetType(VibrationPresetType presetType) {
    if (!qentroSettingDataController->IsVibrationOn()) return;
    if (const auto preset = GetHapticPatternsPresetType(presetType)) haptics->PlayPreset(*preset);
}

ENGINE_REGISTER_TYPE(QentroVibrationService, "Qentro.") {
    module.Class<QentroVibrationService>(names).Interface<IVibrationService>();
    engine::di::Injectable<QentroVibrationService>();
}

} // namespace game_template
